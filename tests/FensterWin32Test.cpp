// The converter window of the Windows API as it is built: no caption is cut
// or runs into another component, whatever face stands in for the
// layout's, and each label's font is the largest point size, not above the
// layout's, at which its caption at start fits its room.  Run under wine
// twice: with the fonts this machine offers, and with DejaVu Sans alone
// (fenster_win32_nur_dejavu), which draws wider.  TARDEX_BILD is where a
// picture of the window goes, as a BMP file, with names and numbers in its
// fields.
#include <windows.h>

#include <algorithm>
#include <optional>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <commctrl.h>

#include "core/fenster/HinweisFenster.h"
#include "core/fenster/HinweisIndex.h"
#include "core/fenster/Layout.h"
#include "gtest/gtest.h"
#include "tests/TestHilfe.h"
#include "win32/Steuerelemente.h"
#include "win32/TTardexForm.h"
#include "win32/THinweisFenster.h"
#include "win32/Text.h"

namespace tardex {
namespace {

// Where a control is, in its window's client area.
RECT Flaeche(HWND Steuerelement) {
    RECT R{};
    GetWindowRect(Steuerelement, &R);
    MapWindowPoints(HWND_DESKTOP, GetParent(Steuerelement), reinterpret_cast<POINT*>(&R), 2);
    return R;
}

std::wstring Text(HWND Steuerelement) {
    std::wstring T(size_t(GetWindowTextLengthW(Steuerelement)) + 1, L'\0');
    T.resize(size_t(GetWindowTextW(Steuerelement, T.data(), int(T.size()))));
    return T;
}

int Pixelhoehe(HFONT Schrift) {
    LOGFONTW Merkmale{};
    GetObjectW(Schrift, sizeof(Merkmale), &Merkmale);
    return -Merkmale.lfHeight;
}

// The window's client area as a 24-bit BMP file.
bool SpeichereBild(HWND Fenster, const wchar_t* Datei) {
    RECT Innen{};
    GetClientRect(Fenster, &Innen);
    const int Breite = Innen.right, Hoehe = Innen.bottom;
    BITMAPINFOHEADER Kopf{};
    Kopf.biSize = sizeof(Kopf);
    Kopf.biWidth = Breite;
    Kopf.biHeight = Hoehe;  // bottom-up, as a BMP file holds it
    Kopf.biPlanes = 1;
    Kopf.biBitCount = 24;
    Kopf.biCompression = BI_RGB;
    const int Zeile = (Breite * 3 + 3) / 4 * 4;
    Kopf.biSizeImage = DWORD(Zeile * Hoehe);
    void* Punkte = nullptr;
    HDC Fensterbild = GetDC(Fenster);
    HDC Speicher = CreateCompatibleDC(Fensterbild);
    HBITMAP Bild = CreateDIBSection(Fensterbild, reinterpret_cast<BITMAPINFO*>(&Kopf), DIB_RGB_COLORS, &Punkte, nullptr, 0);
    const HGDIOBJ Vorher = SelectObject(Speicher, Bild);
    const bool Kopiert = BitBlt(Speicher, 0, 0, Breite, Hoehe, Fensterbild, 0, 0, SRCCOPY);
    GdiFlush();
    BITMAPFILEHEADER Datei_{};
    Datei_.bfType = 0x4D42;  // "BM"
    Datei_.bfOffBits = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);
    Datei_.bfSize = Datei_.bfOffBits + Kopf.biSizeImage;
    bool Geschrieben = false;
    if (FILE* F = _wfopen(Datei, L"wb")) {
        Geschrieben = fwrite(&Datei_, sizeof(Datei_), 1, F) == 1 && fwrite(&Kopf, sizeof(Kopf), 1, F) == 1 &&
                      fwrite(Punkte, Kopf.biSizeImage, 1, F) == 1;
        Geschrieben = fclose(F) == 0 && Geschrieben;
    }
    SelectObject(Speicher, Vorher);
    DeleteObject(Bild);
    DeleteDC(Speicher);
    ReleaseDC(Fenster, Fensterbild);
    return Kopiert && Geschrieben;
}

TEST(FensterWin32, EveryCaptionFitsItsRoomInTheLargestSizeThatDoes) {
    TTardexForm Form(GetModuleHandleW(nullptr));
    ASSERT_TRUE(Form.Erstelle());
    std::vector<std::pair<const char*, RECT>> Flaechen;
    for (const layout::TKomponente& K : layout::Komponenten) {
        SCOPED_TRACE(K.Name);
        const HWND Steuerelement = Form.Steuerelement(K.Name);
        ASSERT_NE(Steuerelement, nullptr);
        const RECT R = Flaeche(Steuerelement);
        Flaechen.push_back({K.Name, R});
        if (K.Art != layout::TArt::Beschriftung) continue;
        const auto Schrift = reinterpret_cast<HFONT>(SendMessageW(Steuerelement, WM_GETFONT, 0, 0));
        ASSERT_NE(Schrift, nullptr);
        const std::wstring Beschriftung = Text(Steuerelement);
        const layout::TSchrift& S = K.EigeneSchrift ? K.Schrift : layout::Fenster.Schrift;
        const int Platz = layout::Raum(K);
        const int Breite = Textbreite(Steuerelement, Schrift, Beschriftung);
        const int Pixel = Pixelhoehe(Schrift);
        EXPECT_LE(Breite, Platz);
        EXPECT_EQ(R.right - R.left, Breite);  // not cut
        EXPECT_LE(Pixel, S.Pixel);
        if (Pixel < S.Pixel) {
            // One point larger does not fit.
            const int Groesser = std::min(layout::PixelBei(layout::Punkte(Pixel) + 1), S.Pixel);
            const HFONT G = ErzeugeSchrift({S.Name, Groesser, S.Farbe});
            EXPECT_GT(Textbreite(Steuerelement, G, Beschriftung), Platz) << "at " << Groesser << " pixels";
            DeleteObject(G);
        }
    }
    // No caption runs into another component.
    for (const auto& [A, RA] : Flaechen) {
        for (const auto& [B, RB] : Flaechen) {
            RECT Beide{};
            if (A == B) continue;
            EXPECT_FALSE(IntersectRect(&Beide, &RA, &RB)) << A << " and " << B;
        }
    }
    if (const wchar_t* Bild = _wgetenv(L"TARDEX_BILD")) {
        Form.ImpFeld->SetzeText(L"Kurse.TXT");
        Form.ImpMaxFeld->SetzeText(L"1024");
        Form.WandMaxFeld->SetzeText(L"13750");
        Form.ExpFeld->SetzeText(L"Extern.MPL");
        Form.ExpMaxFeld->SetzeText(L"13750");
        // Shown without being activated: activation would start a run.
        ShowWindow(Form.Griff(), SW_SHOWNOACTIVATE);
        RedrawWindow(Form.Griff(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        EXPECT_TRUE(SpeichereBild(Form.Griff(), Bild));
    }
}

// The hint window over hints of every kind: each caption fits its part in
// the face that stands in, the list's headers and cells fit their columns,
// nothing runs into another part, at the size it opens with and at its
// least size.  The list holds no rows: it asks for each one's words, which
// are the core's.  TARDEX_HINWEISBILD is where a picture of it goes.
// A course export with hints of every kind, most of them Übergangen.
std::string AlleArten() {
    const std::string S = "\x1D";
    using test::Zeile;
    std::string Kursexport =
        Zeile({{0, "1"}, {4, "SCHMIDT"}, {5, "Schmidt"}, {6, "Ma"}, {8, "7a"}, {10, "G"}, {13, "1" + S + "2"}, {14, "1"}}) +
        Zeile({{0, "1"}, {4, "X"}, {6, "De"}, {8, "7b"}, {13, "3"}, {14, "4"}, {15, "R3"}}) +
        Zeile({{0, "2"}, {4, "SCHMITZ"}, {6, "De"}, {8, "8a"}, {10, "G"}, {13, "2"}, {14, "1"}}) +
        Zeile({{0, "3"}, {4, "SCHMIDT"}, {5, "Schulz"}, {6, "Ma"}, {8, "7a"}, {13, "1"}, {14, "1"}}) + "\n";
    for (int I = 4; I < 120; ++I) Kursexport += Zeile({{0, std::to_string(I)}, {4, "A"}, {8, "7a"}, {13, "1"}});
    return Kursexport + "x";
}

// The text of a cell of a list, as the list asks for it.
std::wstring Zelle(HWND Liste, int I, int Spalte) {
    std::vector<wchar_t> Puffer(4096, L'\0');
    LVITEMW Eintrag{};
    Eintrag.iSubItem = Spalte;
    Eintrag.pszText = Puffer.data();
    Eintrag.cchTextMax = int(Puffer.size());
    const auto N = SendMessageW(Liste, LVM_GETITEMTEXTW, WPARAM(I), reinterpret_cast<LPARAM>(&Eintrag));
    return std::wstring(Eintrag.pszText, std::size_t(N));
}

TEST(FensterWin32, TheHintWindowCutsNoCaptionAndAsksForItsRows) {
    INITCOMMONCONTROLSEX Steuerelemente{sizeof(Steuerelemente), ICC_LISTVIEW_CLASSES};
    ASSERT_TRUE(InitCommonControlsEx(&Steuerelemente));
    test::TTempOrdner Ordner;
    test::SchreibeDatei(Ordner / "Kurse.TXT", AlleArten());
    TTardexLauf Lauf;
    Lauf.Importiere(Ordner / "Kurse.TXT");
    const THinweise& H = *Lauf.Hinweise;

    THinweisFenster F(GetModuleHandleW(nullptr), H, Ordner / "Kurse.TXT");
    ASSERT_NE(F.Erstelle(nullptr), nullptr);
    EXPECT_EQ(Text(F.Griff()), L"Tardex-Wandler");
    EXPECT_TRUE(GetWindowLongPtrW(F.Griff(), GWL_STYLE) & WS_THICKFRAME);
    EXPECT_TRUE(GetWindowLongPtrW(F.Liste(), GWL_STYLE) & LVS_OWNERDATA);
    EXPECT_EQ(Text(F.Ueberschrift()), Breit(hinweisfenster::Ueberschrift(H)));
    EXPECT_EQ(Text(F.SpeichernKnopf()), L"&Speichern\u2026");
    EXPECT_EQ(Text(F.WeiterKnopf()), L"&Weiter");
    EXPECT_EQ(LOWORD(SendMessageW(F.Griff(), DM_GETDEFID, 0, 0)), IDOK);
    EXPECT_EQ(GetDlgCtrlID(F.WeiterKnopf()), IDOK);

    // The rows, as the list asks for them.
    ASSERT_EQ(SendMessageW(F.Liste(), LVM_GETITEMCOUNT, 0, 0), LRESULT(H.Anzahl()));
    const auto Zelle = [&](int I, int Spalte) { return tardex::Zelle(F.Liste(), I, Spalte); };
    for (int I = 0; I < int(H.Anzahl()); ++I) {
        for (int Spalte = 0; Spalte < 3; ++Spalte) {
            ASSERT_EQ(Zelle(I, Spalte), Breit(hinweisfenster::Zelle(H, std::size_t(I), hinweisfenster::THinweisSpalte(Spalte))))
                << I << " " << Spalte;
        }
    }
    LVCOLUMNW Erste{};
    Erste.mask = LVCF_FMT;
    ASSERT_TRUE(SendMessageW(F.Liste(), LVM_GETCOLUMNW, 0, reinterpret_cast<LPARAM>(&Erste)));
    EXPECT_EQ(Erste.fmt & LVCFMT_JUSTIFYMASK, LVCFMT_RIGHT);

    const auto Pruefe = [&](const char* Wann) {
        SCOPED_TRACE(Wann);
        std::vector<HWND> Beschriftungen{F.Ueberschrift()};
        Beschriftungen.insert(Beschriftungen.end(), F.Zusammenfassung().begin(), F.Zusammenfassung().end());
        Beschriftungen.insert(Beschriftungen.end(), F.Erklaerung().begin(), F.Erklaerung().end());
        for (HWND B : Beschriftungen) {
            SCOPED_TRACE(Utf8(Text(B)));
            const RECT R = Flaeche(B);
            const auto Schrift = reinterpret_cast<HFONT>(SendMessageW(B, WM_GETFONT, 0, 0));
            EXPECT_LE(Textbreite(B, Schrift, Text(B)), R.right - R.left);
        }
        {
            const RECT R = Flaeche(F.Zeigen());
            EXPECT_LE(Textbreite(F.Zeigen(), F.Schrift(), L"Zeigen:"), R.right - R.left);
            const RECT W = Flaeche(F.Artenwahl());
            for (const hinweisfenster::TArtenWahl& Wahl : hinweisfenster::Artenwahl(H)) {
                EXPECT_LE(Textbreite(F.Artenwahl(), F.Schrift(), Breit(Wahl.Text)) + GetSystemMetrics(SM_CXVSCROLL),
                          W.right - W.left) << Wahl.Text;
            }
        }
        for (HWND K : {F.SpeichernKnopf(), F.WeiterKnopf()}) {
            std::wstring Aufschrift = Text(K);
            Aufschrift.erase(std::remove(Aufschrift.begin(), Aufschrift.end(), L'&'), Aufschrift.end());
            const RECT R = Flaeche(K);
            EXPECT_LE(Textbreite(K, F.Schrift(), Aufschrift) + 2 * 4, R.right - R.left) << Utf8(Aufschrift);
        }
        for (int Spalte = 0; Spalte < 3; ++Spalte) {
            const int Breite = int(SendMessageW(F.Liste(), LVM_GETCOLUMNWIDTH, WPARAM(Spalte), 0));
            const std::wstring Kopf = Breit(hinweisfenster::Spalten[std::size_t(Spalte)].Kopf);
            EXPECT_LE(Textbreite(F.Liste(), F.Schrift(), Kopf) + 12, Breite) << Spalte;
            for (int I = 0; I < int(H.Anzahl()); ++I) {
                ASSERT_LE(Textbreite(F.Liste(), F.Schrift(), Zelle(I, Spalte)) + 12, Breite) << I << " " << Spalte;
            }
        }
        std::vector<std::pair<HWND, RECT>> Teile;
        for (HWND T = GetWindow(F.Griff(), GW_CHILD); T != nullptr; T = GetWindow(T, GW_HWNDNEXT)) {
            Teile.push_back({T, Flaeche(T)});
        }
        for (const auto& [A, RA] : Teile) {
            for (const auto& [B, RB] : Teile) {
                RECT Beide{};
                if (A == B) continue;
                EXPECT_FALSE(IntersectRect(&Beide, &RA, &RB)) << GetDlgCtrlID(A) << " and " << GetDlgCtrlID(B);
            }
        }
    };
    Pruefe("at start");
    ShowWindow(F.Griff(), SW_SHOWNOACTIVATE);
    if (const wchar_t* Bild = _wgetenv(L"TARDEX_HINWEISBILD")) {
        RedrawWindow(F.Griff(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        EXPECT_TRUE(SpeichereBild(F.Griff(), Bild));
    }
    // Made as small as it goes, it keeps its least size.
    RECT Vorher{};
    GetClientRect(F.Griff(), &Vorher);
    SetWindowPos(F.Griff(), nullptr, 0, 0, 50, 50, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    RECT Klein{};
    GetClientRect(F.Griff(), &Klein);
    EXPECT_LT(Klein.right, Vorher.right);
    EXPECT_GT(Klein.right, 300);
    Pruefe("at its least size");
    // Going on hides it.
    SendMessageW(F.Griff(), WM_COMMAND, IDCANCEL, 0);
    EXPECT_FALSE(IsWindowVisible(F.Griff()));
}

// A click on a column's head sorts the list by it, with the arrow in the
// head, a second click the other way; "Zeigen" chooses a kind, the order
// staying.  The rows are those of the core's index sorted and filtered so.
TEST(FensterWin32, AClickOnAHeadSortsAndZeigenFilters) {
    INITCOMMONCONTROLSEX Steuerelemente{sizeof(Steuerelemente), ICC_LISTVIEW_CLASSES};
    ASSERT_TRUE(InitCommonControlsEx(&Steuerelemente));
    test::TTempOrdner Ordner;
    test::SchreibeDatei(Ordner / "Kurse.TXT", AlleArten());
    TTardexLauf Lauf;
    Lauf.Importiere(Ordner / "Kurse.TXT");
    const THinweise& H = *Lauf.Hinweise;
    THinweisFenster F(GetModuleHandleW(nullptr), H, Ordner / "Kurse.TXT");
    ASSERT_NE(F.Erstelle(nullptr), nullptr);
    ShowWindow(F.Griff(), SW_SHOWNOACTIVATE);
    const HWND Kopf = reinterpret_cast<HWND>(SendMessageW(F.Liste(), LVM_GETHEADER, 0, 0));
    ASSERT_NE(Kopf, nullptr);

    const auto Klicke = [&](int Spalte) {
        RECT Feld{};
        SendMessageW(Kopf, HDM_GETITEMRECT, WPARAM(Spalte), reinterpret_cast<LPARAM>(&Feld));
        const LPARAM Ort = MAKELPARAM((Feld.left + Feld.right) / 2, (Feld.top + Feld.bottom) / 2);
        SendMessageW(Kopf, WM_LBUTTONDOWN, MK_LBUTTON, Ort);
        SendMessageW(Kopf, WM_LBUTTONUP, 0, Ort);
    };
    const auto Pfeil = [&](int Spalte) {
        HDITEMW Feld{};
        Feld.mask = HDI_FORMAT;
        SendMessageW(Kopf, HDM_GETITEMW, WPARAM(Spalte), reinterpret_cast<LPARAM>(&Feld));
        return Feld.fmt & (HDF_SORTUP | HDF_SORTDOWN);
    };
    const auto Zeilen = [&] {
        std::vector<std::wstring> Z;
        const int N = int(SendMessageW(F.Liste(), LVM_GETITEMCOUNT, 0, 0));
        for (int I = 0; I < N; ++I) Z.push_back(Zelle(F.Liste(), I, 0) + L"|" + Zelle(F.Liste(), I, 1) + L"|" + Zelle(F.Liste(), I, 2));
        return Z;
    };
    const auto Erwartet = [&](std::optional<hinweisfenster::THinweisSpalte> Spalte, bool Absteigend,
                              std::optional<THinweisArt> Art) {
        hinweisfenster::THinweisIndex Liste(H);
        Liste.Sortiere(Spalte, Absteigend);
        Liste.Filtere(Art);
        std::vector<std::wstring> Z;
        for (std::size_t I = 0; I < Liste.Anzahl(); ++I) {
            std::wstring Zeile;
            for (std::size_t K = 0; K < hinweisfenster::Spaltenzahl; ++K) {
                Zeile += (K > 0 ? L"|" : L"") + Breit(hinweisfenster::Zelle(H, Liste[I], hinweisfenster::THinweisSpalte(K)));
            }
            Z.push_back(Zeile);
        }
        return Z;
    };
    using S = hinweisfenster::THinweisSpalte;
    EXPECT_EQ(Zeilen(), Erwartet(std::nullopt, false, std::nullopt));
    for (const S Spalte : {S::Zeile, S::Art, S::Hinweis}) {
        SCOPED_TRACE(int(Spalte));
        Klicke(int(Spalte));
        EXPECT_EQ(Zeilen(), Erwartet(Spalte, false, std::nullopt));
        EXPECT_EQ(Pfeil(int(Spalte)), HDF_SORTUP);
        Klicke(int(Spalte));
        EXPECT_EQ(Zeilen(), Erwartet(Spalte, true, std::nullopt));
        EXPECT_EQ(Pfeil(int(Spalte)), HDF_SORTDOWN);
        for (int Andere = 0; Andere < 3; ++Andere) {
            if (Andere != int(Spalte)) {
                EXPECT_EQ(Pfeil(Andere), 0) << Andere;
            }
        }
    }

    // The choices as the core words them; the arrow keys choose.
    const auto Wahl = hinweisfenster::Artenwahl(H);
    ASSERT_EQ(SendMessageW(F.Artenwahl(), CB_GETCOUNT, 0, 0), LRESULT(Wahl.size()));
    for (std::size_t I = 0; I < Wahl.size(); ++I) {
        wchar_t Text_[200]{};
        SendMessageW(F.Artenwahl(), CB_GETLBTEXT, WPARAM(I), reinterpret_cast<LPARAM>(Text_));
        EXPECT_EQ(std::wstring(Text_), Breit(Wahl[I].Text));
    }
    EXPECT_EQ(Text(F.Zeigen()), L"&Zeigen:");
    SendMessageW(F.Artenwahl(), WM_KEYDOWN, VK_DOWN, 0);
    EXPECT_EQ(SendMessageW(F.Artenwahl(), CB_GETCURSEL, 0, 0), 1);
    EXPECT_EQ(Zeilen(), Erwartet(S::Hinweis, true, THinweisArt::Uebergangen));
    EXPECT_EQ(Zeilen().size(), H.Anzahl(THinweisArt::Uebergangen));
    Klicke(int(S::Zeile));
    EXPECT_EQ(Zeilen(), Erwartet(S::Zeile, false, THinweisArt::Uebergangen));
    SendMessageW(F.Artenwahl(), WM_KEYDOWN, VK_UP, 0);
    EXPECT_EQ(Zeilen(), Erwartet(S::Zeile, false, std::nullopt));
    SendMessageW(F.Griff(), WM_COMMAND, IDCANCEL, 0);
}

}  // namespace
}  // namespace tardex
