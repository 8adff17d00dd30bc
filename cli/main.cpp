#include "Befehl.h"

int main(int argc, char** argv) { return tardex::cli::Ausfuehren(argc, argv); }
