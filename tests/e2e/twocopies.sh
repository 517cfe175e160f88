#!/usr/bin/env bash
# Two running copies of the game on one settings file, as a player may start them. Over one
# kept game: only one copy takes it back, so giving it up in both counts it once. Two games
# running in both, ended by SIGTERM at the same moment: both are kept for later starts.
set -euo pipefail
BIN=$1
source "$(dirname "$0")/xsession.sh"
ini="$XDG_CONFIG_HOME/Moxelware/Zelvano/V1.ini"
mkdir -p "$(dirname "$ini")"

fail() {
  echo "$1"
  cat "$ini" 2>/dev/null || true
  cat "$WORK"/app*.log 2>/dev/null || true
  exit 1
}

# Starts copy $1 and waits until it has one more window than before.
PIDS=()
start_copy() {
  local before now
  before=$(xdotool search --onlyvisible --name '^Zelvano - ' 2>/dev/null || true)
  "$BIN" "${@:2}" >>"$WORK/app$1.log" 2>&1 &
  PIDS[$1]=$!
  WINS[$1]=""
  for _ in $(seq 1 300); do
    now=$(xdotool search --onlyvisible --name '^Zelvano - ' 2>/dev/null || true)
    WINS[$1]=$(comm -13 <(sort <<<"$before") <(sort <<<"$now") | head -n 1)
    [ -n "${WINS[$1]}" ] && break
    sleep 0.1
  done
  [ -n "${WINS[$1]}" ] || fail "copy $1 has no window"
  sleep 1.5 # its first paint and the music's start
}
WINS=()
keys() {
  local win=$1
  shift
  timeout 5 xdotool windowfocus --sync "$win" 2>/dev/null || true
  xdotool key --delay 150 "$@"
  sleep 0.5
}
# Ends every copy with SIGTERM at once; each must go with status 0.
terminate_all() {
  kill -TERM "${PIDS[@]}"
  for pid in "${PIDS[@]}"; do
    local status=0
    timeout 10 tail --pid="$pid" -f /dev/null || fail "a copy ran on after SIGTERM"
    wait "$pid" || status=$?
    [ "$status" = 0 ] || fail "exit status $status after SIGTERM"
  done
  PIDS=()
  WINS=()
}

# Deal 4242 kept, untouched, its clock so far on that giving it up offers no highscore.
printf '[common]\ntongue=0\n[keptgame]\nversion=1\ndeal=4242\nlevel=1\nticks=3000\nassisted=0\ntookback=0\nmoves=\n' >"$ini"
start_copy 1
start_copy 2
for c in 1 2; do
  # Go on (P), then give up (Ctrl+G) and answer its question: a copy that did not take the
  # kept game back has nothing to go on with or give up, and asks nothing.
  keys "${WINS[$c]}" p ctrl+g
  for _ in $(seq 1 20); do
    did=$(xdotool search --onlyvisible --name '^Zelvano$' 2>/dev/null | tail -n 1 || true)
    [ -n "$did" ] && { keys "$did" Return; break; }
    sleep 0.1
  done
done
terminate_all
played=$(sed -n 's/^playeda=//p' "$ini")
[ "$played" = 1 ] || fail "the kept game was counted ${played:-0} times, not once"

# Two games running, ended at the same moment: neither is lost.
printf '[common]\ntongue=0\n' >"$ini"
start_copy 1 --deal 1 --level 1
start_copy 2 --deal 2 --level 1
# Keys 2 then 1: the top card of stack 2 onto row position 1 (neither deal has its joker in
# the row), and the clock runs.
keys "${WINS[1]}" 2 1
keys "${WINS[2]}" 2 1
terminate_all
kept=$(grep -c '^moves=d2\.1$' "$ini" || true)
[ "$kept" = 2 ] || fail "$kept of the two running games were kept"
grep -q '^deal=1$' "$ini" && grep -q '^deal=2$' "$ini" || fail "not both deals are kept"
echo "ok"
