#!/usr/bin/env bash
# Builds the libFuzzer targets (preset "fuzz") and runs each for the given number of seconds
# on its kept corpus in tests/fuzz/corpus. New inputs go to build/fuzz/corpus, never into
# the kept corpus. Usage: scripts/fuzz-run.sh [seconds per target] [target...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-5}
shift || true
targets=("$@")
((${#targets[@]})) || targets=(profile_document command_line paths derive arguments)

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j2 >/dev/null

status=0
for target in "${targets[@]}"; do
    work="build/fuzz/corpus/$target"
    mkdir -p "$work"
    if build/fuzz/tests/fuzz/"${target}_fuzz" -max_total_time="$seconds" -print_final_stats=0 \
        -artifact_prefix="build/fuzz/${target}-" "$work" "tests/fuzz/corpus/$target" \
        >"build/fuzz/${target}.log" 2>&1; then
        echo "fuzz $target: ${seconds}s, no failure ($(ls "$work" | wc -l) inputs in $work)"
    else
        echo "fuzz $target: FAILED, see build/fuzz/${target}.log and build/fuzz/${target}-*"
        status=1
    fi
done
exit $status
