#!/usr/bin/env bash
# A run takes memory as it needs it: a 100,000-row export, once a school's
# and once with the faults offices make (and so with hints), converts under
# a limit of 512 MiB of address space, to the same bytes as without one.
#
#   speicher-grenze.sh CLI ERZEUGER
set -euo pipefail
cli=$1 erzeuger=$2
arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT
grenze=$((512 * 1024 * 1024))

fehler=0
for profil in schule unsauber; do
  "$erzeuger" "$profil" 100000 "$arbeit/$profil.TXT"
  "$cli" --ohne-hinweise "$arbeit/$profil.TXT" "$arbeit/frei.MPL"
  status=0
  prlimit --as=$grenze "$cli" "$arbeit/$profil.TXT" "$arbeit/begrenzt.MPL" 2>"$arbeit/fehler" >/dev/null || status=$?
  if [ $status -ne 0 ]; then
    echo "$profil: exit $status under a limit of $grenze bytes of address space:" >&2
    cat "$arbeit/fehler" >&2
    fehler=1
  elif ! cmp -s "$arbeit/frei.MPL" "$arbeit/begrenzt.MPL"; then
    echo "$profil: the import file under the limit differs from the one without" >&2
    fehler=1
  else
    echo "$profil: converted under $grenze bytes of address space"
  fi
done
exit $fehler
