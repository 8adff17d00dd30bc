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
export LC_ALL=C.UTF-8 PROGRAMM="$programm" BILD="$bild" HILFE="$hier/xdotool-schritte.sh"

# Wide enough for the window and the dialog side by side.
timeout 540 env SCHIRM=1600x900x24 "$hier/mit-xvfb.sh" bash -euo pipefail -c '
  "$PROGRAMM" & pid=$!

  source "$HILFE"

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
