#include "qt/TDialoge.h"

#include <QFileDialog>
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
    return Dateien.first();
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
