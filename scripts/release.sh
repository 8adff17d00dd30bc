#!/usr/bin/env bash
# Makes what a release publishes, from the last commit, into dist/ (or the
# folder given):
#   tardex-wandler-<version>-windows.zip  the Windows programs, the page,
#                                         the read-me, the licences, the example
#   tardex-wandler_<version>_amd64.deb    the Linux programs and the page
#   tardex-wandler-<version>.html         the page alone
#   SHA256SUMS                            the checksums of the three
# It builds in a scratch folder from the committed tree (git archive), so
# that nothing uncommitted and no earlier build gets in, and the same commit
# gives the same bytes wherever and whenever it is built (docs/release.md).
#
#   scripts/release.sh [ZIEL]
set -euo pipefail
cd "$(dirname "$0")/.."
ziel=$(realpath -m "${1:-dist}")
scripts/setup.sh windows seite
if [ -n "$(git status --porcelain --untracked-files=no)" ]; then
  echo "release.sh: builds the last commit; these changes are not in it:" >&2
  git status --short --untracked-files=no >&2
fi

# Everything the build dates is dated by the last commit; what the build
# sorts, sorts the same everywhere.
SOURCE_DATE_EPOCH=$(git log -1 --format=%ct)
export SOURCE_DATE_EPOCH TZ=UTC LC_ALL=C.UTF-8
umask 022
arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT
quelle=$arbeit/tardex-wandler
mkdir "$quelle"
git archive HEAD | tar -x -C "$quelle"
version=$(sed -n 's/^project(TardexWandler VERSION \([0-9.]*\).*/\1/p' "$quelle/CMakeLists.txt")
[ -n "$version" ] || { echo "release.sh: no version in CMakeLists.txt" >&2; exit 1; }

# The page first: the other two carry it.
for preset in release-web release-windows release-linux; do
  anfang=$(date +%s)
  (cd "$quelle" && cmake --preset "$preset" && cmake --build --preset "$preset") >"$arbeit/$preset.log" 2>&1 ||
    { tail -50 "$arbeit/$preset.log" >&2; exit 1; }
  echo "release.sh: $preset built in $(( $(date +%s) - anfang )) s"
done

rm -rf "$ziel"
mkdir -p "$ziel"
cp "$quelle/build-release-web/tardex-wandler.html" "$ziel/tardex-wandler-$version.html"

# The zip: one folder, its entries sorted, dated by the commit.
ordner=$arbeit/zip/tardex-wandler-$version
cmake --install "$quelle/build-release-windows" --prefix "$ordner" --strip >/dev/null
python3 scripts/packe-zip.py "$ziel/tardex-wandler-$version-windows.zip" "$arbeit/zip"

# The .deb: cpack finds its dependencies and writes its control files; it is
# then packed again by dpkg-deb, which sorts its entries, dates them by
# SOURCE_DATE_EPOCH and gives them to root.  One compression thread: xz
# splits its work, and so its output, by the number of threads.
(cd "$quelle/build-release-linux" && cpack -G DEB >/dev/null)
deb=tardex-wandler_${version}_amd64.deb
dpkg-deb -R "$quelle/build-release-linux/$deb" "$arbeit/deb"
find "$arbeit/deb" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +
dpkg-deb --root-owner-group -Zxz --threads-max=1 --build "$arbeit/deb" "$ziel/$deb" >/dev/null

(cd "$ziel" && sha256sum "tardex-wandler-$version-windows.zip" "$deb" "tardex-wandler-$version.html" >SHA256SUMS)
echo "release.sh: in $ziel:"
(cd "$ziel" && ls -l --time-style=+ | sed 1d)
