#!/usr/bin/env bash
# The manual page lists under OPTIONEN exactly the options that the
# program's --help lists, no more and no fewer.
#
#   handbuch-und-hilfe.sh PROGRAM PAGE.1
set -euo pipefail
programm=$1
seite=$2

# In the help, an option line starts with blanks and a dash; its options
# stand before the gap to their description.
hilfe=$("$programm" --help | sed -n 's/^ \{1,\}\(-[^ ].*\)$/\1/p' | sed 's/ \{2,\}.*//' |
        grep -oE -- '--?[[:alnum:]][-[:alnum:]]*|(^|[ ,])--($|[ ,])' | tr -d ' ,' | sort -u)
# In the page, the tag lines of the OPTIONEN section: the line after each
# .TP, with the page's escapes for a dash and its font changes undone.
handbuch=$(sed -n '/^\.SH OPTIONEN/,/^\.SH /p' "$seite" | sed -n '/^\.TP/{n;p}' |
           sed -e 's/\\-/-/g' -e 's/\\f[BIRP]//g' -e 's/^\.[A-Z]* //' -e 's/"//g' |
           grep -oE -- '--?[[:alnum:]][-[:alnum:]]*|(^|[ ,])--($|[ ,])' | tr -d ' ,' | sort -u)

if [ -z "$hilfe" ]; then
  echo "no options found in $programm --help" >&2
  exit 1
fi
if [ "$hilfe" != "$handbuch" ]; then
  echo "--help and $seite list different options:" >&2
  diff <(echo "$hilfe") <(echo "$handbuch") | sed -n 's/^< /  only in --help: /p; s/^> /  only in the page: /p' >&2
  exit 1
fi
echo "options in both: $(echo $hilfe)"
