// The window's way to the user while a run holds it: the file dialogs, the
// hint window and the error box.  The window calls them through this
// class, so that a test can give the answers instead of a person.
#pragma once

#include <QString>
#include <optional>
#include <string>

class QWidget;

namespace tardex {

// Handles the events that have arrived for the program, but drops its
// keyboard and mouse input: right before a dialog or box opens, so that a
// key typed while the program worked does not answer it, and as a sign of
// life while it works without its event loop (paints, the window manager's
// question whether a window is alive).
void VerwirfEingaben();

class TDateiDialog;
class THinweise;

class TDialoge {
public:
    virtual ~TDialoge() = default;

    // Shows the file dialog modally.  The full path of the confirmed file,
    // or nothing when the user cancelled.
    virtual std::optional<QString> Datei(TDateiDialog& Dialog);
    // The modal error box: caption "Tardex-Wandler", stop icon, one OK button.
    virtual void Fehler(QWidget* Eltern, const QString& Meldung);
    // The hint window over the run's hints, modally (see THinweisFenster);
    // its save dialog and error box come back here.  Exportpfad: the course
    // export's path as the file layer opened it.
    virtual void Hinweise(QWidget* Eltern, const THinweise& Hinweise, const std::string& Exportpfad);
};

}  // namespace tardex
