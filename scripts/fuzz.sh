#!/usr/bin/env bash
# Builds the fuzzer with clang in build-fuzz/ (or $BUILD_DIR) and runs it for
# the given number of seconds (default 120) on all cores but one.
#
#   scripts/fuzz.sh          # the bounded run of CI
#   scripts/fuzz.sh 3600     # an hour
#
# The seeds in fuzz/corpus/ are only read; what the fuzzer learns goes to
# build-fuzz/korpus/ and is used again by the next run.  A finding is saved as
# build-fuzz/funde/crash-* (or leak-, timeout-, oom-); replay it with
#   build-fuzz/tardex_fuzz build-fuzz/funde/crash-...
set -euo pipefail
cd "$(dirname "$0")/.."
sekunden=${1:-120}
dir=${BUILD_DIR:-build-fuzz}
scripts/setup.sh
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DTARDEX_FUZZ=ON -DTARDEX_TESTS=OFF >/dev/null
cmake --build "$dir" -j"$(nproc)" --target tardex_fuzz
mkdir -p "$dir/korpus" "$dir/funde"
jobs=$(( $(nproc) > 1 ? $(nproc) - 1 : 1 ))
export ASAN_OPTIONS=${ASAN_OPTIONS:-halt_on_error=1:abort_on_error=1:detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}
# -fork keeps going after an out-of-memory or time-out input and reports all
# of them at the end; any finding makes the run fail.
set +e
"$dir/tardex_fuzz" -fork="$jobs" -ignore_crashes=0 -max_total_time="$sekunden" \
  -timeout=20 -rss_limit_mb=2048 -max_len=4096 \
  -dict=fuzz/tardex.dict -artifact_prefix="$dir/funde/" \
  "$dir/korpus" fuzz/corpus 2>&1 | tee "$dir/fuzz.log"
status=${PIPESTATUS[0]}
set -e
if [ "$status" -ne 0 ] || ls "$dir/funde" | grep -q .; then
  echo "fuzz run failed (status $status); findings in $dir/funde:" >&2
  ls -l "$dir/funde" >&2
  exit 1
fi
