// The program's resources, named alike in the resource script and the code.
#pragma once

#define TARDEX_SYMBOL 1  // the icon, 32 x 32 in 16 colours
