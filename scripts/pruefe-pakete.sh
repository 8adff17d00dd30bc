#!/usr/bin/env bash
# Checks both packages as a user gets them, each unpacked into a scratch
# folder:
# - the Debian package (made here by cpack in build/): lintian reports no
#   error and no warning, it brings both manual pages, it depends on the computed libraries and the window's fonts, and
#   its CLI converts the example byte for byte;
# - the Windows zip (left in build-windows/ by
#   cmake --workflow --preset windows): it holds the programs, the examples
#   and the read-me, its programs import only Windows' own DLLs, and under
#   wine its CLI converts the example byte for byte.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh pakete
version() { sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$1/CMakeCache.txt"; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

(cd build && cpack >/dev/null)
deb=build/tardex-wandler_$(version build)_amd64.deb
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
"$scratch/deb/usr/bin/tardex-wandler-cli" examples/Kurse.TXT "$scratch/deb.MPL"
cmp "$scratch/deb.MPL" examples/Kurse.MPL
echo "$deb: no lintian error or warning; its CLI converts the example"

name=tardex-wandler-$(version build-windows)-win64
zip=build-windows/$name.zip
mkdir "$scratch/zip"
(cd "$scratch/zip" && cmake -E tar xf "$OLDPWD/$zip")
ordner=$scratch/zip/$name
for datei in tardex-wandler.exe tardex-wandler-cli.exe LIESMICH.txt LICENSE.txt examples/Kurse.TXT examples/Kurse.MPL; do
  [ -f "$ordner/$datei" ] || { echo "$zip: $datei is missing" >&2; exit 1; }
done
tests/nur-systembibliotheken.sh x86_64-w64-mingw32-objdump "$ordner"/*.exe
(cd "$ordner" && "$OLDPWD/cmake/wine-start.sh" "$OLDPWD/build-windows/wine" tardex-wandler-cli.exe 'examples\Kurse.TXT' Test.MPL)
cmp "$ordner/Test.MPL" examples/Kurse.MPL
echo "$zip: under wine its CLI converts the example"
# Nothing of wine is left running.
WINEPREFIX="$PWD/build-windows/wine" wineserver -w
