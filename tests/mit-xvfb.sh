#!/usr/bin/env bash
# Runs a command on a virtual X server of its own, which picks a free
# display number itself (-displayfd): runs side by side never meet on one
# display, and none waits for a number another server holds.
#
#   mit-xvfb.sh COMMAND [ARGUMENTS...]
#
# The server does not reset when its last client leaves: a test polls it
# with short-lived clients (xdotool), and a program connecting while it
# reset would be refused.
#
# The screen is 1024x768 in 24-bit colour, or as SCHIRM says (WxHxDEPTH).
# The command's exit code is the script's; the server ends with the script.
set -euo pipefail
ordner=$(mktemp -d)
xpid=
ende() {
  if [ -n "$xpid" ]; then
    kill "$xpid" 2>/dev/null || true
    wait "$xpid" 2>/dev/null || true
  fi
  rm -rf "$ordner"
}
trap ende EXIT
mkfifo "$ordner/nummer"
Xvfb -displayfd 3 -nolisten tcp -noreset -screen 0 "${SCHIRM:-1024x768x24}" 3>"$ordner/nummer" 2>"$ordner/Xvfb.log" &
xpid=$!
# The server writes the number once it takes connections; if it dies
# first, the pipe closes empty.
nummer=
read -r -t 60 nummer <"$ordner/nummer" || true
if [ -z "$nummer" ]; then
  echo "Xvfb did not start:" >&2
  cat "$ordner/Xvfb.log" >&2
  exit 1
fi
export DISPLAY=":$nummer"
unset WAYLAND_DISPLAY XAUTHORITY
status=0
"$@" || status=$?
exit $status
