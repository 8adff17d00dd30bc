/*
 * Shows a set of hints in a resizable Win32 dialog whose controls are built in code, not taken
 * from a resource. Zeige runs it modally; Erstelle makes it modeless. In both cases WM_INITDIALOG
 * ties the window to its object, and later messages reach that object through the pointer kept in
 * DWLP_USER. The list holds no text of its own: it asks for each cell as it draws, and the answer
 * comes from Hinweise_ through the order and filter kept in Zeilen_. Sorting and filtering
 * therefore change Zeilen_ first and then refresh the list.
 */
#include "win32/THinweisFenster.h"

#include <commctrl.h>

#include <algorithm>

#include "core/Fehler.h"
#include "core/Hinweise.h"
#include "core/fenster/HinweisFenster.h"
#include "platform/Plattform.h"
#include "win32/Dialoge.h"
#include "win32/Steuerelemente.h"
#include "win32/Text.h"

namespace tardex {

namespace hf = hinweisfenster;

namespace {

// The parts' ids; the buttons' are what the dialog manager presses.
constexpr int IdSymbol = 200;
constexpr int IdUeberschrift = 201;
// The summary's lines count up from here and the explanation's from 230, so twenty summary lines
// fit before the two ranges meet.
constexpr int IdZusammenfassung = 210;
constexpr int IdErklaerung = 230;
constexpr int IdListe = 250;
constexpr int IdZeigen = 255;
constexpr int IdArtenwahl = 256;
constexpr int IdSpeichern = 260;
constexpr int IdWeiter = IDOK;

// A push button leaves this much room beside its caption; a drop-down list
// that and its arrow; a column's head that and the sort arrow, where the
// system draws it beside the caption.
constexpr int KnopfRand = 16;
constexpr int PfeilRaum = 16;

// WS_VISIBLE is left out: a modal dialog is shown by the system once WM_INITDIALOG is done, while
// one made by Erstelle stays hidden until it is shown explicitly.
constexpr DWORD Stil = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_CLIPCHILDREN;

// The dialog's template in memory: no controls (they are made when the
// dialog starts, from the description), no menu, the dialog class, the
// caption.  Its size is set when it starts.
std::vector<WORD> Vorlage() {
    const std::wstring Titel = Breit(hf::Titel);
    // The header takes 9 words, then come one for the menu, one for the class, and the caption
    // with its closing zero: a caption of 8 characters gives 9 + 2 + 8 + 1 = 20. The zero fill
    // matters, as it supplies "no menu", "standard class", the count of no controls and the
    // terminator.
    std::vector<WORD> Woerter(sizeof(DLGTEMPLATE) / sizeof(WORD) + 2 + Titel.size() + 1, 0);
    auto* Kopf = reinterpret_cast<DLGTEMPLATE*>(Woerter.data());
    Kopf->style = Stil;
    Kopf->cx = 300;
    Kopf->cy = 200;
    WORD* Danach = Woerter.data() + sizeof(DLGTEMPLATE) / sizeof(WORD) + 2;  // no menu, the standard class
    std::copy(Titel.begin(), Titel.end(), Danach);
    return Woerter;
}

// Place and size are dummies until Anordnen sets them. The order of the calls matters, because Tab
// follows the order in which the children were made.
HWND Teil(HWND Fenster, const wchar_t* Klasse, const wchar_t* Text, DWORD Art, int Id, DWORD Erweitert = 0) {
    return CreateWindowExW(Erweitert, Klasse, Text, WS_CHILD | WS_VISIBLE | Art, 0, 0, 10, 10, Fenster,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(Id)),
                           reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(Fenster, GWLP_HINSTANCE)), nullptr);
}

// Moves and sizes without touching the z-order, which is also the Tab order.
void Setze(HWND Teil, const layout::TRechteck& R) {
    SetWindowPos(Teil, nullptr, R.Links, R.Oben, R.Breite, R.Hoehe, SWP_NOZORDER | SWP_NOACTIVATE);
}

