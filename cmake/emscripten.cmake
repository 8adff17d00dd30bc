# The page for the browser and the core's tests under node, built here with
# Debian's emscripten (Debian: emscripten, nodejs).
#
#   cmake -S . -B build-web --toolchain cmake/emscripten.cmake
#
# Emscripten's own toolchain file does the work; this one finds it and runs
# the compiler's JavaScript steps with Debian's node modules.
execute_process(COMMAND em-config EMSCRIPTEN_ROOT
  OUTPUT_VARIABLE TARDEX_EMSCRIPTEN OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE Ergebnis)
if(NOT Ergebnis EQUAL 0 OR NOT EXISTS "${TARDEX_EMSCRIPTEN}/cmake/Modules/Platform/Emscripten.cmake")
  message(FATAL_ERROR "emscripten not found (scripts/setup.sh web installs it)")
endif()
include("${TARDEX_EMSCRIPTEN}/cmake/Modules/Platform/Emscripten.cmake")

# The linker's JavaScript steps load acorn, which Debian keeps in
# /usr/share/nodejs; a node of another origin does not look there.
set(CMAKE_CXX_LINKER_LAUNCHER env NODE_PATH=/usr/share/nodejs)

# Exceptions are WebAssembly's own (-fwasm-exceptions): the run's errors
# cost nothing until one is thrown.  Browsers have them since Chrome and
# Edge 95, Firefox 100 and Safari 15.2; node since 17.
# WebAssembly SIMD128 (-msimd128) for the reader's look at 32 bytes at a
# time (core/Feldsuche.h): browsers have it since Chrome and Edge 91, Firefox
# 89 and Safari 16.4; node since 16.4.
set(CMAKE_CXX_FLAGS_INIT "-fwasm-exceptions -msimd128")
# Memory grows as a run needs it, up to 2 GiB: emscripten 3.1.6 writes
# wrongly from addresses above 2 GiB in its node file system.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fwasm-exceptions -msimd128 -sALLOW_MEMORY_GROWTH=1 -sMAXIMUM_MEMORY=2GB")
