// Large blocks in WebAssembly, for the page and for the programs under
// node: they come from the C library's heap, which grows the module's
// memory as it needs.  WebAssembly has no address space to reserve or pages
// to move, and emscripten's anonymous mmap fills the whole length at once
// and never gives back a part.
#include <cstdlib>

#include "platform/Plattform.h"

namespace tardex::plattform {

void* HoleBlock(std::size_t N) { return std::malloc(N); }

void* VergroessereBlock(void* Block, std::size_t Alt, std::size_t Neu) {
    (void)Alt;
    return std::realloc(Block, Neu);
}

void GibBlock(void* Block, std::size_t N) noexcept {
    (void)N;
    std::free(Block);
}

}  // namespace tardex::plattform
