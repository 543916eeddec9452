#!/usr/bin/env bash
# The frame time of a busy fight, by demo playback: the first village gets
# 40 monsters (close-combat and casting) that all chase and strike a hero who cannot die, while
# the damage numbers float. The warrior swings back; the wizard casts his five spells in turn,
# one every 1.6 s, at the crowd east of him. Prints the --timedemo figure of wndclient.
#
#   bash bench/busy_fight_timedemo.sh [build dir, default build/release] [seconds, default 60]
#                                     [warrior | wizard, default warrior]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
seconds=${2:-60}
class=${3:-warrior}
case "$class" in
  warrior) zhiye=战士 ;;
  wizard) zhiye=法师 ;;
  *) echo "unknown class $class (warrior or wizard)" >&2; exit 2 ;;
esac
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

menu="300 keydown Return
300 keyup Return
900 keydown Return
900 keyup Return
1300 click ID
1310 text 测试
1320 choose Cb $zhiye
1330 click Command1
"
printf '%s1400 end\n' "$menu" >"$work/create.txt"
# Playback works on a copy of the data folder; keep the copy that holds the new hero.
"$build/src/wndclient" --headless --appdir "$work/world" --play-demo "$work/create.txt" \
  --keep "$work/hero-world" >/dev/null
# A hero who cannot die; the wizard knows his five spells at level 3 on F1..F5, with the magic
# to cast them all fight long.
edits=(HP=60000 HpMax=60000 Dc=1 DcMax=2)
[ "$class" = wizard ] && edits+=(Level=40 Mp=60000 MpMax=60000 Mc=5 McMax=9 M11=F13 M12=F23
                                 M13=F33 M14=F43 M15=F53)
"$build/tools/heroedit/heroedit" "$work/hero-world/Save/测试.qxs" "${edits[@]}" >/dev/null

end=$((2000 + seconds * 1000))
{
  echo '300 keydown Return'
  echo '300 keyup Return'
  echo '900 keydown Return'
  echo '900 keyup Return'
  if [ "$class" = wizard ]; then level='40  '; else level='1   '; fi
  echo "1300 choose IdList 测试      $zhiye 等级：${level}普通"
  echo '1310 click Command2'
  echo '1750 click I_Nm'
  echo '1900 keydown Return'
  echo '1910 keyup Return'
  if [ "$class" = wizard ]; then
    # The right button held two cells east of the hero casts the selected spell there every
    # 1.5 s; the keys go round the five spells.
    echo '2000 mousemove 456 240'
    echo '2010 mousedown right 456 240'
    for ((t = 2020, k = 0; t < end - 20; t += 1600, k = (k + 1) % 5)); do
      key=(F5 F3 F1 F2 F4)
      echo "$t keydown ${key[k]}"
      echo "$((t + 10)) keyup ${key[k]}"
    done
    echo "$((end - 10)) mouseup right 456 240"
  else
    # Shift and the button held on the cell east of the hero: he swings there without moving,
    # so the crowd closes in round him.
    echo '2000 mousemove 400 240'
    echo '2005 keydown Left Shift'
    echo '2010 mousedown left 400 240'
    echo "$((end - 10)) mouseup left 400 240"
    echo "$((end - 5)) keyup Left Shift"
  fi
  echo "$end end"
} >"$work/fight.txt"
"$build/src/wndclient" --headless --appdir "$work/hero-world" --play-demo "$work/fight.txt" --timedemo
