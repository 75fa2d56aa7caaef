#!/usr/bin/env bash
# Builds the release packages with release.sh and tries them under Wine, in a Wine prefix
# of their own (build/release-prefix, made anew each run):
#   - the zip unpacked into the user's folder: the program starts, closes, and keeps its
#     settings beside itself;
#   - the installer: silent install, its files, both shortcuts and the Add/Remove Programs
#     entry; the installed program started the way "Send to" starts it shows the file as
#     its source; a higher version upgrades it in place; silent uninstall removes all.
#
#   packaging/test-release.sh [--per-user-settings]
#
# --per-user-settings also makes the installed folder really unwritable (chattr +i; Wine
# as root writes anywhere else) while the installed program runs, and expects its settings
# in %APPDATA%\durud32\durud32.ini, kept by the uninstall. Without it, the installed program
# writes beside itself, as root may.
set -euo pipefail
cd "$(dirname "$0")/.."

per_user=0
case ${1:-} in
"") ;;
--per-user-settings) per_user=1 ;;
*)
    echo "usage: packaging/test-release.sh [--per-user-settings]" >&2
    exit 2
    ;;
esac

passed=0
failed=0
check() {
    local what=$1
    shift
    if "$@"; then
        passed=$((passed + 1))
        echo "ok    $what"
    else
        failed=$((failed + 1))
        echo "FAIL  $what"
    fi
}
seconds_since() { awk -v from="$1" -v to="$(date +%s.%N)" 'BEGIN { printf "%.1f", to - from }'; }

