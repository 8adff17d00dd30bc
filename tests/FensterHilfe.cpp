#include "tests/FensterHilfe.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileDialog>
#include <QThread>
#include <filesystem>

#include "qt/TDateiDialog.h"

namespace tardex::test {

std::optional<QString> TVorgaben::Datei(TDateiDialog& Dialog) {
    QFileDialog& D = Dialog.Fenster();
    Gefragt.push_back({&Dialog, D.nameFilters(), D.defaultSuffix(), D.selectedFiles(), D.directory().absolutePath()});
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

bool Warte(const std::function<bool()>& Bedingung) {
    QDeadlineTimer Frist(20000);
    while (!Bedingung()) {
        if (Frist.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return true;
}

int OffeneDeskriptoren(const std::string& Pfad) {
    namespace fs = std::filesystem;
    std::error_code Fehler;
    const fs::path Ziel = fs::weakly_canonical(Pfad, Fehler);
    int Anzahl = 0;
    for (const auto& Eintrag : fs::directory_iterator("/proc/self/fd", Fehler)) {
        std::error_code F;
        if (fs::read_symlink(Eintrag.path(), F) == Ziel) ++Anzahl;
    }
    return Anzahl;
}

}  // namespace tardex::test
