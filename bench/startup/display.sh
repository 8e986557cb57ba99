#!/usr/bin/env bash
# Starts a virtual X server on a free display number and prints that number and the server's
# process id, one a line, once it accepts clients. Usage: display.sh WORK_DIR
set -euo pipefail

work=${1:?usage: display.sh WORK_DIR}
fifo=$work/displayfd
mkfifo "$fifo"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fifo" >"$work/xvfb.log" 2>&1 &
pid=$!
# -displayfd writes the number once the server is ready.
if ! read -r -t 20 number <"$fifo"; then
    echo "display.sh: Xvfb did not start; see $work/xvfb.log" >&2
    kill "$pid" 2>/dev/null || true
    exit 1
fi
printf '%s\n%s\n' "$number" "$pid"
