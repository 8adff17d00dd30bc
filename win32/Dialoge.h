// The window's way to the user while a run holds it: the system's file
// dialogs and its message box, each modal and owned by the window.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "core/fenster/Layout.h"

namespace tardex {

// The file dialog of these settings, started in Ordner, or where Windows
// chooses when none is given (the folder last used in this program, else
// one that holds files of the filter): the full path of the confirmed file,
// or nothing when the user cancelled.  Afterwards the current folder is the
// program's own again: the dialog sets it to the folder chosen, which would
// hold that folder, a USB stick's say, as long as the program runs.
std::optional<std::wstring> FrageDatei(HWND Besitzer, const layout::TDateiDialog& Einstellung,
                                       const std::wstring& Ordner = {});

// The error box: the application's title as caption, a stop icon, one OK
// button and the message.
void ZeigeFehlerbox(HWND Besitzer, const std::wstring& Meldung);

// While the program works between dialogs, without a message loop: a look
// at the thread's messages, which is enough for Windows not to take its
// windows for hung; they stay queued, and what is sent to a window (a
// log-off's question) is handled on the way.
void SchaueNachNachrichten();
// Keys and clicks that came while the program worked, taken off the queue
// unseen, right before a dialog or box opens: Windows hands a key to the
// window that has the focus when the key is taken off the queue, which
// would be the new dialog, and an Enter typed ahead would answer it.
void VerwirfEingaben();

}  // namespace tardex
