#!/usr/bin/env bash
# Makes a screenshot of the main window after a few moves, under Xvfb, into the given PNG.
# Usage: scripts/screenshot.sh [out.png] [path/to/taku]
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$ROOT/scripts/xvfb_hilfen.sh"
ZIEL="$(realpath -m "${1:-$ROOT/docs/hauptfenster.png}")"
TAKU="$(realpath "${2:-$ROOT/build/default/app/taku}")"
ARBEIT="$(mktemp -d)"
trap 'kill "${TAKU_PID:-}" "${XVFB_PID:-}" 2>/dev/null || true; rm -rf "$ARBEIT"' EXIT

xvfb_starten
cd "$ARBEIT"
QT_QPA_PLATFORM=xcb "$TAKU" 2>/dev/null &
TAKU_PID=$!
FENSTER="$(fenster_finden TAKU)"
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$FENSTER")"
for n in 40 31 49 41 39 22; do
    klicken "$FENSTER" $(feld_mitte "$n" "$HEIGHT")
    klicken "$FENSTER" $(wuerfeln_mitte "$HEIGHT")
done
mkdir -p "$(dirname "$ZIEL")"
import -window "$FENSTER" "$ZIEL"
echo "$ZIEL"
