#include "qt/TDialoge.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileDialog>
#include <QGuiApplication>
#include <QFileInfo>
#include <QMessageBox>

#include "core/fenster/Layout.h"
#include "qt/TDateiDialog.h"
#include "qt/THinweisFenster.h"

namespace tardex {

namespace {

// Swallows keyboard and mouse input on its way to any object of the
// program, and a request to close a window, which is the user's too.
class TEingabeSperre : public QObject {
public:
    bool eventFilter(QObject* Ziel, QEvent* Ereignis) override {
        switch (Ereignis->type()) {
            case QEvent::KeyPress:
            case QEvent::KeyRelease:
            case QEvent::ShortcutOverride:
            case QEvent::Shortcut:
            case QEvent::InputMethod:
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::MouseMove:
            case QEvent::Wheel:
            case QEvent::ContextMenu:
            case QEvent::TouchBegin:
            case QEvent::TouchUpdate:
            case QEvent::TouchEnd:
            case QEvent::TabletPress:
            case QEvent::TabletRelease:
            case QEvent::TabletMove:
                return true;
            case QEvent::Close:
                return Ereignis->spontaneous();
            default:
                return QObject::eventFilter(Ziel, Ereignis);
        }
    }
};

}  // namespace

void VerwirfEingaben() {
    // Qt reads the window system's events on a thread of its own and hands
    // them to the program when its events are processed; a key pressed
    // while the run worked would reach the next dialog.  Everything that
    // has arrived (the display server is asked for all it sent before) is
    // processed now, its input swallowed on the way, the rest (paints,
    // exposures) handled.
    TEingabeSperre Sperre;
    QCoreApplication::instance()->installEventFilter(&Sperre);
    QGuiApplication::sync();
    QCoreApplication::processEvents();
    QCoreApplication::instance()->removeEventFilter(&Sperre);
}

std::optional<QString> TDialoge::Datei(TDateiDialog& Dateidialog) {
    QFileDialog& Dialog = Dateidialog.Fenster();
    if (Dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList Dateien = Dialog.selectedFiles();
    if (Dateien.isEmpty()) return std::nullopt;
    QString Datei = Dateien.first();
    // Qt adds the default extension to every name without a dot, also to
    // the name of a file that exists as it is, as a course export copied
    // from a Macintosh often does.  Such a file is opened as it is, as the
    // Windows dialog opens it.
    const QString Endung = "." + Dialog.defaultSuffix();
    if (Dialog.acceptMode() == QFileDialog::AcceptOpen && Endung.size() > 1 && Datei.endsWith(Endung) &&
        !QFileInfo::exists(Datei) && QFileInfo(Datei.chopped(Endung.size())).isFile()) {
        Datei.chop(Endung.size());
    }
    return Datei;
}

void TDialoge::Fehler(QWidget* Eltern, const QString& Meldung) {
    QMessageBox Box(QMessageBox::Critical, QString::fromUtf8(layout::Anwendungstitel), Meldung, QMessageBox::Ok, Eltern);
    Box.setTextFormat(Qt::PlainText);
    Box.exec();
}

void TDialoge::Hinweise(QWidget* Eltern, const THinweise& Hinweise, const std::string& Exportpfad) {
    THinweisFenster Fenster(Eltern, Hinweise, Exportpfad, *this);
    Fenster.exec();
}

}  // namespace tardex
