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
cmake --build --preset win64 --target durud32 bare_dialog bare_main_template window_probe >/dev/null

source scripts/wine-session.sh
trap wine_session_end EXIT
wine_session_begin "$PWD/build/wine-prefix"

bin=build/win64/bin
work=build/bench
rm -rf "$work" && mkdir -p "$work"
# durud32 keeps its profile file beside itself: give it a folder of its own, with a profile
# as a user's would be after the first run (every key present, UTF-16).
cp "$bin/durud32.exe" "$bin/bare_dialog.exe" "$bin/bare_main_template.exe" "$work/"

measure() { # program -> per-round lines "start_ms close_ms peak_kib"
    wine "$bin/window_probe.exe" measure "$(winepath -w "$1")" "$rounds" 2>/dev/null | tr -d '\r'
}
programs=(durud32 bare_dialog bare_main_template)
# One warm-up round each, so that none pays for Wine's first start.
for program in "${programs[@]}"; do
    measure "$work/$program.exe" >/dev/null
    : >"$work/$program.txt"
done
# Alternate the programs so that a busy moment of the machine hits all alike.
for _ in 1 2 3; do
    for program in "${programs[@]}"; do
        measure "$work/$program.exe" >>"$work/$program.txt"
    done
done

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
value() { # program column
    if [[ $2 == size ]]; then stat -c %s "$bin/$1.exe"; else awk -v c="$2" '{ print $c }' "$work/$1.txt" | median; fi
}
row() { # label column
    awk -v n="$1" -v s="$(value durud32 "$2")" -v b="$(value bare_dialog "$2")" \
        -v t="$(value bare_main_template "$2")" \
        'BEGIN { printf "%-27s %10.1f %10.1f %10.1f %8.2fx %8.2fx\n", n, s, b, t, s / b, s / t }'
}

echo
echo "durud32.exe against two bare dialogs, medians of $((3 * rounds)) rounds each"
echo "(A: a one-button dialog; B: durud32's own main template, icons and manifest, no code)"
printf "%-27s %10s %10s %10s %9s %9s\n" "" durud32 A B "vs A" "vs B"
row "start until shown (ms)" 1
row "close until ended (ms)" 2
row "peak working set (KiB)" 3
row "executable size (bytes)" size
