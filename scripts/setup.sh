#!/usr/bin/env bash
# Installs what building and testing need, from Debian's packages; does
# nothing when everything is there already.
set -euo pipefail

pakete=(
  build-essential cmake googletest libgtest-dev
  # the fuzzer and the sanitizers
  clang libclang-rt-14-dev
  # the converter window: Qt 6 Widgets and Test, its X11 and offscreen
  # platforms, and Qt's German texts for its dialogs
  qt6-base-dev qt6-qpa-plugins qt6-translations-l10n
  # sans-serif faces for the window's fonts (Liberation Sans has Arial's metrics)
  fonts-liberation2 fonts-dejavu-core
  # the smoke test of the real program: a virtual X server, typing into it,
  # reading back what was typed, telling a dialog from a popup, and a
  # picture of the screen
  xvfb xdotool xclip x11-utils imagemagick
  # the Debian package: cpack computes its library dependencies with file
  file
  # the check that the Markdown files link only to what exists, and the
  # notices that the packages collect
  python3
  # the manual pages as a user reads them
  man-db
)
# What a part needs besides, when named: "bench" the benchmark (valgrind
# counts its instructions), "windows" the
# Windows programs (MinGW-w64 builds them, wine runs their tests, with wine's
# own fonts for the window), "pakete"
# the check of the packages, "seite" what builds the page (emscripten, node),
# "web" the page and its tests (node runs the core's tests and drives Chromium
# and Firefox through puppeteer-core from npm, which goes into
# web/node_modules), "release" what checks a release (diffoscope shows
# where two builds differ).
for teil in "$@"; do
  case "$teil" in
    bench) pakete+=(hyperfine time valgrind) ;;
    windows) pakete+=(g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 mingw-w64-tools wine wine64 fonts-wine) ;;
    pakete) pakete+=(lintian) ;;
    seite) pakete+=(emscripten nodejs) ;;
    web) pakete+=(emscripten nodejs chromium firefox-esr) ;;
    release) pakete+=(diffoscope-minimal) ;;
    *) echo "setup.sh: unknown part $teil (bench, windows, pakete, seite, web, release)" >&2; exit 2 ;;
  esac
done

als_root=()
[ "$(id -u)" -eq 0 ] || als_root=(sudo)
fehlend=()
for paket in "${pakete[@]}"; do
  dpkg-query -W -f='${Status}' "$paket" 2>/dev/null | grep -q "install ok installed" || fehlend+=("$paket")
done
if [ ${#fehlend[@]} -gt 0 ]; then
  echo "Installing: ${fehlend[*]}"
  "${als_root[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${als_root[@]}" apt-get install -y --no-install-recommends "${fehlend[@]}"
fi

# The page's tests drive the browsers with puppeteer-core and check the page
# with axe-core, at the versions web/package-lock.json names.  Debian's nodejs comes without npm, which is
# a package of its own there.
for teil in "$@"; do
  [ "$teil" = web ] || continue
  if ! command -v npm >/dev/null; then
    DEBIAN_FRONTEND=noninteractive "${als_root[@]}" apt-get install -y --no-install-recommends npm
  fi
  web=$(cd "$(dirname "$0")/../web" && pwd)
  # The lock it was installed from is kept beside the modules.
  if ! cmp -s "$web/package-lock.json" "$web/node_modules/.tardex-lock.json" 2>/dev/null; then
    npm ci --prefix "$web" --no-audit --no-fund
    cp "$web/package-lock.json" "$web/node_modules/.tardex-lock.json"
  fi
done
