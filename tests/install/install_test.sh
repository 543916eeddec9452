#!/usr/bin/env bash
# The installed game: `cmake --install` into a temporary prefix puts every file where a Debian
# desktop looks for it; the installed program plays a demo headless; started by its menu
# entry's command as a player who cannot write the data folder, it makes the player's own
# folder, leaves the data folder as it was, and a SIGTERM ends it with exit status 0.
# Usage: install_test.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d /tmp/xiaying-install-XXXXXX)
game=""
cleanup() {
  if [ -n "$game" ]; then kill -KILL "$game" 2>/dev/null || true; fi
  chmod -R u+w "$work" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" > "$work/install.log" 2>&1 ||
  { cat "$work/install.log"; fail "cmake --install"; }

for f in bin/xiaying bin/xiaying-fullscreen share/applications/xiaying.desktop \
         share/man/man6/xiaying.6 share/man/man6/xiaying-fullscreen.6 \
         share/icons/hicolor/48x48/apps/xiaying.png share/icons/hicolor/128x128/apps/xiaying.png \
         share/icons/hicolor/256x256/apps/xiaying.png share/games/xiaying/Ham.dll \
         share/games/xiaying/date/Game.dat; do
  [ -e "$prefix/$f" ] || fail "not installed: $f"
done
if command -v desktop-file-validate > /dev/null; then
  desktop-file-validate "$prefix/share/applications/xiaying.desktop" || fail "desktop-file-validate"
else
  echo "desktop-file-validate missing (Debian package desktop-file-utils): check skipped"
fi

# A demo on the installed world: the two opening pictures, the menu, a dump.
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
mkdir -p "$work/home" "$work/xdg"
cat > "$work/demo.txt" << DEMO
seed 3
100 keydown Return
120 keyup Return
400 mousedown left 300 200
410 mouseup left 300 200
1500 dump $work/menu.json
1600 end
DEMO
HOME=$work/home XDG_DATA_HOME=$work/xdg "$prefix/bin/xiaying" --headless \
  --play-demo "$work/demo.txt" > "$work/demo.log" 2>&1 || { cat "$work/demo.log"; fail "demo"; }
grep -Eq '"program" *: *"wndclient"' "$work/menu.json" || fail "the demo reached no menu"

# The menu entry's command, run by a player who may only read the data folder: as root, the
# unprivileged user nobody; otherwise the data folder is made read-only.
command=$(sed -n 's/^Exec=//p' "$prefix/share/applications/xiaying.desktop")
[ "$command" = xiaying ] || fail "unexpected Exec line: $command"
player=(env)
if [ "$(id -u)" -eq 0 ]; then
  if ! command -v setpriv > /dev/null || ! id nobody > /dev/null 2>&1; then
    echo "no setpriv or no user nobody: the player's folder check is skipped"
    exit 0
  fi
  chmod 755 "$work"
  chown nobody "$work/home" "$work/xdg"
  player=(setpriv --reuid=nobody --regid=nogroup --clear-groups env)
else
  chmod -R a-w "$prefix/share/games/xiaying"
fi
before=$(cd "$prefix/share/games/xiaying" && find . | sort | md5sum)
PATH=$prefix/bin:$PATH HOME=$work/home XDG_DATA_HOME=$work/xdg \
  "${player[@]}" PATH="$prefix/bin:$PATH" $command --headless --scale 1 > "$work/game.log" 2>&1 &
game=$!
# It waits at the first opening picture for a key nobody presses. The scale named on the
# command line is kept in the player's folder once the window is open and the signals caught.
for _ in $(seq 1 600); do
  [ -f "$work/xdg/xiaying/Settings.cfg" ] && break
  kill -0 "$game" 2>/dev/null || { cat "$work/game.log"; fail "the game ended by itself"; }
  sleep 0.1
done
[ -f "$work/xdg/xiaying/Settings.cfg" ] || fail "no Scale.cfg in the player's folder"
kill -TERM "$game"
status=0
wait "$game" || status=$?
game=""
[ "$status" -eq 0 ] || { cat "$work/game.log"; fail "SIGTERM gave exit status $status"; }
after=$(cd "$prefix/share/games/xiaying" && find . | sort | md5sum)
[ "$before" = "$after" ] || fail "the data folder changed"
echo "installed game: OK"
