// One of the window's two file dialogs, as the window holds it: its
// settings, and the dialog itself once it has been shown.
//
// A file dialog lists its folder on a thread of its own from the moment it
// exists, and building one decodes its icons.  The window therefore builds
// each dialog the first time it is shown: a run whose dialogs are answered
// some other way (tests, the benchmark) never builds them, and a real run
// builds the save dialog only after converting, not while it reads.
#pragma once

#include <QFileDialog>
#include <QObject>
#include <QString>

namespace tardex {

class TDateiDialog : public QObject {
    Q_OBJECT

public:
    // Eltern: the window the dialog is shown over; it owns this holder.
    // Filter: the name filters, each a description that the dialog shows as
    // it is, then its patterns in brackets; Endung: the suffix added to a
    // name typed without one.
    TDateiDialog(QWidget* Eltern, const QString& Name, QFileDialog::AcceptMode Modus, const QStringList& Filter,
                 const QString& Endung);

    // The file name the dialog offers at start, and the folder it starts
    // in (the current folder when none is set).
    void SetzeVorschlag(const QString& Datei);
    void SetzeOrdner(const QString& Ordner);
    void SetzeEndung(const QString& Endung);
    const QString& Ordner() const { return Ordner_; }

    // The dialog, built on the first call with the settings given so far.
    QFileDialog& Fenster();
    bool Gebaut() const { return Fenster_ != nullptr; }

private:
    QFileDialog::AcceptMode Modus_;
    QStringList Filter_;
    QString Endung_, Vorschlag_, Ordner_;
    QFileDialog* Fenster_ = nullptr;  // a child of the window
};

}  // namespace tardex
