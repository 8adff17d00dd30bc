/*
 * Keeps one snapshot of a run and decides when it is shown. Each call of a pass updates the
 * snapshot, sets its bit in Aenderungen_ and goes on to Geaendert, which, unless a front end
 * overrides it, waits, asks the clock or shows everything through Zeige. Uebernimm replays a
 * snapshot taken elsewhere through these same calls, so both kinds of run reach the display by one
 * path.
 */
#include "core/TFortschritt.h"

namespace tardex {

void TStandAnzeige::ImportDatei(const std::string& Name) { Setze(Stand_.ImportDatei, Name, TAenderung::ImportDatei); }
void TStandAnzeige::ImportGroesse(std::int64_t Kb) { Setze(Stand_.ImportGroesse, Kb, TAenderung::ImportGroesse); }
void TStandAnzeige::ImportPosition(std::int64_t Kb) { Setze(Stand_.ImportPosition, Kb, TAenderung::ImportPosition); }
void TStandAnzeige::KursZahl(std::size_t Anzahl) { Setze(Stand_.KursZahl, Anzahl, TAenderung::KursZahl); }
void TStandAnzeige::WandPosition(std::size_t Kurse) { Setze(Stand_.WandPosition, Kurse, TAenderung::WandPosition); }
void TStandAnzeige::ExpPosition(std::size_t Kurse) { Setze(Stand_.ExpPosition, Kurse, TAenderung::ExpPosition); }

void TStandAnzeige::KursMaximum(std::size_t Anzahl) {
    // The phase is set first because Setze may show the snapshot before it returns.
    Stand_.Phase = TPhase::Wandeln;
    Setze(Stand_.KursMaximum, Anzahl, TAenderung::KursMaximum);
}

void TStandAnzeige::ExportDatei(const std::string& Name) {
    Stand_.Phase = TPhase::Schreiben;
    Setze(Stand_.ExportDatei, Name, TAenderung::ExportDatei);
}

void TStandAnzeige::PhaseFertig(TPhase Phase) {
    // The last position called may fall short of the maximum: a bar left at 990 of 997 courses is
    // put at 997 here.
    switch (Phase) {
        case TPhase::Lesen: Stand_.ImportPosition = Stand_.ImportGroesse; break;
        case TPhase::Wandeln: Stand_.WandPosition = Stand_.KursMaximum; break;
        case TPhase::Schreiben:
            Stand_.ExpPosition = Stand_.KursMaximum;
            Stand_.Phase = TPhase::Fertig;
            break;
        case TPhase::Fertig: break;
    }
    Aenderungen_ |= Bit(TAenderung::PhaseFertig);
    Geaendert(TAenderung::PhaseFertig);
}

void TStandAnzeige::Uebernimm(const TStand& Neu, unsigned Aenderungen) {
    // A name or a size may be called again with the value it had: the call
    // counts, not the value.  A pass that ended has set its position to its
    // maximum without a call of its own.
    const auto Gerufen = [&](TAenderung A) { return (Aenderungen & Bit(A)) != 0; };
    const TStand& A = Stand_;
    if (Gerufen(TAenderung::ImportDatei)) ImportDatei(Neu.ImportDatei);
    if (Gerufen(TAenderung::ImportGroesse)) ImportGroesse(Neu.ImportGroesse);
    // If reading ended at 900 KB with no position call since 850, the bit is clear and only the
    // comparison brings 900 across.
    if (Gerufen(TAenderung::ImportPosition) || Neu.ImportPosition != A.ImportPosition) ImportPosition(Neu.ImportPosition);
    if (Gerufen(TAenderung::KursZahl)) KursZahl(Neu.KursZahl);
    // Must come before ExportDatei: each of the two sets the phase, and the later one has to win.
    if (Gerufen(TAenderung::KursMaximum)) KursMaximum(Neu.KursMaximum);
    if (Gerufen(TAenderung::WandPosition) || Neu.WandPosition != A.WandPosition) WandPosition(Neu.WandPosition);
    if (Gerufen(TAenderung::ExportDatei)) ExportDatei(Neu.ExportDatei);
    if (Gerufen(TAenderung::ExpPosition) || Neu.ExpPosition != A.ExpPosition) ExpPosition(Neu.ExpPosition);
    if (Gerufen(TAenderung::PhaseFertig)) {
        // The pass that ended last: the one of the phase, or writing.
        switch (Neu.Phase) {
            case TPhase::Lesen: PhaseFertig(TPhase::Lesen); break;
            case TPhase::Wandeln: PhaseFertig(TPhase::Wandeln); break;
            case TPhase::Schreiben: break;  // an earlier pass's end, in the positions already
            // Only the end of writing sets Fertig, and repeating it is what moves this snapshot's
            // phase there too.
            case TPhase::Fertig: PhaseFertig(TPhase::Schreiben); break;
        }
    }
}

void TStandAnzeige::Geaendert(TAenderung Aenderung) {
    switch (Aenderung) {
        case TAenderung::ImportDatei: return;
        case TAenderung::ImportPosition:
        case TAenderung::KursZahl:
        case TAenderung::WandPosition:
        case TAenderung::ExpPosition:
            // A value held back here stays in Stand_ and appears with the next showing.
            if (!Anzeigetakt.Faellig()) return;
            break;
        case TAenderung::ImportGroesse:
        case TAenderung::KursMaximum:
        case TAenderung::ExportDatei:
        // Shown whatever the clock says; Gezeigt restarts the interval, so positions that follow
        // wait until Abstand has passed.
        case TAenderung::PhaseFertig: Anzeigetakt.Gezeigt(); break;
    }
    Zeige(Stand_);
}

}  // namespace tardex
