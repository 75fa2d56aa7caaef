#!/usr/bin/env bash
# Builds durud32.exe and starts it under Wine on your display, in build/run/ with a sample
# source and the stand-in converter chosen, so that "Umwandeln" ("Convert") runs without
# VEK. Without a display it runs on a virtual one, saves a screenshot of the main window,
# prints its path and ends.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh

cmake --preset win64 >/dev/null
cmake --build --preset win64 --target durud32 durud_help window_probe stand_in_program

# A folder of its own for trying the program without VEK: a sample source and the tests'
# stand-in converter, which takes a moment and then writes the destination. Its settings
# stay here, out of the build's program folder; the release packages never see it.
run_dir=$PWD/build/run
mkdir -p "$run_dir"
cp build/win64/bin/durud32.exe build/win64/bin/durud32.html build/win64/bin/durud32-en.html "$run_dir/"
cp build/win64/bin/stand_in_program.exe "$run_dir/vek-stellvertreter.exe"
printf 'millis=1500\n' >"$run_dir/stand_in.control"
[[ -f "$run_dir/Beispiel.v" ]] || printf '!title Beispiel\n!begin_document\nEin kurzer Text für VEK.\n!end_document\n' >"$run_dir/Beispiel.v"
program="$run_dir/durud32.exe"
source scripts/wine-session.sh

trap wine_session_end EXIT
wine_session_begin "$PWD/build/wine-prefix"
# The first start has the stand-in chosen as VEK and the sample as source.
if [[ ! -f "$run_dir/durud32.ini" ]]; then
    printf '[Shell]\r\nSource=%s\r\n[VEK]\r\nApp=%s\r\n' \
        "$(winepath -w "$run_dir/Beispiel.v")" "$(winepath -w "$run_dir/vek-stellvertreter.exe")" \
        >"$run_dir/durud32.ini"
fi

if [[ -n "${DISPLAY:-}" && "${DURUD_VIRTUAL_DISPLAY:-0}" != 1 ]]; then
    echo "Starting $program"
    wine "$program" "$@" >build/durud32-wine.log 2>&1
    exit 0
fi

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
