// Windows ending a session, for the converter window's test under wine:
// waits until the window writes its import file (a ".tardex-*.tmp" is in
// the current folder), then asks the window of the class TTardexForm, as a
// log-off does, whether the session may end.  The window must answer within
// a second, since it looks at its messages while it works, and say no,
// since it writes.  With "ende", the session then ends all the same: the
// window is told so, as Windows tells it when the user ends the session
// anyway.
//
//   tardex-abmeldung.exe frage|ende
//
// Exit code 0 when all went so; 1 no temporary file within 30 seconds, or
// no window; 2 the window agreed to end; 3 it gave no answer within a
// second.
#include <windows.h>

#include <cwchar>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    const bool Ende = std::wcsstr(GetCommandLineW(), L"ende") != nullptr;
    bool Schreibt = false;
    for (int Versuch = 0; Versuch < 3000 && !Schreibt; ++Versuch) {
        WIN32_FIND_DATAW Fund;
        const HANDLE Suche = FindFirstFileW(L".tardex-*.tmp", &Fund);
        Schreibt = Suche != INVALID_HANDLE_VALUE;
        if (Schreibt) {
            FindClose(Suche);
        } else {
            Sleep(10);
        }
    }
    const HWND Fenster = FindWindowW(L"TTardexForm", nullptr);
    if (!Schreibt || Fenster == nullptr) return 1;
    DWORD_PTR Antwort = TRUE;
    if (SendMessageTimeoutW(Fenster, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF, SMTO_NORMAL, 1000, &Antwort) == 0) {
        return 3;
    }
    if (Antwort != FALSE) return 2;
    if (Ende) {
        // The window ends its program on it and gives no answer.
        SendMessageTimeoutW(Fenster, WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF, SMTO_NORMAL, 20000, &Antwort);
    } else {
        // The session does not end: the window is told so and writes on.
        SendMessageTimeoutW(Fenster, WM_ENDSESSION, FALSE, ENDSESSION_LOGOFF, SMTO_NORMAL, 20000, &Antwort);
    }
    return 0;
}
