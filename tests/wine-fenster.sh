#!/usr/bin/env bash
# The Windows converter window, the real program, under wine on a bare
# virtual X server: its dialogs are typed into as a person would.
#
#   wine-fenster.sh PROGRAM.exe EXAMPLES_DIR WINEPREFIX CASE [SCREENSHOT.png]
#   ERZEUGE=erzeuge-kursexport wine-fenster.sh PROGRAM.exe EXAMPLES_DIR WINEPREFIX hinweise [SCREENSHOT.png]
#
# Each case runs in a fresh folder holding examples/Kurse.TXT, the
# program's current folder:
#
#   konvertiert  "Kurse" typed into the open dialog (it adds the extension);
#                the hint window (the fifth row has no subject) is left
#                with Enter;
#                the save dialog proposes Extern..mpl, which exists: the
#                replacement is refused at the prompt, then "Ergebnis" is
#                typed.  Ergebnis.MPL is examples/Kurse.MPL byte for byte,
#                Extern..mpl is untouched, no other file is left.  With a
#                fifth argument it also saves a picture of the screen while
#                the save dialog is open (moved aside, so the window's rows
#                show).
#   abbruch      Escape in the open dialog: the program ends with 0 and
#                writes nothing.
#   fehlt        "Fehlt" typed into the open dialog: the error box
#                "Tardex-Wandler" with the open error's message and its
#                reason, that the file was not found (read from
#                wine's trace of window texts); after OK the window stays
#                open and idle until Escape closes it; nothing is written.
#   falsch       "Falsch.TXT" typed into the open dialog, an export whose
#                one row has "x" for its days: the error box "Tardex-Wandler"
#                says what is wrong and, on its second line, where
#                ("Zeile 1, Spalte Tage."); after OK the window stays open
#                and idle until Escape closes it; nothing is written.
#   gross        A course export of 60,000 rows, the example's rows again
#                and again with keys of their own, typed as "Gross", its
#                hint window left with Escape, and saved as "Ergebnis": the
#                bars and counts draw some hundred times, and each time the
#                program looks at its messages.  Ergebnis.MPL is what the
#                CLI beside the program writes from the same export, and
#                the window closed by itself.
#   hinweise     A school's export with the faults offices make (ERZEUGE
#                makes it, 128 rows, 59 hints) in the folder Export, typed
#                as "Export\Schule.TXT" (wine would add an extension in
#                lower case).  In the hint window, Alt+S opens the hints'
#                save dialog, Escape cancels it and the hint window is
#                still there; Alt+S again and Enter saves the proposed
#                Hinweise.txt, which is in Export; Enter goes on, and the
#                import file is saved as "Ergebnis".  Hinweise.txt holds what
#                the CLI beside the program prints with --pruefen, as UTF-8
#                with a BOM and CR LF; Ergebnis.MPL is the CLI's import
#                file.  With a fifth argument it saves a picture of the hint
#                window.
#   stick        The example in the folder Stick, as on a USB stick: the
#                open dialog goes into Stick ("Stick" typed), where
#                "Kurse.TXT" is typed: while the hint window is open, the
#                folder can be renamed (by wine's cmd, as Explorer would;
#                nothing of the program holds it: neither the export nor
#                the current folder) and is renamed back; the save dialog
#                starts in Stick, where "Ergebnis" is saved as
#                examples/Kurse.MPL.
#   stick_fehler An export with a bad day value in Stick, opened as in
#                stick: while the error
#                box is open, Stick can be renamed; after OK the window
#                stays until Escape.
#   zip          The program alone, copied below the temporary folder as
#                Explorer copies it to start it from inside a ZIP file
#                (%TEMP%\Temp1_tardex-wandler.zip): a box "Tardex-Wandler"
#                asks to unpack the ZIP file first, and after OK the
#                program ends with 0, without a window or a dialog.
#   ohne_endung  The example as "Kurse", without extension, as a copy from a
#                Macintosh often is: "Kurse" typed into the open dialog opens
#                it; saved as "Ergebnis", it is examples/Kurse.MPL.
#   voll         Writing fails (the program may write files of 64 KiB at
#                most): while the error box "Tardex-Wandler" with
#                "Stream-Write-Fehler." is open, no temporary file and no
#                import file is left in the folder; after OK the window
#                stays until Escape.
#   vorweg       A course export of 500,000 rows: two Returns are typed
#                while it is read and converted, before the hint window shows.
#                They answer nothing: the hint window stays until the test
#                confirms it, the save dialog until "Ergebnis" is typed;
#                Ergebnis.MPL is the CLI's, and Extern..mpl is not written.
#   abmelden     A course export of 1,000,000 rows; while its import file is
#                written, tardex-abmeldung.exe beside the program asks the
#                window, as a log-off does, whether the session may end:
#                the window answers within a second, and no; it writes on to
#                the end.  Ergebnis.MPL is the CLI's.
#   sitzungsende As abmelden, over an existing Ergebnis.MPL, but the session
#                ends all the same (tardex-abmeldung.exe tells the window as
#                Windows does): the program ends at once, the temporary file
#                gone, Ergebnis.MPL as it was.
#   haenger      The example, saved as "Ergebnis" while the platform holds
#                the import file's first write for ten seconds
#                (TARDEX_HALTE_SCHREIBEN), as a share that stops answering
#                holds it: tardex-antwortzeit.exe beside the program sends
#                the window one message after another meanwhile, and no
#                answer may take longer than 250 ms.  Ergebnis.MPL is
#                examples/Kurse.MPL.
#
# The prefix is made on first use, with wine's own fonts (MS Sans Serif,
# Marlett), frames drawn by wine, since no window manager runs, and the
# classic look of the controls.  Runs in one prefix take turns.
set -euo pipefail
hier=$(dirname "$(realpath "$0")")
programm=$(realpath "$1")
beispiele=$(realpath "$2")
export WINEPREFIX
WINEPREFIX=$(realpath -m "$3")
fall=$4
bild=${5:+$(realpath -m "$5")}
case "$fall" in
  konvertiert|abbruch|fehlt|falsch|gross|hinweise|stick|stick_fehler|zip|ohne_endung|voll|vorweg|abmelden|sitzungsende|haenger) ;;
  *) echo "unknown case: $fall" >&2; exit 2 ;;
