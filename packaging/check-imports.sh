#!/usr/bin/env bash
# Checks that a Windows program needs no DLL beyond those every Windows 10 ships: no
# compiler runtime (libstdc++, libgcc, winpthread) and no other library beside it. Checks
# its PE header as well: ASLR (dynamic base, high-entropy addresses) and DEP stay on, and
# the loader takes the libraries it imports, and theirs, from the system folder only.
#
#   packaging/check-imports.sh <program.exe> [objdump] [strings]
#
# Reads the import table with objdump -p. GNU ld leaves delay-load imports out of the
# tables objdump reads, so the DLL names spelled in the program (ASCII or UTF-16) are
# checked as well: they cover delay-loaded DLLs and those loaded by name at run time.
set -euo pipefail

program=$1
objdump=${2:-x86_64-w64-mingw32-objdump}
strings=${3:-x86_64-w64-mingw32-strings}

# System DLLs of Windows 10 (System32), lower case. API sets (api-ms-win-*, ext-ms-win-*)
# are part of the system as well.
system_dlls=" advapi32 bcrypt cfgmgr32 comctl32 comdlg32 crypt32 d2d1 d3d11 dbghelp dwmapi
 dwrite dxgi gdi32 gdiplus imm32 iphlpapi kernel32 kernelbase mpr msimg32 msvcrt ncrypt
 netapi32 ntdll ole32 oleacc oleaut32 powrprof propsys psapi rpcrt4 secur32 setupapi shcore
 shell32 shlwapi ucrtbase urlmon user32 userenv uxtheme version winhttp wininet winmm
 winspool.drv windowscodecs wintrust ws2_32 wsock32 wtsapi32 "

is_system_dll() {
    local name=${1,,}
    [[ $name == api-ms-win-*.dll || $name == ext-ms-win-*.dll ]] && return 0
    name=${name%.dll}
    [[ " ${system_dlls//$'\n'/ } " == *" $name "* ]]
}

if [[ ! -f $program ]]; then
    echo "no such program: $program" >&2
    exit 2
fi

dump=$("$objdump" -p "$program")
if ! grep -q 'The Import Tables' <<<"$dump"; then
    echo "$program: objdump found no import table" >&2
    exit 2
fi
mapfile -t imported < <(sed -n 's/^[[:space:]]*DLL Name: //p' <<<"$dump")
names_in() {
    grep -ioE '[a-z0-9_.+-]+\.(dll|drv)\b' | sort -fu
}
mapfile -t named < <("$strings" -a "$program" | names_in)
mapfile -t named_wide < <("$strings" -a -e l "$program" | names_in)

status=0
for dll in "${imported[@]}"; do
    if ! is_system_dll "$dll"; then
        echo "$program imports $dll, which Windows does not ship" >&2
        status=1
    fi
done
for dll in "${named[@]}"; do
    if ! is_system_dll "$dll"; then
        echo "$program names $dll, which Windows does not ship" >&2
        status=1
    fi
done
# A UTF-16 name stored right after an ASCII text reads with that text's last letter in
# front ("ShellExecuteW" then L"shell32.dll" reads "Wshell32.dll"): without it, it counts.
for dll in "${named_wide[@]}"; do
    if ! is_system_dll "$dll" && ! is_system_dll "${dll:1}"; then
        echo "$program names $dll, which Windows does not ship" >&2
        status=1
    fi
done

# The PE header. Each line: the DllCharacteristics word objdump prints, what it stands for.
header_flags="DYNAMIC_BASE ASLR (dynamic base)
HIGH_ENTROPY_VA ASLR with 64-bit addresses (high-entropy VA)
NX_COMPAT DEP (NX compatible)"
characteristics=$(sed -n '/^DllCharacteristics/,/^SizeOfStackReserve/p' <<<"$dump")
while read -r flag meaning; do
    if ! grep -qw "$flag" <<<"$characteristics"; then
        echo "$program is built without $meaning: DllCharacteristics lacks $flag" >&2
        status=1
    fi
done <<<"$header_flags"

# The load configuration's dependent-load flags, at offset 78 of the structure the
# header's load-configuration entry points at.
system_folder_only=$((0x800)) # LOAD_LIBRARY_SEARCH_SYSTEM32
read -r config_rva config_size < <(awk '/^Entry a / { print "0x" $3, "0x" $4 }' <<<"$dump")
config_rva=${config_rva:-0}
config_size=${config_size:-0}
image_base=$(awk '$1 == "ImageBase" { print "0x" $2 }' <<<"$dump")
config_offset=""
if ((config_rva != 0)); then
    # objdump -h: index, name, size, VMA, LMA, file offset of each section.
    while read -r _ _ size vma _ file_offset _; do
        start=$((0x$vma - image_base))
        if ((config_rva >= start && config_rva + 80 <= start + 0x$size)); then
            config_offset=$((0x$file_offset + config_rva - start))
        fi
    done < <("$objdump" -h "$program" | grep -E '^ +[0-9]+ ')
fi
if [[ -z $config_offset ]] || ((config_size < 80)); then
    echo "$program has no load configuration: the libraries it imports are looked for" \
        "beside it first" >&2
    status=1
else
    stated_size=$(od -An -t u4 -j "$config_offset" -N 4 "$program" | tr -d ' ')
    flags=$(od -An -t u2 -j $((config_offset + 78)) -N 2 "$program" | tr -d ' ')
    if ((stated_size != config_size)); then
        echo "$program's load configuration states $stated_size bytes, its header entry" \
            "$((config_size))" >&2
        status=1
    elif ((flags != system_folder_only)); then
        printf '%s loads its imports with dependent-load flags 0x%04x, not 0x%04x (the %s)\n' \
            "$program" "$flags" "$system_folder_only" "system folder only" >&2
        status=1
    fi
fi

if ((status == 0)); then
    echo "$program imports only system DLLs: ${imported[*]}"
    echo "$program keeps ASLR and DEP on and loads its imports from the system folder only"
fi
exit $status
