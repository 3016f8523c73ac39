#!/usr/bin/env bash
# The desktop host in a real X window (Xvfb): the window keeps the design's proportions at 90% of the
# display's height; without --verbose the module's debug lines stay hidden and Escape on the list leaves;
# with it, a real mouse click on the first game of the list opens that game's how-to-play page, which
# asks the host for the game's title; and one notch of a real wheel brings the next game under the pointer.
#
# Usage: window-click.sh path/to/quibbet
set -euo pipefail
quibbet=$1
for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null || { echo "window-click: $tool is not installed (see packages.txt)"; exit 1; }
done

work=$(mktemp -d)
pids=()
cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "window-click: $*"
    for f in "$work"/*.out; do echo "--- $f"; tail -n 40 "$f"; done
    exit 1
}

# Xvfb picks a display number that nothing holds and writes it once it listens, so that checks running
# side by side never share a display. Without -noreset it starts afresh whenever its last client leaves,
# and a window that opens just then finds no display.
Xvfb -displayfd 3 -noreset -screen 0 720x1280x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.out" 2>&1 &
pids+=($!)
for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.1; done
[[ -s $work/display ]] || fail "Xvfb did not start"
export DISPLAY=":$(head -n 1 "$work/display")" SDL_AUDIODRIVER=dummy
xdotool getdisplaygeometry >/dev/null 2>&1 || fail "Xvfb did not start"

# Waits up to ten seconds for a pattern in a file.
await() {
    for _ in $(seq 100); do grep -q -- "$2" "$1" 2>/dev/null && return 0; sleep 0.1; done
    return 1
}
window_of() {
    for _ in $(seq 100); do
        local w
        w=$(xdotool search --pid "$1" --name '^Ornaveil$' 2>/dev/null | head -n 1) || true
        [[ -n $w ]] && { echo "$w"; return 0; }
        sleep 0.1
    done
    return 1
}

# 1. Quiet by default; Escape on the list ends the program.
"$quibbet" --data "$work/data" >"$work/quiet.out" 2>&1 &
quiet=$!
pids+=($quiet)
win=$(window_of "$quiet") || fail "the window did not open"
eval "$(xdotool getwindowgeometry --shell "$win")"
# 90% of 1280 is 1152; the width follows 640:1136.
(( HEIGHT >= 1140 && HEIGHT <= 1160 )) || fail "window height $HEIGHT, not 90% of the display's"
(( WIDTH * 1136 >= HEIGHT * 640 - 1136 && WIDTH * 1136 <= HEIGHT * 640 + 1136 )) ||
    fail "window ${WIDTH}x$HEIGHT does not keep 640:1136"
sleep 1.5 # the list is up well before this
xdotool key --window "$win" Escape
for _ in $(seq 50); do kill -0 "$quiet" 2>/dev/null || break; sleep 0.1; done
kill -0 "$quiet" 2>/dev/null && fail "Escape on the list did not end the program"
wait "$quiet" || fail "the program did not end cleanly"
grep -q "BUFFER" "$work/quiet.out" && fail "the module's debug lines show without --verbose"

# 2. A click on the first game opens its how-to-play page.
"$quibbet" --data "$work/data" --verbose >"$work/verbose.out" 2>&1 &
loud=$!
pids+=($loud)
win=$(window_of "$loud") || fail "the window did not open"
await "$work/verbose.out" "host: initialize()" || fail "the module never asked to be initialised"
grep -q "BUFFER" "$work/verbose.out" || fail "--verbose does not show the module's debug lines"
sleep 1 # the list replaces the first scene at the end of that step and is drawn at once
grep -q "host: getGameTitle" "$work/verbose.out" && fail "a page asked for a title before any click"
eval "$(xdotool getwindowgeometry --shell "$win")"
# The first game's row is centred at (320, 814) in the 640 x 1136 design space, y up.
x=$(( WIDTH / 2 ))
y=$(( HEIGHT * (1136 - 814) / 1136 ))
xdotool mousemove --window "$win" "$x" "$y" click 1
await "$work/verbose.out" "host: getGameTitle() -> \"Vuzovedi Ruve\"" || fail "the click did not open the page"
echo "window-click: the click opened the how-to-play page of the first game"

# 3. One notch of the wheel down scrolls the list by a row: the same click opens the second game's page.
kill "$loud" && wait "$loud" 2>/dev/null || true
"$quibbet" --data "$work/data" --verbose >"$work/wheel.out" 2>&1 &
wheel=$!
pids+=($wheel)
win=$(window_of "$wheel") || fail "the window did not open"
await "$work/wheel.out" "host: initialize()" || fail "the module never asked to be initialised"
sleep 1
xdotool mousemove --window "$win" "$x" "$y" click 5
sleep 0.5
xdotool click 1
await "$work/wheel.out" "host: getGameTitle() -> " || fail "the click after the wheel opened no page"
grep -q "host: getGameTitle() -> \"Zuvara Zud\"" "$work/wheel.out" || fail "the wheel did not scroll the list by a row"
echo "window-click: a notch of the wheel scrolled the list by a row"
