#!/usr/bin/env bash
# What a blind player hears: Orca runs headless on a private session bus and writes every
# phrase it would speak to its debug log. A numbered deal is played by keys, in English and in
# German: the start says the deal and its open offer, the first Tab where the mark stands, a drop
# that leaves the offer standing says it again with its points, the offer is claimed; then the
# game is ended by SIGTERM and started again, and says that the kept game is back; it is given
# up. Each of these must be heard, in the game's language, the claim and the question once.
#
# The test's Orca lives apart from the machine: in a PID namespace of its own (with a user
# namespace when not run as root), where Orca's check for another Orca of the same user sees only
# the namespace, so a screen reader the developer runs neither stops the test nor is touched by
# it. A decoy process named orca stands in for one in every run. speech-dispatcher is kept from
# starting: a test has no use for it, and one started by Orca blocks it after two phrases.
# Skipped (77) where Orca or the AT-SPI bus is not installed, or where no namespace can be made
# while another Orca runs.
set -euo pipefail
BIN=$1
command -v orca >/dev/null && [ -x /usr/libexec/at-spi-bus-launcher ] && command -v dbus-run-session >/dev/null ||
  { echo "orca or at-spi2-core is not installed: skipped"; exit 77; }
HERE=$(cd "$(dirname "$0")" && pwd)
source "$HERE/xsession.sh"
mkdir -p "$XDG_CONFIG_HOME/Moxelware/Zelvano"

# A namespace of its own: root may make a PID namespace directly; anyone else makes it inside a
# user namespace that maps them to themselves (so the session bus still knows them).
NAMESPACE=(unshare --pid --fork --mount-proc --kill-child)
[ "$(id -u)" = 0 ] || NAMESPACE=(unshare --user --map-current-user --pid --fork --mount-proc --kill-child)
if ! "${NAMESPACE[@]}" true 2>/dev/null; then
  if pgrep -u "$(id -u)" -x orca >/dev/null; then
    echo "no PID namespace can be made here, and another Orca runs: skipped"; exit 77
  fi
  NAMESPACE=()
