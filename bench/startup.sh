#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Time to the first painted frame and peak memory, of the program and of a minimal Qt window, in a private Xvfb.
# Usage: bench/startup.sh BUILD_DIR [RUNS]; prints a table and RESULT key=value lines.
set -euo pipefail

build=${1:?usage: $0 BUILD_DIR [RUNS]}
runs=${2:-10}
watcher=$build/bench/FirstFrame
declare -A binary=([program]=$build/src/polyobmen [minimal]=$build/bench/MinimalWindow)
for b in "$watcher" "${binary[@]}"; do
    [[ -x "$b" ]] || { echo "missing $b: build it first" >&2; exit 2; }
done

work=$(mktemp -d)
cleanup() {
    kill -TERM ${xvfb:-} ${bus:-} 2>/dev/null || true
    wait ${xvfb:-} 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
source "$(dirname "${BASH_SOURCE[0]}")/xvfb.sh"
start_xvfb 1280x800
# The real platform plugin, as the learner gets it.
unset QT_QPA_PLATFORM
# A session bus, as a desktop session has one: without it the minimal window's libdbus would start a bus of its
# own (the program names none rather than start one), and the two would not pay the same.
dbus-daemon --session --fork --print-address=3 --print-pid=4 3>"$work/bus" 4>"$work/bus.pid"
bus=$(cat "$work/bus.pid")
DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$work/bus")
export DBUS_SESSION_BUS_ADDRESS

# One run: the watcher starts the binary, waits for its first frame, reads its memory and closes the window.
measure() {
    "$watcher" 1056 692 300 -- "${binary[$1]}" 2>>"$work/stderr"
}

field() { # field KEY LINE
    sed -n "s/.*\b$1=\([^ ]*\).*/\1/p" <<<"$2"
}

median() {
    sort -g | awk '{a[NR] = $1} END {print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2}'
}

# A first run of each warms the page cache and fontconfig's cache; it is not counted.
measure program >/dev/null
measure minimal >/dev/null
declare -A lines=()
for _ in $(seq "$runs"); do
    # Interleaved, so that background load falls on both alike.
    for name in program minimal; do
        lines[$name]+="$(measure "$name")"$'\n'
    done
done

declare -A frame hwm cpu
printf '%-8s %5s %10s %10s %10s %10s %8s  %s\n' binary runs "frame ms" "map ms" "cpu ms" "VmHWM kB" "stable" "closed"
for name in program minimal; do
    all=${lines[$name]%$'\n'}
    col() { while read -r l; do field "$1" "$l"; done <<<"$all" | median; }
    frame[$name]=$(col frame_ms)
    hwm[$name]=$(col hwm_kb)
    cpu[$name]=$(col cpu_ms)
    stable=$(grep -c 'stable=yes' <<<"$all" || true)
    closed=$(grep -c 'close=clean exit=0' <<<"$all" || true)
    printf '%-8s %5s %10s %10s %10s %10s %8s  %s\n' "$name" "$runs" "${frame[$name]}" "$(col map_ms)" \
        "${cpu[$name]}" "${hwm[$name]}" "$stable/$runs" "$closed/$runs cleanly by WM_DELETE_WINDOW"
    printf '%s\n' "$all" >"$build/startup-$name.txt"
done
echo "(medians; every run is in $build/startup-{program,minimal}.txt)"

awk -v pf="${frame[program]}" -v mf="${frame[minimal]}" -v pm="${hwm[program]}" -v mm="${hwm[minimal]}" \
    -v pc="${cpu[program]}" -v mc="${cpu[minimal]}" 'BEGIN {
    printf "RESULT startup_program_ms=%s\nRESULT startup_minimal_ms=%s\nRESULT startup_ratio=%.3f\n", pf, mf, pf / mf
    printf "RESULT startup_cpu_ratio=%.3f\n", pc / mc
    printf "RESULT memory_program_kb=%s\nRESULT memory_minimal_kb=%s\nRESULT memory_ratio=%.3f\n", pm, mm, pm / mm
}'