esac

export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" LC_ALL=C.UTF-8
mkdir -p "$(dirname "$WINEPREFIX")"
exec 9>"$WINEPREFIX.lock"
flock 9

if [ ! -f "$WINEPREFIX/system.reg" ]; then
  if ! compgen -G "/usr/share/wine/fonts/*" >/dev/null; then
    echo "wine's own fonts are missing: /usr/share/wine/fonts holds none." >&2
    echo "They come with the package fonts-wine; scripts/setup.sh windows installs it." >&2
    exit 1
  fi
  echo "making the wine prefix $WINEPREFIX"
  rm -rf "$WINEPREFIX"
  wine wineboot -i >/dev/null 2>&1
  wine reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /d N /f >/dev/null 2>&1
  # Wine draws the common controls of every program in its own theme;
  # Windows draws them classic for a program that asks for no common
  # controls of version 6, as this one does: progress bars in segments.
  wine reg add 'HKCU\Software\Microsoft\Windows\CurrentVersion\ThemeManager' /v ThemeActive /d 0 /f >/dev/null 2>&1
  # Wine's own faces, as a Windows system has them.  Its bitmap
  # MS Sans Serif (sserif*.fon) is left out: it lacks the 24-point size of
  # the window's title, and wine spreads a smaller size apart to stand in;
  # its scalable MS Sans Serif takes all three heights.
  for f in /usr/share/wine/fonts/*; do
    case "${f##*/}" in sserif*) ;; *) cp "$f" "$WINEPREFIX/drive_c/windows/Fonts/" ;; esac
  done
  wineserver -w
fi

ordner=$(mktemp -d)
trap 'rm -rf "$ordner"' EXIT
cp "$beispiele/Kurse.TXT" "$ordner/"
cd "$ordner"
if [ "$fall" = konvertiert ]; then printf 'alt' >Extern..mpl; fi
if [ "$fall" = ohne_endung ]; then mv Kurse.TXT Kurse; fi
if [ "$fall" = falsch ]; then printf '1\t\t\t\tT\t\tF\t\tK\t\t\t\t\tx\r' >Falsch.TXT; fi
if [ "$fall" = stick ]; then mkdir Stick && mv Kurse.TXT Stick/; fi
if [ "$fall" = stick_fehler ]; then mkdir Stick && printf '1\t\t\t\tT\t\tF\t\tK\t\t\t\t\tx\r' >Stick/Falsch.TXT; fi
if [ "$fall" = sitzungsende ]; then printf 'alt' >Ergebnis.MPL; fi
zeilen=0
case "$fall" in
  gross) zeilen=60000 ;;
  voll) zeilen=20000 ;;
  vorweg) zeilen=500000 ;;
  abmelden|sitzungsende) zeilen=1000000 ;;
