#include "qt/TDateiDialog.h"

#include <QDir>

namespace tardex {

TDateiDialog::TDateiDialog(QWidget* Eltern, const QString& Name, QFileDialog::AcceptMode Modus,
                           const QStringList& Filter, const QString& Endung)
    : QObject(Eltern), Modus_(Modus), Filter_(Filter), Endung_(Endung) {
    setObjectName(Name);
}

void TDateiDialog::SetzeVorschlag(const QString& Datei) {
    Vorschlag_ = Datei;
    if (Fenster_ != nullptr) Fenster_->selectFile(Datei);
}

void TDateiDialog::SetzeOrdner(const QString& Ordner) {
    Ordner_ = Ordner;
    if (Fenster_ != nullptr) Fenster_->setDirectory(Ordner);
}

void TDateiDialog::SetzeEndung(const QString& Endung) {
    Endung_ = Endung;
    if (Fenster_ != nullptr) Fenster_->setDefaultSuffix(Endung);
}

QFileDialog& TDateiDialog::Fenster() {
    if (Fenster_ == nullptr) {
        // Any name is taken as typed; a name to open that does not exist
        // fails when it is opened.
        Fenster_ = new QFileDialog(static_cast<QWidget*>(parent()));
        Fenster_->setObjectName(objectName());
        Fenster_->setAcceptMode(Modus_);
        Fenster_->setFileMode(QFileDialog::AnyFile);
        // The list shows each filter's description alone, as Windows does;
        // the patterns in the last brackets choose the files.
        Fenster_->setOption(QFileDialog::HideNameFilterDetails);
        Fenster_->setNameFilters(Filter_);
        Fenster_->setDefaultSuffix(Endung_);
        Fenster_->setDirectory(Ordner_.isEmpty() ? QDir::currentPath() : Ordner_);
        if (!Vorschlag_.isEmpty()) Fenster_->selectFile(Vorschlag_);
    }
    return *Fenster_;
}

}  // namespace tardex