// The height is ascent plus descent, without external leading. The old font goes back into the
// device context before it is released, so that Schrift is not left selected in it.
int Zeilenhoehe(HWND Bezug, HFONT Schrift) {
    HDC Geraet = GetDC(Bezug);
    const HGDIOBJ Vorher = SelectObject(Geraet, Schrift);
    TEXTMETRICW Masse{};
    GetTextMetricsW(Geraet, &Masse);
    SelectObject(Geraet, Vorher);
    ReleaseDC(Bezug, Geraet);
    return int(Masse.tmHeight);
}

}  // namespace

THinweisFenster::THinweisFenster(HINSTANCE Programm, const THinweise& Hinweise, std::string Exportpfad)
    : Programm_(Programm), Hinweise_(Hinweise), Exportpfad_(std::move(Exportpfad)), Zeilen_(Hinweise) {}

// A modal window is gone when Zeige returns, so only a modeless one is destroyed here.
// DestroyWindow sends WM_NCDESTROY before it returns, and BeiZerstoerung still finds the members
// alive.
THinweisFenster::~THinweisFenster() {
    if (Fenster_ != nullptr && !Modal_) DestroyWindow(Fenster_);
}

// Returns only after Beende has called EndDialog. Modal_ is set first because Beende and the
// destructor choose their way by it.
void THinweisFenster::Zeige(HWND Besitzer) {
    Modal_ = true;
    const std::vector<WORD> V = Vorlage();
    DialogBoxIndirectParamW(Programm_, reinterpret_cast<const DLGTEMPLATE*>(V.data()), Besitzer,
                            &THinweisFenster::Dialogprozedur, reinterpret_cast<LPARAM>(this));
}

// Closing this window only hides it, so it can be shown again; it lives until the destructor or
// its owner's end destroys it.
HWND THinweisFenster::Erstelle(HWND Besitzer) {
    Modal_ = false;
    const std::vector<WORD> V = Vorlage();
    return CreateDialogIndirectParamW(Programm_, reinterpret_cast<const DLGTEMPLATE*>(V.data()), Besitzer,
                                      &THinweisFenster::Dialogprozedur, reinterpret_cast<LPARAM>(this));
}

// Messages that arrive before WM_INITDIALOG, or after BeiZerstoerung has cleared the pointer, find
// no object and are left to the system's default handling.
INT_PTR CALLBACK THinweisFenster::Dialogprozedur(HWND Fenster, UINT Nachricht, WPARAM W, LPARAM L) {
    if (Nachricht == WM_INITDIALOG) {
        auto* Neu = reinterpret_cast<THinweisFenster*>(L);
        Neu->Fenster_ = Fenster;
        SetWindowLongPtrW(Fenster, DWLP_USER, L);
    }
    auto* Form = reinterpret_cast<THinweisFenster*>(GetWindowLongPtrW(Fenster, DWLP_USER));
    if (Form == nullptr) return FALSE;
    return Form->Bearbeite(Nachricht, W, L);
}

INT_PTR THinweisFenster::Bearbeite(UINT Nachricht, WPARAM W, LPARAM L) {
    switch (Nachricht) {
        case WM_INITDIALOG:
            BeiInit();
            return FALSE;  // the list has the focus already
        case WM_SIZE:
            Anordnen(LOWORD(L), HIWORD(L));
            return TRUE;
        case WM_GETMINMAXINFO:
            BeiMindestgroesse(*reinterpret_cast<MINMAXINFO*>(L));
            return TRUE;
        case WM_COMMAND:
            BeiBefehl(LOWORD(W), HIWORD(W));
            return TRUE;
        case WM_NOTIFY:
            // A dialog procedure's own return value only says whether the message was handled; the
            // answer to the notification has to go through DWLP_MSGRESULT.
            SetWindowLongPtrW(Fenster_, DWLP_MSGRESULT, BeiMeldung(*reinterpret_cast<const NMHDR*>(L)));
            return TRUE;
        // The last message a window gets, after its children are destroyed, so no control uses the
        // fonts any more.
        case WM_NCDESTROY:
            BeiZerstoerung();
            return FALSE;
        default:
            return FALSE;
    }
}

