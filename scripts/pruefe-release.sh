#!/usr/bin/env bash
# Checks a release as it is published (scripts/release.sh):
# - built twice, in two clones of the last commit at different paths and at
#   different times: every file in dist/ is the same to the byte, and where
#   one differs, diffoscope shows how;
# - SHA256SUMS holds for the three files;
# - the zip holds exactly what a school gets, its page is the page alone,
#   and unpacked it converts the example from file:// in headless Chromium
#   and shows its version and notices (web/test/aus-dem-zip.mjs);
# - both packages as a user gets them (scripts/pruefe-pakete.sh).
# Prints how long each part took.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh windows web pakete release
arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT
commit=$(git rev-parse HEAD)

# Two clones, the second at a longer path, each built by its own
# release.sh, whose scratch folder (mktemp, in TMPDIR) lies beside it: the
# release is built from the last commit only, and the paths of the two
# builds differ in length too.
dist=()
for ordner in eins zweiter/ordner-tiefer; do
  anfang=$(date +%s)
  klon=$arbeit/$ordner/tardex-wandler
  git clone -q --no-checkout . "$klon"
  git -C "$klon" checkout -q "$commit"
  TMPDIR=$arbeit/$ordner "$klon/scripts/release.sh" "$klon/dist"
  dist+=("$klon/dist")
  echo "pruefe-release.sh: a release build took $(( $(date +%s) - anfang )) s"
done

a=${dist[0]}
b=${dist[1]}
if [ "$(ls "$a")" != "$(ls "$b")" ]; then
  echo "the two releases hold different files:" >&2
  diff <(ls "$a") <(ls "$b") >&2
  exit 1
fi
verschieden=0
for datei in "$a"/*; do
  name=$(basename "$datei")
  if ! cmp -s "$datei" "$b/$name"; then
    echo "$name differs between two builds of one commit:" >&2
    diffoscope --text - --max-text-report-size 200000 "$datei" "$b/$name" | head -300 >&2 || true
    verschieden=1
  fi
done
[ $verschieden -eq 0 ] || exit 1
echo "pruefe-release.sh: two builds of $commit are the same to the byte: $(ls "$a" | tr '\n' ' ')"

(cd "$a" && sha256sum --quiet -c SHA256SUMS)
version=$(sed -n 's/^project(TardexWandler VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
zip=$a/tardex-wandler-$version-windows.zip
deb=$a/tardex-wandler_${version}_amd64.deb

# What the zip holds, no more and no less, in the order it holds it.
ordner=tardex-wandler-$version
inhalt=$(python3 -c 'import sys, zipfile; print("\n".join(zipfile.ZipFile(sys.argv[1]).namelist()))' "$zip")
erwartet=$(printf "$ordner/%s\n" '' DRITTANBIETER.txt LICENSE.txt LIESMICH.txt examples/ examples/Kurse.MPL \
  examples/Kurse.TXT tardex-wandler-cli.exe tardex-wandler.exe tardex-wandler.html)
if [ "$inhalt" != "$erwartet" ]; then
  echo "$zip holds other files than a release's:" >&2
  diff <(echo "$erwartet") <(echo "$inhalt") >&2
  exit 1
fi
mkdir "$arbeit/zip"
(cd "$arbeit/zip" && cmake -E tar xf "$zip")
cmp "$arbeit/zip/$ordner/tardex-wandler.html" "$a/tardex-wandler-$version.html"
anfang=$(date +%s)
node web/test/aus-dem-zip.mjs "$arbeit/zip/$ordner" "$version"
echo "pruefe-release.sh: the page from the zip took $(( $(date +%s) - anfang )) s"

anfang=$(date +%s)
scripts/pruefe-pakete.sh "$deb" "$zip"
echo "pruefe-release.sh: checking the packages took $(( $(date +%s) - anfang )) s"
