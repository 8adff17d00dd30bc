// The hint window of Qt, drawn from its description in core/fenster/: the
// headline, the summary and every hint in a list, which is a table view
// over a model of the run's hint records.  The model puts a row into words
// only when the view asks for it, so a list of hundreds of thousands of
// hints opens at once and scrolls without delay.  Its rows are those of a
// THinweisIndex: a click on a column's head sorts them (the view asks the
// model to, as sorting is enabled; a QSortFilterProxyModel would put every
// row into words to compare it), and "Zeigen" filters them by kind.
//
// "Speichern…" opens the hint file's save dialog and writes the file; its
// dialog and error box go through the window's TDialoge, so that a test can
// answer them.  "Weiter" (the default button: Enter presses it, unless the
// focus is on the other button), Escape and the close button end the
// dialog: the run goes on either way.
#pragma once

#include <QAbstractTableModel>
#include <QDialog>
#include <QTableView>
#include <optional>
#include <string>
#include <vector>

#include "core/fenster/HinweisIndex.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace tardex {

class THinweise;
class TDialoge;
class TDateiDialog;

class THinweisModell : public QAbstractTableModel {
    Q_OBJECT

public:
    THinweisModell(const THinweise& Hinweise, QObject* Eltern);

    int rowCount(const QModelIndex& Eltern = QModelIndex()) const override;
    int columnCount(const QModelIndex& Eltern = QModelIndex()) const override;
    QVariant data(const QModelIndex& Index, int Rolle = Qt::DisplayRole) const override;
    QVariant headerData(int Abschnitt, Qt::Orientation Richtung, int Rolle = Qt::DisplayRole) const override;
    // By a column (none: the hints' own order), and by kind.
    void sort(int Spalte, Qt::SortOrder Richtung = Qt::AscendingOrder) override;
    void Filtere(std::optional<THinweisArt> Art);

    const hinweisfenster::THinweisIndex& Index() const { return Index_; }

private:
    hinweisfenster::THinweisIndex Index_;
};

// The list: Ctrl+C copies the selected hints' lines.
class THinweisListe : public QTableView {
    Q_OBJECT

public:
    THinweisListe(QWidget* Eltern, const THinweise& Hinweise, std::string Exportname);

    THinweisModell& Modell() const { return *Modell_; }

protected:
    void keyPressEvent(QKeyEvent* Ereignis) override;

private:
    THinweisModell* Modell_;
    std::string Exportname_;
};

class THinweisFenster : public QDialog {
    Q_OBJECT

public:
    // Hinweise and Dialoge must outlive the window.  Exportpfad: the course
    // export's path as the file layer opened it.
    THinweisFenster(QWidget* Eltern, const THinweise& Hinweise, const std::string& Exportpfad, TDialoge& Dialoge);
    ~THinweisFenster() override;

    QLabel* Symbol;
    QLabel* Ueberschrift;
    std::vector<QLabel*> Zusammenfassung;
    std::vector<QLabel*> Erklaerung;
    THinweisListe* Liste;
    QLabel* Zeigen;
    QComboBox* Artenwahl;  // every hint, or one kind of them
    QPushButton* SpeichernKnopf;
    QPushButton* WeiterKnopf;
    TDateiDialog* Dialog;  // the hint file's save dialog

    // What "Speichern…" does: the save dialog, and the hint file written
    // where it says; cancelled or failed (after the error box), the window
    // stays as it was.
    void Speichere();

protected:
    void resizeEvent(QResizeEvent* Ereignis) override;
    void showEvent(QShowEvent* Ereignis) override;

private:
    // Places every part for the window's size.
    void Anordnen();

    const THinweise& Hinweise_;
    std::string Exportpfad_;
    TDialoge& Dialoge_;
    QFont Fett_;
};

}  // namespace tardex