// The fonts come first because the controls and all measuring need them, then the controls in Tab
// order, and last the size, which depends on the column widths and on the least size from
// Anordnen.
void THinweisFenster::BeiInit() {
    Schrift_ = ErzeugeSchrift(hf::Schrift());
    LOGFONTW Merkmale{};
    // The bold font is a copy of the normal one with only the weight changed, so face and height
    // stay the same.
    GetObjectW(Schrift_, sizeof(Merkmale), &Merkmale);
    Merkmale.lfWeight = FW_BOLD;
    Fett_ = CreateFontIndirectW(&Merkmale);

    const auto Beschriftung = [this](const std::string& Text, int Id, HFONT Schrift) {
        const HWND B = Teil(Fenster_, L"STATIC", Breit(Text).c_str(), SS_LEFTNOWORDWRAP | SS_NOPREFIX, Id);
        SendMessageW(B, WM_SETFONT, reinterpret_cast<WPARAM>(Schrift), FALSE);
        return B;
    };
    Symbol_ = Teil(Fenster_, L"STATIC", L"", SS_ICON, IdSymbol);
    // The icon is a shared one of the system and must not be destroyed.
    SendMessageW(Symbol_, STM_SETICON, reinterpret_cast<WPARAM>(LoadIconW(nullptr, IDI_INFORMATION)), 0);
    Ueberschrift_ = Beschriftung(hf::Ueberschrift(Hinweise_), IdUeberschrift, Fett_);
    for (const std::string& Zeile : hf::Zusammenfassung(Hinweise_)) {
        // The id is taken from the count before the line is added: the first gets 210, the next
        // 211.
        Zusammenfassung_.push_back(Beschriftung(Zeile, IdZusammenfassung + int(Zusammenfassung_.size()), Schrift_));
    }
    for (const char* Zeile : hf::Erklaerung) {
        Erklaerung_.push_back(Beschriftung(Zeile, IdErklaerung + int(Erklaerung_.size()), Schrift_));
    }

    // With LVS_OWNERDATA the list knows only its number of rows and asks for text by
    // LVN_GETDISPINFOW. LVS_SHOWSELALWAYS keeps the selection visible while the focus is on
    // another control.
    Liste_ = Teil(Fenster_, WC_LISTVIEWW, L"", WS_TABSTOP | LVS_REPORT | LVS_OWNERDATA | LVS_SHOWSELALWAYS, IdListe,
                  WS_EX_CLIENTEDGE);
    SendMessageW(Liste_, WM_SETFONT, reinterpret_cast<WPARAM>(Schrift_), FALSE);
    SendMessageW(Liste_, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT, LVS_EX_FULLROWSELECT);
    // The list's first column is always left-aligned: a column in front of
    // it, taken away again, lets the row numbers keep to the right.
    LVCOLUMNW Platzhalter{};
    Platzhalter.mask = LVCF_WIDTH;
    SendMessageW(Liste_, LVM_INSERTCOLUMNW, 0, reinterpret_cast<LPARAM>(&Platzhalter));
    // Starts with the room for the scroll bar and the edges; the loop adds each column, and the
    // sum goes to hf::Startbreite.
    int Listenbreite = GetSystemMetrics(SM_CXVSCROLL) + 4 * GetSystemMetrics(SM_CXEDGE);
    for (std::size_t Spalte = 0; Spalte < hf::Spaltenzahl; ++Spalte) {
        std::wstring Kopf = Breit(hf::Spalten[Spalte].Kopf);
        LVCOLUMNW C{};
        C.mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT | LVCF_SUBITEM;
        C.fmt = hf::Spalten[Spalte].Rechts ? LVCFMT_RIGHT : LVCFMT_LEFT;
        // The wider of content and head wins: a head of 60 pixels needs at least 60 + 16 + 16 =
        // 92, even over narrow cells.
        C.cx = std::max(hf::Spaltenbreite(Hinweise_, hf::THinweisSpalte(Spalte),
                                          [this](const std::string& T) { return Textbreite(Liste_, Schrift_, Breit(T)); }),
                        Textbreite(Liste_, Schrift_, Kopf) + KnopfRand + PfeilRaum);
        C.pszText = Kopf.data();
        C.iSubItem = int(Spalte);
        // The placeholder holds index 0, hence the + 1; once it is deleted, each index equals its
        // THinweisSpalte again, which BeiMeldung and Sortiere rely on.
        SendMessageW(Liste_, LVM_INSERTCOLUMNW, WPARAM(Spalte + 1), reinterpret_cast<LPARAM>(&C));
        Listenbreite += C.cx;
    }
    SendMessageW(Liste_, LVM_DELETECOLUMN, 0, 0);
    SendMessageW(Liste_, LVM_SETITEMCOUNT, WPARAM(std::min<std::size_t>(Hinweise_.Anzahl(), INT_MAX)), 0);

    // After the list and before the buttons, for Tab; Alt+Z goes from the
    // label to the drop-down list.
    Zeigen_ = Teil(Fenster_, L"STATIC", Breit(hf::ArtenwahlBeschriftung).c_str(), SS_LEFTNOWORDWRAP, IdZeigen);
    SendMessageW(Zeigen_, WM_SETFONT, reinterpret_cast<WPARAM>(Schrift_), FALSE);
    Artenwahl_ = Teil(Fenster_, WC_COMBOBOXW, L"", WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, IdArtenwahl);
    SendMessageW(Artenwahl_, WM_SETFONT, reinterpret_cast<WPARAM>(Schrift_), FALSE);
    for (const hf::TArtenWahl& W : hf::Artenwahl(Hinweise_)) {
        const LRESULT Platz = SendMessageW(Artenwahl_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Breit(W.Text).c_str()));
        // Each entry carries its kind plus one, and 0 stands for no restriction: kind 2 is stored
        // as 3. Filtere undoes this, so both must change together.
        SendMessageW(Artenwahl_, CB_SETITEMDATA, WPARAM(Platz), W.Art ? LPARAM(*W.Art) + 1 : 0);
    }
    // Selecting by message sends no CBN_SELCHANGE, so Filtere does not run here.
    SendMessageW(Artenwahl_, CB_SETCURSEL, 0, 0);

    Speichern_ = Teil(Fenster_, L"BUTTON", Breit(hf::Speichern.Text).c_str(), WS_TABSTOP | BS_PUSHBUTTON, IdSpeichern);
    Weiter_ = Teil(Fenster_, L"BUTTON", Breit(hf::Weiter.Text).c_str(), WS_TABSTOP | BS_DEFPUSHBUTTON, IdWeiter);
    for (HWND K : {Speichern_, Weiter_}) SendMessageW(K, WM_SETFONT, reinterpret_cast<WPARAM>(Schrift_), FALSE);
    SendMessageW(Fenster_, DM_SETDEFID, IdWeiter, 0);

    // Wide enough for the list, centred in the screen's work area.
    RECT Arbeit{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &Arbeit, 0);
    Anordnen(0, 0);  // for the least size
    const int Breite = std::max(MindestBreite_, hf::Startbreite(Listenbreite, Arbeit.right - Arbeit.left));
    const int Hoehe = std::max(MindestHoehe_, hf::StartHoehe);
    // The sizes so far are those of the client area; the frame and caption are added before the
    // window is placed.
    RECT Aussen{0, 0, Breite, Hoehe};
    AdjustWindowRectEx(&Aussen, DWORD(GetWindowLongPtrW(Fenster_, GWL_STYLE)), FALSE,
                       DWORD(GetWindowLongPtrW(Fenster_, GWL_EXSTYLE)));
    const int AussenBreite = Aussen.right - Aussen.left, AussenHoehe = Aussen.bottom - Aussen.top;
    // In a work area 1024 wide, a window of 800 starts 112 from its left edge. One of 1200 would
    // start at -88; the lower bound of 0 keeps its caption and left edge in reach.
    SetWindowPos(Fenster_, nullptr, Arbeit.left + std::max(0L, (Arbeit.right - Arbeit.left - AussenBreite) / 2),
                 Arbeit.top + std::max(0L, (Arbeit.bottom - Arbeit.top - AussenHoehe) / 2), AussenBreite, AussenHoehe,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    RECT Innen{};
    GetClientRect(Fenster_, &Innen);
    // Laid out once more with the real client size, since WM_SIZE does not come if the window
    // already had this size.
    Anordnen(Innen.right, Innen.bottom);
    // The list has the focus: the arrow keys scroll it at once.
    SetFocus(Liste_);
}

