#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The TAKU developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up: the real main window against a bare Qt window of the same size, and against the same
# window holding one text label, each started and quit at its first paint under Xvfb, in turn.
# Prints the median wall time and peak memory of each and both ratios. Usage: scripts/start_bench.sh [runs=15] (after ./test.sh or ./play.sh built it)
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$ROOT/scripts/xvfb_hilfen.sh"
LAEUFE="${1:-15}"
PROGRAMM="$ROOT/build/default/bench/start_bench"
[[ -x "$PROGRAMM" ]] || { echo "build first: $PROGRAMM is missing" >&2; exit 1; }
ARBEIT="$(mktemp -d)"
# Per-user folders of its own (the game's and its libraries' caches), never the real user's.
export XDG_STATE_HOME="$ARBEIT/state" XDG_CONFIG_HOME="$ARBEIT/config" XDG_CACHE_HOME="$ARBEIT/cache"
trap 'xvfb_beenden; rm -rf "$ARBEIT"' EXIT
xvfb_starten
cd "$ARBEIT"
export QT_QPA_PLATFORM=xcb

messen() { # prints "milliseconds kilobytes"
    local anfang ende
    anfang=$(date +%s%N)
    /usr/bin/time -f "%M" -o "$ARBEIT/rss" "$PROGRAMM" "$1" 2>/dev/null
    ende=$(date +%s%N)
    echo "$(((ende - anfang) / 1000000)) $(cat "$ARBEIT/rss")"
}
median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2}'; }

messen leer >/dev/null # warm the caches
for _ in $(seq "$LAEUFE"); do
    messen taku >>"$ARBEIT/taku.txt"
    messen leer >>"$ARBEIT/leer.txt"
    messen text >>"$ARBEIT/text.txt"
done
declare -A Z S
for art in taku leer text; do
    Z[$art]="$(cut -d' ' -f1 "$ARBEIT/$art.txt" | median)"
    S[$art]="$(cut -d' ' -f2 "$ARBEIT/$art.txt" | median)"
done
printf '%-12s %10s %12s\n' window "median ms" "peak KiB"
printf '%-12s %10s %12s\n' TAKU "${Z[taku]}" "${S[taku]}" "bare Qt" "${Z[leer]}" "${S[leer]}" "one label" "${Z[text]}" "${S[text]}"
for art in leer text; do
    awk -v name="$art" -v zt="${Z[taku]}" -v zl="${Z[$art]}" -v st="${S[taku]}" -v sl="${S[$art]}" \
        'BEGIN { printf "ratio to %s: time %.2f, memory %.2f (goal: at most 1.3 each)\n", name == "leer" ? "the bare window" : "the label window", zt / zl, st / sl }'
done
