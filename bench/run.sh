#!/usr/bin/env bash
# What a user feels of durud32.exe, against two bare dialogs built in the same tree and
# measured in the same run under Wine: start until shown and until ready for input, close
# until the window is hidden and until the process has ended (unchanged and after a changed
# setting, with a configured user's profile and with a 1 MB one), peak memory, the size of
# the executable, an Exec click until the converter runs, the shell's CPU time while a
# converter runs and while it watches an unchanged source for 60 s. The programs alternate round by round and every figure is the median of
# the per-round ratios, so a changing machine load hits all alike.
#   bench/run.sh [rounds]      (not a test: CI does not run it)
set -euo pipefail
trap 'echo "bench/run.sh: failed in line $LINENO" >&2' ERR
cd "$(dirname "$0")/.."
rounds=${1:-20}
exec_clicks=15
idle_seconds=3
watch_seconds=60

scripts/install-deps.sh
cmake --preset win64 >/dev/null
cmake --build --preset win64 --target durud32 bare_dialog bare_main_template window_probe \
    converter_clock bare_exec converter_flood >/dev/null

bin=$PWD/build/win64/bin
work=$PWD/build/bench
prefix=$PWD/build/wine-prefix-bench

# A wineserver already serving this prefix (another run, a debugger) would be shared with
# it and its load would distort every figure; stopping it could break that other run.
if [[ -d "$prefix" ]]; then
    server_dir=/tmp/.wine-$(id -u)/server-$(stat -c %D "$prefix")-$(printf %x "$(stat -c %i "$prefix")")
    for pid in $(pgrep -x wineserver || true); do
        if [[ "$(readlink "/proc/$pid/cwd" 2>/dev/null)" == "$server_dir" ]]; then
            echo "bench/run.sh: a wineserver (pid $pid) already runs for $prefix." >&2
            echo "Let that run finish, or end it with: WINEPREFIX=$prefix wineserver -k" >&2
            exit 1
        fi
    done
fi

source scripts/wine-session.sh
trap wine_session_end EXIT
wine_session_begin "$prefix"

rm -rf "$work" && mkdir -p "$work/programs" "$work/exec" "$work/first-run" "$work/Texte" \
    "$work/flood"
cp "$bin/durud32.exe" "$bin/bare_dialog.exe" "$bin/bare_main_template.exe" "$work/programs/"
cp "$bin/durud32.exe" "$bin/converter_clock.exe" "$bin/bare_exec.exe" "$work/exec/"
cp "$bin/durud32.exe" "$work/first-run/"
cp "$bin/durud32.exe" "$bin/converter_flood.exe" "$work/flood/"
echo "x" >"$work/Texte/handbuch.v"