void THinweisFenster::Anordnen(int Breite, int Hoehe) {
    if (Liste_ == nullptr) return;
    // The layout gets its measures as functions, so it works with the fonts really in use. The row
    // height is that of the taller font, so that bold lines fit too.
    const hf::TMasse Masse{
        [this](const std::string& Text, bool Fett) {
            return Textbreite(Fenster_, Fett ? Fett_ : Schrift_, Breit(Text));
        },
        [this](const std::string& Text) { return Textbreite(Fenster_, Schrift_, Breit(Text)) + KnopfRand; },
        std::max(Zeilenhoehe(Fenster_, Schrift_), Zeilenhoehe(Fenster_, Fett_)),
        [this](const std::string& Text) {
            return Textbreite(Fenster_, Schrift_, Breit(Text)) + KnopfRand + GetSystemMetrics(SM_CXVSCROLL);
        }};
    const hf::TAnordnung A = hf::Anordnung(Hinweise_, Breite, Hoehe, Masse);
    // Kept for BeiMindestgroesse and for the starting size in BeiInit.
    MindestBreite_ = A.MindestBreite;
    MindestHoehe_ = A.MindestHoehe;
    Setze(Symbol_, A.Symbol);
    Setze(Ueberschrift_, A.Ueberschrift);
    // The layout must return at least one rectangle for each label made in BeiInit.
    for (std::size_t I = 0; I < Zusammenfassung_.size(); ++I) Setze(Zusammenfassung_[I], A.Zusammenfassung[I]);
    for (std::size_t I = 0; I < Erklaerung_.size(); ++I) Setze(Erklaerung_[I], A.Erklaerung[I]);
    Setze(Liste_, A.Liste);
    Setze(Zeigen_, A.Zeigen);
    // A drop-down list's height is that of the list it opens; its field
    // keeps the height its font gives it.
    layout::TRechteck Wahl = A.Artenwahl;
    // Five entries of 13 pixels add 5 * 13 + 8 = 73 to the field's height, so the opened list
    // shows them without scrolling.
    Wahl.Hoehe += int(SendMessageW(Artenwahl_, CB_GETCOUNT, 0, 0)) * Zeilenhoehe(Fenster_, Schrift_) + 8;
    Setze(Artenwahl_, Wahl);
    Setze(Speichern_, A.Speichern);
    Setze(Weiter_, A.Weiter);
    // The parts moved: the dialog's background is drawn anew around them.
    InvalidateRect(Fenster_, nullptr, TRUE);
}

