#!/usr/bin/env bash
# Speed and memory of the converter on synthetic course exports, in one run:
#   - the instructions the converter runs per byte of the export, counted by
#     callgrind (which the machine's load does not move), on the 100,000-row
#     school export without and with hints (the former twice, to show that
#     the count is steady), and on the faulty one ("unsauber");
#   - the command-line converter on a school-like export of 1,000,000 rows
#     (about 87 MB) against tr translating the same 8 characters of the same
#     file, as the floor: wall time, and CPU time (user and system);
#   - the pages the converter touches per byte of that export: minor page
#     faults, each a fresh page the kernel hands out and clears (a 2 MiB
#     huge page counts once);
#   - growth: 100,000 against 1,000,000 rows of that profile, and 30,000
#     against 300,000 rows of an adversarial one (few groups, every row its
#     own day, period and codes);
#   - peak memory on the 1,000,000-row export, the address space the run
#     had taken at its peak (VmPeak), and whether the run converts under a
#     limit of 1 GiB of address space (prlimit --as);
#   - one run after a pause of four seconds, against the runs back to back:
#     what a run costs when the system has taken its pages back;
#   - the window's whole run against the converter on the same file, where
#     the window is built;
#   - a typical export of 2,000 rows, whole process;
#   - the school's export with the faults offices make (profile "unsauber"):
#     a conversion that tells a few hundred thousand hints, against tr and
#     for ten times the rows, and the hints of each kind;
#   - the window's hint window over those hints, where the window is built:
#     the time from the end of converting to the window shown with its list
#     drawn, and to scroll the list to its end and draw it there, the
#     longest sort by a column's head and the longest choice of a kind in
#     "Zeigen", each with the list drawn (medians of five runs); and the
#     same sorts and choices by the list's index alone (core/fenster), which
#     both windows and the page's worker share.
#   - the page for the browser (build-web/tardex-wandler.html) in headless
#     Chromium on the 1,000,000-row export with faults: from the file
#     chosen to the import file ready against the converter, and against
#     the page collecting no hints (interleaved), the renderer's peak memory
#     against the export's size (its private memory, as Chromium counts a
#     process's memory; and, for the record, all its resident pages, with
#     the browser's program and libraries, which every renderer shares), its
#     private memory before the run and five seconds after it, the longest
#     gap of a 50 ms timer of the page during the run and until a second
#     after all its hints are shown, and the page's size; the file is
#     chosen once the worker the page makes in advance is ready (its module
#     made and warmed up), and the time from the page's start to that
#     moment is printed too.
# Times are medians of ten runs (thirty for the small export; hyperfine):
# the machine is shared, and single runs vary by a third.  Not part of the
# tests.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh bench web
scripts/build.sh >/dev/null
cmake --build build --target erzeuge-kursexport >/dev/null
cmake --build build --target tardex-wandler-bench >/dev/null 2>&1 || true
cmake --build build --target tardex-hinweisindex-bench >/dev/null

cmake --preset web >/dev/null
cmake --build build-web --target tardex-arbeiter_seite >/dev/null

arbeit=$(mktemp -d "${TMPDIR:-/tmp}/tardex-bench.XXXXXX")
trap 'rm -rf "$arbeit"' EXIT
erzeuge=build/bench/erzeuge-kursexport
cli=$(pwd)/build/tardex-wandler-cli
fenster=$(pwd)/build/bench/tardex-wandler-bench
hinweisindex=$(pwd)/build/bench/tardex-hinweisindex-bench

$erzeuge schule 1000000 "$arbeit/schule-1m.TXT"
$erzeuge schule 100000 "$arbeit/schule-100k.TXT"
$erzeuge gegner 30000 "$arbeit/gegner-30k.TXT"
$erzeuge gegner 300000 "$arbeit/gegner-300k.TXT"
$erzeuge schule 2000 "$arbeit/schule-2k.TXT"
$erzeuge unsauber 1000000 "$arbeit/unsauber-1m.TXT"
$erzeuge unsauber 100000 "$arbeit/unsauber-100k.TXT"

