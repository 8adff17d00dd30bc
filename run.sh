#!/usr/bin/env bash
# Sets everything up, builds, and converts the example course export.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
scripts/build.sh
build/tardex-wandler-cli examples/Kurse.TXT build/Kurse.MPL
echo "Converted examples/Kurse.TXT into $(pwd)/build/Kurse.MPL ($(wc -c <build/Kurse.MPL) bytes)."
