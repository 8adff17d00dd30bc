#!/bin/sh
# Runs a Windows program under wine in the given wine prefix:
#
#   wine-start.sh PREFIX PROGRAM.exe [ARGUMENTS...]
#
# The prefix is made and started (wineboot -i) on first use, once, even when
# several programs start at the same moment, so that no program meets wine's
# first start; in it, names that begin with a dot are not hidden.  Wine's
# debug output is off; the .NET and browser add-ons, which a fresh prefix
# would offer to install, are not asked for.
set -eu
prefix=$1
shift
export WINEPREFIX="$prefix"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
wine=$(command -v wine || command -v wine64 || command -v wine-stable)
if [ ! -f "$prefix/.tardex-eingerichtet" ]; then
  mkdir -p "$(dirname "$prefix")"
  (
    flock 9
    if [ ! -f "$prefix/.tardex-eingerichtet" ]; then
      wineboot -i >/dev/null 2>&1
      # A name that begins with a dot is no hidden file, as on Windows:
      # wine would hide it otherwise, whatever its attributes say.
      "$wine" reg add 'HKCU\Software\Wine' /v ShowDotFiles /d Y /f >/dev/null 2>&1
      wineserver -w
      touch "$prefix/.tardex-eingerichtet"
    fi
  ) 9>"$prefix.lock"
fi
exec "$wine" "$@"
