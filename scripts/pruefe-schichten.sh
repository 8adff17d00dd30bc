#!/usr/bin/env bash
# Fails when core/ includes anything but the C++ standard library, core/
# itself and the platform interface, or when platform/ includes anything of
# ours but its own interface.  Run by the build; the argument is the source
# folder.
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"

standard='algorithm|array|atomic|cassert|cctype|cerrno|charconv|chrono|climits|cmath|condition_variable|cstddef|cstdint|cstdio|cstdlib|cstring|exception|functional|initializer_list|iterator|limits|memory|mutex|new|optional|stdexcept|string|string_view|system_error|thread|tuple|type_traits|unordered_map|utility|vector'

fehler=0
while IFS= read -r zeile; do
  datei=${zeile%%:*}
  was=$(sed -E 's/^[^#]*#[[:space:]]*include[[:space:]]*//' <<<"${zeile#*:}")
  case "$was" in
    \"core/*\"|\"platform/Plattform.h\") ;;
    \<*\>) grep -Eqx "<($standard)>" <<<"$was" || { echo "$datei: includes $was, which is no C++ standard header" >&2; fehler=1; } ;;
    *) echo "$datei: includes $was, outside core/ and the platform interface" >&2; fehler=1 ;;
  esac
done < <(grep -H -E '^[[:space:]]*#[[:space:]]*include' core/*.h core/*.cpp)

while IFS= read -r zeile; do
  datei=${zeile%%:*}
  was=$(sed -E 's/^[^#]*#[[:space:]]*include[[:space:]]*//' <<<"${zeile#*:}")
  case "$was" in
    \"platform/Plattform.h\"|\<*\>) ;;
    *) echo "$datei: includes $was; the platform layer includes only its own interface" >&2; fehler=1 ;;
  esac
done < <(grep -H -E '^[[:space:]]*#[[:space:]]*include' platform/*.h platform/*.cpp)

if [ $fehler -ne 0 ]; then
  echo "core/ must stay free of any toolkit and operating-system header; system calls belong in platform/." >&2
  exit 1
fi
