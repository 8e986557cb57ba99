#!/usr/bin/env bash
# Runs a test on the wayland platform under weston, nested in a virtual X server, where the
# clipboard is the compositor's and another program (wl-paste) can read it; xdotool presses into
# weston's window for the input serials a compositor asks of a new clipboard text.
# Usage: run-on-weston.sh TEST-BINARY [ARGS...]
set -euo pipefail

work=$(mktemp -d)
cleanup() {
    [ -n "${compositor:-}" ] && kill "$compositor" 2>/dev/null || true
    [ -n "${server:-}" ] && kill "$server" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
server=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.05
done
export DISPLAY=":$(cat "$work/display")"

export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
export WAYLAND_DISPLAY=tresmora-test
weston --backend=x11-backend.so --socket="$WAYLAND_DISPLAY" --idle-time=0 --width=1024 \
    --height=768 >"$work/weston.log" 2>&1 &
compositor=$!
for _ in $(seq 200); do
    [ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] && break
    sleep 0.05
done
sleep 0.5

QT_QPA_PLATFORM=wayland "$@"
