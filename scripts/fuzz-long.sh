#!/usr/bin/env bash
# Runs every fuzz target for a long time (default 30 minutes each).
# Usage: scripts/fuzz-long.sh [seconds per target]
set -euo pipefail
exec "$(dirname "$0")/fuzz-run.sh" "${1:-1800}"
