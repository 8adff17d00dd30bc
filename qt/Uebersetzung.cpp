/*
 * Loads a Qt translation and installs it; on either failure the translator is destroyed and null
 * returned.
 */
#include "qt/Uebersetzung.h"

#include <QCoreApplication>

namespace tardex {

std::unique_ptr<QTranslator> DeutscheQtTexte(const QString& Ordner) {
    auto Texte = std::make_unique<QTranslator>();
    if (!Texte->load(QStringLiteral("qtbase_de"), Ordner) || !QCoreApplication::installTranslator(Texte.get())) {
        return nullptr;
    }
    return Texte;
}

}  // namespace tardex
