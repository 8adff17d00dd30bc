#!/usr/bin/env bash
# Runs tests again and again while busy loops hold the processors: for
# tests that must hold on a loaded machine (the X tests wait for states,
# never for times).  Counts the rounds and the failures of each test.
#
#   unter-last.sh SCHLEIFEN RUNDEN BUILD-DIR CTEST-REGEX
#
# e.g. unter-last.sh 4 20 build '^xvfb_' holds a load of 4 (two loops a core
# on two cores) through 20 rounds of the X tests, run two at a time.
set -euo pipefail
schleifen=$1 runden=$2 build=$3 muster=$4
schleifen_pids=()
ende() { for p in "${schleifen_pids[@]}"; do kill "$p" 2>/dev/null || true; done; }
trap ende EXIT
for _ in $(seq "$schleifen"); do
  (while :; do :; done) &
  schleifen_pids+=($!)
done
protokoll=$(mktemp)
fehler=0
beginn=$(date +%s)
for runde in $(seq "$runden"); do
  if ctest --test-dir "$build" -R "$muster" -j2 --output-on-failure >"$protokoll" 2>&1; then
    echo "round $runde: passed ($(grep -o 'Total Test time (real) = *[0-9.]* sec' "$protokoll" | grep -o '[0-9.]* sec'))"
  else
    fehler=$((fehler + 1))
    echo "round $runde: FAILED"
    grep -E "Failed|\*\*\*" "$protokoll" | sed 's/^/  /'
    cp "$protokoll" "$build/unter-last-runde-$runde.log"
  fi
done
echo "$runden rounds at a load of $schleifen busy loops in $(($(date +%s) - beginn)) s: $fehler failed"
rm -f "$protokoll"
[ "$fehler" = 0 ]
