#!/usr/bin/env bash
# Writes the record of what --solve answers on deals 1 to 40 at every level, which
# SolveRecordTest holds the solver to:
#   tests/game/solve-record.sh build/bin/zelvano > tests/game/solve-record.txt
# A change that means to alter the answers writes the record anew, and its diff shows how the
# points and bounds moved, deal by deal.
set -euo pipefail
bin=$1
text=$(mktemp)
trap 'rm -f "$text"' EXIT
echo "# deal level points bound cksum bytes: the last two are what cksum says of --solve's text"
for level in 1 2 3 4; do
  for deal in $(seq 1 40); do
    env -u DISPLAY -u WAYLAND_DISPLAY "$bin" --solve "$deal" --level "$level" >"$text"
    points=$(sed -n 's/^points //p' "$text")
    bound=$(sed -n 's/^bound //p' "$text")
    echo "$deal $level $points $bound $(cksum <"$text")"
  done
done
