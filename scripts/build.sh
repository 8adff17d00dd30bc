#!/usr/bin/env bash
# Configures with the Linux preset and builds into build/ (or $BUILD_DIR);
# further arguments go to CMake, e.g. -DTARDEX_SANITIZE=ON.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${BUILD_DIR:-build}
cmake --preset default -B "$dir" -DCMAKE_BUILD_TYPE=${BUILD_TYPE:-Release} "$@" >/dev/null
cmake --build "$dir" -j"$(nproc)"
