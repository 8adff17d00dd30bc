#!/usr/bin/env bash
# The hint window of the real program on a bare X server without a window
# manager, as a school office meets it: a school's export with the faults
# offices make (128 rows, 59 hints) in the folder Export, the program
# started elsewhere.  The open dialog is typed into; in the hint window,
# Alt+S opens the hints' save dialog, which proposes Hinweise.txt, and
# Escape cancels it: the hint window is still there.  Alt+S and Enter save
# it; Enter goes on to the import file's save dialog, which is typed into.
# Hinweise.txt is in Export and holds what the CLI prints with --pruefen,
# as UTF-8 with a BOM and CR LF; the import file is the CLI's.
#
#   xvfb-hinweise.sh PROGRAM ERZEUGE-KURSEXPORT CLI [SCREENSHOT.png]
#
# With a fourth argument it saves a picture of the hint window.  Nothing
# waits for a fixed time: each step waits, bounded, for the state it needs.
set -euo pipefail
programm=$(realpath "$1")
erzeuge=$(realpath "$2")
cli=$(realpath "$3")
bild=${4:+$(realpath -m "$4")}
hier=$(dirname "$(realpath "$0")")

ordner=$(mktemp -d)
trap 'rm -rf "$ordner"' EXIT
cd "$ordner"
mkdir Export Start
"$erzeuge" unsauber 128 Export/Schule.TXT
"$cli" Export/Schule.TXT Erwartet.MPL 2>/dev/null
status=0
(cd Export && "$cli" --pruefen Schule.TXT) >Pruefen.txt || status=$?
[ "$status" = 3 ] || { echo "--pruefen ended with $status, not 3" >&2; exit 1; }
{ printf '\357\273\277'; sed 's/$/\r/' Pruefen.txt; } >Hinweise.erwartet
cd Start
unset QT_QPA_PLATFORM
export LC_ALL=C.UTF-8 PROGRAMM="$programm" BILD="$bild" EXPORT="$ordner/Export" HILFE="$hier/xdotool-schritte.sh"

timeout 540 env SCHIRM=1280x900x24 "$hier/mit-xvfb.sh" bash -euo pipefail -c '
  "$PROGRAMM" & pid=$!

  source "$HILFE"

  haupt=$(fenster "Tardex-Wandler")
  oeffnen=$(fenster "Öffnen — Tardex-Wandler" "$haupt")
  tippe "$oeffnen" "$EXPORT/Schule.TXT"
  hinweis=$(fenster "Tardex-Wandler" "$haupt")
  echo "hint window $hinweis"
  if [ -n "$BILD" ]; then
    bis ruhig "$hinweis" || { echo "the hint window never stopped changing" >&2; exit 1; }
    import -window "$hinweis" "$BILD"
  fi

  # Alt+S: the save dialog proposes Hinweise.txt; Escape returns.
  fokus "$hinweis"
  xdotool key alt+s
  dialog=$(fenster "Speichern unter — Tardex-Wandler" "$haupt" "$hinweis")
  fokus "$dialog"
  bis feld_ist "Hinweise.txt" || { echo "the save dialog does not propose Hinweise.txt" >&2; exit 1; }
  xdotool key Escape
  bis fort "$dialog"
  sichtbar "$hinweis" || { echo "the hint window went with the cancelled dialog" >&2; exit 1; }

  # Alt+S and Enter: saved where proposed.
  fokus "$hinweis"
  xdotool key alt+s
  dialog=$(fenster "Speichern unter — Tardex-Wandler" "$haupt" "$hinweis")
  fokus "$dialog"
  bis feld_ist "Hinweise.txt"
  xdotool key Return
  bis fort "$dialog"
  bis test -f "$EXPORT/Hinweise.txt" || { echo "no Hinweise.txt in Export" >&2; exit 1; }
  sichtbar "$hinweis"

  # Enter goes on.
  fokus "$hinweis"
  xdotool key Return
  bis fort "$hinweis"
  speichern=$(fenster "Speichern unter — Tardex-Wandler" "$haupt" "$hinweis")
  tippe "$speichern" "$PWD/Extern.MPL"
  wait "$pid"
'
cd "$ordner"
cmp Hinweise.erwartet Export/Hinweise.txt
cmp Erwartet.MPL Start/Extern.MPL
[ "$(ls -A Export | tr '\n' ' ')" = "Hinweise.txt Schule.TXT " ] || { echo "files in Export: $(ls -A Export)" >&2; exit 1; }
echo "hints saved: $(wc -l <Export/Hinweise.txt) lines as --pruefen prints them; the import file is the CLI's"
