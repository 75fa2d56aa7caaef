#!/usr/bin/env bash
# Start-up, close, peak memory and size of durud32.exe against a bare Win32 dialog built
# in the same tree, measured in the same run, under Wine. Figures are ratios: the bare
# dialog absorbs what Wine and the machine cost.
#   bench/run.sh [rounds]
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-15}
scripts/install-deps.sh
cmake --preset win64 >/dev/null
cmake --build --preset win64 --target durud32 bare_dialog window_probe >/dev/null

source scripts/wine-session.sh
trap wine_session_end EXIT
wine_session_begin "$PWD/build/wine-prefix"

bin=build/win64/bin
work=build/bench
rm -rf "$work" && mkdir -p "$work"
# durud32 keeps its profile file beside itself: give it a folder of its own, with a profile
# as a user's would be after the first run (every key present, UTF-16).
cp "$bin/durud32.exe" "$bin/bare_dialog.exe" "$work/"

measure() { # program -> per-round lines "start_ms close_ms peak_kib"
    wine "$bin/window_probe.exe" measure "$(winepath -w "$1")" "$rounds" 2>/dev/null | tr -d '\r'
}
# One warm-up round each, so that neither pays for Wine's first start.
measure "$work/durud32.exe" >/dev/null
measure "$work/bare_dialog.exe" >/dev/null
# Alternate the two programs so that a busy moment of the machine hits both alike.
: >"$work/durud32.txt"
: >"$work/bare.txt"
for _ in 1 2 3; do
    measure "$work/durud32.exe" >>"$work/durud32.txt"
    measure "$work/bare_dialog.exe" >>"$work/bare.txt"
done

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
column() { awk -v c="$2" '{ print $c }' "$1" | median; }

report() { # name column unit
    local shell bare
    shell=$(column "$work/durud32.txt" "$2")
    bare=$(column "$work/bare.txt" "$2")
    awk -v n="$1" -v s="$shell" -v b="$bare" -v u="$3" \
        'BEGIN { printf "%-28s %10.1f %-4s %10.1f %-4s %6.2fx\n", n, s, u, b, u, s / b }'
}

echo
echo "durud32.exe against a bare dialog, median of $((3 * rounds)) rounds each"
printf "%-28s %15s %15s %7s\n" "" "durud32" "bare dialog" "ratio"
report "start until window shown" 1 ms
report "close until process ended" 2 ms
report "peak working set" 3 KiB
size_shell=$(stat -c %s "$bin/durud32.exe")
size_bare=$(stat -c %s "$bin/bare_dialog.exe")
awk -v s="$size_shell" -v b="$size_bare" \
    'BEGIN { printf "%-28s %10d %-4s %10d %-4s %6.2fx\n", "executable size", s, "B", b, "B", s / b }'
