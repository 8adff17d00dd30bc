// The converter window on Windows: the program entry.
#include <windows.h>

#include <commctrl.h>

#include "win32/TTardexForm.h"

int WINAPI WinMain(HINSTANCE Programm, HINSTANCE, LPSTR, int Anzeige) {
    INITCOMMONCONTROLSEX Steuerelemente{sizeof(Steuerelemente), ICC_PROGRESS_CLASS | ICC_LISTVIEW_CLASSES};
    InitCommonControlsEx(&Steuerelemente);

    tardex::TTardexForm Form(Programm);
    if (!Form.Erstelle()) return 1;
    // Showing the window activates it, and its first activation runs the
    // conversion.
    ShowWindow(Form.Griff(), Anzeige);
    MSG Nachricht;
    while (GetMessageW(&Nachricht, nullptr, 0, 0) > 0) {
        TranslateMessage(&Nachricht);
        DispatchMessageW(&Nachricht);
    }
    return 0;
}
