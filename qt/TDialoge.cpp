#include "qt/TDialoge.h"

#include <QFileDialog>
#include <QMessageBox>

#include "core/fenster/Layout.h"
#include "qt/TDateiDialog.h"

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

void TDialoge::Hinweise(QWidget* Eltern, const QString& Text) {
    QMessageBox Box(QMessageBox::Information, QString::fromUtf8(layout::Anwendungstitel), Text, QMessageBox::Ok,
                    Eltern);
    Box.setTextFormat(Qt::PlainText);
    Box.exec();
}

}  // namespace tardex
