// The window's whole run for the benchmark, with the two file dialogs
// answered from the command line:
//
//   tardex-wandler-bench KURSE.TXT IMPORT.MPL
//
// When the run has hints, its hint window is shown as in the program, and
// the time from the end of converting to the window on the screen (its
// list drawn) is printed on stdout, then the time to scroll the list to
// its end and draw it there, the longest of the sorts by each column both
// ways (a click on its head), and the longest of choosing each kind and
// every hint again in "Zeigen", each with the list drawn, in seconds:
//
//   Hinweisfenster: 363376 Hinweise, gezeigt nach 0.123 s, ans Ende gerollt in 0.004 s,
//   sortiert in max. 0.300 s, gefiltert in max. 0.020 s
//
// The window then goes on by itself.  Exit 0 when the import file was
// written, 1 when the run showed an error.
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <functional>

#include "core/Hinweise.h"
#include "platform/Plattform.h"
#include "qt/THinweisFenster.h"
#include "qt/TTardexForm.h"
#include "qt/TVorgaben.h"

namespace {

// Answers as TVorgaben does, and shows the hint window, timed.
class TGemessen : public tardex::TVorgaben {
public:
    void Hinweise(QWidget* Eltern, const tardex::THinweise& Hinweise, const std::string& Exportpfad) override {
        // The run calls here right after converting.
        QElapsedTimer Uhr;
        Uhr.start();
        tardex::THinweisFenster Fenster(Eltern, Hinweise, Exportpfad, *this);
        TErsterStrich Strich(Fenster.Liste->viewport(), [&] {
            const double Gezeigt = Uhr.nsecsElapsed() / 1e9;
            QElapsedTimer Rollen;
            Rollen.start();
            Fenster.Liste->scrollToBottom();
            Fenster.Liste->viewport()->repaint();
            const double Gerollt = Rollen.nsecsElapsed() / 1e9;
            // The longest of some steps, each until the list is drawn.
            const auto Laengste = [&](int Schritte, const std::function<void(int)>& Schritt) {
                double Dauer = 0;
                for (int I = 0; I < Schritte; ++I) {
                    QElapsedTimer Schrittuhr;
                    Schrittuhr.start();
                    Schritt(I);
                    Fenster.Liste->viewport()->repaint();
                    Dauer = std::max(Dauer, Schrittuhr.nsecsElapsed() / 1e9);
                }
                return Dauer;
            };
            const double Sortiert = Laengste(2 * Fenster.Liste->model()->columnCount(), [&](int I) {
                Fenster.Liste->sortByColumn(I / 2, I % 2 == 0 ? Qt::AscendingOrder : Qt::DescendingOrder);
            });
            const int Wahlen = Fenster.Artenwahl->count();
            const double Gefiltert =
                Laengste(Wahlen, [&](int I) { Fenster.Artenwahl->setCurrentIndex((I + 1) % Wahlen); });
            std::printf("Hinweisfenster: %zu Hinweise, gezeigt nach %.3f s, ans Ende gerollt in %.3f s, "
                        "sortiert in max. %.3f s, gefiltert in max. %.3f s\n",
                        Hinweise.Anzahl(), Gezeigt, Gerollt, Sortiert, Gefiltert);
            std::fflush(stdout);
            Fenster.accept();
        });
        Fenster.exec();
    }

private:
    // Runs Danach once the widget has been painted the first time.
    class TErsterStrich : public QObject {
    public:
        TErsterStrich(QWidget* Ziel, std::function<void()> Danach) : Danach_(std::move(Danach)) {
            Ziel->installEventFilter(this);
        }
        bool eventFilter(QObject*, QEvent* Ereignis) override {
            if (Ereignis->type() == QEvent::Paint && !Gemalt_) {
                Gemalt_ = true;
                // After the paint: from the event loop, once it is through.
                QTimer::singleShot(0, this, Danach_);
            }
            return false;
        }

    private:
        std::function<void()> Danach_;
        bool Gemalt_ = false;
    };
};

}  // namespace

int main(int argc, char** argv) {
    QApplication Anwendung(argc, argv);
    if (argc != 3) {
        std::fputs("Aufruf: tardex-wandler-bench KURSE.TXT IMPORT.MPL\n", stderr);
        return 2;
    }
    TGemessen Vorgaben;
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
