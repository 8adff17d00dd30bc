#!/usr/bin/env bash
# The Linux program and the Windows program turn the same course exports into
# the same bytes: the example, and generated exports of both profiles, small
# and large enough for the course list and the store to grow many times.
#
#   vergleiche-mit-linux.sh LINUX-CLI ERZEUGER WINDOWS-CLI.exe BEISPIELE EMULATOR...
set -euo pipefail
linux=$1 erzeuger=$2 windows=$3 beispiele=$4
shift 4
emulator=("$@")

arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT
cp "$beispiele/Kurse.TXT" "$arbeit/beispiel.TXT"
"$erzeuger" schule 300 "$arbeit/schule-300.TXT"
"$erzeuger" schule 20000 "$arbeit/schule-20k.TXT"
"$erzeuger" gegner 20000 "$arbeit/gegner-20k.TXT"

cd "$arbeit"
fehler=0
for kursexport in beispiel schule-300 schule-20k gegner-20k; do
  "$linux" "$kursexport.TXT" "$kursexport.linux.MPL"
  "${emulator[@]}" "$windows" "$kursexport.TXT" "$kursexport.windows.MPL"
  groesse=$(stat -c %s "$kursexport.TXT")
  if cmp "$kursexport.linux.MPL" "$kursexport.windows.MPL"; then
    echo "$kursexport ($groesse bytes): the same $(stat -c %s "$kursexport.linux.MPL") bytes"
  else
    echo "$kursexport ($groesse bytes): the import files differ" >&2
    fehler=1
  fi
done
# And the example's import file is the one in examples/.
cmp beispiel.windows.MPL "$beispiele/Kurse.MPL" || fehler=1
exit $fehler
