/*
 * Sets up the Qt application, then shows its one window and runs the event loop until it ends.
 */
#include <QApplication>
#include <QIcon>

#include "core/fenster/Layout.h"
#include "qt/TTardexForm.h"
#include "qt/Uebersetzung.h"
#include "qt/tardex-wandler.xpm"

int main(int argc, char** argv) {
    QApplication Anwendung(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(tardex::layout::Anwendungstitel));
    QApplication::setApplicationDisplayName(QString::fromUtf8(tardex::layout::Anwendungstitel));
    QGuiApplication::setDesktopFileName(QStringLiteral("tardex-wandler"));
    QApplication::setWindowIcon(QIcon(QPixmap(tardex_wandler_xpm)));
    // Held until main returns, since destroying the translator would uninstall its texts; null is
    // fine here.
    const auto Texte = tardex::DeutscheQtTexte();

    tardex::TTardexForm Form;
    Form.show();
    Anwendung.exec();
    return 0;
}