void THinweisFenster::BeiMindestgroesse(MINMAXINFO& Masse) const {
    // Without a layout there is no least size yet, and the system's own limit stands.
    if (MindestBreite_ == 0) return;
    RECT Aussen{0, 0, MindestBreite_, MindestHoehe_};
    AdjustWindowRectEx(&Aussen, DWORD(GetWindowLongPtrW(Fenster_, GWL_STYLE)), FALSE,
                       DWORD(GetWindowLongPtrW(Fenster_, GWL_EXSTYLE)));
    Masse.ptMinTrackSize = {Aussen.right - Aussen.left, Aussen.bottom - Aussen.top};
}

void THinweisFenster::BeiBefehl(int Id, int Meldung) {
    switch (Id) {
        case IdSpeichern: Speichere(); break;
        case IdArtenwahl:
            // The drop-down list reports opening, closing and focus under the same id; only a new
            // choice concerns the rows.
            if (Meldung == CBN_SELCHANGE) Filtere();
            break;
        case IDOK:
        case IDCANCEL: Beende(); break;  // "Weiter", Enter, Escape, the close button
        default: break;
    }
}

LRESULT THinweisFenster::BeiMeldung(const NMHDR& Kopf) {
    if (Kopf.hwndFrom != Liste_) return 0;
    if (Kopf.code == LVN_GETDISPINFOW) {
        // Each row in words when the list draws it, from the hint's record.
        LVITEMW& Zeile = reinterpret_cast<NMLVDISPINFOW*>(const_cast<NMHDR*>(&Kopf))->item;
        if ((Zeile.mask & LVIF_TEXT) != 0 && Zeile.iItem >= 0 && std::size_t(Zeile.iItem) < Zeilen_.Anzahl() &&
            Zeile.iSubItem >= 0 && std::size_t(Zeile.iSubItem) < hf::Spaltenzahl) {
            // The list reads the text after this method has returned, so it must live in a member;
            // a local string would be gone. It holds one cell, until the next is asked for.
            Zelle_ = Breit(hf::Zelle(Hinweise_, Zeilen_[std::size_t(Zeile.iItem)], hf::THinweisSpalte(Zeile.iSubItem)));
            Zeile.pszText = Zelle_.data();
        }
    } else if (Kopf.code == LVN_COLUMNCLICK) {
        Sortiere(reinterpret_cast<const NMLISTVIEW*>(&Kopf)->iSubItem);
    } else if (Kopf.code == LVN_KEYDOWN && GetKeyState(VK_CONTROL) < 0) {
        const WORD Taste = reinterpret_cast<const NMLVKEYDOWN*>(&Kopf)->wVKey;
        // The virtual key codes of letters are their capitals, whether or not Shift is down.
        if (Taste == 'A') {
            LVITEMW Alle{};
            Alle.stateMask = LVIS_SELECTED;
            Alle.state = LVIS_SELECTED;
            // Row -1 addresses every row at once.
            SendMessageW(Liste_, LVM_SETITEMSTATE, WPARAM(-1), reinterpret_cast<LPARAM>(&Alle));
        } else if (Taste == 'C') {
            Kopiere();
        }
    }
    return 0;
}

