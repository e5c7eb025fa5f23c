#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The TAKU developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Fuzzes the readers of the files the game keeps with libFuzzer (clang 14) for a bounded time:
# the statistics file (statistik) and the kept game (partie).
# Usage: scripts/fuzz.sh [seconds=60] [statistik|partie|both=both]. New interesting inputs are
# added to tests/fuzz/korpus and tests/fuzz/partie_korpus, which the ordinary test suite replays.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/build.sh"
ROOT="$TAKU_ROOT"
SEKUNDEN="${1:-60}"
WAS="${2:-both}"
AUS="$ROOT/build/fuzz"
taku_pakete_installieren clang-14 libclang-rt-14-dev

# fuzzen NAME CORPUS MAX_LEN SOURCES...
fuzzen() {
    local name="$1" korpus="$2" laenge="$3"
    shift 3
    mkdir -p "$AUS/$name-arbeit" "$korpus"
    clang++-14 -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all \
        -I"$ROOT/statistics" -I"$ROOT/core" "$@" -o "$AUS/$name"
    # A scratch corpus gathers everything; only a minimised set goes back into the repository.
    "$AUS/$name" -max_total_time="$SEKUNDEN" -max_len="$laenge" -timeout=5 -print_final_stats=1 \
        "$AUS/$name-arbeit" "$korpus"
    "$AUS/$name" -merge=1 "$korpus" "$AUS/$name-arbeit" 2>&1 | tail -1
}

if [[ "$WAS" == statistik || "$WAS" == both ]]; then
    fuzzen statistik_lesen_fuzz "$ROOT/tests/fuzz/korpus" 256 \
        "$ROOT/tests/fuzz/statistik_lesen_fuzz.cpp" "$ROOT/statistics/statistikdatei.cpp"
fi
if [[ "$WAS" == partie || "$WAS" == both ]]; then
    fuzzen partie_lesen_fuzz "$ROOT/tests/fuzz/partie_korpus" 4096 \
        "$ROOT/tests/fuzz/partie_lesen_fuzz.cpp" "$ROOT"/core/*.cpp
fi
