#!/usr/bin/env bash
# The end message of a won game stays where it was placed, also when the par and the link to
# the best play arrive while it stands (a window manager may place a window anew when it
# changes size). Under openbox, where it used to jump to the screen's corner.
set -euo pipefail
BIN=$1
MODE=${2:-openbox}
source "$(dirname "$0")/xsession.sh"
source "$(dirname "$0")/boardshots.sh"
board_session
ini="$XDG_CONFIG_HOME/Moxelware/Zelvano/V1.ini"

# Deal 1 at level 1 kept one claim short of a win: the solver's line without its last claim,
# each claim of a pattern id written as its place on the basic level's board.
line=$("$BIN" --solve 1 --level 1 | awk '
  BEGIN { split("1 2 3 4 5 6 7 8 13 14 15 16", ids, " "); for (p in ids) place[ids[p]] = p }
  /^drop/ { printf "%sd%d.%d", sep, $2, $3; sep = " " }
  /^claim/ { last = "c" place[$2]; printf "%s%s", sep, last; sep = " " }
  END { print "" }')
line=${line% c*}
printf '[keptgame]\nversion=1\ndeal=1\nlevel=1\nticks=0\nassisted=0\ntookback=0\nmoves=%s\n' "$line" >>"$ini"

start_game
# Go on (P); Tab to the row and again to the patterns, which starts on the one offered; Space
# claims it: every pattern is claimed, the cards left are collected, and the message comes.
keys_to "$WID" p Tab Tab space
did=$(find_window '^Zelvano$') || fail "no end message"
first=$(client_geometry "$did")
# The par is searched now and arrives within about a second; the message must not move.
for _ in $(seq 1 30); do
  now=$(client_geometry "$did" || true)
  [ -z "$now" ] && break
  [ "$now" = "$first" ] || fail "the end message moved from ($first) to ($now)"
  sleep 0.1
done
keys_to "$did" Return
sleep 0.5
terminate
grep -q '^wona=1$' "$ini" || fail "the game was not won"
echo "ok"
