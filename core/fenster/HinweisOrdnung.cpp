/*
 * Turns the hints into the sequence of hint numbers that a sorted and filtered list draws, and
 * into the entries of its kind filter. Reihenfolge filters first, fetches one text for each
 * remaining hint through Schluesseltext, has Sortierform turn it into bytes that compare plainly,
 * and sorts positions by those forms. Nothing is kept between calls.
 */
#include "core/fenster/HinweisOrdnung.h"

#include <algorithm>

#include "core/fenster/HinweisTexte.h"

namespace tardex::hinweisfenster {

std::string Sortierform(std::string_view Text) {
    std::string Form;
    Form.reserve(Text.size() + 4);
    std::size_t I = 0;
    while (I < Text.size()) {
        const auto Byte = static_cast<unsigned char>(Text[I]);
        // "5a" becomes the bytes 1, 1 and "5a", and "10b" the bytes 1, 2 and "10b": the counts
        // differ first, so 5 comes before 10 although '1' is less than '5'.
        if (Byte >= '0' && Byte <= '9') {
            // A number: its digits without leading zeros, after their count,
            // so that a longer number sorts after a shorter one.  The byte
            // before the count sorts it before every letter.
            std::size_t Ende = I;
            while (Ende < Text.size() && Text[Ende] >= '0' && Text[Ende] <= '9') ++Ende;
            // The last digit is never skipped, so that "000" keeps one 0. "007" and "7" get the
            // same form and count as equal.
            std::size_t Anfang = I;
            while (Anfang + 1 < Ende && Text[Anfang] == '0') ++Anfang;
            Form += '\x01';
            Form += static_cast<char>(std::min<std::size_t>(Ende - Anfang, 0xFF));
            Form.append(Text.substr(Anfang, Ende - Anfang));
            I = Ende;
            continue;
        }
        if (Byte >= 'A' && Byte <= 'Z') {
            Form += static_cast<char>(Byte - 'A' + 'a');
        } else if (Byte == 0xC3 && I + 1 < Text.size()) {
            // The German letters of UTF-8 as their base letters.
            switch (static_cast<unsigned char>(Text[I + 1])) {
                case 0x84: case 0xA4: Form += 'a'; break;  // Ä ä
                case 0x96: case 0xB6: Form += 'o'; break;  // Ö ö
                case 0x9C: case 0xBC: Form += 'u'; break;  // Ü ü
                case 0x9F: Form += "ss"; break;            // ß
                default: Form.append(Text.substr(I, 2));
            }
            // Passes the first of the two bytes; the step below passes the second. A 0xC3 that
            // ends the text has no second byte and is copied by the branch that follows.
            ++I;
        } else {
            Form += static_cast<char>(Byte);
        }
        ++I;
    }
    return Form;
}

namespace {

std::string Schluesseltext(const THinweise& Hinweise, std::size_t I, TSortierung Nach) {
    switch (Nach) {
        // Not reached from Reihenfolge, which returns before it asks for texts when sorting by
        // row.
        case TSortierung::Zeile: return {};
        case TSortierung::Art: return Stichwort(Hinweise.Art(I));
        case TSortierung::Schluessel: return Hinweise.KursZellen(I).Schluessel;
        case TSortierung::Lehrer: return Hinweise.KursZellen(I).Lehrer;
        case TSortierung::Lehrername: return Hinweise.KursZellen(I).Lehrername;
        case TSortierung::Fach: return Hinweise.KursZellen(I).Fach;
        case TSortierung::Klasse: return Hinweise.KursZellen(I).Klasse;
        case TSortierung::Kurs: return Hinweise.KursText(I);
        case TSortierung::Hinweis: return Hinweise.Satz(I);
    }
    return {};
}

}  // namespace

std::vector<std::uint32_t> Reihenfolge(const THinweise& Hinweise, TSortierung Nach, bool Absteigend,
                                       std::optional<THinweisArt> Nur) {
    std::vector<std::uint32_t> Liste;
    Liste.reserve(Nur ? Hinweise.Anzahl(*Nur) : Hinweise.Anzahl());
    for (std::size_t I = 0; I < Hinweise.Anzahl(); ++I) {
        if (!Nur || Hinweise.Art(I) == *Nur) Liste.push_back(static_cast<std::uint32_t>(I));
    }
    if (Nach == TSortierung::Zeile) {
        // Shown by row already: descending keeps each row's hints in order.
        if (Absteigend) {
            std::stable_sort(Liste.begin(), Liste.end(), [&](std::uint32_t A, std::uint32_t B) {
                return Hinweise.Zeile(A) > Hinweise.Zeile(B);
            });
        }
        return Liste;
    }
    // Each hint's form is made once, in the order of the list.
    std::vector<std::string> Form(Liste.size());
    for (std::size_t K = 0; K < Liste.size(); ++K) Form[K] = Sortierform(Schluesseltext(Hinweise, Liste[K], Nach));
    // Positions in Liste and Form, not hint numbers, which differ under a filter: Liste {4, 7, 9}
    // with the forms b, a, b gives Stellen {1, 0, 2} and the result {7, 4, 9}.
    std::vector<std::uint32_t> Stellen(Liste.size());
    for (std::size_t K = 0; K < Stellen.size(); ++K) Stellen[K] = static_cast<std::uint32_t>(K);
    std::stable_sort(Stellen.begin(), Stellen.end(), [&](std::uint32_t A, std::uint32_t B) {
        // Descending swaps the operands instead of reversing the result, so that equal forms stay
        // in the list's order: {4, 9, 7} in the same example. The comparison must stay strict, as
        // std::stable_sort requires.
        return Absteigend ? Form[B] < Form[A] : Form[A] < Form[B];
    });
    std::vector<std::uint32_t> Ergebnis(Liste.size());
    for (std::size_t K = 0; K < Stellen.size(); ++K) Ergebnis[K] = Liste[Stellen[K]];
    return Ergebnis;
}

std::vector<TArtWahl> ArtWahlen(const THinweise& Hinweise) {
    // This entry is there even without hints, then as "Alle Arten (0)"; the kinds below appear
    // only with a count above 0.
    std::vector<TArtWahl> Wahlen{{std::nullopt, Hinweise.Anzahl(), "Alle Arten (" + Zahl(Hinweise.Anzahl()) + ")"}};
    for (std::size_t A = 0; A < HinweisArten; ++A) {
        const auto Art = static_cast<THinweisArt>(A);
        const std::size_t N = Hinweise.Anzahl(Art);
        if (N > 0) Wahlen.push_back({Art, N, std::string(Stichwort(Art)) + " (" + Zahl(N) + ")"});
    }
    return Wahlen;
}

}  // namespace tardex::hinweisfenster
