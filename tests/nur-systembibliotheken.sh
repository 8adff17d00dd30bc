#!/usr/bin/env bash
# Fails when a Windows program imports a DLL that Windows itself does not
# bring, such as the C++ library of MinGW.
#
#   nur-systembibliotheken.sh OBJDUMP PROGRAMM.exe...
set -euo pipefail
objdump=$1
shift
# DLLs of every Windows installation (matched without regard to case).
system='kernel32|user32|gdi32|shell32|advapi32|msvcrt|ole32|oleaut32|comdlg32|comctl32|shlwapi|version|uxtheme|dwmapi|imm32|winmm|ws2_32|bcrypt|crypt32|netapi32|userenv|mpr|winspool\.drv|setupapi|api-ms-win-[a-z0-9-]+'
fehler=0
for programm in "$@"; do
  dlls=$("$objdump" -p "$programm" | sed -n 's/^[[:space:]]*DLL Name:[[:space:]]*//p')
  if [ -z "$dlls" ]; then
    echo "$programm: no imports found; is it a Windows program?" >&2
    fehler=1
    continue
  fi
  echo "$(basename "$programm"): $(echo $dlls)"
  while IFS= read -r dll; do
    if ! grep -Eqix "($system)(\.dll)?" <<<"$dll"; then
      echo "$programm imports $dll, which Windows does not bring" >&2
      fehler=1
    fi
  done <<<"$dlls"
done
exit $fehler