windows_path() { # Wine's drive Z: is the root of the Linux file system
    local path=${1//\//\\}
    echo "Z:$path"
}

# Runs the probe; Wine's output goes to files, never through a pipe.
probe_number=0
probe() { # output-file probe-arguments...
    local out=$1
    shift
    probe_number=$((probe_number + 1))
    local err="$work/probe-$probe_number.err"
    if ! wine "$bin/window_probe.exe" "$@" >"$out.raw" 2>"$err" </dev/null; then
        echo "bench/run.sh: window_probe $* failed:" >&2
        cat "$err" >&2
        exit 1
    fi
    tr -d '\r' <"$out.raw" >"$out"
}

load() { read -r one five fifteen _ </proc/loadavg && echo "$one $five $fifteen"; }
load_before=$(load)

# --- Profiles ---------------------------------------------------------------------------
# The program's own first run writes every key it keeps; a configured user's values then
# go into them.
probe "$work/first-run.txt" rounds 1 - 0 "$(windows_path "$work/first-run/durud32.exe")"
iconv -f UTF-16 -t UTF-8 "$work/first-run/durud32.ini" >"$work/keys.ini"
key_count=$(grep -c '=' "$work/keys.ini" || true)

source_file=$(windows_path "$work/Texte/handbuch.v")
configure() { # converter-path use-dir <keys.ini >configured.ini (UTF-8)
    # Through the environment: awk -v would read the backslashes as escapes.
    SOURCE_FILE=$source_file CONVERTER=$1 USE_DIR=$2 awk '
    BEGIN {
        FS = "="; n = 0
        src = ENVIRON["SOURCE_FILE"]; app = ENVIRON["CONVERTER"]; usedir = ENVIRON["USE_DIR"]
        viewer["HTML"] = viewer["HTML-Help"] = "C:\\Programme\\Mozilla Firefox\\firefox.exe"
        viewer["RTF"] = viewer["WinHelp"] = "C:\\Programme\\LibreOffice\\program\\swriter.exe"
        viewer["LaTeX"] = "C:\\Programme\\MiKTeX\\miktex\\bin\\x64\\texworks.exe"
        viewer["LyX"] = "C:\\Programme\\LyX 2.3\\bin\\LyX.exe"
        editor = "C:\\Programme\\Notepad++\\notepad++.exe"
        flags["UseLog"] = "TRUE"; flags["UseHyp"] = "FALSE"; flags["UseTree"] = "TRUE"
        flags["UseDir"] = usedir; flags["UseVerbose"] = "FALSE"; flags["UseTest"] = "FALSE"
        flags["UseHold"] = "TRUE"; flags["UseWarnings"] = "TRUE"
        flags["UseSymbol1"] = "TRUE"; flags["UseSymbol2"] = "TRUE"; flags["UseSymbol3"] = "FALSE"
        flags["UseSymbol4"] = "TRUE"; flags["UseSymbol5"] = "FALSE"; flags["UseSymbol6"] = "FALSE"
        text["Symbol1"] = "LANG=de"; text["Symbol2"] = "VERSION=2.1"; text["Symbol3"] = "ENTWURF"
        text["Symbol4"] = "Firma=Müller & Söhne"; text["Symbol5"] = "DRUCK"; text["Symbol6"] = ""
        text["Format"] = "3"
    }
    { sub(/\r$/, "") }
    # The probes read the German titles ("VEK läuft", "fertig"): the shell speaks German.
    /^\[/ { section = substr($0, 2, length($0) - 2); print; if (section == "Shell") print "Sprache=de"; next }
    section == "Shell" && /^Sprache=/ { next }
    !/=/ { print; next }
    {
        key = $1; value = substr($0, length(key) + 2)
        if (section == "Shell") {
            if (key == "Source") value = src
            else if (key in flags) value = flags[key]
            else if (key in text) value = text[key]
        } else if (section == "VEK") {
            value = key == "App" ? app : editor
        } else {
            n++
            if (key ~ /Edi$/) value = editor
            else if (key == "DestApp") value = (section in viewer) ? viewer[section] : ""
            else if (key == "DestSuf") value = section == "HTML" ? ".htm" : ""
            else if (key == "DestLower") value = (n % 3 == 0) ? "TRUE" : "FALSE"
            else if (key ~ /Lower$|Unix$/) value = "FALSE"
        }
        print key "=" value
    }' | sed 's/$/\r/'
}
utf16() { printf '\xff\xfe' && iconv -f UTF-8 -t UTF-16LE; }

configure 'C:\Programme\VEK\vek.exe' TRUE <"$work/keys.ini" >"$work/configured.utf8"
utf16 <"$work/configured.utf8" >"$work/configured.ini"
# The same user's file grown to 1 MB by other programs' sections after the program's own.
{
    cat "$work/configured.utf8"
    awk 'BEGIN {
        for (s = 1; bytes < 1048576 / 2; s++) {
            line = sprintf("[Andere-Anwendung-%04d]\r", s); print line; bytes += length(line) + 1
            for (k = 1; k <= 40; k++) {
                line = sprintf("Datei%02d=C:\\Benutzer\\anna\\Dokumente\\Projekt %d\\Kapitel %02d.txt\r", k, s, k)
                print line; bytes += length(line) + 1
            }
        }
    }'
} | utf16 >"$work/large.ini"
# A 50 MB file: 100 000 keys of another program in the program's own section, then other
# programs' sections; few rounds, since each start reads it whole.
{
    awk '{ print } /^\[Shell\]/ { for (k = 1; k <= 100000; k++) printf "Fremd%06d=Wert %d\r\n", k, k }' \
        "$work/configured.utf8"
    awk 'BEGIN {
        for (s = 1; bytes < 50 * 1048576 / 2; s++) {
            line = sprintf("[Grosse-Anwendung-%05d]\r", s); print line; bytes += length(line) + 1
            for (k = 1; k <= 40; k++) {
                line = sprintf("Datei%02d=C:\\Benutzer\\anna\\Dokumente\\Projekt %d\\Kapitel %02d.txt\r", k, s, k)
                print line; bytes += length(line) + 1
            }
        }
    }'
} | utf16 >"$work/huge.ini"
huge_rounds=3
configure "$(windows_path "$work/exec/converter_clock.exe")" FALSE <"$work/keys.ini" |
    utf16 >"$work/exec.ini"
