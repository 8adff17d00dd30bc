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
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/fenster/Layout.h"
#include "gtest/gtest.h"
#include "win32/Steuerelemente.h"
#include "win32/TTardexForm.h"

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

}  // namespace
}  // namespace tardex