esac
if [ "$zeilen" -gt 0 ]; then
  # The example's rows again and again, each with a key of its own: rows
  # end in CR, the first column is the key.
  LC_ALL=C awk -v n="$zeilen" 'BEGIN { RS = "\r"; ORS = "\r"; FS = OFS = "\t" }
                { Zeile[NR] = $0 }
                END { for (i = 0; i < n; i++) { $0 = Zeile[i % NR + 1]; $1 = 1000 + i; print } }' \
    Kurse.TXT >Gross.TXT
fi
if [ "$fall" = gross ] || [ "$fall" = vorweg ] || [ "$fall" = abmelden ]; then
  env -u DISPLAY wine "$(dirname "$programm")/tardex-wandler-cli.exe" Gross.TXT Erwartet.MPL 2>/dev/null
  # The window starts with a wine server of its own, on the X server below.
  wineserver -w
fi
if [ "$fall" = hinweise ]; then
  mkdir Export
  "${ERZEUGE:?ERZEUGE names the generator of course exports}" unsauber 128 Export/Schule.TXT
  cli="$(dirname "$programm")/tardex-wandler-cli.exe"
  env -u DISPLAY wine "$cli" Export/Schule.TXT Erwartet.MPL 2>/dev/null
  status=0
  (cd Export && env -u DISPLAY wine "$cli" --pruefen Schule.TXT) >Pruefen.txt 2>/dev/null || status=$?
  [ "$status" = 3 ] || { echo "--pruefen ended with $status, not 3" >&2; exit 1; }
  # What the hint file must hold: those lines, as UTF-8 with a BOM and CR LF.
  { printf '\357\273\277'; sed 's/\r$//; s/$/\r/' Pruefen.txt; } >Hinweise.erwartet
  rm Pruefen.txt
  wineserver -w
fi
if [ "$fall" = zip ]; then
  # Where Explorer puts a program started from inside a ZIP file.
  temp=$(env -u DISPLAY wine cmd /c echo %TEMP% 2>/dev/null | tr -d '\r')
  zip="$(winepath -u "$temp" 2>/dev/null)/Temp1_tardex-wandler.zip"
  rm -rf "$zip" && mkdir -p "$zip"
  cp "$programm" "$zip/"
  programm="$zip/$(basename "$programm")"
  trap 'rm -rf "$ordner" "$ordner.spur" "$zip"' EXIT
  # The window starts with a wine server of its own, on the X server below.
  wineserver -w
fi
unset DISPLAY
export PROGRAMM="$programm" BILD="$bild" FALL="$fall" SPUR="$ordner.spur"
export ABMELDUNG="$(dirname "$programm")/tardex-abmeldung.exe"
export ANTWORTZEIT="$(dirname "$programm")/tardex-antwortzeit.exe"
[ "$fall" = zip ] || trap 'rm -rf "$ordner" "$ordner.spur"' EXIT

