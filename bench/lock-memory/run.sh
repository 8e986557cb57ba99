#!/usr/bin/env bash
# After a lock, how many of the capacity file's passwords the running program still holds in its
# readable memory, and whether it holds a protected file's key: the program is started on a
# virtual display with the capacity file, unlocked, an item selected and its password copied,
# then locked with Ctrl+L, and its memory read from outside (/proc/PID/mem, so as root).
# Then the same with a file of 40 items, after another computer's version (a sync tool's conflict
# copy) was merged and the records exported through File > Export...: its passwords are looked
# for as the records hold them and as the file stores them, scrambled.
# Usage: run.sh BUILD_DIR   (BUILD_DIR configured with -DTRESMORA_BENCH=ON)
set -euo pipefail
[ -z "${TRACE:-}" ] || set -x

build=$(cd "${1:?usage: run.sh BUILD_DIR}" && pwd)
root=$(cd "$(dirname "$0")/../.." && pwd)
here=$root/bench/startup
scan=$root/bench/lock-memory/scan.py
password=bench-secret
[ "$(id -u)" -eq 0 ] || { echo "run.sh: reading another process's memory needs root" >&2; exit 1; }

# shellcheck source=../startup/session.sh
. "$here/session.sh" lock-memory
HOME=$work jwm >"$work/jwm.log" 2>&1 &
wm=$!
trap 'kill $wm 2>/dev/null || true; cleanup' EXIT
sleep 0.5

"$build/bench/lock-memory/lock_memory_data" passwords >"$work/passwords"
"$build/bench/lock-memory/lock_memory_data" passwords 40 >"$work/passwords40"
"$build/bench/lock-memory/lock_memory_data" scrambled 40 >"$work/scrambled40"

# Waits for a shown window named exactly NAME and prints its id.
window() {
    for _ in $(seq 200); do
        id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | tail -1 || true)
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.05
    done
    echo "run.sh: no window \"$1\"" >&2
    return 1
}

for mode in plain protected; do
    folder=$work/$mode
    "$here/data.sh" "$build" "$folder" "$password"
    key=
    if [ "$mode" = protected ]; then
        key=$("$build/bench/lock-memory/lock_memory_data" protect "$folder/Info.trm" "$password")
        rm "$folder/user.dat"
    fi
    (cd "$folder" && exec "$build/tresmora") >"$work/$mode.log" 2>&1 &
    pid=$!
    box=$(window Tresmora)
    xdotool windowactivate --sync "$box" 2>/dev/null || true
    sleep 0.3
    xdotool type --delay 20 "$password"
    xdotool key Return
    # The key derivation of a protected file, and the load.
    sleep 3
    # The first group opened, its first item selected and its password copied: the panel, the
    # hidden password field and the clipboard hold one.
    xdotool key Home Right Down
    sleep 0.3
    # The password's Copy button, where the window places itself (188, 75) under the window
    # manager.
    xdotool mousemove 697 185 click 1
    sleep 0.5
    echo "== $mode: before the lock"
    python3 "$scan" "$pid" "$work/passwords" $key
    xdotool key ctrl+l
    sleep 1.5
    echo "== $mode: after the lock"
    python3 "$scan" "$pid" "$work/passwords" $key
    kill "$pid"
    wait "$pid" 2>/dev/null || true
done

# Waits until FILE exists, a minute at most.
appears() {
    for _ in $(seq 600); do
        [ -e "$1" ] && return 0
        sleep 0.1
    done
    echo "run.sh: no $1" >&2
    return 1
}

# The scans of the 40-item file: as the records hold the passwords, and scrambled.
scan40() {
    echo "== $1"
    python3 "$scan" "$pid" "$work/passwords40" | sed 's/^/plain: /'
    python3 "$scan" "$pid" "$work/scrambled40" | grep -E '^(passwords|found_utf8)=' |
        sed 's/^/scrambled: /'
}

for mode in plain protected; do
    folder=$work/merge-$mode
    "$here/data.sh" "$build" "$folder" "$password"
    "$build/bench/lock-memory/lock_memory_data" small "$folder/Info.trm" 40
    if [ "$mode" = protected ]; then
        "$build/bench/lock-memory/lock_memory_data" protect "$folder/Info.trm" "$password" >/dev/null
        rm "$folder/user.dat"
    fi
    # Another computer's version, kept aside by a sync tool: merged once it has waited its turn.
    copy=$folder/Info.sync-conflict-20260101-101010-ABCDEFG.trm
    "$build/bench/lock-memory/lock_memory_data" other "$folder/Info.trm" "$copy" "$password"
    (cd "$folder" && exec "$build/tresmora") >"$work/merge-$mode.log" 2>&1 &
    pid=$!
    box=$(window Tresmora)
    xdotool windowactivate --sync "$box" 2>/dev/null || true
    sleep 0.3
    xdotool type --delay 20 "$password"
    xdotool key Return
    sleep 3
    main=$(window Tresmora)
    appears "$copy.merged"
    # File > Export...: the menu opened at its title, its fourth entry from the end.
    xdotool mousemove --window "$main" 15 10 click 1
    sleep 0.5
    xdotool key Up Up Up Up Return
    sleep 0.5
    xdotool key alt+y
    sleep 1
    xdotool key ctrl+a
    xdotool type --delay 10 "$work/export-$mode.csv"
    xdotool key Return
    appears "$work/export-$mode.csv"
    sleep 0.5
    xdotool key Return
    sleep 0.5
    scan40 "$mode, merged and exported: before the lock"
    xdotool key ctrl+l
    sleep 1.5
    scan40 "$mode, merged and exported: after the lock"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
done
