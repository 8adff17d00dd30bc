#include "cli/Befehl.h"
#include "platform/Plattform.h"

int main(int argc, char** argv) {
    // Ctrl+C, a closed console or terminal, or SIGTERM: the temporary
    // import file goes with the program.
    tardex::plattform::RaeumeBeimBeendenAuf();
    return tardex::cli::Ausfuehren(tardex::plattform::Befehlszeile(argc, argv));
}
