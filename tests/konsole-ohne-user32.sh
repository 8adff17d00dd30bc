#!/usr/bin/env bash
# Fails when a Windows console program imports user32, gdi32 or shell32
# (which loads user32): Windows tells a console program that has loaded
# user32 of no log-off or shutdown, and its handler could not remove the
# temporary file.
#
#   konsole-ohne-user32.sh OBJDUMP PROGRAMM.exe
set -euo pipefail
dlls=$("$1" -p "$2" | sed -n 's/^[[:space:]]*DLL Name:[[:space:]]*//p')
[ -n "$dlls" ] || { echo "$2: no imports found; is it a Windows program?" >&2; exit 1; }
echo "$(basename "$2"): $(echo $dlls)"
if grep -Eqix '(user32|gdi32|shell32)(\.dll)?' <<<"$dlls"; then
  echo "$2 imports user32, gdi32 or shell32" >&2
  exit 1
fi
