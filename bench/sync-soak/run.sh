#!/usr/bin/env bash
# The synced-folder soak: two "computers" (two data folders) kept alike by a copy loop that stands
# in for a sync tool (write-then-rename, random delays), each changed at random by a driver that
# saves and reloads through the program's own record-file code. Afterwards every change made on
# either side must be in the final file, in a backup the program kept, or in a conflict copy the
# copy loop kept; none lost.
# Usage: run.sh BUILD_DIR
#   SECONDS_TO_RUN=180   how long the drivers make changes
#   CHANGE_PAUSE="200 2000"  a driver's pause before each change, in ms, at random between the two
#   COPY_PAUSE="50 1000"     the copy loop's pause before each look at the two folders
#   SEED=1
#   KEEP=1               keeps the two folders afterwards (they are always kept when a change was
#                        lost)
set -euo pipefail

build=$(cd "${1:?usage: run.sh BUILD_DIR}" && pwd)
seconds=${SECONDS_TO_RUN:-180}
seed=${SEED:-1}
read -r change_min change_max <<<"${CHANGE_PAUSE:-200 2000}"
read -r copy_min copy_max <<<"${COPY_PAUSE:-50 1000}"
soak=$build/bench/sync-soak/sync_soak
[ -x "$soak" ] || { echo "run.sh: $soak is not built" >&2; exit 1; }

work=$(mktemp -d "${TMPDIR:-/tmp}/tresmora-sync-soak.XXXXXX")
trap 'kill $(jobs -p) 2>/dev/null || true' EXIT
mkdir -p "$work/A" "$work/B"
# Both start from the same small record file: five empty groups.
"$soak" seed "$work/A"
cp -p "$work/A/Info.trm" "$work/B/Info.trm"

echo "sync soak: $seconds s, changes every $change_min-$change_max ms," \
    "copies every $copy_min-$copy_max ms, seed $seed, in $work"
"$soak" copy "$seconds" "$seed" "$copy_min" "$copy_max" "$work/A" "$work/B" >"$work/copy.out" &
copier=$!
(cd "$work/A" && "$soak" drive A "$seconds" $((seed * 2 + 1)) "$change_min" "$change_max") &
driverA=$!
(cd "$work/B" && "$soak" drive B "$seconds" $((seed * 2 + 2)) "$change_min" "$change_max") &
driverB=$!
wait "$driverA" "$driverB" "$copier"
trap - EXIT

cat "$work/copy.out"
"$soak" check "$work/A" "$work/B"
# The folders stay for a look when something was lost (check fails, and set -e ends here).
[ -n "${KEEP:-}" ] || rm -rf "$work"
