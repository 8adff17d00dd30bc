#!/usr/bin/env bash
# Fails when core/ includes anything but the C++ standard library, core/
# itself and the platform interface (and the compiler's vector instructions,
# in core/Feldsuche.h alone); when the conversion (core/ without
# core/fenster/) includes the windows' shared description in core/fenster/;
# when platform/ includes anything of ours but its own files; when the
# page's sources in web/ spell a name or caption that the core owns and
# sends the page (web/Umwandlung.cpp, tardex_namen); or when a library of the
# build (the core above all) links a platform, which only programs choose.
# Run by the build; the argument is the source folder.
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"

standard='algorithm|array|cassert|cctype|cerrno|charconv|chrono|climits|cmath|cstddef|cstdint|cstdio|cstdlib|cstring|exception|functional|initializer_list|iterator|limits|memory|new|optional|stdexcept|string|string_view|system_error|tuple|type_traits|unordered_map|unordered_set|utility|variant|vector'

fehler=0
while IFS= read -r zeile; do
  datei=${zeile%%:*}
  was=$(sed -E 's/^[^#]*#[[:space:]]*include[[:space:]]*//' <<<"${zeile#*:}")
  case "$datei:$was" in
    core/fenster/*:\"core/*\") ;;
    *:\"core/fenster/*\") echo "$datei: includes $was; the conversion knows nothing of the windows" >&2; fehler=1 ;;
  esac
  case "$datei:$was" in
    core/Feldsuche.h:\<emmintrin.h\>|core/Feldsuche.h:\<wasm_simd128.h\>) continue ;;
  esac
  case "$was" in
    \"core/*\"|\"platform/Plattform.h\") ;;
    \<*\>) grep -Eqx "<($standard)>" <<<"$was" || { echo "$datei: includes $was, which is no C++ standard header" >&2; fehler=1; } ;;
    *) echo "$datei: includes $was, outside core/ and the platform interface" >&2; fehler=1 ;;
  esac
done < <(grep -H -E '^[[:space:]]*#[[:space:]]*include' core/*.h core/*.cpp core/fenster/*.h core/fenster/*.cpp)

while IFS= read -r zeile; do
  datei=${zeile%%:*}
  was=$(sed -E 's/^[^#]*#[[:space:]]*include[[:space:]]*//' <<<"${zeile#*:}")
  case "$was" in
    \"platform/*\"|\<*\>) ;;
    *) echo "$datei: includes $was; the platform layer includes only its own files" >&2; fehler=1 ;;
  esac
done < <(grep -H -E '^[[:space:]]*#[[:space:]]*include' platform/*.h platform/*.cpp)

# The page's own files, not its tests, which name what they expect: the
# names and the row captions anywhere, the words that head the hint list's
# columns and count the rows as a string or an element's text, and no
# number formatted but by the core.
seite=$(find web -maxdepth 1 -type f \( -name '*.js' -o -name '*.html' -o -name '*.cpp' \) | sort)
melde() {
  while IFS=: read -r datei zeile _; do
    echo "$datei:$zeile: $1" >&2
    fehler=1
  done
}
for name in 'Extern..mpl' 'Hinweise.txt' 'Importiere:' 'Wandle die Kursinformationen um:' 'Speichern:'; do
  melde "spells the core's \"$name\", which the page takes from the worker's first message" \
    < <(grep -nF -- "$name" $seite || true)
done
for wort in Zeile Art Hinweis Kilobytes Kurse; do
  melde "spells the core's \"$wort\", which the page takes from the worker's first message" \
    < <(grep -nE -- "(['\"\`]|>[[:space:]]*)$wort([[:space:]]*<|['\"\`])|[[:space:]]$wort<" $seite || true)
done
melde "formats a number itself; the page shows counts in the core's digits" \
  < <(grep -nE -- 'toLocaleString|NumberFormat' $seite || true)

if [ $fehler -ne 0 ]; then
  echo "core/ must stay free of any toolkit and operating-system header; system calls belong in platform/;" >&2
  echo "threads (<thread>, <mutex>) live in the windows, which run the core's steps on them;" >&2
  echo "the page shows the core's names as the worker sends them." >&2
  exit 1
fi

# The libraries made by add_library, but the platforms themselves, and each
# target_link_libraries call as one line.
mapfile -t cmakedateien < <(find . -name CMakeLists.txt -not -path './build*' -not -path '*/node_modules/*')
bibliotheken=$(sed -nE 's/^[[:space:]]*add_library\(([A-Za-z0-9_]+)[[:space:]].*/\1/p' "${cmakedateien[@]}" | grep -v '^tardex_plattform' || true)
while IFS= read -r aufruf; do
  ziel=$(sed -E 's/^[[:space:]]*target_link_libraries\(([^[:space:])]+).*/\1/' <<<"$aufruf")
  if grep -qx -- "$ziel" <<<"$bibliotheken" && grep -qi 'plattform' <<<"$aufruf"; then
    echo "$ziel links a platform: each program links the core and its own platform" >&2
    fehler=1
  fi
done < <(awk '/^[[:space:]]*target_link_libraries\(/ { z = $0; while (z !~ /\)/ && (getline n) > 0) z = z " " n; print z }' "${cmakedateien[@]}")

if [ $fehler -ne 0 ]; then
  exit 1
fi
