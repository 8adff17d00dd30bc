#!/usr/bin/env bash
# Compares builds of the command-line converter on one course export, runs
# interleaved: each round runs every build once, in an order that rotates,
# so that a busy moment of a shared machine falls on all of them alike.
#
#   bench/vergleiche.sh RUNDEN KURSE.TXT CLI1 CLI2 ...
#
# Prints, for each build, the medians of wall, user and system time and of
# peak memory, and checks that all builds wrote the same import file.
set -euo pipefail
if [ $# -lt 3 ]; then
  echo "Aufruf: bench/vergleiche.sh RUNDEN KURSE.TXT CLI1 CLI2 ..." >&2
  exit 2
fi
runden=$1 export=$2
shift 2
programme=("$@")
arbeit=$(mktemp -d "${TMPDIR:-/tmp}/tardex-vergleich.XXXXXX")
trap 'rm -rf "$arbeit"' EXIT

n=${#programme[@]}
for ((r = 0; r < runden; r++)); do
  for ((k = 0; k < n; k++)); do
    i=$(((r + k) % n))
    /usr/bin/time -f "%e %U %S %M" -o "$arbeit/t" "${programme[$i]}" "$export" "$arbeit/aus$i.MPL" >/dev/null 2>&1
    echo "$i $(cat "$arbeit/t")" >> "$arbeit/zeiten"
  done
done
for ((i = 1; i < n; i++)); do
  cmp -s "$arbeit/aus0.MPL" "$arbeit/aus$i.MPL" || echo "${programme[$i]} wrote another file than ${programme[0]}" >&2
done

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
printf "%-40s %8s %8s %8s %9s\n" "build (median of $runden)" "wall s" "user s" "sys s" "peak MB"
for ((i = 0; i < n; i++)); do
  zeilen=$(awk -v i="$i" '$1 == i' "$arbeit/zeiten")
  printf "%-40s %8.3f %8.3f %8.3f %9.0f\n" "${programme[$i]}" \
    "$(echo "$zeilen" | awk '{print $2}' | median)" "$(echo "$zeilen" | awk '{print $3}' | median)" \
    "$(echo "$zeilen" | awk '{print $4}' | median)" "$(echo "$zeilen" | awk '{print $5 / 1024}' | median)"
done
