#!/usr/bin/env bash
# Runs the program in the X server that xvfb-run started, plays the steps,
# and reports what it saw. Steps: key:NAME, click:X,Y (the left button at
# that point of the window, then the pointer moves off to its corner, where
# no hint shows), wait:SECONDS, shot:NAME (a PNG of the screen into the output
# folder), geometry (prints "GEOMETRY x y w h" and the title).
set -u
binary=$1 out=$2
shift 2
"$binary" &
pid=$!
wid=""
for _ in $(seq 100); do
  wid=$(xdotool search --name 'Corvalunda' 2>/dev/null | head -n 1)
  [ -n "$wid" ] && break
  sleep 0.1
done
if [ -z "$wid" ]; then echo "NO WINDOW"; kill "$pid"; exit 1; fi
sleep 0.5
xdotool windowfocus --sync "$wid" 2>/dev/null || xdotool windowfocus "$wid"
for step in "$@"; do
  case "$step" in
    key:*) xdotool key "${step#key:}"; sleep 0.25 ;;
    click:*)
      at=${step#click:}
      xdotool mousemove --window "$wid" "${at%,*}" "${at#*,}" click 1 mousemove --window "$wid" 1 1
      sleep 0.25 ;;
    wait:*) sleep "${step#wait:}" ;;
    shot:*) sleep 0.2; import -window root "$out/${step#shot:}.png" ;;
    geometry)
      eval "$(xdotool getwindowgeometry --shell "$wid")"
      echo "GEOMETRY $X $Y $WIDTH $HEIGHT"
      echo "TITLE $(xdotool getwindowname "$wid")" ;;
  esac
done
kill "$pid"
wait "$pid" 2>/dev/null
echo "DONE"
