#!/usr/bin/env bash
# Builds durud32.exe and starts it under Wine on your display. Without a display it runs
# on a virtual one, saves a screenshot of the main window, prints its path and ends.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh

cmake --preset win64 >/dev/null
cmake --build --preset win64 --target durud32 durud_help window_probe

program="$PWD/build/win64/bin/durud32.exe"
source scripts/wine-session.sh

if [[ -n "${DISPLAY:-}" && "${DURUD_VIRTUAL_DISPLAY:-0}" != 1 ]]; then
    trap wine_session_end EXIT
    wine_session_begin "$PWD/build/wine-prefix"
    echo "Starting $program"
    wine "$program" "$@" >build/durud32-wine.log 2>&1
    exit 0
fi

trap wine_session_end EXIT
wine_session_begin "$PWD/build/wine-prefix"
shots=$PWD/build/screenshots
mkdir -p "$shots"
ready=$shots/window.txt
close=$shots/close.flag
rm -f "$ready" "$close"
# The probe starts the program, reports where its window is and closes it on request.
wine build/win64/bin/window_probe.exe show "$program" "$(winepath -w "$ready")" \
    "$(winepath -w "$close")" "$@" >build/durud32-wine.log 2>&1 &
probe=$!
for _ in $(seq 1 300); do
    [[ -s "$ready" ]] && break
    sleep 0.1
done
if [[ ! -s "$ready" ]]; then
    echo "The main window did not appear; see build/durud32-wine.log." >&2
    touch "$close"
    exit 1
fi
read -r x y width height <"$ready"
shot=$shots/durud32-main.png
import -window root -crop "${width}x${height}+${x}+${y}" +repage "$shot"
touch "$close"
wait "$probe" || true
echo "No display: durud32.exe ran on a virtual one. Screenshot of its main window: $shot"
