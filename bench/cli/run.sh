#!/usr/bin/env bash
# Times tresmora-cli from exec to exit: `ls` of the capacity record file (500 items in 50 groups,
# plain), and `analyze --breached` of it against a generated sorted list of about 1 GB, made in
# /tmp for the run and deleted after. Usage: bench/cli/run.sh BUILD-DIR [RUNS]
# BUILD-DIR is a build configured with -DTRESMORA_BENCH=ON; the script builds what it needs there.
set -euo pipefail

build=${1:?usage: bench/cli/run.sh BUILD-DIR [RUNS]}
runs=${2:-20}
here=$(cd "$(dirname "$0")" && pwd)
cmake --build "$build" --target tresmora-cli make_capacity_file make_entry_file >/dev/null
cli=$build/src/cli/tresmora-cli

work=$(mktemp -d /tmp/tresmora-cli-bench.XXXXXX)
trap 'rm -rf -- "$work"' EXIT
mkdir "$work/data"
"$build/bench/make_capacity_file" "$work/data/Info.trm"
"$build/bench/startup/make_entry_file" "$work/data/user.dat" secret

# The median of the wall-clock times of a command, in milliseconds.
median_ms() {
    local times=() i start end
    for ((i = 0; i < runs; i++)); do
        start=$(date +%s%N)
        "$@" >/dev/null
        end=$(date +%s%N)
        times+=($(((end - start) / 1000)))
    done
    printf '%s\n' "${times[@]}" | sort -n | awk '{ t[NR] = $1 } END { m = (NR % 2) ? t[(NR + 1) / 2] : (t[NR / 2] + t[NR / 2 + 1]) / 2; printf "%.1f", m / 1000 }'
}

ls_cli() { printf 'secret\n' | "$cli" --data-folder "$work/data" --password-stdin ls "$@"; }

echo "tresmora-cli ls, capacity file, $runs runs: $(median_ms ls_cli) ms (median, exec to exit)"
group=$(ls_cli | sed -n 25p)
echo "tresmora-cli ls GROUP, capacity file, $runs runs: $(median_ms ls_cli "$group") ms"

list=$work/breached.txt
python3 "$here/make_breached_list.py" "$list" $((1024 * 1024 * 1024))
echo "breached list: $(du -h "$list" | cut -f1), $(wc -l <"$list") lines"
# The list's pages leave the cache first, as for a list just copied or long unused, where the
# system lets us; the first run then reads from the disk.
sync
if [ -w /proc/sys/vm/drop_caches ]; then echo 1 >/proc/sys/vm/drop_caches; fi
analyze() { printf 'secret\n' | "$cli" --data-folder "$work/data" --password-stdin analyze --breached "$list"; }
start=$(date +%s%N)
analyze >/dev/null
end=$(date +%s%N)
echo "tresmora-cli analyze --breached, 500 items, 1-GB list, first run: $(((end - start) / 1000000)) ms"
echo "tresmora-cli analyze --breached, 500 items, 1-GB list, $runs runs: $(median_ms analyze) ms"
