// The window's whole run for the benchmark, with the two file dialogs
// answered from the command line:
//
//   tardex-wandler-bench KURSE.TXT IMPORT.MPL
//
// Exit 0 when the import file was written, 1 when the run showed an error.
#include <QApplication>
#include <QTimer>
#include <cstdio>

#include "platform/Plattform.h"
#include "qt/TTardexForm.h"
#include "qt/TVorgaben.h"

int main(int argc, char** argv) {
    QApplication Anwendung(argc, argv);
    if (argc != 3) {
        std::fputs("Aufruf: tardex-wandler-bench KURSE.TXT IMPORT.MPL\n", stderr);
        return 2;
    }
    tardex::TVorgaben Vorgaben;
    Vorgaben.Ansehen = false;
    Vorgaben.Antworten = {QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2])};
    Vorgaben.BeimFehler = [&Vorgaben] {
        std::fprintf(stderr, "%s\n", Vorgaben.Fehlermeldungen.back().toLocal8Bit().constData());
        // The window stays idle after an error; end the program instead.
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(1); });
    };
    tardex::TTardexForm Form(&Vorgaben);
    Form.show();
    return Anwendung.exec();
}
