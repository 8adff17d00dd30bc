#!/usr/bin/env bash
# Configures and builds into build/ (or $BUILD_DIR); further arguments go to
# CMake, e.g. -DTARDEX_SANITIZE=ON.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${BUILD_DIR:-build}
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=${BUILD_TYPE:-Release} "$@" >/dev/null
cmake --build "$dir" -j"$(nproc)"