# Every measured run starts with nothing left to write back.  The exports
# just made (some hundred megabytes) and tr's output of the run before (tr
# never syncs) would otherwise go to disk during the runs that follow, while
# the converter syncs its own import file before it replaces the old one.
sync

# Median in seconds of a command, over N runs after one warm-up.
median() {
  local runs=$1; shift
  hyperfine --style none --warmup 1 --runs "$runs" --prepare sync --export-csv "$arbeit/h.csv" "$@" >/dev/null 2>&1
  awk -F, 'NR==2 {print $4}' "$arbeit/h.csv"
}

mb=$(awk -v b="$(stat -c %s "$arbeit/schule-1m.TXT")" 'BEGIN {printf "%.1f", b / 1e6}')
tr_cmd="tr '\\200\\205\\206\\212\\232\\237\\247\\264' '\\304\\326\\334\\344\\366\\374\\337\\245' < $arbeit/schule-1m.TXT > $arbeit/tr.out"

# The mean CPU time (user + system) of the last median's runs.
cpu() { awk -F, 'NR==2 {print $5 + $6}' "$arbeit/h.csv"; }

# Instructions of one run, counted by callgrind.
befehle() {
  valgrind --tool=callgrind --callgrind-out-file="$arbeit/callgrind.out" "$@" 2>&1 >/dev/null |
    sed -n 's/.*Collected : \([0-9]*\).*/\1/p'
}
s100k_bytes=$(stat -c %s "$arbeit/schule-100k.TXT")
u100k_bytes=$(stat -c %s "$arbeit/unsauber-100k.TXT")
i_ohne=$(befehle "$cli" --ohne-hinweise "$arbeit/schule-100k.TXT" "$arbeit/aus.MPL")
i_ohne2=$(befehle "$cli" --ohne-hinweise "$arbeit/schule-100k.TXT" "$arbeit/aus.MPL")
i_mit=$(befehle "$cli" "$arbeit/schule-100k.TXT" "$arbeit/aus.MPL")
i_unsauber=$(befehle "$cli" "$arbeit/unsauber-100k.TXT" "$arbeit/aus.MPL")

t_tr=$(median 10 "$tr_cmd")
c_tr=$(cpu)
t_cli=$(median 10 "$cli $arbeit/schule-1m.TXT $arbeit/aus.MPL")
c_cli=$(cpu)
t_s100k=$(median 10 "$cli $arbeit/schule-100k.TXT $arbeit/aus.MPL")
t_g30k=$(median 10 "$cli $arbeit/gegner-30k.TXT $arbeit/aus.MPL")
t_g300k=$(median 10 "$cli $arbeit/gegner-300k.TXT $arbeit/aus.MPL")
t_s2k=$(median 30 "$cli $arbeit/schule-2k.TXT $arbeit/aus.MPL")
t_u1m=$(median 10 "$cli $arbeit/unsauber-1m.TXT $arbeit/aus.MPL")
t_u100k=$(median 10 "$cli $arbeit/unsauber-100k.TXT $arbeit/aus.MPL")
# The hints of each kind, as --pruefen lists them.
hinweise() {
  "$cli" --pruefen "$1" | awk -F': ' '{n[$2]++; alle++} END {
    printf "%d", alle; for (k in n) printf "  %s %d", k, n[k]; printf "\n"}' || true
}
h_schule=$(hinweise "$arbeit/schule-1m.TXT")
h_unsauber=$(hinweise "$arbeit/unsauber-1m.TXT")
read -r peak_kb seiten < <(/usr/bin/time -f "%M %R" "$cli" "$arbeit/schule-1m.TXT" "$arbeit/aus.MPL" 2>&1 >/dev/null | tail -1)
# The address space a run had at its peak: VmPeak of its /proc status, read
# until it ends (it only grows).
vmpeak_kb=$(
  "$cli" "$arbeit/schule-1m.TXT" "$arbeit/aus-vm.MPL" 2>/dev/null & pid=$!
  spitze=0
  while status=$(cat /proc/$pid/status 2>/dev/null); do
    wert=$(awk '/^VmPeak:/ {print $2}' <<<"$status")
    # An ended process, not yet waited for, has no memory left to show.
    [ -n "$wert" ] || break
    spitze=$wert
    sleep 0.01
  done
  wait $pid || true
  echo "$spitze"
)
if prlimit --as=$((1024 * 1024 * 1024)) "$cli" "$arbeit/schule-1m.TXT" "$arbeit/aus-1g.MPL" >/dev/null 2>&1 &&
   cmp -s "$arbeit/aus.MPL" "$arbeit/aus-1g.MPL"; then
  unter_1g=converts
