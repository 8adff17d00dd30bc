#!/usr/bin/env bash
# Configures with the Linux preset and builds into build/ (or $BUILD_DIR);
# further arguments go to CMake, e.g. -DTARDEX_SANITIZE=ON.  $ZIELE names
# the targets to build (run.sh builds the window alone); everything when
# unset.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${BUILD_DIR:-build}
cmake --preset default -B "$dir" -DCMAKE_BUILD_TYPE=${BUILD_TYPE:-Release} "$@" >/dev/null
# shellcheck disable=SC2086  # ZIELE is a list of target names
cmake --build "$dir" -j"$(nproc)" ${ZIELE:+--target $ZIELE}
