#!/usr/bin/env bash
# Points the load-configuration entry of a 64-bit PE image's header at the image's
# _load_config_used structure and brings the header checksum up to date. The MSVC linker
# and lld fill that entry themselves; GNU ld (2.40) fills only the TLS entry and leaves
# this one empty, so the loader would never read the structure.
#
#   cmake/set_load_config_directory.sh <image.exe> <linker map file>
#
# The structure's address comes from the linker's map file (the image itself is stripped).
# Running it again on the same image changes nothing.
set -euo pipefail

image=$1
map=$2

fail() {
    echo "set_load_config_directory.sh: $image: $*" >&2
    exit 1
}

# Unsigned little-endian integer of `size` bytes at `offset`.
read_uint() { # offset size
    local value
    value=$(od -An -t "u$2" -j "$1" -N "$2" "$image" | tr -d ' ')
    [[ -n $value ]] || fail "cannot read $2 bytes at offset $1"
    echo "$value"
}

write_uint32() { # offset value
    local value=$2 bytes="" i
    for i in 0 1 2 3; do
        bytes+=$(printf '\\x%02x' $(((value >> (8 * i)) & 255)))
    done
    printf '%b' "$bytes" | dd of="$image" bs=1 seek="$1" conv=notrunc status=none
}

# The PE checksum: the file's 16-bit words summed with end-around carry, the checksum
# field itself counted as zero, plus the file's length.
checksum() { # offset of the checksum field
    local sum
    sum=$(od -An -v -t u2 "$image" | awk -v skip=$(($1 / 2)) '
        { for (i = 1; i <= NF; i++) {
              if (n != skip && n != skip + 1) { s += $i; s = s % 65536 + int(s / 65536) }
              n++ } }
        END { print s % 65536 + int(s / 65536) }')
    echo $((sum + $(stat -c %s "$image")))
}

[[ -f $image ]] || fail "no such file"
[[ -f $map ]] || fail "no map file $map"

header=$(read_uint 60 4)
(($(read_uint "$header" 4) == 0x4550)) || fail "not a PE image"
optional=$((header + 24))
(($(read_uint "$optional" 2) == 0x20b)) || fail "not a 64-bit (PE32+) image"
image_base=$(read_uint $((optional + 24)) 8)
checksum_field=$((optional + 64))
entry=$((optional + 112 + 10 * 8)) # data directory 10: load configuration

address=$(awk '$2 == "_load_config_used" { print $1; exit }' "$map")
[[ -n $address ]] || fail "the map file $map names no _load_config_used"
rva=$((address - image_base))

# The structure's file offset, from the section that holds it: its first field is its size.
sections=$(read_uint $((header + 6)) 2)
section_table=$((optional + $(read_uint $((header + 20)) 2)))
offset=""
for ((i = 0; i < sections; i++)); do
    section=$((section_table + 40 * i))
    start=$(read_uint $((section + 12)) 4)
    raw_size=$(read_uint $((section + 16)) 4)
    if ((rva >= start && rva + 4 <= start + raw_size)); then
        offset=$(($(read_uint $((section + 20)) 4) + rva - start))
        break
    fi
done
[[ -n $offset ]] || fail "_load_config_used (RVA $rva) lies in no section's file data"
size=$(read_uint "$offset" 4)
((size >= 80)) || fail "_load_config_used states a size of $size bytes"

current_rva=$(read_uint "$entry" 4)
current_size=$(read_uint $((entry + 4)) 4)
if ((current_rva != 0 && (current_rva != rva || current_size != size))); then
    fail "the load-configuration entry already points elsewhere (RVA $current_rva)"
fi
write_uint32 "$entry" "$rva"
write_uint32 $((entry + 4)) "$size"
write_uint32 "$checksum_field" "$(checksum "$checksum_field")"
