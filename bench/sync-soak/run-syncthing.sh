#!/usr/bin/env bash
# The synced-folder soak with a real sync engine: two Syncthing instances on loopback keep two data
# folders alike at Syncthing's default timing (watch delay 10 s), the files protected, and a
# driver in each folder saves, reloads and merges conflict copies through the program's own code,
# as the window does. Afterwards: no change lost, no deletion undone, how long the folders took to
# go quiet after the last change, and how many boxes the user would have seen.
# Usage: run-syncthing.sh BUILD_DIR
#   SECONDS_TO_RUN=600   how long the drivers make changes
#   SETTLE=90            how long they keep up with each other afterwards
#   CHANGE_PAUSE="2000 20000"  a driver's pause before each change, in ms
#   DELETES=20           of every hundred changes, how many delete an item
#   SOAK_PASSWORD=...    the entry password the files are protected with; empty: plain files
#   SEED=1  KEEP=1
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:?usage: run-syncthing.sh BUILD_DIR}" && pwd)
seconds=${SECONDS_TO_RUN:-600}
settle=${SETTLE:-90}
seed=${SEED:-1}
read -r change_min change_max <<<"${CHANGE_PAUSE:-2000 20000}"
soak=$build/bench/sync-soak/sync_soak
[ -x "$soak" ] || { echo "run-syncthing.sh: $soak is not built" >&2; exit 1; }
command -v syncthing >/dev/null || { echo "run-syncthing.sh: syncthing is not installed" \
    "(scripts/install-deps --soak)" >&2; exit 1; }

work=$(mktemp -d "${TMPDIR:-/tmp}/tresmora-syncthing-soak.XXXXXX")
mkdir -p "$work/A" "$work/B" "$work/logs"
export SOAK_PASSWORD=${SOAK_PASSWORD-soak password}
export SOAK_LOG_DIR=$work/logs SOAK_DELETES=${DELETES:-20} SOAK_SETTLE=$settle

pids=()
stop() {
    # Only what this script started, by its process id.
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
}
trap stop EXIT

"$soak" seed "$work/A"
python3 "$here/syncthing-pair.py" setup "$work"
for side in A B; do
    syncthing serve --home="$work/st-$side" --no-browser --no-restart --no-upgrade \
        --logfile="$work/logs/syncthing-$side.log" >/dev/null 2>&1 &
    pids+=($!)
done
python3 "$here/syncthing-pair.py" connected "$work"
python3 "$here/syncthing-pair.py" synced "$work" 3 >/dev/null
cmp -s "$work/A/Info.trm" "$work/B/Info.trm" || { echo "run-syncthing.sh: B did not get" \
    "Info.trm" >&2; exit 1; }

echo "syncthing soak: $seconds s of changes every $change_min-$change_max ms on each side" \
    "(${SOAK_DELETES}% deletions), $settle s more, protected: $([ -n "$SOAK_PASSWORD" ] &&
    echo yes || echo no), seed $seed, in $work"
(cd "$work/A" && "$soak" drive A "$seconds" $((seed * 2 + 1)) "$change_min" "$change_max") &
driverA=$!
(cd "$work/B" && "$soak" drive B "$seconds" $((seed * 2 + 2)) "$change_min" "$change_max") &
driverB=$!
wait "$driverA" "$driverB"
python3 "$here/syncthing-pair.py" synced "$work" 5
stop
pids=()
trap - EXIT

# Quiet: the last write of either driver after the last change of either.
last_change=$(grep -h '^at ' "$work"/logs/changes-* | cut -d' ' -f2 | sort -n | tail -1)
last_write=$(grep -h '^wrote ' "$work"/logs/changes-* | cut -d' ' -f2 | sort -n | tail -1)
echo "last write $(( (last_write - last_change) / 1000 )) s after the last change;" \
    "conflict copies: $(ls "$work/A" | grep -c 'sync-conflict' || true) in A," \
    "$(ls "$work/B" | grep -c 'sync-conflict' || true) in B"
status=0
"$soak" check "$work/A" "$work/B" || status=$?
if [ $(( last_write - last_change )) -gt 30000 ]; then
    echo "not quiet within 30 s of the last change" >&2
    status=1
fi
[ "$status" -ne 0 ] || [ -n "${KEEP:-}" ] || rm -rf "$work"
exit "$status"
