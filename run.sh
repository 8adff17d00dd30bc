#!/usr/bin/env bash
# Sets everything up, builds, and starts the converter window.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
scripts/build.sh
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "The converter window needs a desktop session (no DISPLAY or WAYLAND_DISPLAY is set)." >&2
  echo "Without one, use build/tardex-wandler-cli KURSE.TXT IMPORT.MPL." >&2
  exit 1
fi
exec build/tardex-wandler
