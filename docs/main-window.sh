#!/usr/bin/env bash
# Takes the picture docs/main-window.png of Vitrell's main window under Wine
# on a virtual screen: starts the program, opens the window from the tray
# menu's "Опции" and photographs it, then ends the program from its close
# box. Run from anywhere; it builds what is missing.
# shellcheck source=pictures.sh
source "$(dirname "$0")/pictures.sh"
OUT=${1:-$ROOT/docs/main-window.png}

trap 'kill "$VITRELL_PID" 2>/dev/null || true; stop_wine' EXIT
start_picture_session

wine "$BUILD/src/Vitrell.exe" >/dev/null 2>&1 &
VITRELL_PID=$!
tray=$(wait_for "tray icon" xdotool search --onlyvisible --name "Wine System Tray")
eval "$(xdotool getwindowgeometry --shell "$tray")"
# The tray's first icon is the 20 x 20 square at the left end of its client
# area, which sits inside a frame of equal width left, right and below.
frame=$(((WIDTH - 160) / 2))
icon_x=$((X + frame + 10))
icon_y=$((Y + HEIGHT - frame - 10))

# The right button opens the menu at the cursor; "Опции" is its first item.
xdotool mousemove "$icon_x" "$icon_y" click 3
sleep 1
xdotool mousemove $((icon_x + 30)) $((icon_y + 10)) click 1
main=$(wait_for "main window" xdotool search --onlyvisible --classname vitrell.exe)
sleep 1
eval "$(xdotool getwindowgeometry --shell "$main")"
log "main window at $X,$Y, ${WIDTH}x$HEIGHT"
import -window root -crop "${WIDTH}x${HEIGHT}+$X+$Y" +repage "$OUT"
log "picture of the main window: $OUT"

# The close box ends the program, as the menu's "Выход" does.
xdotool mousemove $((X + WIDTH - 12)) $((Y + 12)) click 1
for _ in $(seq 50); do kill -0 "$VITRELL_PID" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$VITRELL_PID" 2>/dev/null; then
    log "Vitrell still runs after its close box"
else
    wait "$VITRELL_PID" && log "Vitrell ended with exit code 0 after its close box"
fi
