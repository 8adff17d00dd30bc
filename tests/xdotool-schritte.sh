# The steps of the window tests on a virtual X server: waiting for a window
# of the program, typing a name into a file dialog, confirming a box.
# Sourced by the scripts that run the Qt window; the program's process id
# is in $pid.
#
# Nothing waits for a fixed time: each step waits, bounded, for the state
# it needs (a window shown, the focus, the typed name in the field, a
# window gone).  The bounds count looks, not seconds, and are there to end
# a test that would wait forever: a loaded machine (tests/unter-last.sh)
# makes each look and each of the program's steps slower, never a test
# fail.

# Runs the command "$@" until it succeeds, $frist times at most (200 unless
# set), a tenth of a second apart; fails when it never does, or at once
# when the program has ended.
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
# further ids, on stdout.  A popup (the file dialog's list of completions,
# which carries the program's title) is no such window: it may still be
# shown for a moment after its dialog went, while the run holds the
# program.
gezeigt() {
  local w titel=$1
  shift
  for w in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null || true); do
    case " $* " in *" $w "*) continue ;; esac
    xwininfo -id "$w" 2>/dev/null | grep -q "Override Redirect State: yes" && continue
    [ "$(xdotool getwindowname "$w" 2>/dev/null || true)" = "$titel" ] && { echo "$w"; return 0; }
  done
  return 1
}
# Waits for that window.  A window may come only after the program's work
# (reading and converting a large export), which a loaded machine stretches
# many times: the bound is long, and a program that ends ends the wait.
fenster() {
  local w
  w=$(frist=3000 bis gezeigt "$@") || { echo "no window titled $1 was shown" >&2; return 1; }
  echo "$w"
}

sichtbar() { xdotool search --onlyvisible --pid "$pid" 2>/dev/null | grep -qx "$1"; }
fort() { ! sichtbar "$1"; }
hat_fokus() { [ "$(xdotool getwindowfocus 2>/dev/null || true)" = "$1" ]; }
# Gives window $1 the keyboard focus and waits until it has it.
fokus() {
  xdotool windowfocus "$1" 2>/dev/null || true
  bis hat_fokus "$1" || { echo "window $1 never got the focus" >&2; return 1; }
}
# The picture of window $1 stays the same for a tenth of a second.
ruhig() {
  local a b
  a=$(import -window "$1" ppm:- 2>/dev/null | md5sum)
  sleep 0.1
  b=$(import -window "$1" ppm:- 2>/dev/null | md5sum)
  [ "$a" = "$b" ]
}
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
    bis feld_ist "$2" && break
    echo "attempt $versuch: the field of dialog $1 does not hold $2" >&2
    [ "$versuch" = 5 ] && return 1
    bis hat_fokus "$1"
  done
  for versuch in 1 2 3; do
    xdotool key Return
    bis fort "$1" && return 0
    echo "attempt $versuch: dialog $1 is still there after Return" >&2
    feld_ist "$2" || { echo "the field of dialog $1 no longer holds $2" >&2; return 1; }
  done
  return 1
}

# Confirms the box or dialog $1 (the error box, the hint window) with
# Return once it has the focus.
bestaetige() {
  local versuch
  xdotool windowfocus "$1" 2>/dev/null || true
  bis hat_fokus "$1" || { echo "box $1 never got the focus" >&2; return 1; }
  for versuch in 1 2 3; do
    xdotool key Return
    bis fort "$1" && return 0
    echo "attempt $versuch: box $1 is still there after Return" >&2
  done
  return 1
}

# Leaves the window $1 with the key $2 once it has the focus.
verlasse() {
  local versuch
  fokus "$1"
  for versuch in 1 2 3; do
    xdotool key "$2"
    bis fort "$1" && return 0
    echo "attempt $versuch: window $1 is still there after $2" >&2
  done
  return 1
}
