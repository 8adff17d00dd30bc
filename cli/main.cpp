#include "Befehl.h"
#include "app/Speicher.h"

int main(int argc, char** argv) {
    tardex::RichteSpeicherEin();
    return tardex::cli::Ausfuehren(argc, argv);
}
