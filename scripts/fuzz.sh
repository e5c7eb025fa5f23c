#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The TAKU developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Fuzzes the statistics file reader with libFuzzer (clang 14) for a bounded time.
# Usage: scripts/fuzz.sh [seconds=60]. New interesting inputs are added to tests/fuzz/korpus,
# which the ordinary test suite replays.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/build.sh"
ROOT="$TAKU_ROOT"
SEKUNDEN="${1:-60}"
AUS="$ROOT/build/fuzz"
mkdir -p "$AUS" "$ROOT/tests/fuzz/korpus"
taku_pakete_installieren clang-14 libclang-rt-14-dev
clang++-14 -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all \
    -I"$ROOT/statistics" "$ROOT/tests/fuzz/statistik_lesen_fuzz.cpp" "$ROOT/statistics/statistikdatei.cpp" \
    -o "$AUS/statistik_lesen_fuzz"
# A scratch corpus gathers everything; only a minimised set goes back into the repository.
mkdir -p "$AUS/arbeit"
"$AUS/statistik_lesen_fuzz" -max_total_time="$SEKUNDEN" -max_len=256 -timeout=5 -print_final_stats=1 \
    "$AUS/arbeit" "$ROOT/tests/fuzz/korpus"
"$AUS/statistik_lesen_fuzz" -merge=1 "$ROOT/tests/fuzz/korpus" "$AUS/arbeit" 2>&1 | tail -1
