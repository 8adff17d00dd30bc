#!/usr/bin/env bash
# The manual pages as man shows them: no German word broken at a line's end
# with a hyphen (groff's English rules would break "vergle-ichen"), each of
# the words below found whole, and the foot line showing the version and the
# date of the build.
#
#   handbuch-trennung.sh VERSION SEITE.1...
set -euo pipefail
version=$1
shift

# Words that groff broke at 80 columns before hyphenation was turned off.
woerter=(Fenster Stundenplanprogramms beantworten Dateifenster Programm dasselbe
  verloren Spalten dieselben Kursexports Importdatei Optionen geordnet ersten
  Termine beendet alten Standardausgabe vergleichen Macintosh)

fehler=0
for seite in "$@"; do
  text=$(MANWIDTH=80 LC_ALL=C.UTF-8 man -l "$seite" 2>/dev/null)
  # groff marks a break it made with U+2010; a hyphen written in the page
  # (tardex-wandler-cli) is an ASCII one.
  if gebrochen=$(grep -E '[[:alpha:]]‐$' <<<"$text"); then
    echo "$seite: words broken at the line's end:" >&2
    sed 's/^ */  /' <<<"$gebrochen" >&2
    fehler=1
  fi
  fuss=$(sed '/^[[:space:]]*$/d' <<<"$text" | tail -1)
  if ! grep -qE "Tardex-Wandler $version +[0-9]{4}-[0-9]{2}-[0-9]{2} " <<<"$fuss"; then
    echo "$seite: the foot line shows no version $version and date: $fuss" >&2
    fehler=1
  fi
  alle+=$text
done
for wort in "${woerter[@]}"; do
  grep -qw -- "$wort" <<<"$alle" || { echo "no page shows the word $wort whole" >&2; fehler=1; }
done
exit $fehler
