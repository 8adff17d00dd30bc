// The window's way to the user while a run holds it: the two file dialogs,
// the hint box and the error box.  The window calls them through this
// class, so that a test can give the answers instead of a person.
#pragma once

#include <QString>
#include <optional>

class QWidget;

namespace tardex {

class TDateiDialog;

class TDialoge {
public:
    virtual ~TDialoge() = default;

    // Shows the file dialog modally.  The full path of the confirmed file,
    // or nothing when the user cancelled.
    virtual std::optional<QString> Datei(TDateiDialog& Dialog);
    // The modal error box: caption "Tardex-Wandler", stop icon, one OK button.
    virtual void Fehler(QWidget* Eltern, const QString& Meldung);
    // The modal box of the run's hints: caption "Tardex-Wandler",
    // information icon, one OK button.
    virtual void Hinweise(QWidget* Eltern, const QString& Text);
};

}  // namespace tardex
