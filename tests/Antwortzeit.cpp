// How soon the converter window answers while it writes, for its test
// under wine: waits until the window writes its import file (a
// ".tardex-*.tmp" is in the current folder), then sends the window of the
// class TTardexForm one message after another, each answered before the
// next goes, until the temporary file is gone, and measures the longest
// time between two answers.  A write that the platform holds up
// (TARDEX_HALTE_SCHREIBEN) must not hold up the window.
//
//   tardex-antwortzeit.exe MILLISEKUNDEN
//
// Prints the longest time and how long the file was written.  Exit code 0
// when no answer took longer than MILLISEKUNDEN; 1 no temporary file within
// 30 seconds, or no window; 2 an answer took longer; 3 the file was written
// in under 9 seconds, so no write was held up.
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <cstdlib>

namespace {

bool Schreibt() {
    WIN32_FIND_DATAW Fund;
    const HANDLE Suche = FindFirstFileW(L".tardex-*.tmp", &Fund);
    if (Suche == INVALID_HANDLE_VALUE) return false;
    FindClose(Suche);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const long Grenze = argc > 1 ? std::atol(argv[1]) : 250;
    bool Da = false;
    for (int Versuch = 0; Versuch < 3000 && !Da; ++Versuch) {
        Da = Schreibt();
        if (!Da) Sleep(10);
    }
    const HWND Fenster = FindWindowW(L"TTardexForm", nullptr);
    if (!Da || Fenster == nullptr) return 1;
    LARGE_INTEGER Takt, Anfang, Zuletzt;
    QueryPerformanceFrequency(&Takt);
    QueryPerformanceCounter(&Anfang);
    Zuletzt = Anfang;
    LARGE_INTEGER Jetzt = Anfang;
    double Laengste = 0;
    while (Schreibt() && IsWindow(Fenster)) {
        DWORD_PTR Antwort = 0;
        // Waits as long as it takes: the time is measured, not limited.
        SendMessageTimeoutW(Fenster, WM_NULL, 0, 0, SMTO_NORMAL, 60000, &Antwort);
        QueryPerformanceCounter(&Jetzt);
        const double Abstand = double(Jetzt.QuadPart - Zuletzt.QuadPart) * 1000.0 / double(Takt.QuadPart);
        if (Abstand > Laengste) Laengste = Abstand;
        Zuletzt = Jetzt;
        // A message every few milliseconds is enough to see a gap.
        Sleep(5);
    }
    const double Dauer = double(Jetzt.QuadPart - Anfang.QuadPart) / double(Takt.QuadPart);
    std::printf("longest time between two answers: %.0f ms, while the file was written for %.1f s\n", Laengste, Dauer);
    if (Laengste > double(Grenze)) return 2;
    if (Dauer < 9.0) return 3;
    return 0;
}