else
  unter_1g=fails
fi
sync
sleep 4
t_pause=$( { /usr/bin/time -f %e "$cli" "$arbeit/schule-1m.TXT" "$arbeit/aus.MPL" >/dev/null; } 2>&1 | tail -1)
t_fenster=
if [ -x "$fenster" ]; then
  t_fenster=$(QT_QPA_PLATFORM=offscreen median 10 "$fenster $arbeit/schule-1m.TXT $arbeit/fenster.MPL")
  cmp -s "$arbeit/aus.MPL" "$arbeit/fenster.MPL" || { echo "the window wrote another file than the converter" >&2; exit 1; }
fi

mitte() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
h_gezeigt= h_gerollt= h_sortiert= h_gefiltert=
if [ -x "$fenster" ]; then
  for _ in 1 2 3 4 5; do
    QT_QPA_PLATFORM=offscreen "$fenster" "$arbeit/unsauber-1m.TXT" "$arbeit/fenster.MPL" 2>/dev/null |
      sed -n 's/.*gezeigt nach \([0-9.]*\) s, ans Ende gerollt in \([0-9.]*\) s, sortiert in max\. \([0-9.]*\) s, gefiltert in max\. \([0-9.]*\) s.*/\1 \2 \3 \4/p'
  done >"$arbeit/hinweisfenster"
  h_gezeigt=$(awk '{print $1}' "$arbeit/hinweisfenster" | mitte)
  h_gerollt=$(awk '{print $2}' "$arbeit/hinweisfenster" | mitte)
  h_sortiert=$(awk '{print $3}' "$arbeit/hinweisfenster" | mitte)
  h_gefiltert=$(awk '{print $4}' "$arbeit/hinweisfenster" | mitte)
fi
for _ in 1 2 3 4 5; do
  "$hinweisindex" "$arbeit/unsauber-1m.TXT" |
    sed -n 's/.*sortiert in max\. \([0-9.]*\) s, gefiltert in max\. \([0-9.]*\) s.*/\1 \2/p'
done >"$arbeit/hinweisindex"
i_sortiert=$(awk '{print $1}' "$arbeit/hinweisindex" | mitte)
i_gefiltert=$(awk '{print $2}' "$arbeit/hinweisindex" | mitte)

# The page, on the export with faults: medians of three runs with its hints
# and three without, interleaved, each in a fresh browser.
"$cli" "$arbeit/unsauber-1m.TXT" "$arbeit/unsauber.MPL" 2>/dev/null
u_mb=$(awk -v b="$(stat -c %s "$arbeit/unsauber-1m.TXT")" 'BEGIN { printf "%.1f", b / 1e6 }')
read -r w_ms w_luecke w_kb w_privat_kb w_bereit w_ohne_ms w_ruhe_kb w_danach_kb < <(node web/test/messe.mjs \
  build-web/tardex-wandler.html "$arbeit/unsauber-1m.TXT" "$arbeit/unsauber.MPL" 3 "$arbeit/seite")
w_bytes=$(stat -c %s build-web/tardex-wandler.html)
w_gzip=$(gzip -9 -c build-web/tardex-wandler.html | wc -c)

