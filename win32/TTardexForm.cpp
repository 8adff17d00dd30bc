#include "win32/TTardexForm.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/Plattform.h"
#include "win32/Dialoge.h"
#include "win32/THinweisFenster.h"
#include "win32/Ressourcen.h"
#include "win32/Text.h"

namespace tardex {

namespace {

constexpr wchar_t Klassenname[] = L"TTardexForm";
// Posted on the first activation: the run starts once the activation is
// through, so that the window is fully active when the first dialog opens.
constexpr UINT WM_TARDEX_LAUF = WM_APP + 1;
// The controls' ids: their place in the layout, after this.
constexpr int ErsteId = 100;

// A single fixed border and a caption; the border icons only if the layout
// asks for them.
DWORD Rahmen() {
    DWORD Stil = WS_OVERLAPPED | WS_CAPTION | WS_CLIPCHILDREN;
    if (layout::Fenster.Randsymbole) Stil |= WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
    return Stil;
}

// The labels that the run gives the names of the export and the import file.
bool ZeigtDateinamen(const layout::TKomponente& K) {
    return std::strcmp(K.Name, "ImpFeld") == 0 || std::strcmp(K.Name, "ExpFeld") == 0;
}

}  // namespace

TTardexForm::TAnzeige::TAnzeige(TTardexForm& Form)
    : TFortschrittsAnzeige([&Form] { Form.ZeichneFenster(); }), Form_(Form) {}

void TTardexForm::TAnzeige::Geaendert(TAenderung Aenderung) {
    TFortschrittsAnzeige::Geaendert(Aenderung);
    if (Aenderung == TAenderung::ExportDatei) Form_.BeginneSchreiben();
}

TTardexForm::TTardexForm(HINSTANCE Programm)
    : Anzeige_(*this), Programm_(Programm), Ablauf_(Lauf_, *this, Faden_.Bote()) {}

TTardexForm::~TTardexForm() {
    if (Fenster_ != nullptr) DestroyWindow(Fenster_);
}

bool TTardexForm::Erstelle() {
    WNDCLASSEXW Klasse{};
    Klasse.cbSize = sizeof(Klasse);
    Klasse.lpfnWndProc = &TTardexForm::Fensterprozedur;
    Klasse.hInstance = Programm_;
    // The small icon of the task bar is taken from the same icon.
    Klasse.hIcon = LoadIconW(Programm_, MAKEINTRESOURCEW(TARDEX_SYMBOL));
    Klasse.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    Klasse.lpszClassName = Klassenname;
    if (RegisterClassExW(&Klasse) == 0 && GetLastError() != ERROR_CLASS_ALREADY_EXISTS) return false;

    const layout::TFenster& F = layout::Fenster;
    RECT Aussen{0, 0, F.Breite, F.Hoehe};
    AdjustWindowRectEx(&Aussen, Rahmen(), FALSE, 0);
    const int Breite = Aussen.right - Aussen.left;
    const int Hoehe = Aussen.bottom - Aussen.top;
    const int Links = (GetSystemMetrics(SM_CXSCREEN) - Breite) / 2;
    const int Oben = (GetSystemMetrics(SM_CYSCREEN) - Hoehe) / 2;
    return CreateWindowExW(0, Klassenname, Breit(F.Titel).c_str(), Rahmen(), Links, Oben, Breite, Hoehe, nullptr,
                           nullptr, Programm_, this) != nullptr;
}

LRESULT CALLBACK TTardexForm::Fensterprozedur(HWND Fenster, UINT Nachricht, WPARAM W, LPARAM L) {
    if (Nachricht == WM_NCCREATE) {
        auto* Neu = static_cast<TTardexForm*>(reinterpret_cast<CREATESTRUCTW*>(L)->lpCreateParams);
        Neu->Fenster_ = Fenster;
        SetWindowLongPtrW(Fenster, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(Neu));
    }
    auto* Form = reinterpret_cast<TTardexForm*>(GetWindowLongPtrW(Fenster, GWLP_USERDATA));
    if (Form == nullptr) return DefWindowProcW(Fenster, Nachricht, W, L);
    return Form->Bearbeite(Nachricht, W, L);
}

LRESULT TTardexForm::Bearbeite(UINT Nachricht, WPARAM W, LPARAM L) {
    const HWND Fenster = Fenster_;
    switch (Nachricht) {
        case WM_CREATE:
            BeiErstellung();
            return 0;
        case WM_ACTIVATE:
            BeiAktivierung(W);
            break;
        case WM_TARDEX_LAUF:
            FormActivate();
            return 0;
        case WM_ERASEBKGND:
            BeiHintergrund(reinterpret_cast<HDC>(W));
            return 1;
        case WM_CTLCOLORSTATIC:
            return BeiTextfarbe(reinterpret_cast<HDC>(W), reinterpret_cast<HWND>(L));
        case WM_KEYDOWN:
            BeiTaste(W);
            return 0;
        case WM_CLOSE:
            BeiSchliessen();
            return 0;
        case WM_QUERYENDSESSION:
            return BeiAbmeldeFrage();
        case WM_ENDSESSION:
            BeiAbmeldung(W);
            return 0;
        case WM_DESTROY:
            // The one window: when it goes, the program ends.
            PostQuitMessage(0);
            return 0;
        case WM_NCDESTROY:
            BeiZerstoerung();
            break;
        default:
            break;
    }
    return DefWindowProcW(Fenster, Nachricht, W, L);
}

void TTardexForm::BeiErstellung() {
    Silber_ = CreateSolidBrush(Farbe(layout::Fenster.Farbe));
    // Reserved up front: the named components point into the lists.
    Beschriftungen_.reserve(layout::Komponenten.size());
    Balken_.reserve(layout::Komponenten.size());
    int Id = ErsteId;
    for (const layout::TKomponente& K : layout::Komponenten) {
        if (K.Art == layout::TArt::Balken) {
            Balken_.emplace_back(Fenster_, K, Id++);
            continue;
        }
        // Where a stand-in face draws the caption at start wider than its
        // room, the label takes a smaller size of it, by the layout's rule.
        const layout::TSchrift& S = K.EigeneSchrift ? K.Schrift : layout::Fenster.Schrift;
        const char* Gesicht = ZeigtDateinamen(K) ? Namensgesicht : S.Name;
        const std::wstring Text = Breit(K.Text != nullptr ? K.Text : "");
        const int Pixel = layout::Schrifthoehe(K, [&](int Pixel) { return Textbreite(Fenster_, Schrift(Gesicht, Pixel), Text); });
        Beschriftungen_.emplace_back(Fenster_, K, Schrift(Gesicht, Pixel), Id++);
    }
    ImpFeld = Beschriftung("ImpFeld");
    ImpBar = Balken("ImpBar");
    ImpMaxFeld = Beschriftung("ImpMaxFeld");
    WandBar = Balken("WandBar");
    WandMaxFeld = Beschriftung("WandMaxFeld");
    ExpFeld = Beschriftung("ExpFeld");
    ExpBar = Balken("ExpBar");
    ExpMaxFeld = Beschriftung("ExpMaxFeld");
    Anzeige_.Verbinde({ImpFeld, ImpMaxFeld, ImpBar, WandMaxFeld, WandBar, ExpFeld, ExpMaxFeld, ExpBar});
}

HFONT TTardexForm::Schrift(const char* Name, int Pixel) {
    auto Gleich = [&](const TSchriftEintrag& E) { return E.Pixel == Pixel && std::strcmp(E.Name, Name) == 0; };
    auto Gefunden = std::find_if(Schriften_.begin(), Schriften_.end(), Gleich);
    if (Gefunden != Schriften_.end()) return Gefunden->Griff;
    const HFONT Neu = ErzeugeSchrift({Name, Pixel, layout::TTextFarbe::Fenstertext});
    Schriften_.push_back({Name, Pixel, Neu});
    return Neu;
}

HWND TTardexForm::Steuerelement(const char* Name) const {
    const layout::TKomponente* K = layout::Komponente(Name);
    if (K == nullptr || Fenster_ == nullptr) return nullptr;
    return GetDlgItem(Fenster_, ErsteId + int(K - layout::Komponenten.data()));
}

TBeschriftung* TTardexForm::Beschriftung(const char* Name) {
    for (TBeschriftung& B : Beschriftungen_) {
        if (std::strcmp(B.Eintrag().Name, Name) == 0) return &B;
    }
    return nullptr;
}

TBalken* TTardexForm::Balken(const char* Name) {
    const layout::TKomponente* K = layout::Komponente(Name);
    if (K == nullptr) return nullptr;
    const int Id = ErsteId + int(K - layout::Komponenten.data());
    for (TBalken& B : Balken_) {
        if (GetDlgCtrlID(B.Griff()) == Id) return &B;
    }
    return nullptr;
}

void TTardexForm::BeiAktivierung(WPARAM W) {
    // The run starts on the first activation and never again: activations
    // after a dialog, an error box or a switch to another program are
    // ordinary ones.
    if (LOWORD(W) == WA_INACTIVE || Aktiviert_) return;
    Aktiviert_ = true;
    PostMessageW(Fenster_, WM_TARDEX_LAUF, 0, 0);
}

void TTardexForm::BeiHintergrund(HDC Geraet) {
    RECT Innen{};
    GetClientRect(Fenster_, &Innen);
    FillRect(Geraet, &Innen, Silber_);
}

LRESULT TTardexForm::BeiTextfarbe(HDC Geraet, HWND Steuerelement) {
    // Labels are opaque on the window's silver, in the window-text colour
    // or maroon.
    for (const TBeschriftung& B : Beschriftungen_) {
        if (B.Griff() != Steuerelement) continue;
        const layout::TKomponente& K = B.Eintrag();
        const layout::TSchrift& S = K.EigeneSchrift ? K.Schrift : layout::Fenster.Schrift;
        SetTextColor(Geraet, S.Farbe == layout::TTextFarbe::Maroon ? Farbe(layout::Maroon) : GetSysColor(COLOR_WINDOWTEXT));
        SetBkColor(Geraet, Farbe(layout::Fenster.Farbe));
        SetBkMode(Geraet, OPAQUE);
        return reinterpret_cast<LRESULT>(Silber_);
    }
    return DefWindowProcW(Fenster_, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(Geraet),
                          reinterpret_cast<LPARAM>(Steuerelement));
}

void TTardexForm::BeiTaste(WPARAM Taste) {
    if (Taste == VK_ESCAPE && Zustand() == TZustand::Leerlauf) DestroyWindow(Fenster_);
}

void TTardexForm::BeiSchliessen() {
    // Only an idle window can be closed: while the run holds the window, a
    // close command (from the task bar, say) is ignored.
    if (Zustand() == TZustand::Leerlauf) DestroyWindow(Fenster_);
}

LRESULT TTardexForm::BeiAbmeldeFrage() {
    // A log-off or shutdown waits while the import file is written; Windows
    // shows why and lets the user end the session all the same.
    return Schreibt_ ? FALSE : TRUE;
}

void TTardexForm::BeiAbmeldung(WPARAM Endet) {
    // The session ends all the same while the import file is written, and
    // the program with it: the temporary file goes first, and the run does
    // not go on to write or move it.  A file being written goes through its
    // handle at once, even while a write to it waits for a share that does
    // not answer; a file whose creation waits so is removed as soon as the
    // creation returns, since the removal waits for it.
    if (Endet == FALSE || !Schreibt_) return;
    plattform::EntferneTemporaereDateien();
    ExitProcess(0);
}

void TTardexForm::BeginneSchreiben() {
    if (Schreibt_ || Fenster_ == nullptr) return;
    Schreibt_ = true;
    ShutdownBlockReasonCreate(Fenster_, L"Die Importdatei wird geschrieben.");
}

void TTardexForm::BeendeSchreiben() {
    if (!Schreibt_) return;
    Schreibt_ = false;
    if (Fenster_ != nullptr) ShutdownBlockReasonDestroy(Fenster_);
}

void TTardexForm::BeiZerstoerung() {
    // The controls are gone by now; their fonts and the brush go with them.
    SetWindowLongPtrW(Fenster_, GWLP_USERDATA, 0);
    Anzeige_.Trenne();
    Fenster_ = nullptr;
    ImpFeld = ImpMaxFeld = WandMaxFeld = ExpFeld = ExpMaxFeld = nullptr;
    ImpBar = WandBar = ExpBar = nullptr;
    Beschriftungen_.clear();
    Balken_.clear();
    for (const TSchriftEintrag& S : Schriften_) DeleteObject(S.Griff);
    Schriften_.clear();
    if (Silber_ != nullptr) DeleteObject(Silber_);
    Silber_ = nullptr;
}

void TTardexForm::FormActivate() { Ablauf_.FormActivate(); }

void TTardexForm::Arbeite(const std::function<void()>& Schritt) { Faden_.Fuehre(Schritt); }

void TTardexForm::VerwirfEingaben() { tardex::VerwirfEingaben(); }

void TTardexForm::VerarbeiteEreignisse() {
    MSG Nachricht;
    while (PeekMessageW(&Nachricht, nullptr, 0, 0, PM_REMOVE)) {
        if (Nachricht.message == WM_QUIT) {
            // For the message loop of the program, which ends on it.
            PostQuitMessage(int(Nachricht.wParam));
            return;
        }
        TranslateMessage(&Nachricht);
        DispatchMessageW(&Nachricht);
    }
}

std::optional<std::string> TTardexForm::Frage(const layout::TDateiDialog& Dialog, const std::string& Ordner) {
    if (Fenster_ == nullptr) return std::nullopt;
    const std::optional<std::wstring> Pfad = FrageDatei(Fenster_, Dialog, Breit(Ordner));
    if (!Pfad) return std::nullopt;
    return Utf8(*Pfad);
}

std::optional<std::string> TTardexForm::ZeigeOpenDialog() { return Frage(OpenDialog); }

std::optional<std::string> TTardexForm::ZeigeSaveDialog(const std::string& Ordner) {
    return Frage(SaveDialog, Ordner);
}

void TTardexForm::ZeigeHinweise(const THinweise& Hinweise, const std::string& Exportpfad) {
    // The hint window comes after converting: the window shows the courses done.
    Anzeige_.ZeigeKursZahl();
    BalkenAbgleichen();
    THinweisFenster Fenster(Programm_, Hinweise, Exportpfad);
    Fenster.Zeige(Fenster_);
}

void TTardexForm::ZeigeFehler(const std::string& Meldung) {
    // The run has let go of its files: nothing is written any more.
    BeendeSchreiben();
    // The window shows what the run reached while the box is open.
    Anzeige_.ZeigeKursZahl();
    BalkenAbgleichen();
    ZeigeFehlerbox(Fenster_, Breit(Meldung));
}

void TTardexForm::Schliesse() {
    BeendeSchreiben();
    if (Fenster_ != nullptr) DestroyWindow(Fenster_);
}

void TTardexForm::SchalteLeerlauf() {
    // The window stays as it was.  It gets a close button now (with the
    // system menu, which brings it), and Escape closes it too.
    if (Fenster_ == nullptr) return;
    SetWindowLongPtrW(Fenster_, GWL_STYLE, GetWindowLongPtrW(Fenster_, GWL_STYLE) | WS_SYSMENU);
    SetWindowPos(Fenster_, nullptr, 0, 0, 0, 0,
                 SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TTardexForm::BalkenAbgleichen() {
    for (TBalken& B : Balken_) B.Abgleichen();
}

void TTardexForm::ZeichneFenster() {
    BalkenAbgleichen();
    RedrawWindow(Fenster_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    for (TBeschriftung& B : Beschriftungen_) B.Gezeichnet();
    for (TBalken& B : Balken_) B.Gezeichnet();
}

}  // namespace tardex
