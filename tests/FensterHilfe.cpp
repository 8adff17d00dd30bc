/*
 * Polls a condition between short turns of the event loop.
 */
#include "tests/FensterHilfe.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

namespace tardex::test {

bool Warte(const std::function<bool()>& Bedingung) {
    QDeadlineTimer Frist(20000);
    while (!Bedingung()) {
        // Tested only after Bedingung failed, so a late success still counts.
        if (Frist.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // processEvents does not wait for events; without this pause the loop would spin.
        QThread::msleep(5);
    }
    return true;
}

}  // namespace tardex::test
