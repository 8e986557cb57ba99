#!/usr/bin/env bash
# Profiles the program's start-up with the capacity file: callgrind's inclusive and self costs
# from exec to the unlock box and to the main window (the box answered at once), and a timeline
# of the files it opens. Needs valgrind and strace. Usage: profile.sh BUILD_DIR OUT_DIR
set -euo pipefail

build=$(cd "${1:?usage: profile.sh BUILD_DIR OUT_DIR}" && pwd)
out=${2:?usage: profile.sh BUILD_DIR OUT_DIR}
mkdir -p "$out"
out=$(cd "$out" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
password=bench7
watch=$build/bench/startup/startup_watch
program=$build/tresmora

# shellcheck source=session.sh
. "$here/session.sh" tresmora-profile
cd "$data"

# One start untimed, so the font cache and the page cache are warm as in the timed runs.
"$watch" --type "$password" --settle 0 -- "$program" >/dev/null

# Instructions counted from exec to the unlock box, and to the main window; the program is ended
# once the window is up. Only the first 80 lines of each listing, the costliest functions.
profile() { # name, then the watcher's options
    local name=$1
    shift
    rm -f tresmora.lock
    "$watch" "$@" --settle 0 --timeout 600000 --log "$out/$name.log" -- \
        valgrind --tool=callgrind --callgrind-out-file="$out/$name.callgrind" "$program" \
        >"$out/$name.windows"
    callgrind_annotate --inclusive=yes "$out/$name.callgrind" >"$work/listing"
    head -n 80 "$work/listing" >"$out/$name.inclusive.txt"
    callgrind_annotate "$out/$name.callgrind" >"$work/listing"
    head -n 80 "$work/listing" >"$out/$name.self.txt"
}
profile to-box
profile to-main --type "$password"

# When each file is opened, in milliseconds from exec, beside the windows' times.
rm -f tresmora.lock
"$watch" --type "$password" --settle 0 --log "$out/strace.log" -- \
    strace -f -ttt -e trace=execve,openat,connect -o "$out/strace.raw" "$program" \
    >"$out/strace.windows"
awk 'NR == 1 { t0 = $2 } { $2 = sprintf("%8.1f", ($2 - t0) * 1000); print }' "$out/strace.raw" \
    >"$out/timeline.txt"

echo "profile.sh: in $out, to-box.* and to-main.* (callgrind), timeline.txt (files opened)"
