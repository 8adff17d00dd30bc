// Qt's own German texts: the titles, labels and buttons of the file
// dialogs and of the questions they ask, and the button of the error box.
// The program's own texts are German already.
#pragma once

#include <QLibraryInfo>
#include <QString>
#include <QTranslator>
#include <memory>

namespace tardex {

// Installs qtbase_de.qm from Ordner (by default where Qt keeps its
// translations) for the running application, for as long as the returned
// translator lives.  Null, and Qt's English texts stay, when the file is
// missing or cannot be read.
std::unique_ptr<QTranslator> DeutscheQtTexte(
    const QString& Ordner = QLibraryInfo::path(QLibraryInfo::TranslationsPath));

}  // namespace tardex
