/*
 * Each override records its call first and then runs the matching callback, so a callback already
 * finds its own entry in the list.
 */
#include "qt/TVorgaben.h"

#include <QFileDialog>
#include <QTimer>

#include "core/fenster/HinweisFenster.h"

#include "qt/TDateiDialog.h"

namespace tardex {

std::optional<QString> TVorgaben::Datei(TDateiDialog& Dialog) {
    if (Ansehen) {
        QFileDialog& D = Dialog.Fenster();
        Gefragt.push_back({&Dialog, D.nameFilters(), D.defaultSuffix(), D.selectedFiles(), D.directory().absolutePath()});
    } else {
        Gefragt.push_back({&Dialog, {}, {}, {}, {}});
    }
    if (BeimDialog) BeimDialog(Dialog);
    // Checked after BeimDialog, which may therefore still queue the answer; an empty queue counts
    // as Cancel.
    if (Antworten.empty()) return std::nullopt;
    auto Antwort = Antworten.front();
    Antworten.pop_front();
    return Antwort;
}

void TVorgaben::Fehler(QWidget*, const QString& Meldung) {
    Fehlermeldungen.push_back(Meldung);
    if (BeimFehler) BeimFehler();
}

void TVorgaben::Hinweise(QWidget* Eltern, const THinweise& Hinweise, const std::string& Exportpfad) {
    Hinweisfenster.push_back({QString::fromStdString(hinweisfenster::Ueberschrift(Hinweise)), Exportpfad});
    if (!BeimHinweisFenster) return;
    THinweisFenster Fenster(Eltern, Hinweise, Exportpfad, *this);
    // exec() blocks, so the callback is queued beforehand and runs from the dialog's own event
    // loop.
    QTimer::singleShot(0, &Fenster, [this, &Fenster] { BeimHinweisFenster(Fenster); });
    Fenster.exec();
}

}  // namespace tardex
