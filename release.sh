#!/usr/bin/env bash
# Builds the release packages from a clean build tree: the portable zip and the Windows
# installer, durud32-<version>-win64.zip and .msi, named after the project's version
# (CMakeLists.txt), and prints where they are.
#
#   ./release.sh [--version V]
#
# --version V packages the same build as version V; it exists to try an upgrade.
set -euo pipefail
cd "$(dirname "$0")"

version_override=""
while (($#)); do
    case $1 in
    --version)
        version_override=${2:?--version needs a value}
        shift 2
        ;;
    *)
        echo "usage: ./release.sh [--version V]" >&2
        exit 2
        ;;
    esac
done

# wixl builds the installer (msitools); zip the portable archive.
scripts/install-deps.sh wixl zip

if [[ -n "$(git status --porcelain 2>/dev/null)" ]]; then
    echo "Note: the working tree has uncommitted changes; they go into these packages." >&2
fi

tree=build/release
rm -rf "$tree"
cmake --preset win64 -B "$tree" -DDURUD_RELEASE_VERSION="$version_override" >/dev/null
cmake --build "$tree" -j2 --target durud_release

echo
echo "Release packages:"
for package in "$tree"/dist/durud32-*-win64.zip "$tree"/dist/durud32-*-win64.msi; do
    echo "  $PWD/$package ($(stat -c %s "$package") bytes)"
done
