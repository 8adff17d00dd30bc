// A Windows command line split into its arguments, as the C runtime of a
// Windows program splits it for main (the rules of Microsoft's C runtime
// since 2008): the program's name first, taken up to the next quote if it
// begins with one, else up to the first blank; then arguments between
// blanks and tabs, where a quote begins or ends a quoted part, "" within
// one is a quote, 2n backslashes before a quote are n backslashes and
// 2n+1 are n and the quote itself, and other backslashes are themselves.
//
// PlattformWindows.cpp takes the program's arguments so, instead of asking
// shell32 (CommandLineToArgvW): a console program that loads shell32 loads
// user32, and Windows then tells it of no log-off or shutdown.  Plain C++,
// so that the tests check it on every system.
#pragma once

#include <string>
#include <vector>

namespace tardex::plattform {

inline std::vector<std::wstring> ZerlegeBefehlszeile(const std::wstring& Zeile) {
    std::vector<std::wstring> Argumente;
    std::size_t I = 0;
    const std::size_t N = Zeile.size();
    // The program's name: no backslash or doubled quote is special in it.
    std::wstring Name;
    if (I < N && Zeile[I] == L'"') {
        for (++I; I < N && Zeile[I] != L'"'; ++I) Name += Zeile[I];
        if (I < N) ++I;
    } else {
        for (; I < N && Zeile[I] != L' ' && Zeile[I] != L'\t'; ++I) Name += Zeile[I];
    }
    Argumente.push_back(Name);
    for (;;) {
        while (I < N && (Zeile[I] == L' ' || Zeile[I] == L'\t')) ++I;
        if (I >= N) break;
        std::wstring Argument;
        bool InAnfuehrung = false;
        while (I < N && (InAnfuehrung || (Zeile[I] != L' ' && Zeile[I] != L'\t'))) {
            if (Zeile[I] == L'\\') {
                std::size_t Striche = 0;
                while (I < N && Zeile[I] == L'\\') ++Striche, ++I;
                if (I < N && Zeile[I] == L'"') {
                    Argument.append(Striche / 2, L'\\');
                    if (Striche % 2 == 1) {
                        Argument += L'"';
                        ++I;
                    }
                } else {
                    Argument.append(Striche, L'\\');
                }
            } else if (Zeile[I] == L'"') {
                if (InAnfuehrung && I + 1 < N && Zeile[I + 1] == L'"') {
                    Argument += L'"';
                    I += 2;
                } else {
                    InAnfuehrung = !InAnfuehrung;
                    ++I;
                }
            } else {
                Argument += Zeile[I++];
            }
        }
        Argumente.push_back(Argument);
    }
    return Argumente;
}

}  // namespace tardex::plattform
