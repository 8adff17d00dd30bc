#include "win32/Dialoge.h"

#include <commdlg.h>

#include <vector>

#include "win32/Text.h"

namespace tardex {
namespace {

std::wstring AktuellerOrdner() {
    const DWORD N = GetCurrentDirectoryW(0, nullptr);
    if (N == 0) return {};
    std::wstring Ordner(N, L'\0');
    const DWORD Laenge = GetCurrentDirectoryW(N, Ordner.data());
    Ordner.resize(Laenge < N ? Laenge : 0);
    return Ordner;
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
    // Asked anew each time: the open dialog may have changed the current
    // folder to the one the course export was chosen in.
    const std::wstring Start = Ordner.empty() ? AktuellerOrdner() : Ordner;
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
    Dialog.lpstrInitialDir = Start.empty() ? nullptr : Start.c_str();
    Dialog.lpstrDefExt = Endung.c_str();
    // Every option not named is off: the read-only check box is shown, the
    // file need not exist, the dialog is not resized.
    Dialog.Flags = OFN_EXPLORER;
    if (Einstellung.NurLesen) Dialog.Flags |= OFN_READONLY;
    if (Einstellung.UeberschreibenFragen) Dialog.Flags |= OFN_OVERWRITEPROMPT;
    if (!Ordner.empty()) Dialog.Flags |= OFN_NOCHANGEDIR;

    const BOOL Bestaetigt = Einstellung.Speichern ? GetSaveFileNameW(&Dialog) : GetOpenFileNameW(&Dialog);
    // A dialog that could not be shown ends the run as a cancel does.
    if (!Bestaetigt || Datei[0] == L'\0') return std::nullopt;
    return std::wstring(Datei.data());
}

void ZeigeFehlerbox(HWND Besitzer, const std::wstring& Meldung) {
    MessageBoxW(Besitzer, Meldung.c_str(), Breit(layout::Anwendungstitel).c_str(), MB_OK | MB_ICONSTOP | MB_APPLMODAL);
}

}  // namespace tardex
