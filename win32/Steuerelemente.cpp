#include "win32/Steuerelemente.h"

#include <commctrl.h>

#include <algorithm>

#include "win32/Text.h"

namespace tardex {
namespace {

// Windows marks a window "Keine Rückmeldung" whose thread has not looked at
// its messages for five seconds, and a run looks at none between its
// dialogs.  So whenever a control draws at once, which the run asks for as
// its progress moves, the thread looks, and leaves every message in the
// queue: the window stays alive and still takes no input while it works.
void ZeigeLeben() {
    MSG Nachricht;
    PeekMessageW(&Nachricht, nullptr, 0, 0, PM_NOREMOVE);
}

}  // namespace

HFONT ErzeugeSchrift(const layout::TSchrift& Schrift) {
    // A negative height asks for the character height, without the
    // internal leading; the swiss family leads the font mapper to a
    // sans-serif face where the named one is missing.
    return CreateFontW(-Schrift.Pixel, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, VARIABLE_PITCH | FF_SWISS, Breit(Schrift.Name).c_str());
}

COLORREF Farbe(layout::TFarbe Farbe) { return RGB(Farbe.Rot, Farbe.Gruen, Farbe.Blau); }

TBeschriftung::TBeschriftung(HWND Fenster, const layout::TKomponente& Eintrag, HFONT Schrift, int Id)
    : Eintrag_(&Eintrag), Schrift_(Schrift), Text_(Breit(Eintrag.Text != nullptr ? Eintrag.Text : "")) {
    // One line, never wrapped, cut at the label's edge; file names are
    // shown as they are, an "&" included.
    const DWORD Stil = WS_CHILD | WS_VISIBLE | SS_NOPREFIX |
                       (Eintrag.Ausrichtung == layout::TAusrichtung::Rechts ? SS_RIGHT : SS_LEFTNOWORDWRAP);
    Griff_ = CreateWindowExW(0, L"STATIC", Text_.c_str(), Stil, Eintrag.Links, Eintrag.Oben, Eintrag.Breite,
                             Eintrag.Hoehe, Fenster, reinterpret_cast<HMENU>(static_cast<INT_PTR>(Id)),
                             reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(Fenster, GWLP_HINSTANCE)), nullptr);
    SendMessageW(Griff_, WM_SETFONT, reinterpret_cast<WPARAM>(Schrift_), FALSE);
    const layout::TRechteck R = layout::BeschriftungsFlaeche(Eintrag, Textbreite(Griff_, Schrift_, Text_));
    SetWindowPos(Griff_, nullptr, R.Links, R.Oben, R.Breite, R.Hoehe, SWP_NOZORDER | SWP_NOACTIVATE);
    Alt_ = Flaeche();
}

int Textbreite(HWND Bezug, HFONT Schrift, const std::wstring& Text) {
    const std::wstring Gemessen = Text.empty() ? std::wstring(L" ") : Text;
    HDC Geraet = GetDC(Bezug);
    const HGDIOBJ Vorher = SelectObject(Geraet, Schrift);
    SIZE Groesse{};
    GetTextExtentPoint32W(Geraet, Gemessen.c_str(), int(Gemessen.size()), &Groesse);
    SelectObject(Geraet, Vorher);
    ReleaseDC(Bezug, Geraet);
    return int(Groesse.cx);
}

RECT TBeschriftung::Flaeche() const {
    RECT R{};
    GetWindowRect(Griff_, &R);
    MapWindowPoints(HWND_DESKTOP, GetParent(Griff_), reinterpret_cast<POINT*>(&R), 2);
    return R;
}

bool TBeschriftung::SetzeText(const std::wstring& Text) {
    if (Text == Text_) return false;
    Text_ = Text;
    // First the new place, then the text: a static control may draw its
    // new text at once, and it should do so in the new place.
    const layout::TRechteck R = layout::BeschriftungsFlaeche(*Eintrag_, Textbreite(Griff_, Schrift_, Text_));
    SetWindowPos(Griff_, nullptr, R.Links, R.Oben, R.Breite, R.Hoehe,
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOCOPYBITS);
    SetWindowTextW(Griff_, Text_.c_str());
    Veraendert_ = true;
    return true;
}

void TBeschriftung::ZeigeText(const std::string& Text) { SetzeText(Breit(Text)); }

void TBeschriftung::ZeichneSofort() {
    if (!Veraendert_) return;
    Veraendert_ = false;
    // The window's silver has to cover what the label no longer covers.
    const RECT Neu = Flaeche();
    RECT Beide{};
    UnionRect(&Beide, &Alt_, &Neu);
    RedrawWindow(GetParent(Griff_), &Beide, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    Alt_ = Neu;
    ZeigeLeben();
}

void TBeschriftung::Gezeichnet() {
    Veraendert_ = false;
    Alt_ = Flaeche();
}

TBalken::TBalken(HWND Fenster, const layout::TKomponente& Eintrag, int Id) {
    // Without PBS_SMOOTH: the classic bar of segments.  A progress bar
    // takes no keyboard focus.
    Griff_ = CreateWindowExW(0, PROGRESS_CLASSW, L"", WS_CHILD | WS_VISIBLE, Eintrag.Links, Eintrag.Oben,
                             Eintrag.Breite, Eintrag.Hoehe, Fenster, reinterpret_cast<HMENU>(static_cast<INT_PTR>(Id)),
                             reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(Fenster, GWLP_HINSTANCE)), nullptr);
    SendMessageW(Griff_, PBM_SETRANGE32, 0, Maximum_);
    SendMessageW(Griff_, PBM_SETPOS, 0, 0);
    RECT Innen{};
    GetClientRect(Griff_, &Innen);
    Breite_ = std::max(int(Innen.right - Innen.left), 1);
}

int TBalken::Begrenzt(int Position) const { return Maximum_ > 0 ? std::clamp(Position, 0, Maximum_) : 0; }

int TBalken::Fuellung(int Position) const {
    return Maximum_ > 0 ? MulDiv(Begrenzt(Position), Breite_, Maximum_) : 0;
}

void TBalken::Senden() {
    Gesendet_ = Begrenzt(Position_);
    SendMessageW(Griff_, PBM_SETPOS, WPARAM(Gesendet_), 0);
}

void TBalken::SetzeMaximum(int Wert) {
    if (Wert == Maximum_) return;
    const int Vorher = Fuellung(Gesendet_);
    Maximum_ = Wert;
    // The control knows no empty range: 0 to 1 at position 0 looks the same.
    SendMessageW(Griff_, PBM_SETRANGE32, 0, std::max(Maximum_, 1));
    Senden();
    if (Fuellung(Gesendet_) != Vorher) Veraendert_ = true;
}

void TBalken::SetzePosition(int Wert) {
    if (Wert == Position_) return;
    Position_ = Wert;
    if (Fuellung(Position_) == Fuellung(Gesendet_)) return;
    Senden();
    Veraendert_ = true;
}

void TBalken::ZeichneSofort() {
    if (!Veraendert_) return;
    Veraendert_ = false;
    UpdateWindow(Griff_);
    ZeigeLeben();
}

void TBalken::Abgleichen() {
    if (Begrenzt(Position_) != Gesendet_) Senden();
}

}  // namespace tardex
