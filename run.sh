#!/usr/bin/env bash
# Sets everything up, builds the converter window (and nothing else: the
# tests are ./test.sh's), and starts it.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
dir=${BUILD_DIR:-build}
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "The converter window needs a desktop session (no DISPLAY or WAYLAND_DISPLAY is set)." >&2
  echo "Building the command-line converter instead." >&2
  ZIELE=tardex-wandler-cli scripts/build.sh
  echo "Use $dir/tardex-wandler-cli KURSE.TXT IMPORT.MPL." >&2
  exit 1
fi
if [ ! -x "$dir/tardex-wandler" ]; then
  # docs/performance.md#building: the window alone is about a minute of
  # processor time, a fifth of everything ./test.sh builds.
  echo "Building the converter window for the first time: about a minute of processor time; later builds take seconds."
fi
ZIELE=tardex-wandler scripts/build.sh
exec "$dir/tardex-wandler"
