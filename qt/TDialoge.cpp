#include "qt/TDialoge.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

#include "core/fenster/Layout.h"
#include "qt/TDateiDialog.h"
#include "qt/THinweisFenster.h"

namespace tardex {

std::optional<QString> TDialoge::Datei(TDateiDialog& Dateidialog) {
    QFileDialog& Dialog = Dateidialog.Fenster();
    if (Dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList Dateien = Dialog.selectedFiles();
    if (Dateien.isEmpty()) return std::nullopt;
    QString Datei = Dateien.first();
    // Qt adds the default extension to every name without a dot, also to
    // the name of a file that exists as it is, as a course export copied
    // from a Macintosh often does.  Such a file is opened as it is, as the
    // Windows dialog opens it.
    const QString Endung = "." + Dialog.defaultSuffix();
    if (Dialog.acceptMode() == QFileDialog::AcceptOpen && Endung.size() > 1 && Datei.endsWith(Endung) &&
        !QFileInfo::exists(Datei) && QFileInfo(Datei.chopped(Endung.size())).isFile()) {
        Datei.chop(Endung.size());
    }
    return Datei;
}

void TDialoge::Fehler(QWidget* Eltern, const QString& Meldung) {
    QMessageBox Box(QMessageBox::Critical, QString::fromUtf8(layout::Anwendungstitel), Meldung, QMessageBox::Ok, Eltern);
    Box.setTextFormat(Qt::PlainText);
    Box.exec();
}

void TDialoge::Hinweise(QWidget* Eltern, const THinweise& Hinweise, const std::string& Exportpfad) {
    THinweisFenster Fenster(Eltern, Hinweise, Exportpfad, *this);
    Fenster.exec();
}

}  // namespace tardex
