#!/usr/bin/env bash
# A first start in the system's language: with LANG=fr_FR.UTF-8 the language page offers French
# first, and Enter gives a French game; with LANG=ja_JP.UTF-8, a Japanese one, drawn with real
# Japanese characters: the same words with the CJK font hidden from fontconfig come out as empty
# boxes, and the shot of the real game must differ from that.
set -euo pipefail
BIN=$1
source "$(dirname "$0")/xsession.sh"
source "$(dirname "$0")/boardshots.sh"
ini="$XDG_CONFIG_HOME/Moxelware/Zelvano/V1.ini"
mkdir -p "$(dirname "$ini")"

# A first start under $1 (a locale): Enter on the language page, then the title and the stored
# number of the language, and a shot of the toolbar's middle, where the score's caption stands.
first_start() {
  : >"$ini"
  LANG=$1 LC_ALL= LC_MESSAGES= LANGUAGE= "$BIN" --deal 4242 >>"$WORK/app.log" 2>&1 &
  APPPID=$!
  WID=$(find_window '^Zelvano - ' || true)
  [ -n "$WID" ] || fail "no window under $1"
  local did
  did=$(find_window '^Zelvano$') || fail "no language page under $1"
  keys_to "$did" Return
  for _ in $(seq 1 50); do
    [ -z "$(xdotool search --onlyvisible --name '^Zelvano$' 2>/dev/null)" ] && break
    sleep 0.1
  done
  sleep 1
  TITLE=$(xdotool getwindowname "$WID")
  read -r CX CY CW CH < <(client_geometry "$WID")
  import -window root -crop "300x20+$((CX + CW / 2 - 150))+$((CY + 2))" "$WORK/$2.png"
  terminate
  STORED=$(sed -n 's/^tongue=//p' "$ini")
}

first_start fr_FR.UTF-8 french
[ "$STORED" = 2 ] || fail "French was not chosen (tongue=$STORED)"
case "$TITLE" in
  "Zelvano - basic" | "") fail "the French game's title is '$TITLE'" ;;
esac

first_start ja_JP.UTF-8 japanese
[ "$STORED" = 12 ] || fail "Japanese was not chosen (tongue=$STORED)"
# The same, with no font that has Japanese characters: what boxes look like.
cat >"$WORK/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <include ignore_missing="yes">/etc/fonts/fonts.conf</include>
  <selectfont><rejectfont><pattern><patelt name="lang"><string>ja</string></patelt></pattern></rejectfont></selectfont>
  <selectfont><rejectfont><glob>/usr/share/fonts/truetype/wqy/*</glob></rejectfont></selectfont>
  <selectfont><rejectfont><glob>/usr/share/fonts/opentype/noto/*</glob></rejectfont></selectfont>
</fontconfig>
CONF
FONTCONFIG_FILE="$WORK/fonts.conf" first_start ja_JP.UTF-8 boxes
[ "$(compare -metric AE "$WORK/japanese.png" "$WORK/boxes.png" null: 2>&1 || true)" != 0 ] ||
  fail "the Japanese game draws the same boxes as without a Japanese font"
[ -n "${ZELVANO_SHOTS:-}" ] && cp "$WORK/japanese.png" "$WORK/boxes.png" "$ZELVANO_SHOTS/"
echo "ok"
