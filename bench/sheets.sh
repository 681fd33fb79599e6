#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Times the program writing thirty worksheets with their answer key, as a teacher prints a class's, without a
# display; prints the median and worst time and the PDF's size against their targets (3 s, 5 MB).
# Usage: bench/sheets.sh PROGRAM [RUNS]
set -euo pipefail
program=$1
runs=${2:-10}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

times=()
for _ in $(seq "$runs"); do
    start=$(date +%s%N)
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" --sheets=1-30 --output="$out/class.pdf"
    end=$(date +%s%N)
    times+=("$(((end - start) / 1000000))")
done
sorted=$(printf '%s\n' "${times[@]}" | sort -n)
median=$(sed -n "$(((runs + 1) / 2))p" <<<"$sorted")
worst=$(tail -n1 <<<"$sorted")
bytes=$(stat -c %s "$out/class.pdf")
pages=$(pdfinfo "$out/class.pdf" 2>/dev/null | sed -n 's/^Pages: *//p' || true)
echo "Thirty sheets with their key ($pages pages), $runs runs, $(nproc) CPUs, load $(cut -d' ' -f1-3 /proc/loadavg)"
echo "RESULT sheets30_median_ms=$median"
echo "RESULT sheets30_worst_ms=$worst"
echo "RESULT sheets30_bytes=$bytes"
