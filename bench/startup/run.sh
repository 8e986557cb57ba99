#!/usr/bin/env bash
# Times the program's start-up against a bare Qt program on a display of its own: each case from
# exec until its first top-level window is exposed, seen from outside by startup_watch, in
# alternating runs; prints the medians, their ratio to the bare program, and the peak memory.
# Usage: run.sh BUILD_DIR      (RUNS=15 timed runs of each case, after WARMUP=2 untimed ones)
set -euo pipefail

build=$(cd "${1:?usage: run.sh BUILD_DIR}" && pwd)
runs=${RUNS:-15}
warmup=${WARMUP:-2}
here=$(cd "$(dirname "$0")" && pwd)
password=bench7 # what the generated entry-password file unlocks with

watch=$build/bench/startup/startup_watch
program=$build/tresmora
bare=$build/bench/startup/startup_bare
for tool in "$watch" "$program" "$bare" "$build/bench/make_capacity_file" \
    "$build/bench/startup/make_entry_file"; do
    [ -x "$tool" ] || { echo "run.sh: $tool is not built" >&2; exit 1; }
done

# shellcheck source=session.sh
. "$here/session.sh" tresmora-startup

results=$work/results
: >"$results"
log=$work/programs.log

# One run of a case: its name=value lines, each written to the results as "case name value".
run_case() {
    local name=$1 record=$2
    shift 2
    local out
    if ! out=$(cd "$data" && rm -f tresmora.lock && "$watch" --log "$log" "$@"); then
        echo "run.sh: case $name failed; the programs' output:" >&2
        tail -n 20 "$log" >&2
        exit 1
    fi
    if [ "$record" = yes ]; then
        printf '%s\n' "$out" | sed -n "s/^\([a-z0-9_]*\)=\(.*\)$/$name \1 \2/p" >>"$results"
    fi
}

cases=(floor locked unlock)
for ((i = 0; i < warmup + runs; i++)); do
    record=no
    ((i >= warmup)) && record=yes
    # Each run starts with another case, so none always follows the same one.
    for ((k = 0; k < ${#cases[@]}; k++)); do
        case ${cases[(i + k) % ${#cases[@]}]} in
        floor) run_case floor "$record" -- "$bare" ;;
        locked) run_case locked "$record" -- "$program" ;;
        unlock) run_case unlock "$record" --type "$password" -- "$program" ;;
        esac
    done
done

echo "Start-up, $runs alternating runs after $warmup untimed; $(nproc) cores;" \
    "load average $(cut -d' ' -f1-3 /proc/loadavg) at the end"
"$here/summarise.sh" "$results"
