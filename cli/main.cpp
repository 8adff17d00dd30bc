#include "cli/Befehl.h"
#include "platform/Plattform.h"

int main(int argc, char** argv) {
    tardex::plattform::RichteSpeicherEin();
    return tardex::cli::Ausfuehren(tardex::plattform::Befehlszeile(argc, argv));
}
