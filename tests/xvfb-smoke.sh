#!/usr/bin/env bash
# The installed-style program on a bare X server without a window manager:
# the window comes up, the open dialog appears by itself, with Qt's German
# title, typing the first name reads the example, its hint window is left
# with Escape, typing the second name writes the import file, and the
# program exits with 0.
#
#   xvfb-smoke.sh PROGRAM EXAMPLES_DIR [SCREENSHOT.png]
#
# With a third argument it also saves a picture of the screen while the save
# dialog is open, in German: the dialog moved beside the window, whose rows
# show.
#
# Nothing waits for a fixed time: each step waits, bounded, for the state it
# needs (a window shown, the focus, the typed name in the field, a window
# gone).
set -euo pipefail
hier=$(dirname "$(realpath "$0")")
programm=$(realpath "$1")
beispiele=$(realpath "$2")
bild=${3:+$(realpath -m "$3")}

ordner=$(mktemp -d)
trap 'rm -rf "$ordner"' EXIT
cp "$beispiele/Kurse.TXT" "$ordner/"
cd "$ordner"
unset QT_QPA_PLATFORM
export LC_ALL=C.UTF-8 PROGRAMM="$programm" BILD="$bild"

# Wide enough for the window and the dialog side by side.
timeout 110 env SCHIRM=1600x900x24 "$hier/mit-xvfb.sh" bash -euo pipefail -c '
  "$PROGRAMM" & pid=$!

  # Runs the command "$@" until it succeeds, for $frist tenths of a second
  # at most (20 seconds unless set); fails when it never does.
  frist=200
  bis() {
    local _
    for _ in $(seq "$frist"); do
      "$@" && return 0
      kill -0 "$pid" 2>/dev/null || { echo "the program ended while waiting for: $*" >&2; return 1; }
      sleep 0.1
    done
    return 1
  }

  # The id of a shown window of the program titled $1, not one of the
  # further ids, on stdout.
  gezeigt() {
    local w titel=$1
    shift
    for w in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null || true); do
      case " $* " in *" $w "*) continue ;; esac
      [ "$(xdotool getwindowname "$w" 2>/dev/null || true)" = "$titel" ] && { echo "$w"; return 0; }
    done
    return 1
  }
  fenster() {
    local w
    w=$(bis gezeigt "$@") || { echo "no window titled $1 was shown" >&2; return 1; }
    echo "$w"
  }

  sichtbar() { xdotool search --onlyvisible --pid "$pid" 2>/dev/null | grep -qx "$1"; }
  fort() { ! sichtbar "$1"; }
  hat_fokus() { [ "$(xdotool getwindowfocus 2>/dev/null || true)" = "$1" ]; }
  # What the focused field holds: selected whole, it is the X selection.
  feld_ist() {
    xdotool key ctrl+a
    [ "$(xclip -o -selection primary 2>/dev/null || true)" = "$1" ]
  }

  # Types $2 as the file name of the dialog $1 and confirms it: once the
  # dialog has the keyboard focus, replaces what its name field holds with
  # $2, and types again until the field holds $2 (a dialog that has just
  # been shown may give its keys to another of its parts for a moment);
  # then Return, again while the dialog is still there.
  tippe() {
    local versuch
    xdotool windowfocus "$1" 2>/dev/null || true
    bis hat_fokus "$1" || { echo "dialog $1 never got the focus" >&2; return 1; }
    for versuch in 1 2 3 4 5; do
      xdotool key ctrl+a
      xdotool type --delay 10 "$2"
      frist=50 bis feld_ist "$2" && break
      echo "attempt $versuch: the field of dialog $1 does not hold $2" >&2
      [ "$versuch" = 5 ] && return 1
      bis hat_fokus "$1"
    done
    for versuch in 1 2 3; do
      xdotool key Return
      frist=100 bis fort "$1" && return 0
      echo "attempt $versuch: dialog $1 is still there after Return" >&2
      feld_ist "$2" || { echo "the field of dialog $1 no longer holds $2" >&2; return 1; }
    done
    return 1
  }

  # Leaves the window $1 with the key $2 once it has the focus.
  verlasse() {
    local versuch
    xdotool windowfocus "$1" 2>/dev/null || true
    bis hat_fokus "$1" || { echo "window $1 never got the focus" >&2; return 1; }
    for versuch in 1 2 3; do
      xdotool key "$2"
      frist=100 bis fort "$1" && return 0
      echo "attempt $versuch: window $1 is still there after $2" >&2
    done
    return 1
  }

  # Qt names its dialogs in German, the translation loaded, with the
  # application after them.
  haupt=$(fenster "Tardex-Wandler")
  oeffnen=$(fenster "Öffnen — Tardex-Wandler" "$haupt")
  echo "window $haupt, open dialog $oeffnen"
  tippe "$oeffnen" "$PWD/Kurse.TXT"
  # The hint window, titled as the window: the fifth row has no subject.
  # Escape goes on, as Enter does.
  hinweis=$(fenster "Tardex-Wandler" "$haupt")
  echo "hint window $hinweis"
  verlasse "$hinweis" Escape
  speichern=$(fenster "Speichern unter — Tardex-Wandler" "$haupt" "$oeffnen")
  echo "save dialog $speichern"
  if [ -n "$BILD" ]; then
    # The picture is taken once the window has painted what the dialog
    # uncovered: its silver near its bottom right corner.
    farbe() { import -window root -crop "1x1+$1+$2" -depth 8 txt:- | grep -o "#[0-9A-F]\{6\}" | head -n1; }
    eval "$(xdotool getwindowgeometry --shell "$haupt")"
    xdotool windowmove --sync "$speichern" $((X + WIDTH + 8)) 0
    x=$((X + WIDTH - 8)) y=$((Y + HEIGHT - 30))
    silbern() { [ "$(farbe "$x" "$y")" = "#C0C0C0" ]; }
    bis silbern || { echo "the window did not paint what the dialog uncovered" >&2; exit 1; }
    import -window root "$BILD"
  fi
  tippe "$speichern" "$PWD/Extern.MPL"
  wait "$pid"
'
cmp "$beispiele/Kurse.MPL" Extern.MPL
echo "converted: $(wc -c <Extern.MPL) bytes"
