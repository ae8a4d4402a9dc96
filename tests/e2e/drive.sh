#!/usr/bin/env bash
# Runs the program in the X server that xvfb-run started, plays the steps,
# and reports what it saw. It waits for the program, never for the clock: a
# crowded machine can start it slowly and answer a key late.
# Steps:
#   key:NAME          a key, then the screen settles;
#   click:X,Y         the left button at that point of the window, then the
#                     pointer moves off to its corner, where no hint shows, and
#                     the screen settles;
#   until:X,Y=RRGGBB  waits until that point of the screen shows the colour
#   until:X,Y!=RRGGBB (or no longer shows it), then the screen settles; a key
#                     or click right before it waits for this in place of
#                     settling;
#   changed           waits until the screen differs from the last shot, then
#                     settles; so does a key or click right before it;
#   shot:NAME         a PNG of the settled screen into the output folder;
#   geometry          prints "GEOMETRY x y w h" and the title.
# Whatever it waits for in vain ends the run with a line that says what,
# and without DONE.
set -u
binary=$1 out=$2
shift 2
work=$(mktemp -d)
"$binary" &
pid=$!

# A program that runs slowly has room enough in these.
readonly kStartLimit=60 kStepLimit=10

fail() {
  echo "FAILED: $*"
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  rm -rf "$work"
  exit 1
}

alive() { kill -0 "$pid" 2>/dev/null || fail "the program ended"; }

# The screen into $work/now.png. Without its date chunks the same pixels
# give the same file.
capture() {
  import -silent -window root -define png:exclude-chunks=date,time "$work/now.png" 2>/dev/null ||
    fail "no screenshot could be taken"
}

# Two screenshots in a row alike, but for a few pixels: a text cursor blinks.
alike() {
  cmp -s "$1" "$2" && return 0
  compare -metric AE "$1" "$2" null: 2>&1 | awk 'END { exit !(NR == 1 && $1 ~ /^[0-9.e+]+$/ && $1 + 0 <= 64) }'
}

# Waits until the screen stays as it is; $work/now.png is then the last
# screenshot, already taken when $1 is "taken".
settle() {
  local what=$1 limit=$((SECONDS + kStepLimit))
  [ "${2:-}" = taken ] || capture
  while :; do
    mv "$work/now.png" "$work/before.png"
    alive
    capture
    alike "$work/before.png" "$work/now.png" && return 0
    [ $SECONDS -lt $limit ] || fail "the screen did not settle within $kStepLimit s after $what"
  done
}

pixel() { convert "$work/now.png" -format "%[hex:p{$1,$2}]" info: 2>/dev/null; }

# until:X,Y=RRGGBB or until:X,Y!=RRGGBB
until_shown() {
  local spec=${1#until:} limit=$((SECONDS + kStepLimit))
  local at=${spec%%=*} colour=${spec##*=} absent=false seen
  [[ $at == *! ]] && absent=true at=${at%!}
  while :; do
    alive
    capture
    seen=$(pixel "${at%,*}" "${at#*,}")
    if $absent; then [ "$seen" != "$colour" ] && break; else [ "$seen" = "$colour" ] && break; fi
    [ $SECONDS -lt $limit ] || fail "$1: after $kStepLimit s the point shows $seen"
  done
  settle "$1" taken
}

changed() {
  local limit=$((SECONDS + kStepLimit))
  while :; do
    alive
    capture
    alike "$work/shot.png" "$work/now.png" || break
    [ $SECONDS -lt $limit ] || fail "the screen still showed the last shot $kStepLimit s later"
  done
  settle "a change" taken
}

# Ready when the window is viewable, holds the input focus and shows its
# first paint: keys sent before would be lost.
wid=""
limit=$((SECONDS + kStartLimit))
while [ -z "$wid" ]; do
  alive
  wid=$(xdotool search --onlyvisible --name 'Corvalunda' 2>/dev/null | head -n 1)
  [ -n "$wid" ] && break
  [ $SECONDS -lt $limit ] || fail "no window within $kStartLimit s"
  sleep 0.1
done
until [ "$(xdotool getwindowfocus -f 2>/dev/null)" = "$wid" ]; do
  alive
  [ $SECONDS -lt $limit ] || fail "the window did not take the focus within $kStartLimit s"
  xdotool windowfocus "$wid" 2>/dev/null
  sleep 0.1
done
eval "$(xdotool getwindowgeometry --shell "$wid")"
while :; do
  alive
  capture
  # Before its first paint the window is one colour.
  colours=$(convert "$work/now.png" -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage -format %k info: 2>/dev/null)
  [ "${colours:-1}" -gt 1 ] && break
  [ $SECONDS -lt $limit ] || fail "the window was not painted within $kStartLimit s"
  sleep 0.1
done
settle "the first paint" taken

steps=("$@")
for ((i = 0; i < ${#steps[@]}; i++)); do
  step=${steps[i]}
  next=${steps[i + 1]:-}
  case "$step" in
    key:*) xdotool key "${step#key:}" ;;
    click:*)
      at=${step#click:}
      xdotool mousemove --window "$wid" "${at%,*}" "${at#*,}" click 1 mousemove --window "$wid" 1 1 ;;
    until:*) until_shown "$step" ;;
    changed) changed ;;
    shot:*)
      cp "$work/now.png" "$work/shot.png"
      cp "$work/now.png" "$out/${step#shot:}.png" ;;
    geometry)
      eval "$(xdotool getwindowgeometry --shell "$wid")"
      echo "GEOMETRY $X $Y $WIDTH $HEIGHT"
      echo "TITLE $(xdotool getwindowname "$wid")" ;;
    *) fail "unknown step $step" ;;
  esac
  case "$step" in
    key:* | click:*) [[ $next == until:* || $next == changed ]] || settle "$step" ;;
  esac
done
kill "$pid"
wait "$pid" 2>/dev/null
rm -rf "$work"
echo "DONE"
