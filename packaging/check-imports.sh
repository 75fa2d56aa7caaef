#!/usr/bin/env bash
# Checks that a Windows program needs no DLL beyond those every Windows 10 ships: no
# compiler runtime (libstdc++, libgcc, winpthread) and no other library beside it.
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
if ((status == 0)); then
    echo "$program imports only system DLLs: ${imported[*]}"
fi
exit $status
