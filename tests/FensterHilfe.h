// Helpers for the window's tests: dialog answers given in advance and a
// bounded wait on the event loop.
#pragma once

#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "qt/TDialoge.h"

namespace tardex::test {

// Answers the file dialogs from a queue instead of showing them, and keeps
// what the error box would have shown.
class TVorgaben : public TDialoge {
public:
    // The next file dialog's answer: a path, or nothing for Cancel.
    std::deque<std::optional<QString>> Antworten;

    // How each file dialog was set up when the run asked it: the dialog is
    // built to see.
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

    std::optional<QString> Datei(TDateiDialog& Dialog) override;
    void Fehler(QWidget* Eltern, const QString& Meldung) override;
};

// Runs the event loop until Bedingung holds, for 20 seconds at most.
bool Warte(const std::function<bool()>& Bedingung);

}  // namespace tardex::test
