// The window's way to the user while a run holds it: the system's file
// dialogs and its message box, each modal and owned by the window.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "core/fenster/Layout.h"

namespace tardex {

// The file dialog of these settings, started in the current folder, or in
// Ordner when one is given (and then the current folder stays as it was):
// the full path of the confirmed file, or nothing when the user cancelled.
std::optional<std::wstring> FrageDatei(HWND Besitzer, const layout::TDateiDialog& Einstellung,
                                       const std::wstring& Ordner = {});

// The error box: the application's title as caption, a stop icon, one OK
// button and the message.
void ZeigeFehlerbox(HWND Besitzer, const std::wstring& Meldung);

}  // namespace tardex
