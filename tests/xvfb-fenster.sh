#!/usr/bin/env bash
# The installed-style program on a bare X server without a window manager,
# in two cases that the window's run meets on a real desktop:
#
#   xvfb-fenster.sh PROGRAM EXAMPLES_DIR CASE
#
#   vorweg  A course export of 1,500,000 rows: two Returns are typed to the
#           window while it reads and converts, before the hint window shows.
#           They answer nothing: the hint window stays until the test confirms
#           it, the save dialog until a name is typed, and no
#           Extern..mpl is written; the import file is the CLI's.
#           (On X11 the server addresses a key to the window that has the
#           focus when it is pressed, and the window, blocked by the box,
#           drops it: this holds here whether or not the run drops its
#           queued input, as it does before each dialog.  On Windows a key
#           goes to the window that has the focus when it is taken off the
#           queue; see tests/wine-fenster.sh.)
#   voll    Writing fails (the program may write files of 64 KiB at most,
#           as on a full disk): while the error box with
#           "Stream-Write-Fehler." is open, the folder holds no temporary
#           file and no import file, and the course export is no longer
#           open; after OK the window stays until Escape.
#
# The CLI beside the program writes the expected import file.
set -euo pipefail
hier=$(dirname "$(realpath "$0")")
programm=$(realpath "$1")
beispiele=$(realpath "$2")
fall=$3
case "$fall" in vorweg|voll) ;; *) echo "unknown case: $fall" >&2; exit 2 ;; esac

ordner=$(mktemp -d)
trap 'rm -rf "$ordner"' EXIT
cd "$ordner"
zeilen=1500000
[ "$fall" = voll ] && zeilen=20000
# The example's rows again and again, each with a key of its own: rows end
# in CR, the first column is the key.  Every fifth row has no subject: the
# hint window comes.
LC_ALL=C awk -v n="$zeilen" 'BEGIN { RS = "\r"; ORS = "\r"; FS = OFS = "\t" }
              { Zeile[NR] = $0 }
              END { for (i = 0; i < n; i++) { $0 = Zeile[i % NR + 1]; $1 = 1000 + i; print } }' \
  "$beispiele/Kurse.TXT" >Gross.TXT
if [ "$fall" = vorweg ]; then
  "$(dirname "$programm")/tardex-wandler-cli" --ohne-hinweise Gross.TXT "$ordner.erwartet"
  trap 'rm -rf "$ordner" "$ordner.erwartet"' EXIT
fi
unset QT_QPA_PLATFORM
export LC_ALL=C.UTF-8 PROGRAMM="$programm" FALL="$fall" HILFE="$hier/xdotool-schritte.sh"

timeout 540 env SCHIRM=1600x900x24 "$hier/mit-xvfb.sh" bash -euo pipefail -c '
  if [ "$FALL" = voll ]; then
    # Files of 64 KiB at most; the write beyond fails, the signal that
    # would end the program ignored.
    (trap "" XFSZ; ulimit -f 64; exec "$PROGRAMM") & pid=$!
  else
    "$PROGRAMM" & pid=$!
  fi
  source "$HILFE"

  haupt=$(fenster "Tardex-Wandler")
  oeffnen=$(fenster "Öffnen — Tardex-Wandler" "$haupt")
  echo "window $haupt, open dialog $oeffnen"
  tippe "$oeffnen" "$PWD/Gross.TXT"
  case "$FALL" in
    vorweg)
      # The run reads and converts; two Returns are typed to the window.
      xdotool windowfocus "$haupt" 2>/dev/null || true
      xdotool key Return Return
      if gezeigt "Tardex-Wandler" "$haupt" >/dev/null; then
        echo "the hint window was there before the keys were typed: the run was too short to tell" >&2
        exit 1
      fi
      echo "keys typed while the run worked"
      hinweis=$(fenster "Tardex-Wandler" "$haupt")
      echo "hint window $hinweis"
      bestaetige "$hinweis"
      speichern=$(fenster "Speichern unter — Tardex-Wandler" "$haupt" "$oeffnen")
      echo "save dialog $speichern"
      tippe "$speichern" "$PWD/Ergebnis.MPL"
      wait "$pid"
      ;;
    voll)
      hinweis=$(fenster "Tardex-Wandler" "$haupt")
      bestaetige "$hinweis"
      speichern=$(fenster "Speichern unter — Tardex-Wandler" "$haupt" "$oeffnen")
      tippe "$speichern" "$PWD/Ergebnis.MPL"
      box=$(fenster "Tardex-Wandler" "$haupt")
      echo "error box $box"
      # The run has let go of its files before the box showed.
      rest=$(ls -A | grep -v -x Gross.TXT || true)
      [ -z "$rest" ] || { echo "left in the folder while the error box is open: $rest" >&2; exit 1; }
      if ls -l /proc/$pid/fd 2>/dev/null | grep -q "Gross.TXT"; then
        echo "the course export is still open while the error box is" >&2
        exit 1
      fi
      bestaetige "$box"
      bis sichtbar "$haupt"
      xdotool windowfocus "$haupt" 2>/dev/null || true
      xdotool key Escape
      wait "$pid"
      ;;
  esac
'

inhalt=$(ls -A | tr '\n' ' ')
case "$fall" in
  vorweg)
    [ ! -e Extern..mpl ] || { echo "Extern..mpl was written: a key typed while the run worked answered the save dialog" >&2; exit 1; }
    cmp "$ordner.erwartet" Ergebnis.MPL
    [ "$inhalt" = "Ergebnis.MPL Gross.TXT " ] || { echo "files left: $inhalt" >&2; exit 1; }
    echo "converted: $(wc -c <Ergebnis.MPL) bytes, as the CLI does"
    ;;
  voll)
    [ "$inhalt" = "Gross.TXT " ] || { echo "files left: $inhalt" >&2; exit 1; }
    echo "the failed write left nothing while its box was open"
    ;;
esac
