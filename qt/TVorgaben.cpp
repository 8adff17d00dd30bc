#include "qt/TVorgaben.h"

#include <QFileDialog>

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
    if (Antworten.empty()) return std::nullopt;
    auto Antwort = Antworten.front();
    Antworten.pop_front();
    return Antwort;
}

void TVorgaben::Fehler(QWidget*, const QString& Meldung) {
    Fehlermeldungen.push_back(Meldung);
    if (BeimFehler) BeimFehler();
}

void TVorgaben::Hinweise(QWidget*, const QString& Text) { Hinweistexte.push_back(Text); }

}  // namespace tardex
