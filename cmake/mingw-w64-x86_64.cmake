# Windows programs for x86-64, built here with MinGW-w64 (Debian:
# g++-mingw-w64-x86-64-posix, mingw-w64-tools) and run under wine (Debian:
# wine, wine64).
#
#   cmake -S . -B build-windows --toolchain cmake/mingw-w64-x86_64.cmake
#
# The posix flavour of the compiler gives std::thread and std::mutex, which
# the conversion uses.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(TARDEX_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${TARDEX_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TARDEX_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${TARDEX_MINGW}-windres)
set(CMAKE_AR ${TARDEX_MINGW}-gcc-ar-posix CACHE FILEPATH "")
set(CMAKE_RANLIB ${TARDEX_MINGW}-gcc-ranlib-posix CACHE FILEPATH "")

# Libraries and headers only from the MinGW-w64 tree; programs from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${TARDEX_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Tests, and test discovery, run the programs under wine, in a wine prefix of
# this build folder's own.
find_program(TARDEX_WINE NAMES wine wine64 wine-stable)
if(TARDEX_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR "${CMAKE_CURRENT_LIST_DIR}/wine-start.sh;${CMAKE_BINARY_DIR}/wine")
endif()
