#include "win32/Dialoge.h"

#include <commdlg.h>

#include <vector>

#include "win32/Text.h"

namespace tardex {
namespace {

// The folder of the program's own file; empty when Windows cannot say.
std::wstring ProgrammOrdner() {
    std::vector<wchar_t> Pfad(MAX_PATH);
    for (;;) {
        const DWORD N = GetModuleFileNameW(nullptr, Pfad.data(), DWORD(Pfad.size()));
        if (N == 0) return {};
        if (N < Pfad.size()) {
            const std::wstring Datei(Pfad.data(), N);
            const auto Strich = Datei.find_last_of(L"\\/");
            return Strich == std::wstring::npos ? std::wstring() : Datei.substr(0, Strich + 1);
        }
        Pfad.resize(Pfad.size() * 2);
    }
}

}  // namespace

std::optional<std::wstring> FrageDatei(HWND Besitzer, const layout::TDateiDialog& Einstellung,
                                       const std::wstring& Ordner) {
    // The filter entries: each its description and its pattern, each ended
    // by a null character, and one more to end the list.
    std::wstring Filter;
    const auto Eintrag = [&Filter](const char* Beschreibung, const char* Muster) {
        Filter += Breit(Beschreibung);
        Filter += L'\0';
        Filter += Breit(Muster);
        Filter += L'\0';
    };
    Eintrag(Einstellung.Beschreibung, Einstellung.Muster);
    if (Einstellung.MitAllenDateien) Eintrag(layout::AlleDateien, layout::AlleDateienMuster);
    Filter += L'\0';
    const std::wstring Endung = Breit(Einstellung.Endung);
    // Room for the longest path the system knows, with the file name at
    // start in front.
    std::vector<wchar_t> Datei(32768, L'\0');
    const std::wstring Vorschlag = Breit(Einstellung.Dateiname);
    Vorschlag.copy(Datei.data(), Datei.size() - 1);

    OPENFILENAMEW Dialog{};
    Dialog.lStructSize = sizeof(Dialog);
    Dialog.hwndOwner = Besitzer;
    Dialog.lpstrFilter = Filter.c_str();
    Dialog.nFilterIndex = 1;
    Dialog.lpstrFile = Datei.data();
    Dialog.nMaxFile = DWORD(Datei.size());
    Dialog.lpstrInitialDir = Ordner.empty() ? nullptr : Ordner.c_str();
    Dialog.lpstrDefExt = Endung.c_str();
    // Every option not named is off: the read-only check box is shown, the
    // file need not exist, the dialog is not resized.
    Dialog.Flags = OFN_EXPLORER;
    if (Einstellung.NurLesen) Dialog.Flags |= OFN_READONLY;
    if (Einstellung.UeberschreibenFragen) Dialog.Flags |= OFN_OVERWRITEPROMPT;

    const BOOL Bestaetigt = Einstellung.Speichern ? GetSaveFileNameW(&Dialog) : GetOpenFileNameW(&Dialog);
    // The open dialog sets the current folder to the chosen one whatever its
    // options say (OFN_NOCHANGEDIR holds for the save dialog alone).
    const std::wstring Eigener = ProgrammOrdner();
    if (!Eigener.empty()) SetCurrentDirectoryW(Eigener.c_str());
    // A dialog that could not be shown ends the run as a cancel does.
    if (!Bestaetigt || Datei[0] == L'\0') return std::nullopt;
    return std::wstring(Datei.data());
}

void SchaueNachNachrichten() {
    MSG Nachricht;
    PeekMessageW(&Nachricht, nullptr, 0, 0, PM_NOREMOVE);
}

void VerwirfEingaben() {
    MSG Nachricht;
    while (PeekMessageW(&Nachricht, nullptr, 0, 0, PM_REMOVE | PM_QS_INPUT)) {
    }
}

void ZeigeFehlerbox(HWND Besitzer, const std::wstring& Meldung) {
    MessageBoxW(Besitzer, Meldung.c_str(), Breit(layout::Anwendungstitel).c_str(), MB_OK | MB_ICONSTOP | MB_APPLMODAL);
}

}  // namespace tardex
