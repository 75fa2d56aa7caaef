#!/usr/bin/env bash
# Installs, from Debian's packages, whatever this machine lacks to build and test durud32.
# Further package names given as arguments are installed as well (release.sh adds its own).
set -euo pipefail

packages=(
    cmake ninja-build g++ googletest               # native build and unit tests
    g++-mingw-w64-x86-64-posix                     # Windows cross compiler and windres
    wine fonts-wine                                # running the Windows programs
    xvfb xauth x11-utils imagemagick               # virtual display and screenshots
    clang libclang-rt-14-dev                       # libFuzzer targets
    "$@"
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done

if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    sudo_cmd=()
    [[ $(id -u) -eq 0 ]] || sudo_cmd=(sudo)
    export DEBIAN_FRONTEND=noninteractive
    "${sudo_cmd[@]}" apt-get update -q
    "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
