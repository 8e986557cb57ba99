#!/usr/bin/env bash
# Runs a test on the xcb platform under a virtual X server with a window manager, where focus,
# the current item, activation and the tray behave as on a desktop, unlike under offscreen.
# Usage: run-with-wm.sh TEST-BINARY [ARGS...]
set -euo pipefail

work=$(mktemp -d)
cleanup() {
    [ -n "${wm:-}" ] && kill "$wm" 2>/dev/null || true
    [ -n "${server:-}" ] && kill "$server" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# A display number of our own: -displayfd reports the one the server found free.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
server=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.05
done
export DISPLAY=":$(cat "$work/display")"
export QT_QPA_PLATFORM=xcb

if command -v jwm >/dev/null; then
    HOME=$work jwm >"$work/jwm.log" 2>&1 &
    wm=$!
    sleep 0.3
fi

"$@"
