# Where the notices of the third-party code in the packages come from: the
# copyright files of Debian's packages on the build machine, collected by
# scripts/hinweise.py, so that no licence text is typed by hand.

# The parts of emscripten that its linker puts into the page's module (the
# list of its inputs, -Wl,--trace, shows them): its own code and JavaScript,
# libc++, libc++abi, libunwind, compiler-rt, dlmalloc and musl, the C library.
set(TARDEX_EMSCRIPTEN_COPYRIGHT /usr/share/doc/emscripten/copyright)
set(TARDEX_EMSCRIPTEN_TEILE "*,system/lib/libcxx/*,system/lib/libcxxabi/*,system/lib/libunwind/*,system/lib/compiler-rt/*,system/lib/dlmalloc.c,system/lib/libc/musl/*")
set(TARDEX_HINWEISE_SKRIPT ${CMAKE_CURRENT_LIST_DIR}/../scripts/hinweise.py)