void THinweisFenster::Kopiere() {
    std::vector<std::size_t> Auswahl;
    for (int I = -1; (I = int(SendMessageW(Liste_, LVM_GETNEXTITEM, WPARAM(I), LVNI_SELECTED))) >= 0;) {
        Auswahl.push_back(std::size_t(I));
    }
    if (Auswahl.empty()) return;
    const std::wstring Text =
        Breit(hf::Kopie(Zeilen_, plattform::DateiNameOhneOrdner(Exportpfad_), std::move(Auswahl), "\r\n"));
    // The clipboard demands movable memory, and the text's closing zero needs the extra character.
    const HGLOBAL Block = GlobalAlloc(GMEM_MOVEABLE, (Text.size() + 1) * sizeof(wchar_t));
    if (Block == nullptr) return;
    if (void* Ziel = GlobalLock(Block)) {
        std::copy(Text.c_str(), Text.c_str() + Text.size() + 1, static_cast<wchar_t*>(Ziel));
        GlobalUnlock(Block);
        if (OpenClipboard(Fenster_)) {
            EmptyClipboard();
            // Only success hands the block to the system; on every other way out it still belongs
            // to this method and is freed at the end.
            if (SetClipboardData(CF_UNICODETEXT, Block) != nullptr) {
                CloseClipboard();
                return;  // the clipboard owns the block now
            }
            CloseClipboard();
        }
    }
    GlobalFree(Block);
}

