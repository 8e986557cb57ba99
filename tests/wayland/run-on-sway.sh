#!/usr/bin/env bash
# Runs a test on the wayland platform under sway, headless: a compositor that lets a window come
# forward with an xdg-activation token, as a launcher hands one to the program it starts, and
# that tells through swaymsg (SWAYSOCK) which window has the focus.
# Usage: run-on-sway.sh TEST-BINARY [ARGS...]
set -euo pipefail

work=$(mktemp -d)
cleanup() {
    [ -n "${compositor:-}" ] && kill "$compositor" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
chmod 755 "$work"

# sway refuses to run as root; there it runs as nobody, in a runtime folder of its own, and the
# test reaches its socket by the full path.
swaydir="$work/sway"
mkdir -m 700 "$swaydir"
as=()
if [ "$(id -u)" -eq 0 ]; then
    chown nobody:"$(id -gn nobody)" "$swaydir"
    as=(setpriv --reuid=nobody --regid="$(id -g nobody)" --clear-groups)
fi
cat >"$work/sway.conf" <<'CONF'
focus_on_window_activation focus
CONF
chmod 644 "$work/sway.conf"

env -u DISPLAY -u WAYLAND_DISPLAY HOME="$swaydir" XDG_RUNTIME_DIR="$swaydir" \
    WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
    "${as[@]}" sway --config "$work/sway.conf" >"$work/sway.log" 2>&1 &
compositor=$!
socket=
for _ in $(seq 200); do
    socket=$(find "$swaydir" -maxdepth 1 -type s -name 'wayland-*' -print -quit)
    [ -n "$socket" ] && [ -n "$(find "$swaydir" -maxdepth 1 -type s -name 'sway-ipc.*')" ] && break
    sleep 0.05
done
if [ -z "$socket" ]; then
    cat "$work/sway.log" >&2
    exit 1
fi
export WAYLAND_DISPLAY="$socket"
SWAYSOCK=$(find "$swaydir" -maxdepth 1 -type s -name 'sway-ipc.*' -print -quit)
export SWAYSOCK
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset DISPLAY

QT_QPA_PLATFORM=wayland "$@"
