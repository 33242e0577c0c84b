#!/usr/bin/env bash
# The soak: one hour of game time (216,000 frames at 1/60 s) headless on the
# default map with a random input script, checked as it runs: every location
# finite, the object count and the resident memory flat after the first
# minute. Not part of ctest or CI; see the README.
#   scripts/soak.sh [BUILD_DIR [SEED]]     (defaults: build, 1)
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${1:-build}
SEED=${2:-1}
cmake --build "$BUILD_DIR" --target GameSoak
INPUT="$BUILD_DIR/soak-$SEED.input"
python3 scripts/make-soak-input.py --seed "$SEED" > "$INPUT"
echo "Input: $INPUT ($(wc -l < "$INPUT") lines)"
exec "$BUILD_DIR/bench/Game/GameSoak" "$INPUT"
