#!/usr/bin/env bash
# Builds everything and runs every test: the native unit tests (plain and with
# AddressSanitizer and UndefinedBehaviorSanitizer), the Windows build's tests in Wine, each
# fuzz target for a few seconds on its kept corpus, and the release packages installed
# under Wine.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh

for preset in native native-sanitize win64; do
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset"
done

source scripts/wine-session.sh
trap wine_session_end EXIT
wine_session_begin "$PWD/build/wine-prefix"

# Each preset's CTest prints its own totals; the last line sums them all up.
status=0
total_passed=0
total_failed=0
for preset in native native-sanitize win64; do
    log="build/ctest-$preset.log"
    ctest --preset "$preset" 2>&1 | tee "$log" || status=1
    summary=$(grep -E '^[0-9]+% tests passed, [0-9]+ tests failed out of [0-9]+' "$log" | tail -1)
    if [[ -z "$summary" ]]; then
        status=1
        continue
    fi
    failed=$(sed -E 's/.* ([0-9]+) tests failed out of ([0-9]+).*/\1/' <<<"$summary")
    all=$(sed -E 's/.* ([0-9]+) tests failed out of ([0-9]+).*/\2/' <<<"$summary")
    total_failed=$((total_failed + failed))
    total_passed=$((total_passed + all - failed))
done
# The parsers' fuzz targets, briefly (scripts/fuzz-long.sh runs them long).
scripts/fuzz-run.sh 5 || status=1

# The release packages, installed and removed under Wine in a prefix of their own.
log=build/test-release.log
packaging/test-release.sh --per-user-settings 2>&1 | tee "$log" || status=1
summary=$(grep -E '^Release: [0-9]+ passed, [0-9]+ failed$' "$log" | tail -1)
if [[ -z "$summary" ]]; then
    status=1
else
    read -r _ passed _ failed _ <<<"$summary"
    total_passed=$((total_passed + passed))
    total_failed=$((total_failed + failed))
fi

echo
echo "Total: $total_passed passed, $total_failed failed"
exit $status
