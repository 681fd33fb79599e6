# SPDX-License-Identifier: MIT
# Sourced by the start-up benchmarks: a private Xvfb. Xvfb picks a free display itself and reports it, so no
# other server on this machine is ever touched; -br gives a black root, which a window keeps showing until the
# program paints its first frame.
# start_xvfb WIDTHxHEIGHT: starts it with its files in $work, sets $xvfb to its pid and exports DISPLAY; exits
# with status 2 when it does not start. The caller's cleanup stops it.
start_xvfb() {
    Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp -br 3>"$work/display" 2>"$work/xvfb.log" &
    xvfb=$!
    for _ in $(seq 100); do
        [[ -s "$work/display" ]] && break
        sleep 0.05
    done
    [[ -s "$work/display" ]] || { echo "Xvfb did not start:" >&2; cat "$work/xvfb.log" >&2; exit 2; }
    DISPLAY=:$(head -n1 "$work/display")
    export DISPLAY
}