# ---- packages: the release, and the same build as a higher version ----------------------
scripts/install-deps.sh unzip
./release.sh
dist=build/release/dist
zip_file=$(ls "$dist"/durud32-*-win64.zip)
msi_file=$(ls "$dist"/durud32-*-win64.msi)
version=$(basename "$zip_file" -win64.zip)
version=${version#durud32-}
IFS=. read -r -a fields <<<"$version"
if ((${#fields[@]} < 3)); then
    higher="$version.1"
else
    higher="${fields[0]}.${fields[1]}.$((fields[2] + 1))"
fi
cmake build/release -DDURUD_RELEASE_VERSION="$higher" >/dev/null
cmake --build build/release --target durud_release >/dev/null
upgrade_msi=$dist/durud32-$higher-win64.msi
stage=$dist/durud32-$version-win64
upgrade_stage=$dist/durud32-$higher-win64

# The program that looks at the installation from outside.
cmake --preset win64 >/dev/null
cmake --build --preset win64 -j2 --target release_check durud_test_locales >/dev/null
release_check=$PWD/build/win64/bin/release_check.exe

# ---- a Wine prefix of its own -----------------------------------------------------------
prefix=$PWD/build/release-prefix
installed_unix="$prefix/drive_c/Program Files/durud32"
unlock() { [[ -d "$installed_unix" ]] && chattr -i "$installed_unix" 2>/dev/null || true; }
unlock
rm -rf "$prefix" "$prefix.log"
source scripts/wine-session.sh
trap 'unlock; wine_session_end' EXIT
wine_session_begin "$prefix"
work=$prefix/test
mkdir -p "$work"

# Runs a Windows program with its output in files (a pipe would keep Wine waiting), then
# prints its output without CRs. Under a German Windows: the release check finds the shell by
# its German title.
win() {
    local status=0
    LC_ALL=de_DE.UTF-8 LOCPATH="$PWD/build/win64/locale" wine "$@" >"$work/out.txt" 2>"$work/err.txt" </dev/null || status=$?
    tr -d '\r' <"$work/out.txt"
    ((status == 0)) || grep -v '^wine: \|^[0-9a-f]*:err:' "$work/err.txt" | tr -d '\r' >&2 || true
    return $status
}
windows_path() { winepath -w "$1" 2>/dev/null; }
unix_path() { winepath -u "$1" 2>/dev/null; }
value_of() { sed -n "s/^$1=//p" <<<"$2"; }

profile_dir=$(unix_path "$(win cmd /c echo %USERPROFILE%)")
appdata_dir=$(unix_path "$(win cmd /c echo %APPDATA%)")
programs_dir="$appdata_dir/Microsoft/Windows/Start Menu/Programs"
common_programs_dir="$prefix/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs"
sendto_dir="$appdata_dir/Microsoft/Windows/SendTo"
link_name="VEK-Shell für Win32.lnk"
per_user_settings="$appdata_dir/durud32/durud32.ini"

# ---- the zip ----------------------------------------------------------------------------
echo "--- portable zip"
portable="$profile_dir/Werkzeuge/durud32"
mkdir -p "$portable"
unzip -q "$zip_file" -d "$portable"
check "zip holds program, both help pages, LIESMICH, README and licence" \
    test -f "$portable/durud32.exe" -a -f "$portable/durud32.html" \
    -a -f "$portable/durud32-en.html" -a -f "$portable/LIESMICH.txt" \
    -a -f "$portable/README.txt" -a -f "$portable/LICENSE.txt"
check "unpacked program starts and closes" \
    win "$release_check" run "$(windows_path "$portable/durud32.exe")"
check "its settings are beside it" test -s "$portable/durud32.ini"
check "and nowhere per user" test ! -e "$per_user_settings"

# ---- install ----------------------------------------------------------------------------
echo "--- installer $(basename "$msi_file")"
start=$(date +%s.%N)
check "silent install succeeds" win msiexec /i "$(windows_path "$msi_file")" /qn
install_seconds=$(seconds_since "$start")
for file in durud32.exe durud32.html durud32-en.html LIESMICH.txt README.txt LICENSE.txt; do
    check "installed $file is the packaged one" cmp -s "$stage/$file" "$installed_unix/$file"
done

start_menu_link="$programs_dir/$link_name"
[[ -f "$start_menu_link" ]] || start_menu_link="$common_programs_dir/$link_name"
expected_target='C:\Program Files\durud32\durud32.exe'
expected_workdir='C:\Program Files\durud32'
for link in "$start_menu_link" "$sendto_dir/$link_name"; do
    where=$(basename "$(dirname "$link")")
    check "$where shortcut exists" test -f "$link"
    # Wine reads command-line arguments in the locale's charset: hand over an ASCII name.
    cp "$link" "$work/shortcut.lnk" 2>/dev/null || true
    shortcut=$(win "$release_check" shortcut "$(windows_path "$work/shortcut.lnk")" || true)
    workdir=$(value_of workdir "$shortcut")
    check "$where shortcut starts $expected_target" \
        test "$(value_of target "$shortcut")" == "$expected_target"
    check "$where shortcut works in the program's folder" \
        test "${workdir%\\}" == "$expected_workdir"
done
cp "$sendto_dir/$link_name" "$work/sendto.lnk"

entries=$(win "$release_check" entries || true)
entry_line=$(grep '^entry=' <<<"$entries" || true)
check "one Add/Remove Programs entry" test "$(grep -c . <<<"$entry_line")" -eq 1
check "entry shows version $version" grep -q " version=$version " <<<"$entry_line"
check "entry shows the publisher" grep -q " publisher=the durud32 developers " <<<"$entry_line"
check "entry has the program's icon" grep -qE ' icon=.+\.ico$' <<<"$entry_line"
first_product=$(sed -E 's/^entry=([^ ]*) .*/\1/' <<<"$entry_line")

# ---- the installed program, as "Send to" starts it --------------------------------------
echo "--- installed program"
texts="$profile_dir/Documents/VEK Texte"
mkdir -p "$texts"
printf '!begin_document\n!end_document\n' >"$texts/handbuch.v"
source_file=$(windows_path "$texts/handbuch.v")
# A file system without immutable files cannot refuse root: the per-user checks then
# cannot be made here, and say so instead of failing.
if ((per_user)) && ! chattr +i "$installed_unix" 2>/dev/null; then
    echo "chattr +i is not available on this file system: per-user settings not checked"
    per_user=0
fi
if ((per_user)); then
    check "installed folder is really unwritable" \
        bash -c "! touch '$installed_unix/probe' 2>/dev/null"
fi
sendto=$(win "$release_check" sendto "$(windows_path "$work/sendto.lnk")" "$source_file") &&
    status=0 || status=$?
unlock
check "Send to starts the installed program, shows the file as source and closes" \
    test "$status" -eq 0
if ((per_user)); then
    check "settings kept per user in %APPDATA%\\durud32" test -s "$per_user_settings"
    check "nothing written beside the installed program" test ! -e "$installed_unix/durud32.ini"
else
    check "settings written beside the installed program (Wine as root may)" \
        test -s "$installed_unix/durud32.ini"
    # A user's Windows never lets the program write there: not part of the installation.
    rm -f "$installed_unix/durud32.ini"
fi

# ---- upgrade ----------------------------------------------------------------------------
echo "--- upgrade to $higher"
start=$(date +%s.%N)
check "silent upgrade succeeds" win msiexec /i "$(windows_path "$upgrade_msi")" /qn
upgrade_seconds=$(seconds_since "$start")
entries=$(win "$release_check" entries || true)
entry_line=$(grep '^entry=' <<<"$entries" || true)
check "still one Add/Remove Programs entry" test "$(grep -c . <<<"$entry_line")" -eq 1
check "entry shows version $higher" grep -q " version=$higher " <<<"$entry_line"
check "the older product is gone" test "$(value_of related "$entries")" == 1 -a \
    "$(sed -E 's/^entry=([^ ]*) .*/\1/' <<<"$entry_line")" != "$first_product"
check "installed LIESMICH.txt is the new version's" \
    cmp -s "$upgrade_stage/LIESMICH.txt" "$installed_unix/LIESMICH.txt"
check "new LIESMICH.txt names $higher" grep -q "Version $higher" "$installed_unix/LIESMICH.txt"
check "program still installed" cmp -s "$upgrade_stage/durud32.exe" "$installed_unix/durud32.exe"
check "shortcuts still there" test -f "$start_menu_link" -a -f "$sendto_dir/$link_name"
if ((per_user)); then
    check "per-user settings survive the upgrade" test -s "$per_user_settings"
fi

# ---- uninstall --------------------------------------------------------------------------
echo "--- uninstall"
start=$(date +%s.%N)
check "silent uninstall succeeds" win msiexec /x "$(windows_path "$upgrade_msi")" /qn
uninstall_seconds=$(seconds_since "$start")
check "installed folder removed" test ! -e "$installed_unix"
check "Start-menu shortcut removed" test ! -e "$start_menu_link"
check "Send-to shortcut removed" test ! -e "$sendto_dir/$link_name"
entries=$(win "$release_check" entries || true)
check "no Add/Remove Programs entry left" test -z "$(grep '^entry=' <<<"$entries")" -a \
    "$(value_of related "$entries")" == 0
check "no registry values of the installer left" \
    bash -c "! wine reg query 'HKCU\\Software\\durud32' >'$work/reg.txt' 2>&1"
if ((per_user)); then
    check "per-user settings file kept" test -s "$per_user_settings"
fi

echo
echo "zip: $(stat -c %s "$zip_file") bytes, msi: $(stat -c %s "$msi_file") bytes"
echo "Wine: install ${install_seconds} s, upgrade ${upgrade_seconds} s, uninstall ${uninstall_seconds} s"
((per_user)) || echo "Per-user settings not checked (packaging/test-release.sh --per-user-settings)"
echo "Release: $passed passed, $failed failed"
((failed == 0))
