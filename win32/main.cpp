// The converter window on Windows: the program entry.
#include <windows.h>

#include <commctrl.h>

#include <string>
#include <vector>

#include "core/fenster/Layout.h"
#include "win32/TTardexForm.h"
#include "win32/Text.h"

namespace {

// A path with its short 8.3 names long, as the temporary folder and the
// program's own path may be given either way.
std::wstring Lang(const std::wstring& Pfad) {
    std::vector<wchar_t> Puffer(MAX_PATH);
    for (;;) {
        const DWORD N = GetLongPathNameW(Pfad.c_str(), Puffer.data(), DWORD(Puffer.size()));
        if (N == 0) return Pfad;
        if (N < Puffer.size()) return std::wstring(Puffer.data(), N);
        Puffer.resize(N);
    }
}

// Whether the program runs from below the temporary folder: a double click
// on it inside a ZIP file makes Explorer copy it alone into
// %TEMP%\Temp1_<name>.zip and start it there, without the example, the
// read-me and the page beside it (so do other archive programs).
bool AusDemZip() {
    wchar_t Temp[MAX_PATH + 1] = {};
    std::vector<wchar_t> Programm(32768, L'\0');
    const DWORD N = GetModuleFileNameW(nullptr, Programm.data(), DWORD(Programm.size()));
    if (GetTempPathW(MAX_PATH + 1, Temp) == 0 || N == 0 || N >= Programm.size()) return false;
    std::wstring Ordner = Lang(Temp);
    if (!Ordner.empty() && Ordner.back() != L'\\') Ordner += L'\\';
    const std::wstring Pfad = Lang(std::wstring(Programm.data(), N));
    return Pfad.size() > Ordner.size() &&
           CompareStringOrdinal(Pfad.c_str(), int(Ordner.size()), Ordner.c_str(), int(Ordner.size()), TRUE) ==
               CSTR_EQUAL;
}

}  // namespace

int WINAPI WinMain(HINSTANCE Programm, HINSTANCE, LPSTR, int Anzeige) {
    if (AusDemZip()) {
        MessageBoxW(nullptr, L"Bitte entpacken Sie die ZIP-Datei zuerst (Rechtsklick \u2192 Alle extrahieren).",
                    tardex::Breit(tardex::layout::Anwendungstitel).c_str(), MB_OK | MB_ICONINFORMATION);
        return 0;
    }
    INITCOMMONCONTROLSEX Steuerelemente{sizeof(Steuerelemente), ICC_PROGRESS_CLASS | ICC_LISTVIEW_CLASSES};
    InitCommonControlsEx(&Steuerelemente);

    tardex::TTardexForm Form(Programm);
    if (!Form.Erstelle()) return 1;
    // Showing the window activates it, and its first activation runs the
    // conversion.
    ShowWindow(Form.Griff(), Anzeige);
    MSG Nachricht;
    while (GetMessageW(&Nachricht, nullptr, 0, 0) > 0) {
        TranslateMessage(&Nachricht);
        DispatchMessageW(&Nachricht);
    }
    return 0;
}