timeout 150 "$hier/mit-xvfb.sh" bash -euo pipefail -c '
  if [ "$FALL" = fehlt ] || [ "$FALL" = falsch ] || [ "$FALL" = zip ]; then
    # Every window text the program sets, the error box'"'"'s among them.
    WINEDEBUG=-all,trace+win wine "$PROGRAMM" 2>"$SPUR" & pid=$!
  elif [ "$FALL" = voll ]; then
    # A file of the program may grow to 64 KiB, as on a disk that is full
    # then; the write beyond fails (the signal that would end the program
    # ignored).  The wine server runs apart, without the limit.
    wineserver -p >/dev/null 2>&1
    # The trace goes through a pipe, which the limit does not reach.
    (trap "" XFSZ; ulimit -f 64; WINEDEBUG=-all,trace+win exec wine "$PROGRAMM") 2> >(cat >"$SPUR") & pid=$!
  elif [ "$FALL" = haenger ]; then
    TARDEX_HALTE_SCHREIBEN=10000 wine "$PROGRAMM" 2>/dev/null & pid=$!
  else
    wine "$PROGRAMM" 2>/dev/null & pid=$!
  fi
  # The prefix keeps no server bound to this display for the next run.
  trap "wineserver -k 2>/dev/null || true" EXIT

  # Runs "$@" every tenth of a second until it succeeds, for 30 seconds at
  # most; fails when it never does.
  warte() {
    for _ in $(seq 300); do
      "$@" && return 0
      sleep 0.1
    done
    return 1
  }

  # The id of a shown window of the program named $1 (or, with "!", of one
  # not named "Tardex-Wandler") and none of the further ids, on stdout.
  gezeigt() {
    local name=$1 w n
    shift
    for w in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null || true); do
      case " $* " in *" $w "*) continue ;; esac
      n=$(xdotool getwindowname "$w" 2>/dev/null || true)
      if [ "$name" = "!" ]; then
        [ "$n" != "Tardex-Wandler" ] && { echo "$w"; return 0; }
      else
        [ "$n" = "$name" ] && { echo "$w"; return 0; }
      fi
    done
    return 1
  }

  # The same, waiting for it up to 30 seconds.
  fenster() {
    warte gezeigt "$@" || { echo "no such window: $1, other than: ${*:2}" >&2; return 1; }
  }

  # Waits up to 30 seconds until the window $1 is no longer shown.
  fort() {
    weg() { ! xdotool search --onlyvisible --pid "$pid" 2>/dev/null | grep -qx "$1"; }
    warte weg "$1" || { echo "window $1 is still shown" >&2; return 1; }
  }

  # Waits up to 30 seconds for the program to end; its exit code.
  ende() {
    laeuft_nicht() { ! kill -0 "$pid" 2>/dev/null; }
    warte laeuft_nicht || { echo "the program is still running" >&2; return 1; }
    wait "$pid"
  }

  # The colour of one pixel of the screen, as #RRGGBB.
  farbe() { import -window root -crop "1x1+$1+$2" -depth 8 txt:- | grep -o "#[0-9A-F]\{6\}" | head -n1; }

  # After the open dialog $2 of the window $1: the hint window, titled as
  # the window, is left with the key $3 (Return by default); prints the id
  # of the save dialog that follows.
  nach_hinweisen() {
    local hinweis
    hinweis=$(fenster "Tardex-Wandler" "$1" "$2") || return 1
    echo "hint window $hinweis" >&2
    xdotool key "${3:-Return}"
    fort "$hinweis" || return 1
    fenster "!" "$1" "$2" "$hinweis"
  }

  # Whether a window of the program other than the ones given is shown with
  # the title "Tardex-Wandler": a box.
  box_da() { gezeigt "Tardex-Wandler" "$@" >/dev/null; }

  # Waits up to 30 seconds until the picture of window $1 stays the same
  # for a tenth of a second: it has drawn itself.
  gemalt() {
    ruhig() {
      local vorher
      vorher=$(import -window "$1" ppm:- 2>/dev/null | md5sum)
      sleep 0.1
      [ "$(import -window "$1" ppm:- 2>/dev/null | md5sum)" = "$vorher" ]
    }
    warte ruhig "$1" || { echo "window $1 never stopped changing" >&2; return 1; }
  }

  # Renames the folder $1 to $2 as another Windows program would: fails
  # when anything of the program holds it.
  umbenennen() {
    wine cmd /c move "$1" "$2" >/dev/null 2>&1 && [ -d "$2" ] ||
      { echo "the folder $1 cannot be renamed: something holds it" >&2; return 1; }
  }

  # Waits up to 30 seconds for the file $1.
  da() { warte test -f "$1" || { echo "no file $1" >&2; return 1; }; }

  if [ "$FALL" = zip ]; then
    box=$(fenster "Tardex-Wandler")
    echo "box $box"
    # The box alone: no window, no dialog.
    [ "$(xdotool search --onlyvisible --pid "$pid" | wc -l)" = 1 ] || { echo "more than the box is shown" >&2; exit 1; }
    xdotool key Return
    ende
    exit 0
  fi
  haupt=$(fenster "Tardex-Wandler")
  oeffnen=$(fenster "!" "$haupt")
  echo "window $haupt, open dialog $oeffnen"

  case "$FALL" in
    konvertiert)
      xdotool type --delay 10 "Kurse"
      xdotool key Return
      # The fifth row has no subject: the hint window comes first.
      speichern=$(nach_hinweisen "$haupt" "$oeffnen")
      echo "save dialog $speichern"
      if [ -n "$BILD" ]; then
        xdotool windowmove "$speichern" 0 565
        # The window shows once the dialog has moved off it and the window
        # has painted what it uncovered: its silver at the right of the
        # bars, where the dialog was.
        eval "$(xdotool getwindowgeometry --shell "$haupt")"
        x=$((X + WIDTH - 8)) y=$((Y + HEIGHT - 30))
        for _ in $(seq 100); do
          [ "$(farbe "$x" "$y")" = "#C0C0C0" ] && break
          sleep 0.1
        done
        import -window root "$BILD"
      fi
      # The proposed Extern..mpl exists: the dialog asks; "No" keeps it.
      xdotool key Return
      frage=$(fenster "!" "$haupt" "$oeffnen" "$speichern")
      echo "overwrite prompt $frage"
      xdotool key n
      fort "$frage"
      xdotool type --delay 10 "Ergebnis"
      xdotool key Return
      ende
      ;;
    abbruch)
      xdotool key Escape
      ende
      ;;
    gross)
      xdotool type --delay 10 "Gross"
      xdotool key Return
      # Every fifth row has no subject: the hint window comes first, and
      # Escape goes on as well.
      speichern=$(nach_hinweisen "$haupt" "$oeffnen" Escape)
      echo "save dialog $speichern"
      xdotool type --delay 10 "Ergebnis"
      xdotool key Return
      ende
      ;;
    hinweise)
      xdotool type --delay 10 "Export\\Schule.TXT"
      xdotool key Return
      hinweis=$(fenster "Tardex-Wandler" "$haupt" "$oeffnen")
      echo "hint window $hinweis"
      if [ -n "$BILD" ]; then
        gemalt "$hinweis"
        import -window "$hinweis" "$BILD"
      fi
      # Cancelling the hints'"'"' save dialog returns to the hint window.
      xdotool key alt+s
      dialog=$(fenster "!" "$haupt" "$oeffnen" "$hinweis")
      echo "save dialog of the hints $dialog"
      xdotool key Escape
      fort "$dialog"
      xdotool search --onlyvisible --pid "$pid" | grep -qx "$hinweis"
      # The proposed Hinweise.txt is saved.
      xdotool key alt+s
      dialog=$(fenster "!" "$haupt" "$oeffnen" "$hinweis" "$dialog")
      echo "save dialog of the hints $dialog"
      xdotool key Return
      fort "$dialog"
      da Export/Hinweise.txt
      xdotool search --onlyvisible --pid "$pid" | grep -qx "$hinweis"
      xdotool key Return
      fort "$hinweis"
      speichern=$(fenster "!" "$haupt" "$oeffnen" "$hinweis" "$dialog")
      echo "save dialog $speichern"
      xdotool type --delay 10 "Ergebnis"
      xdotool key Return
      ende
      ;;
    stick)
      xdotool type --delay 10 "Stick"
      xdotool key Return
      xdotool type --delay 10 "Kurse.TXT"
      xdotool key Return
      hinweis=$(fenster "Tardex-Wandler" "$haupt" "$oeffnen")
      echo "hint window $hinweis"
      umbenennen Stick Weg
      umbenennen Weg Stick
      echo "Stick renamed while the hint window is open"
      xdotool key Return
      fort "$hinweis"
      speichern=$(fenster "!" "$haupt" "$oeffnen" "$hinweis")
      echo "save dialog $speichern"
      xdotool type --delay 10 "Ergebnis"
      xdotool key Return
      ende
      ;;
    stick_fehler)
      # Into the folder first, as a person clicks through to it: the
      # dialog makes it the current folder.
      xdotool type --delay 10 "Stick"
      xdotool key Return
      xdotool type --delay 10 "Falsch.TXT"
      xdotool key Return
      box=$(fenster "Tardex-Wandler" "$haupt" "$oeffnen")
      echo "error box $box"
      umbenennen Stick Weg
      echo "Stick renamed while the error box is open"
      xdotool key Return
      fort "$box"
      xdotool search --onlyvisible --pid "$pid" | grep -qx "$haupt"
      xdotool key Escape
      ende
      ;;
    ohne_endung)
      xdotool type --delay 10 "Kurse"
      xdotool key Return
      speichern=$(nach_hinweisen "$haupt" "$oeffnen")
      xdotool type --delay 10 "Ergebnis"
      xdotool key Return
      ende
      ;;
    voll)
      xdotool type --delay 10 "Gross"
      xdotool key Return
      speichern=$(nach_hinweisen "$haupt" "$oeffnen")
      xdotool type --delay 10 "Ergebnis"
      xdotool key Return
      box=$(fenster "Tardex-Wandler" "$haupt" "$oeffnen")
      echo "error box $box"
      # The run has let go of its files before the box showed.
      rest=$(ls -A | grep -v -x -e Kurse.TXT -e Gross.TXT || true)
      [ -z "$rest" ] || { echo "left in the folder while the error box is open: $rest" >&2; exit 1; }
      xdotool key Return
      fort "$box"
      xdotool search --onlyvisible --pid "$pid" | grep -qx "$haupt"
      xdotool key Escape
      ende
      ;;
    vorweg)
      xdotool type --delay 10 "Gross"
      xdotool key Return
      fort "$oeffnen"
      # Typed while the run reads and converts, to the window.
      xdotool windowfocus "$haupt" 2>/dev/null || true
      xdotool key Return Return
      if box_da "$haupt" "$oeffnen"; then
        echo "the hint window was there before the keys were typed: the run was too short to tell" >&2
        exit 1
      fi
      echo "keys typed while the run worked"
      speichern=$(nach_hinweisen "$haupt" "$oeffnen")
      echo "save dialog $speichern"
      xdotool type --delay 10 "Ergebnis"
      xdotool key Return
      ende
      ;;
    abmelden|sitzungsende)
      # Waits, beside the run, for the import file to be written.
      art=ende
      [ "$FALL" = abmelden ] && art=frage
      wine "$ABMELDUNG" "$art" 2>/dev/null & abmeldung=$!
      xdotool type --delay 10 "Gross"
      xdotool key Return
      speichern=$(nach_hinweisen "$haupt" "$oeffnen")
      xdotool type --delay 10 "Ergebnis"
      xdotool key Return
      if [ "$FALL" = sitzungsende ]; then
        # Ergebnis.MPL exists: replacing it is confirmed.
        rueckfrage=$(fenster "!" "$haupt" "$oeffnen" "$speichern")
        echo "overwrite prompt $rueckfrage"
        xdotool key y
      fi
      status=0
      wait "$abmeldung" || status=$?
      case $status in
        0) echo "the window held up the log-off while it wrote" ;;
        1) echo "the log-off found no window writing its import file" >&2; exit 1 ;;
        2) echo "the window agreed to end the session while it wrote" >&2; exit 1 ;;
        3) echo "the window gave no answer within a second while it wrote" >&2; exit 1 ;;
        *) echo "tardex-abmeldung.exe failed: $status" >&2; exit 1 ;;
      esac
      ende
      ;;
    haenger)
      # Waits, beside the run, for the import file to be written.
      wine "$ANTWORTZEIT" 250 2>/dev/null & antwortzeit=$!
      xdotool type --delay 10 "Kurse"
      xdotool key Return
      speichern=$(nach_hinweisen "$haupt" "$oeffnen")
      xdotool type --delay 10 "Ergebnis"
      xdotool key Return
      status=0
      wait "$antwortzeit" || status=$?
      case $status in
        0) ;;
        1) echo "tardex-antwortzeit.exe found no window writing its import file" >&2; exit 1 ;;
        2) echo "the window took longer than 250 ms to answer while a write was held up" >&2; exit 1 ;;
        3) echo "the import file was written in under nine seconds: no write was held up" >&2; exit 1 ;;
        *) echo "tardex-antwortzeit.exe failed: $status" >&2; exit 1 ;;
      esac
      ende
      ;;
    fehlt|falsch)
      if [ "$FALL" = fehlt ]; then xdotool type --delay 10 "Fehlt"; else xdotool type --delay 10 "Falsch.TXT"; fi
      xdotool key Return
      box=$(fenster "Tardex-Wandler" "$haupt" "$oeffnen")
      echo "error box $box"
      xdotool key Return
      fort "$box"
      # The window stays, idle, until Escape closes it.
      xdotool search --onlyvisible --pid "$pid" | grep -qx "$haupt"
      kill -0 "$pid"
      xdotool key Escape
      ende
      ;;
  esac
