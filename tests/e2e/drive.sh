#!/usr/bin/env bash
# Runs the program in a private X server at 1920 × 1080, plays the steps,
# and reports what it saw. It waits for the program, never for the clock: a
# crowded machine can start it slowly and answer a key late. The screen
# watch (watch/screen_watch.cpp) does the looking.
# Steps:
#   key:NAME          a key, then the screen settles;
#   hold:NAME,SECONDS the key held down that long, the server's auto-repeat
#                     on, then let go; the screen settles;
#   down:NAME         the key pressed, or let go, alone; the screen settles;
#   up:NAME
#   click:X,Y         the left button at that point of the window, then the
#                     pointer moves off to its corner, where no hint shows, and
#                     the screen settles;
#   changed           waits until the screen differs from what it showed right
#   changed:X,Y,W,H   before the key or click that this step follows (or that
#                     rectangle of it does), then the screen settles;
#   until:X,Y=RRGGBB  waits until that point of the screen shows the colour
#   until:X,Y!=RRGGBB (or no longer shows it), then the screen settles;
#   plain:X,Y,W,H     waits until that rectangle of the screen shows one
#                     colour only, then the screen settles;
#                     a key or click right before these waits for them in
#                     place of settling;
#   shot:NAME         a PNG of the settled screen into the output folder;
#   geometry          prints "GEOMETRY x y w h" and the title.
# Whatever it waits for in vain ends the run with a line that says what,
# and without DONE.
# A wait is for what its key or click brings about, never for a state that
# may hold before it: while the program has not answered yet, such a wait is
# met at once, as the settle is. The settle alone does where the next steps
# need only the order of the input, which the program keeps; a shot follows
# a wait for a colour that only its step brings (until) or for the change
# itself (changed); and plain, which holds before a step too, only follows
# such a wait, for ink drawn with the change to go again (a saved-data
# message, until the timer clears it).
set -u
binary=$1 watcher=$2 out=$3
shift 3
pid=""

# A program that runs slowly has room enough in these (seconds).
readonly kStartLimit=60 kStepLimit=10

fail() {
  echo "FAILED: $*"
  kill -0 "$xserver" 2>/dev/null || echo "(the X server had ended)"
  exit 1
}

# However the run ends, nothing it started outlives it.
cleanup() {
  if [ -n "$pid" ]; then
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
  fi
  # Waited for, so that the next run's server does not start beside it.
  kill "$xserver" 2>/dev/null
  wait "$xserver" 2>/dev/null
  rm -f "$display"
}

alive() { kill -0 "$pid" 2>/dev/null || fail "the program ended"; }

# The server picks a free display itself and names it once it takes
# clients: xvfb-run -a races for one beside other runs of these tests. It
# never resets: by default it does when its last client leaves, and an
# xdotool that looks for the window before the program has connected is
# such a client; the program's connection, made during the reset, fails.
display=$(mktemp)
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp -noreset 3>"$display" 2>/dev/null &
xserver=$!
trap cleanup EXIT
limit=$((SECONDS + kStartLimit))
until grep -q . "$display"; do
  kill -0 "$xserver" 2>/dev/null || fail "the X server did not start"
  [ $SECONDS -lt $limit ] || fail "the X server did not start within $kStartLimit s"
  sleep 0.05
done
export DISPLAY=":$(cat "$display")"
unset XAUTHORITY
# Nor has this session a message bus. Without an address the D-Bus library
# forks to start one, and in the sanitizer build that child can hang for
# good on the allocator's lock, which another thread held at the fork.
export DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/bus

coproc watch { exec "$watcher"; }
"$binary" &
pid=$!

# ask WHAT COMMAND...: the watch's answer, or the run fails with WHAT.
ask() {
  local what=$1 to=${watch[1]:-} from=${watch[0]:-} reply
  shift
  [ -n "$to" ] && echo "$*" >&"$to" && read -r reply <&"$from" || fail "$what: the screen watch ended"
  [ "$reply" = ok ] && return
  alive
  fail "$what: $reply"
}

