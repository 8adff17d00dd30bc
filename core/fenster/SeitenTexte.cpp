/*
 * Builds the page's German sentences about a run from its counts, with singular and plural worded
 * here and counts other than one written by hinweisfenster::Zahl.
 */
#include "core/fenster/SeitenTexte.h"

#include "core/fenster/HinweisTexte.h"

namespace tardex::seite {

const std::array<TZeile, 3> Zeilen{{{"Einlesen", "KB"}, {"Umwandeln", "Kursen"}, {"Importdatei erstellen", "Kursen"}}};

namespace {

// Accusative, as "gab es" needs; zero takes the plural.
std::string Hinweise(std::size_t N) {
    return N == 1 ? "einen Hinweis" : hinweisfenster::Zahl(N) + " Hinweise";
}

}  // namespace

std::string Ueberschrift(std::size_t N) { return "Bei der Umwandlung gab es " + Hinweise(N) + "."; }

std::string StatusFertig(std::size_t Kurse, std::size_t N) {
    const std::string Umgewandelt =
        Kurse == 1 ? "Fertig: 1 Kurs umgewandelt" : "Fertig: " + hinweisfenster::Zahl(Kurse) + " Kurse umgewandelt";
    // Dative after "mit", so Hinweise(N) would not fit; without hints the clause drops out.
    const std::string Mit =
        N == 0 ? "" : N == 1 ? ", mit einem Hinweis" : ", mit " + hinweisfenster::Zahl(N) + " Hinweisen";
    return Umgewandelt + Mit + ". Die Importdatei kann jetzt gespeichert werden.";
}

}  // namespace tardex::seite