fi
DECOY=""
if [ ${#NAMESPACE[@]} -gt 0 ]; then
  # Another screen reader of this user, as far as Orca can tell: the test must not mind it.
  cp "$(command -v sleep)" "$WORK/orca"
  "$WORK/orca" 600 &
  DECOY=$!
fi
end_all() {
  [ -z "$DECOY" ] || kill "$DECOY" 2>/dev/null || true
  cleanup
}
trap end_all EXIT

# Orca's phrases, one a line. Orca writes its log through a buffer: it is whole once Orca has
# ended.
spoken() { sed -n "s/^.*SPEECH OUTPUT: '\(.*\)' *{'established.*$/\1/p" "$WORK/orca-$1.log"; }

# Starts Orca in its namespace; it ends when a line is written to $WORK/orca-stop.
start_orca() { # language
  rm -f "$WORK/orca-stop"
  mkfifo "$WORK/orca-stop"
  # No speech server: none is started (SPEECHD_CMD), and none of the machine's is found.
  SPEECHD_CMD=/bin/false SPEECHD_ADDRESS="unix_socket:$WORK/no-speech-dispatcher" \
    ${NAMESPACE[@]+"${NAMESPACE[@]}"} bash -c '
      orca -u "$1" --debug-file="$2" >"$3" 2>&1 &
      orca=$!
      read -r _ <"$4"
      kill -TERM "$orca"
      wait "$orca"' orca "$WORK/orca-prefs-$1" "$WORK/orca-$1.log" "$WORK/orca-out-$1.log" "$WORK/orca-stop" &
  ORCANS=$!
  # Orca on the bus, and a moment to start listening.
  timeout 30 /usr/bin/python3 -c '
import time, pyatspi
while not any(a is not None and a.name == "orca" for a in pyatspi.Registry.getDesktop(0)):
    time.sleep(0.2)' || { echo "Orca did not start"; cat "$WORK/orca-out-$1.log"; exit 1; }
  sleep 2
}

# Ends Orca and waits for its log; one that does not end in a minute is killed with its namespace.
stop_orca() {
  timeout 10 bash -c 'echo >"$1"' stop "$WORK/orca-stop" || true
  # Until the namespace's process has ended (a zombie counts as ended: it waits for us).
  for _ in $(seq 1 600); do
    [ "$(cut -d ' ' -f 3 "/proc/$ORCANS/stat" 2>/dev/null || echo Z)" != Z ] || break
    sleep 0.1
  done
  kill -KILL "$ORCANS" 2>/dev/null || true
  wait "$ORCANS" 2>/dev/null || true
  ORCANS=""
}

start_game() { # language [arguments]
  local lang=$1
  shift
  QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$BIN" "$@" >>"$WORK/app-$lang.log" 2>&1 &
  APPPID=$!
  WID=$(find_window '^Zelvano - ' || true)
  [ -n "$WID" ] || { echo "no window"; cat "$WORK/app-$lang.log"; exit 1; }
  xdotool windowfocus --sync "$WID"
  sleep 2.5
}

play() { # language tongue
  local lang=$1
  printf '[common]\ntongue=%s\nsound=0\nmusic=0\n' "$2" >"$XDG_CONFIG_HOME/Moxelware/Zelvano/V1.ini"
  start_orca "$lang"
  # Deal 4242 at level 1 offers a sequence from the start; stack 1 onto position 3 keeps it.
  start_game "$lang" --deal 4242 --level 1
  xdotool key Tab
  sleep 1
  xdotool key 1
  sleep 1
  xdotool key 3
  sleep 1.5
  # Tab to the row, Tab to the patterns (straight onto the offer), Space claims it.
  xdotool key Tab
  sleep 0.7
  xdotool key Tab
  sleep 0.7
  xdotool key space
  sleep 2
  # The desktop ends the game: it is kept, and comes back paused at the next start.
  kill -TERM "$APPPID"
  wait "$APPPID" 2>/dev/null || true
  start_game "$lang"
  # Go on, give up (Enter says yes); the highscore entry is left with Escape.
  xdotool key p
  sleep 1
  xdotool key ctrl+g
  sleep 1.5
  xdotool key Return
  sleep 2
  xdotool key Escape
  sleep 1.5
  # Back on the board, as a window manager would bring it: Orca 43 cannot shut down cleanly
  # (and loses the end of its log) while it knows of no active window.
  xdotool windowfocus --sync "$WID"
  sleep 1
  stop_orca
  stop_app
  APPPID=""

  local start first drop claim kept ask lost failed=0
  case $lang in
    en) start='^notification Deal 4242\. Offered: sequence.*, 189 points'
        first='^stack 1, [0-9]+ cards'
        drop='^notification [a-z]+ [0-9]+ on row position 3, covers .*\. Offered: sequence.*, 189 points'
        claim='^notification Claimed: sequence.*, 189 points\. Score: [0-9]+'
        kept='^notification Your last game is back, paused: press P to go on\.'
        ask='give up the game\? Yes: Enter or Y\. No: Escape or N\.'
        lost='^notification Lost\. Score: [0-9]+' ;;
    de) start='^notification Spiel Nr\. 4242\. Angeboten: Sequenz.*, 189 Punkte'
        first='^Stapel 1, [0-9]+ Karten'
        drop='^notification [a-zü]+ [0-9]+ auf Reihenplatz 3, deckt .*\. Angeboten: Sequenz.*, 189 Punkte'
        claim='^notification Genommen: Sequenz.*, 189 Punkte\. Punkte: [0-9]+'
        kept='^notification Dein letztes Spiel ist zurück, angehalten: P setzt es fort\.'
        ask='Willst Du die Partie wirklich aufgeben\? Ja: Eingabe oder J\. Nein: Escape oder N\.'
        lost='^notification Verloren\. Punkte: [0-9]+' ;;
  esac
  echo "$lang:"
  for what in start first drop claim kept ask lost; do
    if spoken "$lang" | grep -Eq "${!what}"; then
      spoken "$lang" | grep -E "${!what}" | head -n 1 | sed "s/^/  $what: /"
    else
      echo "  no $what heard"; failed=1
    fi
  done
  # Said once each: the claim not again with every tick of the clock, the question not again
  # line by line.
  for what in claim ask; do
    if [ "$(spoken "$lang" | grep -Ec "${!what}")" != 1 ]; then echo "  the $what was said more than once"; failed=1; fi
  done
  if [ "$failed" = 1 ]; then echo "Orca said:"; spoken "$lang" | sed 's/^/  /'; exit 1; fi
}

export -f play spoken start_orca stop_orca start_game stop_app find_window
export BIN HERE WORK HOME="$WORK"
export NAMESPACE_ARGS="${NAMESPACE[*]}"
dbus-run-session -- bash -c '
  set -euo pipefail
  read -r -a NAMESPACE <<<"$NAMESPACE_ARGS"
  ORCANS=""
  /usr/libexec/at-spi-bus-launcher --launch-immediately >"$WORK/atspi.log" 2>&1 &
  LAUNCHER=$!
  # A test cut short takes its Orca along: killing the namespace ends everything in it.
  trap "[ -z \"\$ORCANS\" ] || kill -KILL \$ORCANS 2>/dev/null; kill $LAUNCHER 2>/dev/null || true" EXIT
  sleep 0.5
  play en 0
  play de 1
'
echo "ok"
