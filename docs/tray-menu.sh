#!/usr/bin/env bash
# Shows the main job and the tray menu on a virtual screen, under Wine with
# its own tray, and takes the picture docs/tray-menu.png of the open menu.
#
# Starts Notepad as the window the user works in, clicks into it, releases
# the left button on Vitrell's icon and reads the opacity Notepad got; then
# opens the menu with the right button, takes the picture and chooses
# "Выход". Run from anywhere; it builds what is missing.
# shellcheck source=pictures.sh
source "$(dirname "$0")/pictures.sh"
OUT=${1:-$ROOT/docs/tray-menu.png}

trap 'kill "$VITRELL_PID" "$NOTEPAD_PID" 2>/dev/null || true; stop_wine' EXIT
start_picture_session

wine notepad >/dev/null 2>&1 &
NOTEPAD_PID=$!
notepad=$(wait_for "Notepad window" xdotool search --onlyvisible --classname notepad.exe)

wine "$BUILD/src/Vitrell.exe" >/dev/null 2>&1 &
VITRELL_PID=$!
tray=$(wait_for "tray icon" xdotool search --onlyvisible --name "Wine System Tray")
eval "$(xdotool getwindowgeometry --shell "$tray")"
log "tray at $X,$Y, ${WIDTH}x$HEIGHT"
# The tray's client area (160 x 20) sits inside a frame of equal width left,
# right and below; its first icon is the 20 x 20 square at its left end.
frame=$(((WIDTH - 160) / 2))
icon_x=$((X + frame + 10))
icon_y=$((Y + HEIGHT - frame - 10))

# The user works in Notepad, then releases the left button on the icon.
eval "$(xdotool getwindowgeometry --shell "$notepad")"
xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2)) click 1
sleep 0.5
xdotool mousemove "$icon_x" "$icon_y" click 1
sleep 0.5
# Wine hands the constant alpha to X as alpha x 0x01010101.
opacity=$(xprop -id "$notepad" _NET_WM_WINDOW_OPACITY | awk '{print $3}')
if [ -n "$opacity" ]; then
    log "Notepad after the left click: alpha $((opacity / 16777216))"
else
    log "Notepad after the left click: not layered"
fi

# The right button opens the menu at the cursor.
xdotool mousemove "$icon_x" "$icon_y" click 3
sleep 1
import -window root -crop 200x120+0+0 +repage -filter point -resize 200% "$OUT"
log "picture of the menu: $OUT"

# "Выход", the last item, ends the program.
xdotool mousemove $((icon_x + 30)) $((icon_y + 63)) click 1
for _ in $(seq 50); do kill -0 "$VITRELL_PID" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$VITRELL_PID" 2>/dev/null; then
    log "Vitrell still runs after Выход"
else
    wait "$VITRELL_PID" && log "Vitrell ended with exit code 0 after Выход"
fi