void THinweisFenster::Sortiere(int Spalte) {
    if (Spalte < 0 || std::size_t(Spalte) >= hf::Spaltenzahl) return;
    const auto Neu = hf::THinweisSpalte(Spalte);
    // A click on the column already sorted upwards turns it downwards, the next one upwards again;
    // another column starts upwards.
    Zeilen_.Sortiere(Neu, Zeilen_.Spalte() == Neu && !Zeilen_.Absteigend());
    // The arrow in the sorted column's head, upwards for the least key first.
    const HWND Kopf = reinterpret_cast<HWND>(SendMessageW(Liste_, LVM_GETHEADER, 0, 0));
    for (int K = 0; K < int(hf::Spaltenzahl); ++K) {
        HDITEMW Feld{};
        Feld.mask = HDI_FORMAT;
        // The format is read first so that the column's alignment survives when only the arrow
        // bits change.
        SendMessageW(Kopf, HDM_GETITEMW, WPARAM(K), reinterpret_cast<LPARAM>(&Feld));
        Feld.fmt &= ~(HDF_SORTUP | HDF_SORTDOWN);
        if (K == Spalte) Feld.fmt |= Zeilen_.Absteigend() ? HDF_SORTDOWN : HDF_SORTUP;
        SendMessageW(Kopf, HDM_SETITEMW, WPARAM(K), reinterpret_cast<LPARAM>(&Feld));
    }
    ZeigeZeilen();
}

void THinweisFenster::Filtere() {
    const LRESULT Wahl = SendMessageW(Artenwahl_, CB_GETCURSEL, 0, 0);
    if (Wahl == CB_ERR) return;
    const LRESULT Art = SendMessageW(Artenwahl_, CB_GETITEMDATA, WPARAM(Wahl), 0);
    // Reverses the coding from BeiInit: 3 becomes kind 2, and 0 lifts the filter.
    Zeilen_.Filtere(Art > 0 ? std::optional(THinweisArt(Art - 1)) : std::nullopt);
    ZeigeZeilen();
}

void THinweisFenster::ZeigeZeilen() {
    LVITEMW Keine{};
    Keine.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    // The selection belongs to row positions, not to hints; kept, it would mark different hints
    // after sorting or filtering.
    SendMessageW(Liste_, LVM_SETITEMSTATE, WPARAM(-1), reinterpret_cast<LPARAM>(&Keine));
    SendMessageW(Liste_, LVM_SETITEMCOUNT, WPARAM(std::min<std::size_t>(Zeilen_.Anzahl(), INT_MAX)), 0);
    SendMessageW(Liste_, LVM_ENSUREVISIBLE, 0, FALSE);
    // The row count may be the same as before while the contents differ, so the whole list is
    // drawn again.
    InvalidateRect(Liste_, nullptr, TRUE);
}

void THinweisFenster::Speichere() {
    const std::optional<std::wstring> Pfad = FrageDatei(Fenster_, hf::Dialog, Breit(hf::Ordner(Exportpfad_)));
    if (!Pfad) return;
    try {
        // Hinweise_ is passed, not Zeilen_, so the filter and order on the screen do not reach the
        // file; Kopiere, by contrast, takes the rows as shown.
        hf::Speichere(Hinweise_, plattform::DateiNameOhneOrdner(Exportpfad_), Utf8(*Pfad));
    } catch (...) {
        // An exception must not leave through the system's message dispatch, so it ends here in a
        // box and the dialog stays open.
        ZeigeFehlerbox(Fenster_, Breit(MeldungDesFehlers()));
    }
}

void THinweisFenster::Beende() {
    if (Modal_) {
        EndDialog(Fenster_, 0);
    } else {
        ShowWindow(Fenster_, SW_HIDE);
    }
}

void THinweisFenster::BeiZerstoerung() {
    // The controls are gone by now; their fonts go with them.
    SetWindowLongPtrW(Fenster_, DWLP_USER, 0);
    // Tells the destructor that there is no window left to destroy.
    Fenster_ = nullptr;
    if (Schrift_ != nullptr) DeleteObject(Schrift_);
    if (Fett_ != nullptr) DeleteObject(Fett_);
    Schrift_ = Fett_ = nullptr;
}

}  // namespace tardex
