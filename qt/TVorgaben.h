// Answers for the window's dialogs given in advance, in place of a person:
// the window's tests and the benchmark's run of the window both answer its
// file dialogs with them and keep what its error box would have shown and
// which hint windows it opened.
#pragma once

#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "qt/TDialoge.h"
#include "qt/THinweisFenster.h"

namespace tardex {

// Answers the file dialogs from a queue instead of showing them, and keeps
// what the error box would have shown.  The hint window is shown only when
// BeimHinweisFenster is set.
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
    // The headline and the course export's path of each hint window the
    // run opened.
    struct THinweisAufruf {
        QString Ueberschrift;
        std::string Exportpfad;
    };
    std::vector<THinweisAufruf> Hinweisfenster;
    // Set: the real hint window is shown, its save dialog and error box
    // answered here as well, and this runs once it is shown; it may work
    // the window and must close it.  Unset: no window is shown.
    std::function<void(THinweisFenster&)> BeimHinweisFenster;

    std::optional<QString> Datei(TDateiDialog& Dialog) override;
    void Fehler(QWidget* Eltern, const QString& Meldung) override;
    void Hinweise(QWidget* Eltern, const THinweise& Hinweise, const std::string& Exportpfad) override;
};

}  // namespace tardex
