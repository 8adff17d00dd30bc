#!/usr/bin/env bash
# Checks both packages as a user gets them, each unpacked into a scratch
# folder:
# - the Debian package: lintian reports no error and no warning, it brings
#   both manual pages, it depends on the computed libraries and the window's
#   fonts, and its CLI converts the example byte for byte;
# - the Windows zip: it holds the programs, the examples, the read-me and
#   the notices, its programs import only Windows' own DLLs, and under wine
#   its CLI converts the example byte for byte.
# A release's packages (scripts/release.sh) carry the page besides: the .deb
# with its menu entry and in its copyright file, the zip beside the programs.
#
#   scripts/pruefe-pakete.sh             the .deb that cpack makes in build/ and
#                                        the zip of cmake --workflow --preset windows
#   scripts/pruefe-pakete.sh DEB ZIP     these, a release's
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh pakete
version() { sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$1/CMakeCache.txt"; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

if [ $# -eq 2 ]; then
  deb=$(realpath "$1")
  zip=$(realpath "$2")
  release=1
else
  (cd build && cpack >/dev/null)
  deb=$PWD/build/tardex-wandler_$(version build)_amd64.deb
  zip=$PWD/build-windows/tardex-wandler-$(version build-windows)-win64.zip
  release=0
fi
status=0
meldungen=$(lintian --fail-on error,warning "$deb" 2>&1) || status=$?
grep -v 'running with root privileges' <<<"$meldungen" || true
[ $status -eq 0 ] || { echo "$deb: lintian reports errors or warnings" >&2; exit 1; }
abhaengig=$(dpkg-deb -f "$deb" Depends)
for paket in fonts-liberation2 qt6-translations-l10n libc6 libstdc++6 libqt6widgets6; do
  grep -q "\b$paket\b" <<<"$abhaengig" || { echo "$deb: no dependency on $paket: $abhaengig" >&2; exit 1; }
done
dpkg -x "$deb" "$scratch/deb"
for seite in tardex-wandler tardex-wandler-cli; do
  [ -f "$scratch/deb/usr/share/man/man1/$seite.1.gz" ] || { echo "$deb: no manual page for $seite" >&2; exit 1; }
done
if [ $release -eq 1 ]; then
  seite=usr/share/tardex-wandler/tardex-wandler.html
  for datei in "$seite" usr/share/applications/tardex-wandler-seite.desktop; do
    [ -f "$scratch/deb/$datei" ] || { echo "$deb: /$datei is missing" >&2; exit 1; }
  done
  grep -q "^Files: $seite\$" "$scratch/deb/usr/share/doc/tardex-wandler/copyright" ||
    { echo "$deb: its copyright file does not name the page" >&2; exit 1; }
fi
"$scratch/deb/usr/bin/tardex-wandler-cli" examples/Kurse.TXT "$scratch/deb.MPL"
cmp "$scratch/deb.MPL" examples/Kurse.MPL
echo "$deb: no lintian error or warning; its CLI converts the example"

mkdir "$scratch/zip"
(cd "$scratch/zip" && cmake -E tar xf "$zip")
ordner=$(find "$scratch/zip" -mindepth 1 -maxdepth 1 -type d)
erwartet=(tardex-wandler.exe tardex-wandler-cli.exe LIESMICH.txt LICENSE.txt DRITTANBIETER.txt examples/Kurse.TXT examples/Kurse.MPL)
[ $release -eq 0 ] || erwartet+=(tardex-wandler.html)
for datei in "${erwartet[@]}"; do
  [ -f "$ordner/$datei" ] || { echo "$zip: $datei is missing" >&2; exit 1; }
done
tests/nur-systembibliotheken.sh x86_64-w64-mingw32-objdump "$ordner"/*.exe
(cd "$ordner" && "$OLDPWD/cmake/wine-start.sh" "$OLDPWD/build-windows/wine" tardex-wandler-cli.exe 'examples\Kurse.TXT' Test.MPL)
cmp "$ordner/Test.MPL" examples/Kurse.MPL
echo "$zip: under wine its CLI converts the example"
# Nothing of wine is left running.
WINEPREFIX="$PWD/build-windows/wine" wineserver -w
