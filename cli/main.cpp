#include "cli/Befehl.h"
#include "platform/Plattform.h"

int main(int argc, char** argv) {
    return tardex::cli::Ausfuehren(tardex::plattform::Befehlszeile(argc, argv));
}