'

inhalt=$(ls -A | tr '\n' ' ')
case "$fall" in
  konvertiert)
    # The dialog adds the extension of its filter; wine writes it in lower case.
    ergebnis=$(ls | grep -ix 'Ergebnis.MPL')
    cmp "$beispiele/Kurse.MPL" "$ergebnis"
    [ "$(cat Extern..mpl)" = alt ] || { echo "Extern..mpl was replaced" >&2; exit 1; }
    [ "$inhalt" = "$(printf '%s\n' Extern..mpl "$ergebnis" Kurse.TXT | sort | tr '\n' ' ')" ] ||
      { echo "files left: $inhalt" >&2; exit 1; }
    echo "converted: $(wc -c <"$ergebnis") bytes into $ergebnis"
    ;;
  abbruch)
    [ "$inhalt" = "Kurse.TXT " ] || { echo "files left: $inhalt" >&2; exit 1; }
    echo "cancelled, nothing written"
    ;;
  stick)
    # Saved where the save dialog started: in the export's folder.
    ergebnis=$(ls Stick | grep -ix 'Ergebnis.MPL') || { echo "no Ergebnis.MPL in Stick: $inhalt $(ls -A Stick | tr '\n' ' ')" >&2; exit 1; }
    cmp "$beispiele/Kurse.MPL" "Stick/$ergebnis"
    [ "$inhalt" = "Stick " ] || { echo "files left: $inhalt" >&2; exit 1; }
    echo "Stick was free while the hint window was open; converted into Stick\\$ergebnis"
    ;;
  stick_fehler)
    [ "$inhalt" = "Kurse.TXT Weg " ] || { echo "files left: $inhalt" >&2; exit 1; }
    echo "Stick was free while the error box was open"
    ;;
  haenger)
    ergebnis=$(ls | grep -ix 'Ergebnis.MPL')
    cmp "$beispiele/Kurse.MPL" "$ergebnis"
    [ "$inhalt" = "$(printf '%s\n' "$ergebnis" Kurse.TXT | sort | tr '\n' ' ')" ] ||
      { echo "files left: $inhalt" >&2; exit 1; }
    echo "the window answered throughout the held write"
    ;;
  ohne_endung)
    ergebnis=$(ls | grep -ix 'Ergebnis.MPL')
    cmp "$beispiele/Kurse.MPL" "$ergebnis"
    [ "$inhalt" = "$(printf '%s\n' "$ergebnis" Kurse | sort | tr '\n' ' ')" ] ||
      { echo "files left: $inhalt" >&2; exit 1; }
    echo "converted the export without extension"
    ;;
  voll)
    [ "$inhalt" = "Gross.TXT Kurse.TXT " ] || { echo "files left: $inhalt" >&2; exit 1; }
    grep -q 'set_window_text L"Stream-Write-Fehler\.' "$ordner.spur" ||
      { echo "no error box with Stream-Write-Fehler" >&2; exit 1; }
    echo "the failed write left nothing while its box was open"
    ;;
  vorweg|abmelden|gross)
    if [ "$fall" != gross ] && compgen -G "Extern..mpl" >/dev/null; then
      echo "Extern..mpl was written: a key typed while the run worked answered the save dialog" >&2
      exit 1
    fi
    ergebnis=$(ls | grep -ix 'Ergebnis.MPL')
    cmp Erwartet.MPL "$ergebnis"
    [ "$inhalt" = "$(printf '%s\n' "$ergebnis" Erwartet.MPL Gross.TXT Kurse.TXT | sort | tr '\n' ' ')" ] ||
      { echo "files left: $inhalt" >&2; exit 1; }
    echo "converted: $(wc -c <"$ergebnis") bytes into $ergebnis, as the CLI does"
    ;;
  sitzungsende)
    [ "$(cat Ergebnis.MPL)" = alt ] || { echo "Ergebnis.MPL was changed" >&2; exit 1; }
    [ "$inhalt" = "Ergebnis.MPL Gross.TXT Kurse.TXT " ] || { echo "files left: $inhalt" >&2; exit 1; }
    echo "the session ended, the temporary file with it"
    ;;
  hinweise)
    # The import file lands where the open dialog left the current folder.
    ergebnis=$(find . -iname 'Ergebnis.MPL' -type f)
    [ -n "$ergebnis" ] || { echo "no Ergebnis.MPL: $inhalt $(ls -A Export | tr '\n' ' ')" >&2; exit 1; }
    cmp Erwartet.MPL "$ergebnis"
    cmp Hinweise.erwartet Export/Hinweise.txt || {
      echo "expected:" >&2; head -n 3 Hinweise.erwartet >&2
      echo "saved:" >&2; head -n 3 Export/Hinweise.txt >&2
      exit 1
    }
    erlaubt=" ./Export/Hinweise.txt ./Export/Schule.TXT ./Erwartet.MPL ./Hinweise.erwartet ./Kurse.TXT $ergebnis "
    for datei in $(find . -type f); do
      case "$erlaubt" in *" $datei "*) ;; *) echo "a stray file: $datei" >&2; exit 1 ;; esac
    done
    echo "hints saved: $(wc -l <Export/Hinweise.txt) lines as --pruefen prints them; converted into $ergebnis as the CLI does"
    ;;
  zip)
    texte=$(grep -o 'set_window_text L".*"$' "$ordner.spur" | sed 's/^set_window_text //')
    box=$(grep -x -B1 -F 'L"Bitte entpacken Sie die ZIP-Datei zuerst (Rechtsklick \2192 Alle extrahieren)."' <<<"$texte" || true)
    echo "box: ${box//$'\n'/ }"
    [ "$(head -n1 <<<"$box")" = 'L"Tardex-Wandler"' ] || { echo "no box asking to unpack the ZIP file" >&2; exit 1; }
    [ "$inhalt" = "Kurse.TXT " ] || { echo "files left: $inhalt" >&2; exit 1; }
    ;;
  fehlt)
    # The error box sets its caption, then its text (wine writes \\ for a
    # backslash and \00f6 for the o umlaut).  The open dialog may add its
    # extension to the typed name; wine adds none for a file that is
    # missing.
    texte=$(grep -o 'set_window_text L".*"$' "$ordner.spur" | sed 's/^set_window_text //')
    ordnerpfad="Z:$(pwd | sed 's|/|\\\\|g')"
    grund='\nDie Datei wurde nicht gefunden.'
    box=$(grep -x -B1 -F -e "L\"Datei $ordnerpfad\\\\Fehlt kann nicht ge\\00f6ffnet werden.$grund\"" \
                         -e "L\"Datei $ordnerpfad\\\\Fehlt.TXT kann nicht ge\\00f6ffnet werden.$grund\"" <<<"$texte" || true)
    echo "error box: ${box//$'\n'/ }"
    [ "$(head -n1 <<<"$box")" = 'L"Tardex-Wandler"' ] || { echo "no error box with the open error of Fehlt" >&2; exit 1; }
    [ "$inhalt" = "Kurse.TXT " ] || { echo "files left: $inhalt" >&2; exit 1; }
    ;;
  falsch)
    # Both lines in one text, a line feed between them (\n in the trace).
    texte=$(grep -o 'set_window_text L".*"$' "$ordner.spur" | sed 's/^set_window_text //')
    meldung='L"'"'"'x'"'"' ist kein g\00fcltiger Integerwert.\nZeile 1, Spalte Tage."'
    box=$(grep -x -B1 -F "$meldung" <<<"$texte" || true)
    echo "error box: ${box//$'\n'/ }"
    [ "$(head -n1 <<<"$box")" = 'L"Tardex-Wandler"' ] ||
      { echo "no error box saying which row and column hold the bad value" >&2; grep -i integer <<<"$texte" >&2; exit 1; }
    [ "$inhalt" = "Falsch.TXT Kurse.TXT " ] || { echo "files left: $inhalt" >&2; exit 1; }
    ;;
esac