# Ready when the window is viewable, holds the input focus and shows its
# first paint: keys sent before would be lost.
wid=""
while [ -z "$wid" ]; do
  alive
  wid=$(xdotool search --onlyvisible --name 'Corvalunda' 2>/dev/null | head -n 1)
  [ -n "$wid" ] && break
  [ $SECONDS -lt $limit ] ||
    fail "no window viewable within $kStartLimit s ($(xdotool search --name 'Corvalunda' 2>/dev/null | wc -l)" \
      "with its title on $DISPLAY; the program $(grep -h '^State' "/proc/$pid/status"), in $(cat "/proc/$pid/wchan"))"
  sleep 0.1
done
until [ "$(xdotool getwindowfocus -f 2>/dev/null)" = "$wid" ]; do
  alive
  [ $SECONDS -lt $limit ] || fail "the window did not take the focus within $kStartLimit s"
  xdotool windowfocus "$wid" 2>/dev/null
  sleep 0.1
done
eval "$(xdotool getwindowgeometry --shell "$wid")"
ask "the first paint" painted "$kStartLimit" "$X" "$Y" "$WIDTH" "$HEIGHT"

isChange() { [[ $1 == changed || $1 == changed:* ]]; }
# The steps that a key or click right before waits for in place of settling.
isWait() { [[ $1 == until:* || $1 == plain:* ]] || isChange "$1"; }

steps=("$@")
previous=""
for ((i = 0; i < ${#steps[@]}; i++)); do
  step=${steps[i]}
  next=${steps[i + 1]:-}
  # What a change is measured from: the screen right before its key or click.
  case "$step" in
    key:* | click:* | hold:* | down:* | up:*) if isChange "$next"; then ask "$step" mark; fi ;;
  esac
  case "$step" in
    key:*) xdotool key "${step#key:}" ;;
    hold:*)
      held=${step#hold:}
      xset r on
      xset q | grep -q 'auto repeat: *on' || fail "$step: the server's auto-repeat is off"
      xdotool keydown "${held%,*}"
      # The examiner's hold, not a wait for the screen.
      sleep "${held#*,}"
      xdotool keyup "${held%,*}" ;;
    down:*) xdotool keydown "${step#down:}" ;;
    up:*) xdotool keyup "${step#up:}" ;;
    click:*)
      at=${step#click:}
      xdotool mousemove --window "$wid" "${at%,*}" "${at#*,}" click 1 mousemove --window "$wid" 1 1 ;;
    until:*)
      wanted=${step#until:}
      at=${wanted%%=*} command=until
      [[ $at == *! ]] && at=${at%!} command=until-not
      ask "$step" "$command" "$kStepLimit" "${at%,*}" "${at#*,}" "${wanted##*=}" ;;
    plain:*)
      IFS=, read -r px py pw ph <<<"${step#plain:}"
      ask "$step" plain "$kStepLimit" "$px" "$py" "$pw" "$ph" ;;
    changed | changed:*)
      [[ $previous =~ ^(key|click|hold|down|up): ]] || fail "$step does not follow a key or a click"
      area=()
      [ "$step" = changed ] || IFS=, read -r -a area <<<"${step#changed:}"
      ask "$step" changed "$kStepLimit" "${area[@]}" ;;
    shot:*) ask "$step" shot "$out/${step#shot:}.png" ;;
    geometry)
      eval "$(xdotool getwindowgeometry --shell "$wid")"
      echo "GEOMETRY $X $Y $WIDTH $HEIGHT"
      echo "TITLE $(xdotool getwindowname "$wid")" ;;
    *) fail "unknown step $step" ;;
  esac
  case "$step" in
    key:* | click:* | hold:* | down:* | up:*) isWait "$next" || ask "$step" settle "$kStepLimit" ;;
  esac
  previous=$step
done
echo "DONE"
