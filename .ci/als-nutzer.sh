#!/usr/bin/env bash
# Runs tests of a build folder once more as an unprivileged user: those that
# skip as root, since root may read and write any file.
#
#   .ci/als-nutzer.sh BUILD_DIR TEST...
#
# The user is nobody; its home and temporary folder are a fresh folder it
# owns, and CTest's logs below BUILD_DIR/Testing are made its own.  Prints
# CTest's output; fails when a test fails.
set -euo pipefail
build=$(realpath "$1")
shift
[ $# -gt 0 ] || exit 0
nutzer=nobody
gruppe=$(id -gn "$nutzer")
heim=$(mktemp -d)
trap 'rm -rf "$heim"' EXIT
chown "$nutzer:$gruppe" "$heim"
mkdir -p "$build/Testing"
chown -R "$nutzer:$gruppe" "$build/Testing"
als_nutzer() {
  setpriv --reuid="$nutzer" --regid="$gruppe" --clear-groups --inh-caps=-all \
    env HOME="$heim" TMPDIR="$heim" XDG_RUNTIME_DIR="$heim" "$@"
}
if ! als_nutzer test -r "$build/CTestTestfile.cmake"; then
  echo "$nutzer cannot read $build: give the folders above it the right to be searched (chmod o+x)" >&2
  exit 1
fi
# One pattern for exactly these names; CTest's -R takes a regular expression.
muster=$(printf '%s\n' "$@" | sed 's/[][\.*^$+?(){}|]/\\&/g' | paste -sd'|')
als_nutzer ctest --test-dir "$build" --output-on-failure -R "^($muster)\$"
