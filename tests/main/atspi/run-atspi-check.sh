#!/usr/bin/env bash
# Reads the running program through AT-SPI, as a screen reader does: a virtual X server with a
# window manager, a private session bus with the accessibility bus and its registry on it, the
# program started on xcb with its accessibility always on, and check.py walking what it offers.
# Usage: run-atspi-check.sh TRESMORA MAKEDATA FIXTURE
# Exits 77 (skipped) when a tool it needs is missing.
set -euo pipefail

program=$1
makedata=$2
fixture=$3
here=$(cd "$(dirname "$0")" && pwd)
python=/usr/bin/python3

skip() {
    echo "SKIPPED: $1 (scripts/install-deps installs it)"
    exit 77
}
for tool in Xvfb dbus-daemon xdotool; do
    command -v "$tool" >/dev/null || skip "$tool is missing"
done
launcher=""
for dir in /usr/libexec /usr/lib/at-spi2-core /usr/lib/x86_64-linux-gnu/at-spi2-core; do
    [ -x "$dir/at-spi-bus-launcher" ] && launcher=$dir/at-spi-bus-launcher && break
done
[ -n "$launcher" ] || skip "at-spi-bus-launcher (at-spi2-core) is missing"
[ -x "$python" ] || skip "$python is missing"
"$python" -c 'import pyatspi' 2>/dev/null || skip "pyatspi (python3-pyatspi, gir1.2-atspi-2.0) is missing"

work=$(mktemp -d)
pids=()
cleanup() {
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill "${pids[i]}" 2>/dev/null || true
    done
    [ -n "${bus_pid:-}" ] && kill "$bus_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.05
done
export DISPLAY=":$(cat "$work/display")"
export HOME=$work
export XDG_RUNTIME_DIR=$work/run XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/share
mkdir -m 700 -p "$XDG_RUNTIME_DIR"

# The session bus of this check alone; the accessibility bus is announced on it.
dbus-daemon --session --fork --nopidfile --print-address=3 --print-pid=4 3>"$work/bus" 4>"$work/bus.pid"
bus_pid=$(cat "$work/bus.pid")
DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$work/bus")
export DBUS_SESSION_BUS_ADDRESS
"$launcher" --launch-immediately >"$work/launcher.log" 2>&1 &
pids+=($!)

if command -v jwm >/dev/null; then
    jwm >"$work/jwm.log" 2>&1 &
    pids+=($!)
fi
sleep 0.5

mkdir "$work/data"
(cd "$work/data" && "$makedata" "$fixture")

export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
export QT_LOGGING_RULES="qt.qpa.*=false"
(cd "$work/data" && exec "$program") >"$work/program.log" 2>&1 &
program_pid=$!
pids+=("$program_pid")

status=0
"$python" "$here/check.py" "$program_pid" || status=$?
if [ "$status" -ne 0 ] || [ -n "${ATSPI_CHECK_VERBOSE:-}" ]; then
    echo "--- the program's output:"
    cat "$work/program.log"
fi
exit "$status"
