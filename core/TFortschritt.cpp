#include "core/TFortschritt.h"

namespace tardex {

void TStandAnzeige::ImportDatei(const std::string& Name) { Setze(Stand_.ImportDatei, Name, TAenderung::ImportDatei); }
void TStandAnzeige::ImportGroesse(std::int64_t Kb) { Setze(Stand_.ImportGroesse, Kb, TAenderung::ImportGroesse); }
void TStandAnzeige::ImportPosition(std::int64_t Kb) { Setze(Stand_.ImportPosition, Kb, TAenderung::ImportPosition); }
void TStandAnzeige::KursZahl(std::size_t Anzahl) { Setze(Stand_.KursZahl, Anzahl, TAenderung::KursZahl); }
void TStandAnzeige::WandPosition(std::size_t Kurse) { Setze(Stand_.WandPosition, Kurse, TAenderung::WandPosition); }
void TStandAnzeige::ExpPosition(std::size_t Kurse) { Setze(Stand_.ExpPosition, Kurse, TAenderung::ExpPosition); }

void TStandAnzeige::KursMaximum(std::size_t Anzahl) {
    Stand_.Phase = TPhase::Wandeln;
    Setze(Stand_.KursMaximum, Anzahl, TAenderung::KursMaximum);
}

void TStandAnzeige::ExportDatei(const std::string& Name) {
    Stand_.Phase = TPhase::Schreiben;
    Setze(Stand_.ExportDatei, Name, TAenderung::ExportDatei);
}

void TStandAnzeige::PhaseFertig(TPhase Phase) {
    switch (Phase) {
        case TPhase::Lesen: Stand_.ImportPosition = Stand_.ImportGroesse; break;
        case TPhase::Wandeln: Stand_.WandPosition = Stand_.KursMaximum; break;
        case TPhase::Schreiben:
            Stand_.ExpPosition = Stand_.KursMaximum;
            Stand_.Phase = TPhase::Fertig;
            break;
        case TPhase::Fertig: break;
    }
    Geaendert(TAenderung::PhaseFertig);
}

void TStandAnzeige::Geaendert(TAenderung Aenderung) {
    switch (Aenderung) {
        case TAenderung::ImportDatei: return;
        case TAenderung::ImportPosition:
        case TAenderung::KursZahl:
        case TAenderung::WandPosition:
        case TAenderung::ExpPosition:
            if (!Anzeigetakt.Faellig()) return;
            break;
        case TAenderung::ImportGroesse:
        case TAenderung::KursMaximum:
        case TAenderung::ExportDatei:
        case TAenderung::PhaseFertig: Anzeigetakt.Gezeigt(); break;
    }
    Zeige(Stand_);
}

}  // namespace tardex
