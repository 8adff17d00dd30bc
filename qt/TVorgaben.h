// Answers for the window's dialogs given in advance, in place of a person:
// the window's tests and the benchmark's run of the window both answer its
// file dialogs with them and keep what its error box and its hint box would
// have shown.
#pragma once

#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "qt/TDialoge.h"

namespace tardex {

// Answers the file dialogs from a queue instead of showing them, and keeps
// what the error box and the hint box would have shown.
class TVorgaben : public TDialoge {
public:
    // The next file dialog's answer: a path, or nothing for Cancel.
    std::deque<std::optional<QString>> Antworten;

    // Whether each dialog is built to see how it was set up.  The benchmark
    // turns it off: a built dialog lists its folder in the background.
    bool Ansehen = true;
    // Each file dialog the run asked, and, when Ansehen, how it was set up.
    struct TGefragt {
        TDateiDialog* Dialog;
        QStringList Filter;
        QString Endung;
        QStringList Vorschlag;  // the selected files at start
        QString Ordner;
    };
    std::vector<TGefragt> Gefragt;
    // Runs while a file dialog would be shown.
    std::function<void(TDateiDialog&)> BeimDialog;
    std::vector<QString> Fehlermeldungen;
    // Runs while the error box would be shown.
    std::function<void()> BeimFehler;
    // What each hint box would have shown.
    std::vector<QString> Hinweistexte;

    std::optional<QString> Datei(TDateiDialog& Dialog) override;
    void Fehler(QWidget* Eltern, const QString& Meldung) override;
    void Hinweise(QWidget* Eltern, const QString& Text) override;
};

}  // namespace tardex