# The same, watching its source for changes ("Bei Änderung neu umwandeln").
configure "$(windows_path "$work/exec/converter_clock.exe")" FALSE <"$work/keys.ini" |
    awk '{ print } /^\[Shell\]/ { print "Beobachten=TRUE\r" }' | utf16 >"$work/watch.ini"

# --- Rounds -----------------------------------------------------------------------------
programs=(durud32 bare_dialog bare_main_template)
program_paths=()
for program in "${programs[@]}"; do
    program_paths+=("$(windows_path "$work/programs/$program.exe")")
done
# One round that nobody counts, so that none pays for Wine's first start.
probe "$work/warm-up.txt" rounds 1 "$(windows_path "$work/configured.ini")" 0 "${program_paths[@]}"

scenarios=(configured-unchanged configured-edited large-unchanged large-edited)
for scenario in "${scenarios[@]}"; do
    profile=${scenario%-*}
    edit=0
    [[ $scenario == *-edited ]] && edit=1
    probe "$work/$scenario.txt" rounds "$rounds" "$(windows_path "$work/$profile.ini")" "$edit" \
        "${program_paths[@]}"
done
for scenario in huge-unchanged huge-edited; do
    edit=0
    [[ $scenario == *-edited ]] && edit=1
    probe "$work/$scenario.txt" rounds "$huge_rounds" "$(windows_path "$work/huge.ini")" "$edit" \
        "${program_paths[@]}"
done

probe "$work/modules-durud32.txt" modules "${program_paths[0]}" \
    "$(windows_path "$work/configured.ini")"
probe "$work/modules-bare_main_template.txt" modules "${program_paths[2]}" -
for program in durud32 bare_main_template; do # the libraries, without the program itself
    grep -v '\.exe$' "$work/modules-$program.txt" >"$work/libraries-$program.txt" || true
done
# The floor: the same converter and arguments started by a bare CreateProcessW.
exec_destination=$(windows_path "$work/Texte/handbuch.html")
probe "$work/exec.txt" exec "$(windows_path "$work/exec/durud32.exe")" \
    "$(windows_path "$work/exec.ini")" "$(windows_path "$work/exec/bare_exec.exe")" \
    "$(windows_path "$work/exec/converter_clock.exe") -a -o $exec_destination $(windows_path "$work/Texte/handbuch.v")" \
    "$exec_clicks" "$idle_seconds"
# The output window under a flood: 10 MB from the converter.
printf '[Shell]\r\nSprache=de\r\nSource=%s\r\nAusgabeImFenster=TRUE\r\n[VEK]\r\nApp=%s\r\n' \
    "$source_file" "$(windows_path "$work/flood/converter_flood.exe")" | utf16 >"$work/flood.ini"
probe "$work/flood.txt" flood "$(windows_path "$work/flood/durud32.exe")" \
    "$(windows_path "$work/flood.ini")"
probe "$work/watch.txt" watch "$(windows_path "$work/exec/durud32.exe")" \
    "$(windows_path "$work/watch.ini")" "$watch_seconds"
load_after=$(load)

# --- Figures ----------------------------------------------------------------------------
median() { sort -g | awk '{ v[NR] = $1 } END { if (!NR) print "nan"; else print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
column_of() { case $1 in shown) echo 3 ;; ready) echo 4 ;; hidden) echo 5 ;; ended) echo 6 ;; memory) echo 7 ;; esac; }
values() { # program measure files... -> one value per run
    local program=$1 column
    column=$(column_of "$2")
    shift 2
    awk -v p="$program" -v c="$column" '$2 == p { print $c }' "$@"
}
ratios() { # program reference measure files... -> one ratio per round
    local program=$1 reference=$2 column
    column=$(column_of "$3")
    shift 3
    awk -v p="$program" -v r="$reference" -v c="$column" '
        { key = FILENAME " " $1 }
        $2 == p { mine[key] = $c }
        $2 == r { theirs[key] = $c }
        END { for (k in mine) if ((k in theirs) && theirs[k] > 0) print mine[k] / theirs[k] }' "$@"
}
row() { # label measure files...
    local label=$1 measure=$2
    shift 2
    printf "%-40s %9.1f %9.1f %9.1f %7.2fx %7.2fx\n" "$label" \
        "$(values durud32 "$measure" "$@" | median)" \
        "$(values bare_dialog "$measure" "$@" | median)" \
        "$(values bare_main_template "$measure" "$@" | median)" \
        "$(ratios durud32 bare_dialog "$measure" "$@" | median)" \
        "$(ratios durud32 bare_main_template "$measure" "$@" | median)"
}
ratio_vs_b() { ratios durud32 bare_main_template "$@" | median | awk '{ printf "%.2f", $1 }'; }

