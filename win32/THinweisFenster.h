// The hint window of the Windows API, drawn from its description in
// core/fenster/: a dialog of the system's own controls, resizable, with
// the information icon, the headline and summary as static labels, every
// hint in a list view of LVS_OWNERDATA (it holds no rows: each row is put
// into words when the list draws it, so hundreds of thousands open at
// once), and the two buttons.  The dialog manager gives it its keys: Enter
// presses "Weiter", the default button, or the button that has the focus;
// Escape and the close button do what "Weiter" does; Alt+S and Alt+W press
// the buttons; Tab goes from part to part.
// Ctrl+A selects every hint, Ctrl+C copies the selected hints' lines.
// The list's rows are those of a THinweisIndex: a click on a column's head
// (LVN_COLUMNCLICK) sorts them, with the sort arrow in the head, and the
// drop-down list "Zeigen" filters them by kind.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "core/fenster/HinweisIndex.h"

namespace tardex {

class THinweise;

class THinweisFenster {
public:
    // Hinweise must outlive the window.  Exportpfad: the course export's
    // path (UTF-8) as the file layer opened it.
    THinweisFenster(HINSTANCE Programm, const THinweise& Hinweise, std::string Exportpfad);
    ~THinweisFenster();
    THinweisFenster(const THinweisFenster&) = delete;
    THinweisFenster& operator=(const THinweisFenster&) = delete;

    // Shows the window modally over Besitzer and returns when the user goes on.
    void Zeige(HWND Besitzer);
    // The same window without a loop of its own and not shown, for the
    // tests: it is hidden again when the user would go on.  Null when the
    // system refuses.
    HWND Erstelle(HWND Besitzer);

    HWND Griff() const { return Fenster_; }
    HWND Symbol() const { return Symbol_; }
    HWND Ueberschrift() const { return Ueberschrift_; }
    const std::vector<HWND>& Zusammenfassung() const { return Zusammenfassung_; }
    const std::vector<HWND>& Erklaerung() const { return Erklaerung_; }
    HWND Liste() const { return Liste_; }
    HWND Zeigen() const { return Zeigen_; }
    HWND Artenwahl() const { return Artenwahl_; }
    const hinweisfenster::THinweisIndex& Zeilen() const { return Zeilen_; }
    HWND SpeichernKnopf() const { return Speichern_; }
    HWND WeiterKnopf() const { return Weiter_; }
    HFONT Schrift() const { return Schrift_; }
    HFONT FetteSchrift() const { return Fett_; }

    // What "Speichern…" does: the save dialog, proposing Hinweise.txt in
    // the course export's folder, and the hint file written where it says;
    // cancelled, or failed after the error box, the window stays as it was.
    void Speichere();

private:
    static INT_PTR CALLBACK Dialogprozedur(HWND Fenster, UINT Nachricht, WPARAM W, LPARAM L);
    INT_PTR Bearbeite(UINT Nachricht, WPARAM W, LPARAM L);

    void BeiInit();
    void BeiBefehl(int Id, int Meldung);
    LRESULT BeiMeldung(const NMHDR& Kopf);
    void BeiMindestgroesse(MINMAXINFO& Masse) const;
    void BeiZerstoerung();
    // Places every part for a client area of that size.
    void Anordnen(int Breite, int Hoehe);
    // The hints of the selected rows to the clipboard.
    void Kopiere();
    // Sorts by the column whose head was clicked: from the least key, or
    // the other way when it is sorted by it already.
    void Sortiere(int Spalte);
    // Filters by the kind chosen in "Zeigen".
    void Filtere();
    // The list shows the index's rows anew, none selected.
    void ZeigeZeilen();
    void Beende();

    HINSTANCE Programm_;
    const THinweise& Hinweise_;
    std::string Exportpfad_;
    bool Modal_ = false;
    HWND Fenster_ = nullptr;
    HWND Symbol_ = nullptr, Ueberschrift_ = nullptr, Liste_ = nullptr, Speichern_ = nullptr, Weiter_ = nullptr;
    HWND Zeigen_ = nullptr, Artenwahl_ = nullptr;
    hinweisfenster::THinweisIndex Zeilen_;
    std::vector<HWND> Zusammenfassung_, Erklaerung_;
    HFONT Schrift_ = nullptr, Fett_ = nullptr;
    int MindestBreite_ = 0, MindestHoehe_ = 0;  // of the client area
    std::wstring Zelle_;  // the text of the cell the list asked for last
};

}  // namespace tardex
