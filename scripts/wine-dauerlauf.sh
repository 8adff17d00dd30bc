#!/usr/bin/env bash
# Runs the Windows CLI on one course export many times, some at a time,
# under wine in a prefix of its own, and says how the runs ended: to find a
# failure that comes once in thousands of runs.  Each run keeps its exit
# code, its stdout and stderr and its exit log (TARDEX_PROTOKOLL); every
# run that did not end with 0, or whose import file is not the first run's,
# is listed with all of them.  (Wine itself, when it cannot load the
# program, ends with 1 and says so on stdout, not on stderr.)
#
#   wine-dauerlauf.sh CLI.exe EXPORT.TXT RUNS AT-A-TIME PREFIX [FOLDER]
#
# FRIST=SECONDS starts no run after that time: on a slow machine fewer runs
# are made, and the summary says how many.
# The prefix is made on first use; its wine server is started once, kept
# running through the runs (its output on /dev/null: a service started
# later inherits its pipes) and ended afterwards.  FOLDER keeps what the
# runs left (a temporary folder, removed, if not given).
set -euo pipefail
hier=$(dirname "$(realpath "$0")")
cli=$(realpath "$1")
kursexport=$(realpath "$2")
laeufe=$3 zugleich=$4
export WINEPREFIX
WINEPREFIX=$(realpath -m "$5")
ordner=${6:-} weg=
if [ -z "$ordner" ]; then
  ordner=$(mktemp -d) weg=1
fi
mkdir -p "$ordner"
ordner=$(realpath "$ordner")
aufraeumen() {
  WINEDEBUG=-all wineserver -k 2>/dev/null || true
  if [ -n "$weg" ]; then rm -rf "$ordner"; fi
}
trap aufraeumen EXIT
# The prefix made and its server ended, as the tests' runs find it; then
# one server for all runs.
"$hier/../cmake/wine-start.sh" "$WINEPREFIX" cmd /c exit 0 >/dev/null 2>&1
WINEDEBUG=-all wineserver -w
WINEDEBUG=-all wineserver -p </dev/null >/dev/null 2>&1

cp "$kursexport" "$ordner/Kurse.TXT"
lauf() {
  local i=$1
  [ "$(date +%s)" -lt "$schluss" ] || return 0
  cd "$ordner"
  status=0
  TARDEX_PROTOKOLL="Z:$ordner/protokoll-$i.txt" \
    "$hier/../cmake/wine-start.sh" "$WINEPREFIX" "$cli" --ohne-hinweise Kurse.TXT "Extern-$i.MPL" \
    >"aus-$i.txt" 2>"fehler-$i.txt" || status=$?
  echo "$status" >"status-$i.txt"
}
export -f lauf
beginn=$(date +%s)
schluss=$((beginn + ${FRIST:-1000000000}))
export hier cli ordner schluss
seq "$laeufe" | xargs -P "$zugleich" -I{} bash -c 'lauf {}'
dauer=$(($(date +%s) - beginn))

cd "$ordner"
erwartet=Extern-1.MPL
gefragt=$laeufe
laeufe=$(ls status-*.txt | wc -l)
echo "$laeufe runs of $gefragt, $zugleich at a time, in $dauer s"
echo "exit codes:"
cat status-*.txt | sort | uniq -c | sed 's/^/  /'
auffaellig=0
for i in $(seq "$laeufe"); do
  status=$(cat "status-$i.txt")
  if [ "$status" != 0 ] || ! cmp -s "$erwartet" "Extern-$i.MPL"; then
    auffaellig=$((auffaellig + 1))
    echo "run $i: exit $status, stderr $(wc -c <"fehler-$i.txt") bytes, import file $( (cmp -s "$erwartet" "Extern-$i.MPL" && echo same) || echo different/missing)"
    sed 's/^/    stdout: /' "aus-$i.txt"
    sed 's/^/    stderr: /' "fehler-$i.txt"
    sed 's/^/    log: /' "protokoll-$i.txt" 2>/dev/null || echo "    log: (none)"
  fi
done
ohne_ende=$(grep -L "Ende " protokoll-*.txt 2>/dev/null | wc -l)
ohne_protokoll=$(for i in $(seq "$laeufe"); do [ -e "protokoll-$i.txt" ] || echo "$i"; done | wc -l)
echo "runs out of the ordinary: $auffaellig; logs without an end: $ohne_ende; runs without a log: $ohne_protokoll"
[ "$auffaellig" = 0 ]