configured=("$work/configured-unchanged.txt" "$work/configured-edited.txt")
large=("$work/large-unchanged.txt" "$work/large-edited.txt")
echo
echo "durud32.exe against two bare dialogs, $rounds rounds per case, programs alternating"
echo "(A: a one-button dialog; B: durud32's own main template, icons and manifest, no code)"
echo "Figures: medians in ms (memory KiB); ratios: medians of the per-round ratios."
echo "Profile: $key_count keys with a configured user's values; 1 MB: the same plus other sections;"
echo "50 MB: 100 000 foreign keys in [Shell] plus other sections ($huge_rounds rounds)."
echo "Machine load (1/5/15 min) before: $load_before, after: $load_after"
printf "%-40s %9s %9s %9s %8s %8s\n" "" durud32 A B "vs A" "vs B"
row "start until shown" shown "${configured[@]}"
row "start until ready for input" ready "${configured[@]}"
row "start until shown, 1 MB profile" shown "${large[@]}"
row "start until ready, 1 MB profile" ready "${large[@]}"
for scenario in "${scenarios[@]}"; do
    row "close until hidden, $scenario" hidden "$work/$scenario.txt"
    row "close until ended, $scenario" ended "$work/$scenario.txt"
done
huge=("$work/huge-unchanged.txt" "$work/huge-edited.txt")
row "start until ready, 50 MB profile" ready "${huge[@]}"
row "close until ended, 50 MB unchanged" ended "$work/huge-unchanged.txt"
row "close until ended, 50 MB edited" ended "$work/huge-edited.txt"
row "peak working set" memory "${configured[@]}"
row "peak working set, 1 MB profile" memory "${large[@]}"
size_of() { stat -c %s "$bin/$1.exe"; }
printf "%-40s %9d %9d %9d %7.2fx %7.2fx\n" "executable size (bytes)" "$(size_of durud32)" \
    "$(size_of bare_dialog)" "$(size_of bare_main_template)" \
    "$(awk -v s="$(size_of durud32)" -v b="$(size_of bare_dialog)" 'BEGIN { print s / b }')" \
    "$(awk -v s="$(size_of durud32)" -v b="$(size_of bare_main_template)" 'BEGIN { print s / b }')"

echo
exec_ms=$(awk '$1 == "exec_ms" { print $2 }' "$work/exec.txt" | median)
bare_exec_ms=$(awk '$1 == "exec_ms" { print $3 }' "$work/exec.txt" | median)
exec_ratio=$(awk '$1 == "exec_ms" && $3 > 0 { print $2 / $3 }' "$work/exec.txt" | median |
    awk '{ printf "%.2f", $1 }')
idle=$(awk '$1 == "idle_cpu_ms" {
    print $2 " ms in " $3 " s (start-up until then: " $4 " ms; Wine counts in 10 ms ticks)" }' \
    "$work/exec.txt")
echo "Exec click until the converter runs: median $exec_ms ms of $exec_clicks clicks" \
    "(bare CreateProcessW: $bare_exec_ms ms)"
echo "exec vs bare start: $exec_ratio"
echo "durud32's CPU time while the converter runs: $idle"
awk '$1 == "flood_cpu_ms" { cpu = $2 } $1 == "flood_longest_wait_ms" { wait = $2 }
    END { print "10 MB of output in the window: durud32 CPU " cpu " ms, longest message wait " wait " ms" }' \
    "$work/flood.txt"
watch=$(awk '$1 == "watch_cpu_ms" { print $2 " ms in " $3 " s" }' "$work/watch.txt")
echo "durud32's CPU time while it watches an unchanged source: $watch (limit 50 ms)"
if diff "$work/libraries-bare_main_template.txt" "$work/libraries-durud32.txt" \
    >"$work/modules.diff"; then
    echo "Libraries loaded once ready: the same $(wc -l <"$work/libraries-durud32.txt") as B's"
else
    echo "Libraries loaded once ready differ from B's (< only B, > only durud32):"
    grep '^[<>]' "$work/modules.diff"
fi
echo
echo "ratios vs bare template: shown $(ratio_vs_b shown "${configured[@]}")" \
    "ready $(ratio_vs_b ready "${configured[@]}")" \
    "hidden $(ratio_vs_b hidden "$work/configured-unchanged.txt")" \
    "closed-unchanged $(ratio_vs_b ended "$work/configured-unchanged.txt")" \
    "closed-after-edit $(ratio_vs_b ended "$work/configured-edited.txt")" \
    "memory $(ratio_vs_b memory "${configured[@]}")"
