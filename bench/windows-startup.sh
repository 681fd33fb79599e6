#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Windows build under Wine: the size of polyobmen.exe, and its time to the first painted frame against a
# minimal Qt window built the same way (static, the same Qt and flags), in a private Xvfb and Wine prefix.
# Usage: bench/windows-startup.sh BUILD_DIR [RUNS], BUILD_DIR a tree of scripts/windows --bench; prints a table
# and RESULT key=value lines. Wine's own start (its server and services) is in both figures alike.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(cd "${1:?usage: $0 BUILD_DIR [RUNS]}" && pwd)
runs=${2:-10}
watcher=$build/tests/windows/host/FirstFrame
declare -A binary=([program]=$build/polyobmen.exe [minimal]=$build/MinimalWindow.exe)
for b in "$watcher" "${binary[@]}"; do
    [[ -f "$b" ]] || { echo "missing $b: build it first (scripts/windows --bench)" >&2; exit 2; }
done

work=$(mktemp -d)
export WINEPREFIX=$build/bench-wine
"$top/tests/windows/wine-prefix" "$WINEPREFIX" >"$work/prefix.log" 2>&1 || { cat "$work/prefix.log" >&2; exit 2; }
cleanup() {
    wineserver -k 2>/dev/null || true
    kill -TERM ${xvfb:-} 2>/dev/null || true
    wait ${xvfb:-} 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
source "$top/bench/xvfb.sh"
start_xvfb 1280x1024
unset QT_QPA_PLATFORM

measure() {
    POLYOBMEN_EXE=${binary[$1]} "$watcher" 1056 692 300 -- "$top/tests/windows/wine-run" 2>>"$work/stderr"
}
field() { sed -n "s/.*\b$1=\([^ ]*\).*/\1/p" <<<"$2"; }
median() { sort -g | awk '{a[NR] = $1} END {print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2}'; }

# The first start in a new prefix (Wine's cold start) is measured apart and not counted.
cold=$(measure program)
measure minimal >/dev/null
declare -A lines=()
for _ in $(seq "$runs"); do
    for name in program minimal; do
        lines[$name]+="$(measure "$name")"$'\n'
    done
done

declare -A frame
printf '%-8s %5s %10s %10s %10s %8s  %s\n' binary runs "frame ms" "map ms" "VmHWM kB" "stable" "closed"
for name in program minimal; do
    all=${lines[$name]%$'\n'}
    col() { while read -r l; do field "$1" "$l"; done <<<"$all" | median; }
    frame[$name]=$(col frame_ms)
    stable=$(grep -c 'stable=yes' <<<"$all" || true)
    closed=$(grep -c 'close=clean exit=0' <<<"$all" || true)
    printf '%-8s %5s %10s %10s %10s %8s  %s\n' "$name" "$runs" "${frame[$name]}" "$(col map_ms)" "$(col hwm_kb)" \
        "$stable/$runs" "$closed/$runs cleanly by WM_DELETE_WINDOW"
    printf '%s\n' "$all" >"$build/startup-wine-$name.txt"
done
echo "(medians under Wine; every run is in $build/startup-wine-{program,minimal}.txt)"
awk -v pf="${frame[program]}" -v mf="${frame[minimal]}" -v cold="$(field frame_ms "$cold")" \
    -v exe="$(stat -c %s "${binary[program]}")" -v min="$(stat -c %s "${binary[minimal]}")" 'BEGIN {
    printf "RESULT wine_exe_bytes=%s\nRESULT wine_minimal_exe_bytes=%s\n", exe, min
    printf "RESULT wine_cold_startup_program_ms=%s\n", cold
    printf "RESULT wine_startup_program_ms=%s\nRESULT wine_startup_minimal_ms=%s\nRESULT wine_startup_ratio=%.3f\n", pf, mf, pf / mf
}'