awk -v mb="$mb" -v tr="$t_tr" -v cli="$t_cli" -v ctr="$c_tr" -v ccli="$c_cli" -v seiten="$seiten" \
    -v i_ohne="$i_ohne" -v i_ohne2="$i_ohne2" -v i_mit="$i_mit" -v i_unsauber="$i_unsauber" -v s100k_bytes="$s100k_bytes" \
    -v u100k_bytes="$u100k_bytes" -v s100k="$t_s100k" -v g30k="$t_g30k" -v g300k="$t_g300k" \
    -v s2k="$t_s2k" -v peak="$peak_kb" -v pause="$t_pause" -v fenster="$t_fenster" -v u1m="$t_u1m" \
    -v u100k="$t_u100k" -v vmpeak="$vmpeak_kb" -v unter1g="$unter_1g" -v w_ms="$w_ms" -v w_luecke="$w_luecke" \
    -v w_kb="$w_kb" -v w_privat_kb="$w_privat_kb" -v u_mb="$u_mb" -v w_ohne_ms="$w_ohne_ms" -v w_ruhe_kb="$w_ruhe_kb" \
    -v w_danach_kb="$w_danach_kb" -v w_bereit="$w_bereit" -v w_bytes="$w_bytes" -v w_gzip="$w_gzip" -v hgezeigt="$h_gezeigt" \
    -v hgerollt="$h_gerollt" -v hsortiert="$h_sortiert" -v hgefiltert="$h_gefiltert" -v isortiert="$i_sortiert" \
    -v igefiltert="$i_gefiltert" 'BEGIN {
  printf "%-44s %10s %9s %12s  %s\n", "measure (median)", "value", "MB/s", "ratio", "target"
  printf "%-44s %8.1f /B %9s %12s  %s\n", "instructions, 100,000 rows, without hints", i_ohne / s100k_bytes, "", "", "<= 25 per byte"
  printf "%-44s %8.1f /B %9s %12s  %s\n", "instructions, the same run once more", i_ohne2 / s100k_bytes, "", "", "the same"
  printf "%-44s %8.1f /B %9s %9.2fx ohne  %s\n", "instructions, 100,000 rows, with hints", i_mit / s100k_bytes, "", i_mit / i_ohne, "<= 28 per byte"
  printf "%-44s %8.1f /B %9s %12s  %s\n", "instructions, 100,000 rows with faults, hints", i_unsauber / u100k_bytes, "", "", "for the record"
  printf "%-44s %8.3f s %9.0f %12s  %s\n", "tr, 8 characters, " mb " MB (floor)", tr, mb / tr, "1.00", ""
  printf "%-44s %8.3f s %9.0f %10.2fx tr  %s\n", "converter, 1,000,000 rows, wall", cli, mb / cli, cli / tr, "<= 3x tr (2.5x before the core was restructured)"
  printf "%-44s %8.3f s %9s %10.2fx tr  %s\n", "tr, CPU time (user + system, mean)", ctr, "", 1, ""
  printf "%-44s %8.3f s %9s %10.2fx tr  %s\n", "converter, 1,000,000 rows, CPU time", ccli, "", ccli / ctr, "<= 2.5x tr"
  printf "%-44s %10.5f %9s %12s  %s\n", "pages touched per input byte (minor faults)", seiten / (mb * 1e6), "", seiten " faults", "for the record"
  printf "%-44s %8.3f s %9s %9.2fx b2b  %s\n", "converter, 1,000,000 rows, after a 4 s pause", pause, "", pause / cli, "for the record"
  printf "%-44s %8.3f s %9s %12s  %s\n", "converter, 100,000 rows", s100k, "", "", ""
  printf "%-44s %10s %9s %11.2fx  %s\n", "growth, school profile, 10x rows", "", "", cli / s100k, "<= 12x"
  printf "%-44s %8.3f s %9s %12s  %s\n", "converter, adversarial, 30,000 rows", g30k, "", "", ""
  printf "%-44s %8.3f s %9s %12s  %s\n", "converter, adversarial, 300,000 rows", g300k, "", "", ""
  printf "%-44s %10s %9s %11.2fx  %s\n", "growth, adversarial profile, 10x rows", "", "", g300k / g30k, "<= 12x"
  printf "%-44s %7.0f MB %9s %10.2fx in  %s\n", "peak memory, 1,000,000 rows", peak / 1024, "", peak * 1024 / (mb * 1e6), "<= 2.3x input"
  printf "%-44s %7.0f MB %9s %8.2fx peak  %s\n", "address space at the peak (VmPeak)", vmpeak / 1024, "", vmpeak / peak, "<= 4x peak memory"
  printf "%-44s %10s %9s %12s  %s\n", "1,000,000 rows under 1 GiB of address space", unter1g, "", "", "converts"
  if (fenster != "")
    printf "%-44s %8.3f s %9.0f %9.2fx cli  %s\n", "window, offscreen, 1,000,000 rows", fenster, mb / fenster, fenster / cli, "<= 1.2x cli"
  else
    printf "%-44s %10s\n", "window, offscreen, 1,000,000 rows", "not built"
  printf "%-44s %7.1f ms %9s %12s  %s\n", "converter, typical export of 2,000 rows", s2k * 1000, "", "", "< 50 ms"
  printf "%-44s %8.3f s %9s %10.2fx tr  %s\n", "converter, 1,000,000 rows with faults, hints", u1m, "", u1m / tr, "<= 3x tr"
  printf "%-44s %10s %9s %11.2fx  %s\n", "growth, with faults and hints, 10x rows", "", "", u1m / u100k, "<= 13x"
  if (hgezeigt != "") {
    printf "%-44s %7.0f ms %9s %12s  %s\n", "hint window shown, after converting", hgezeigt * 1000, "", "", "< 1 s"
    printf "%-44s %7.0f ms %9s %12s  %s\n", "hint window scrolled to its end, drawn", hgerollt * 1000, "", "", "without delay"
    printf "%-44s %7.0f ms %9s %12s  %s\n", "hint window, longest sort by a column, drawn", hsortiert * 1000, "", "", "<= 1 s"
    printf "%-44s %7.0f ms %9s %12s  %s\n", "hint window, longest filter by a kind, drawn", hgefiltert * 1000, "", "", "<= 1 s"
  } else
    printf "%-44s %10s\n", "hint window", "not built"
  printf "%-44s %7.0f ms %9s %12s  %s\n", "hint list index, longest sort by a column", isortiert * 1000, "", "", "<= 1 s"
  printf "%-44s %7.0f ms %9s %12s  %s\n", "hint list index, longest filter by a kind", igefiltert * 1000, "", "", "<= 1 s"
  printf "%-44s %8.3f s %9.0f %9.2fx cli  %s\n", "page in Chromium, 1,000,000 rows with faults", w_ms / 1000, u_mb / (w_ms / 1000), w_ms / 1000 / u1m, "<= 3x cli"
  printf "%-44s %8.3f s %9s %8.2fx ohne  %s\n", "page, the same, collecting no hints", w_ohne_ms / 1000, "", w_ms / w_ohne_ms, "<= 1.1x (see docs/performance.md)"
  printf "%-44s %7.0f MB %9s %10.2fx in  %s\n", "page, renderer peak memory (private)", w_privat_kb / 1024, "", w_privat_kb * 1024 / (u_mb * 1e6), "<= 4x input"
  printf "%-44s %7.0f MB %9s %10.2fx in  %s\n", "page, renderer resident peak, shared too", w_kb / 1024, "", w_kb * 1024 / (u_mb * 1e6), "for the record"
  printf "%-44s %7.0f MB %9s %12s  %s\n", "page, renderer private before the run", w_ruhe_kb / 1024, "", "", "for the record"
  printf "%-44s %7.0f MB %9s %12s  %s\n", "page, renderer private 5 s after the run", w_danach_kb / 1024, "", "", "printed"
  printf "%-44s %7.0f ms %9s %12s  %s\n", "page, longest gap of a 50 ms timer", w_luecke, "", "", "< 200 ms, run and hints shown"
  printf "%-44s %7.0f ms %9s %12s  %s\n", "page, its worker ready, after the page opens", w_bereit, "", "", "for the record"
  printf "%-44s %7.0f KB %9s %12s  %s\n", "page, size (" sprintf("%.0f", w_gzip / 1024) " KB gzipped)", w_bytes / 1024, "", "", "<= 400 KB"
}'
echo "hints, school export of 1,000,000 rows:       $h_schule"
echo "hints, the same with faults:                  $h_unsauber"
