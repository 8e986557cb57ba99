#!/usr/bin/env bash
# Prints the table of a start-up run's results: medians of each case, the ratio of each to the
# bare program's, and the memory. Clock time counts the waits for a processor on a busy machine;
# processor time (all the program's threads) does not.
# Usage: summarise.sh RESULTS ("case name value" lines)
set -euo pipefail

results=${1:?usage: summarise.sh RESULTS}

values() { awk -v c="$1" -v n="$2" '$1 == c && $2 == n { print $3 }' "$results" | sort -g; }
median() {
    values "$1" "$2" | awk '{ v[NR] = $1 } END {
        if (NR == 0) { print "nan"; exit }
        print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'
}
range() { values "$1" "$2" | awk 'NR == 1 { lo = $1 } { hi = $1 } END { printf "%.0f-%.0f", lo, hi }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

floor=$(median floor window1_ms)
floor_cpu=$(median floor window1_cpu_ms)
row() { # label case time-name processor-name
    local m c
    m=$(median "$2" "$3")
    c=$(median "$2" "$4")
    printf '| %-44s | %7.1f | %-9s | %5s | %7.1f | %5s |\n' "$1" "$m" "$(range "$2" "$3")" \
        "$(ratio "$m" "$floor")" "$c" "$(ratio "$c" "$floor_cpu")"
}
printf '| %-44s | %7s | %-9s | %5s | %7s | %5s |\n' "case (milliseconds, medians)" clock \
    "min-max" "x" "CPU" "x"
printf '|%s|%s|%s|%s|%s|%s|\n' "----------------------------------------------" --------- \
    ----------- ------- --------- -------
row "floor: bare Qt program, exec -> window" floor window1_ms window1_cpu_ms
row "exec -> unlock box" locked window1_ms window1_cpu_ms
row "unlock: Return -> main window" unlock submit_to_window2_ms submit_to_window2_cpu_ms
row "exec -> main window, box answered at once" unlock window2_ms window2_cpu_ms

echo
printf '| %-44s | %7s | %7s | %7s |\n' "memory once the window is up (MiB, medians)" VmHWM VmRSS Pss
printf '|%s|%s|%s|%s|\n' "----------------------------------------------" --------- --------- \
    ---------
mem() { # label case
    printf '| %-44s | %7.1f | %7.1f | %7.1f |\n' "$1" \
        "$(awk -v k="$(median "$2" vmhwm_kb)" 'BEGIN { print k / 1024 }')" \
        "$(awk -v k="$(median "$2" vmrss_kb)" 'BEGIN { print k / 1024 }')" \
        "$(awk -v k="$(median "$2" pss_kb)" 'BEGIN { print k / 1024 }')"
}
mem "floor: bare Qt program" floor
mem "program at the unlock box" locked
mem "program with the capacity file shown" unlock
