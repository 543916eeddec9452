#!/usr/bin/env bash
# CPU use of a hero standing in the first village, at a given window scale, on a virtual X
# screen: starts wndclient live under Xvfb, clicks through the openings into the world with the
# first hero of the roster, then reads the process's CPU time over SECONDS of standing.
# Usage: bench/standing_cpu.sh WNDCLIENT WORLD SCALE [SECONDS]
#   WORLD must hold a hero in Save/ (the first roster line is continued) and is played as is.
# Needs Xvfb and xdotool (scripts/install-deps.sh installs both).
set -euo pipefail
program=$1 world=$2 scale=$3 seconds=${4:-20}
display=:$((60 + RANDOM % 30))
Xvfb "$display" -screen 0 2560x1440x24 > /dev/null 2>&1 &
xvfb=$!
game=""
trap 'kill $game $xvfb 2>/dev/null || true' EXIT
export DISPLAY=$display SDL_AUDIODRIVER=dummy
sleep 1
"$program" --appdir "$world" --scale "$scale" > /tmp/standing-cpu.log 2>&1 &
game=$!
window=""
for _ in $(seq 1 50); do
  window=$(xdotool search --class wndclient 2> /dev/null | tail -1 || true)
  [ -n "$window" ] && break
  sleep 0.2
done
[ -n "$window" ] || { echo "no game window" >&2; exit 1; }
sleep 2
eval "$(xdotool getwindowgeometry --shell "$window")"  # X, Y of the window
at() { xdotool mousemove $((X + $1 * scale)) $((Y + $2 * scale)) click 1; }
for _ in 1 2 3 4 5; do at 361 400; sleep 4.5; done   # the two opening pictures, their fades
at 230 97; sleep 1                              # the first hero of the roster
at 310 284; sleep 2                             # 故事继续
at 361 161; sleep 8                             # 普通, then the map loads
at 361 224; sleep 3                             # past the story picture
xdotool mousemove $((X + 700 * scale)) $((Y + 20 * scale))  # the cursor off the view
ticks() { awk '{print $14 + $15}' "/proc/$game/stat"; }
hz=$(getconf CLK_TCK)
before=$(ticks)
sleep "$seconds"
after=$(ticks)
rss=$(awk '/VmRSS/{print $2}' "/proc/$game/status")
echo "scale $scale: $(( (after - before) * 1000 / hz )) ms CPU in ${seconds} s" \
     "= $(awk "BEGIN{printf \"%.1f\", ($after - $before) * 100 / $hz / $seconds}") % of a core," \
     "RSS $((rss / 1024)) MB"
import -window "$window" "/tmp/standing-scale$scale.png" 2> /dev/null || true
