#!/usr/bin/env bash
# The frame time of a busy fight, by demo playback: the first village gets
# 40 monsters (close-combat and casting) that all chase and strike a hero who cannot die, while
# he swings back and the damage numbers float. Prints the --timedemo figure of wndclient.
#
#   bash bench/busy_fight_timedemo.sh [build dir, default build/release] [seconds, default 60]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
seconds=${2:-60}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cp -r content "$work/content"
# Two practice kinds: a biter with a long reach of sight and a caster that shows its spell.
cat >>"$work/content/tables/monsters.csv" <<'EOF'
1,陪练狗,2,狗,5000,1,2,0,0,0,0,0,1,12,0,0,0,0,0,10,3,20,255,255,255,255,0,
1,陪练鸡,1,鸡,5000,1,2,0,0,0,0,0,1,12,0,4,0,0,0,12,4,40,255,255,255,255,0,
EOF
# They roam the village around the hero's first cell (13, 13).
cat >>"$work/content/maps/0101.txt" <<'EOF'
spawn 陪练狗 30 2 2 28 28
spawn 陪练鸡 10 2 2 28 28
EOF
"$build/tools/worldgen/worldgen" --out "$work/world" --content "$work/content" --seed 7 >/dev/null

menu='300 keydown Return
300 keyup Return
900 keydown Return
900 keyup Return
1300 click ID
1310 text 测试
1320 choose Cb 战士
1330 click Command1
'
printf '%s1400 end\n' "$menu" >"$work/create.txt"
# Playback works on a copy of the data folder; keep the copy that holds the new hero.
"$build/src/wndclient" --headless --appdir "$work/world" --play-demo "$work/create.txt" \
  --keep "$work/hero-world" >/dev/null
"$build/tools/heroedit/heroedit" "$work/hero-world/Save/测试.qxs" HP=60000 HpMax=60000 Dc=1 DcMax=2 \
  >/dev/null

end=$((2000 + seconds * 1000))
{
  echo '300 keydown Return'
  echo '300 keyup Return'
  echo '900 keydown Return'
  echo '900 keyup Return'
  echo '1300 choose IdList 测试      战士 等级：1   普通'
  echo '1310 click Command2'
  echo '1750 click I_Nm'
  echo '1900 keydown Return'
  echo '1910 keyup Return'
  # Shift and the button held on the cell east of the hero: he swings there without moving,
  # so the crowd closes in round him.
  echo '2000 mousemove 400 240'
  echo '2005 keydown Left Shift'
  echo '2010 mousedown left 400 240'
  echo "$((end - 10)) mouseup left 400 240"
  echo "$((end - 5)) keyup Left Shift"
  echo "$end end"
} >"$work/fight.txt"
"$build/src/wndclient" --headless --appdir "$work/hero-world" --play-demo "$work/fight.txt" --timedemo
