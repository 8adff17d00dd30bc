#!/usr/bin/env bash
# The installed-style program on a bare X server without a window manager:
# the window comes up, the open dialog appears by itself, typing the first
# name reads the example, its hint box is confirmed, typing the second name
# writes the import file, and the program exits with 0.
#
#   xvfb-smoke.sh PROGRAM EXAMPLES_DIR [SCREENSHOT.png]
#
# With a third argument it also saves a picture of the screen while the save
# dialog is open (the dialog moved aside, so the window's rows show).
set -euo pipefail
programm=$(realpath "$1")
beispiele=$(realpath "$2")
bild=${3:+$(realpath -m "$3")}

ordner=$(mktemp -d)
trap 'rm -rf "$ordner"' EXIT
cp "$beispiele/Kurse.TXT" "$ordner/"
cd "$ordner"
unset QT_QPA_PLATFORM
export LC_ALL=C.UTF-8 PROGRAMM="$programm" BILD="$bild"

timeout 90 xvfb-run -a -s "-screen 0 1024x768x24" bash -euo pipefail -c '
  "$PROGRAMM" & pid=$!

  # The id of a shown window of the program named $1, not $2 (or, with "!",
  # of one with another name, not $2: a dialog has its title before it is
  # shown); waits for it up to 20 seconds.
  fenster() {
    for _ in $(seq 200); do
      for w in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null || true); do
        name=$(xdotool getwindowname "$w" 2>/dev/null || true)
        if [ "$1" = "!" ]; then
          [ -n "$name" ] && [ "$name" != "Tardex-Wandler" ] && [ "$w" != "${2:-}" ] && { echo "$w"; return 0; }
        else
          [ "$name" = "$1" ] && [ "$w" != "${2:-}" ] && { echo "$w"; return 0; }
        fi
      done
      sleep 0.1
    done
    echo "no such window: $*" >&2
    return 1
  }

  # Whether the window $1 is still shown.
  sichtbar() { xdotool search --onlyvisible --pid "$pid" 2>/dev/null | grep -qx "$1"; }

  # Gives the dialog $1 the keyboard, replaces its name with $2 and presses
  # Return, until the dialog is gone.  A dialog that is shown may not take
  # keys yet (under the sanitizers it can take seconds): while it is still
  # there after ten seconds, the name is typed again.
  tippe() {
    for versuch in 1 2 3 4; do
      if [ "$versuch" != 1 ]; then
        echo "attempt $versuch at dialog $1" >&2
        sichtbar "$1" || return 0
      fi
      # Not --sync: it waits for ever when the dialog has the focus already.
      xdotool windowfocus "$1" 2>/dev/null || true
      for _ in $(seq 20); do
        [ "$(xdotool getwindowfocus 2>/dev/null || true)" = "$1" ] && break
        sleep 0.1
      done
      xdotool key ctrl+a
      xdotool type --delay 10 "$2"
      xdotool key Return
      for _ in $(seq 100); do
        sichtbar "$1" || return 0
        sleep 0.1
      done
    done
    echo "dialog $1 still there" >&2
    return 1
  }

  haupt=$(fenster "Tardex-Wandler")
  oeffnen=$(fenster "!")
  echo "window $haupt, open dialog $oeffnen"
  tippe "$oeffnen" "$PWD/Kurse.TXT"
  # The hint box, titled as the window: its fifth row has no subject.
  box=$(fenster "Tardex-Wandler" "$haupt")
  echo "hint box $box"
  tippe "$box" ""
  speichern=$(fenster "!" "$oeffnen")
  echo "save dialog $speichern"
  if [ -n "$BILD" ]; then
    xdotool windowmove "$speichern" 0 520
    sleep 1
    import -window root "$BILD"
  fi
  tippe "$speichern" "$PWD/Extern.MPL"
  wait "$pid"
'
cmp "$beispiele/Kurse.MPL" Extern.MPL
echo "converted: $(wc -c <Extern.MPL) bytes"
