// The command-line converter on a Windows console.  Its own program, since a
// console under wine needs an X display (tests/CMakeLists.txt).
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include "tests/Prozess.h"
#include "tests/TestHilfe.h"

namespace tardex {
namespace {

using test::Breit;
using test::LiesDatei;
using test::Schmal;

// What the console shows, its rows one after the other, up to the cursor.
std::wstring Bildschirm(HANDLE Konsole) {
    CONSOLE_SCREEN_BUFFER_INFO Info{};
    if (!::GetConsoleScreenBufferInfo(Konsole, &Info)) return L"(no screen buffer)";
    const DWORD Zeichen = static_cast<DWORD>(Info.dwSize.X) * static_cast<DWORD>(Info.dwCursorPosition.Y + 1);
    std::wstring Text(Zeichen, L' ');
    DWORD Gelesen = 0;
    ::ReadConsoleOutputCharacterW(Konsole, Text.data(), Zeichen, COORD{0, 0}, &Gelesen);
    Text.resize(Gelesen);
    return Text;
}

// On a console, the converter writes characters through the console's wide
// interface: umlauts of a path, of the usage and of the export's ANSI bytes
// show as such, and the progress line shows no escape sequence.
TEST(Konsole, TextArrivesAsCharacters) {
    ::FreeConsole();
    ASSERT_TRUE(::AllocConsole());
    SECURITY_ATTRIBUTES Vererbbar{sizeof Vererbbar, nullptr, TRUE};
    const HANDLE Konsole = ::CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                        &Vererbbar, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(Konsole, INVALID_HANDLE_VALUE);
    test::TTempOrdner Ordner, Ausgaben;
    test::SchreibeDatei(Ordner / "Kurse.TXT", LiesDatei(TARDEX_BEISPIELE "/Kurse.TXT"));
    test::SchreibeDatei(Ordner / "Falsch.TXT", "1\t\t\t\tT\t\tF\t\tK\t\t\t\t\t\x9F\xE4\r");
    void* Datei = test::NeueVererbbareDatei(Ausgaben / "aus");
    EXPECT_EQ(test::StarteCliMit(Ordner.Pfad(), {"Kurse.TXT", "Extern.MPL"}, Datei, Konsole), 0);
    EXPECT_EQ(test::StarteCliMit(Ordner.Pfad(), {"Sch\xC3\xBCler.TXT", "Extern.MPL"}, Datei, Konsole), 1);
    EXPECT_EQ(test::StarteCliMit(Ordner.Pfad(), {"Falsch.TXT", "Extern.MPL"}, Datei, Konsole), 1);
    EXPECT_EQ(test::StarteCliMit(Ordner.Pfad(), {"--help"}, Konsole, Datei), 0);
    ::CloseHandle(Datei);
    const std::wstring Text = Bildschirm(Konsole);
    ::CloseHandle(Konsole);
    ::FreeConsole();
    const std::wstring Erwartet[] = {
        L"Importiere: 0/0 Kilobytes  Wandle: 3/3 Kurse  Speichern: 3/3 Kurse",
        L"Datei " + Breit(Ordner / "Sch\xC3\xBCler.TXT") + L" kann nicht ge\u00F6ffnet werden.",
        L"'\u00FC\u00E4' ist kein g\u00FCltiger Integerwert.",
        L"R\u00FCckgabewert: 0 umgewandelt",
    };
    for (const auto& Zeile : Erwartet) {
        EXPECT_NE(Text.find(Zeile), std::wstring::npos)
            << "missing on the console:\n" << Schmal(Zeile) << "\nconsole:\n" << Schmal(Text);
    }
    EXPECT_EQ(Text.find(L"\x1B"), std::wstring::npos) << Schmal(Text);
    EXPECT_EQ(Text.find(L"[K"), std::wstring::npos) << Schmal(Text);
    // Nothing went to the file but what the converter writes there.
    EXPECT_EQ(LiesDatei(Ausgaben / "aus"), "");
    EXPECT_EQ(LiesDatei(Ordner / "Extern.MPL"), LiesDatei(TARDEX_BEISPIELE "/Kurse.MPL"));
}

}  // namespace
}  // namespace tardex
