#!/usr/bin/env bash
# A real window under Xvfb, used as a person would: start in an empty folder, click a field,
# see it turn red, leave through the menu, and find the statistics file written.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$ROOT/scripts/xvfb_hilfen.sh"
TAKU="$(realpath "$1")"
ARBEIT="$(mktemp -d)"
trap 'kill "${TAKU_PID:-}" "${XVFB_PID:-}" 2>/dev/null || true; [[ -n "${BEHALTEN:-}" ]] || rm -rf "$ARBEIT"; echo "$ARBEIT"' EXIT
fehler() { echo "FAILED: $*" >&2; exit 1; }

for werkzeug in Xvfb xdotool xdpyinfo import convert; do
    command -v "$werkzeug" >/dev/null || fehler "$werkzeug is missing; the test command installs it"
done

xvfb_starten
cd "$ARBEIT"
unset QT_QPA_PLATFORM
"$TAKU" 2>"$ARBEIT/stderr.txt" &
TAKU_PID=$!
FENSTER="$(fenster_finden TAKU)" || fehler "the main window did not appear"
sleep 0.5

[[ "$(od -An -c TAKU_.dat | tr -s ' ')" == " 0 \r \n 0 \r \n 0 \r \n" ]] || fehler "TAKU_.dat does not hold three zeros"

# Room on the left for the statistics window, which opens 180 pixels left of the main window.
xdotool windowmove --sync "$FENSTER" 300 50 2>/dev/null || xdotool windowmove "$FENSTER" 300 50
sleep 0.3
eval "$(xdotool getwindowgeometry --shell "$FENSTER")"
read -r X Y <<<"$(feld_mitte 40 "$HEIGHT")"
import -window "$FENSTER" vorher.png
[[ "$(pixelfarbe vorher.png "$X" "$Y")" == "srgb(100,255,255)" ]] || fehler "field 40 is not free at the start: $(pixelfarbe vorher.png "$X" "$Y")"
klicken "$FENSTER" "$X" "$Y"
import -window "$FENSTER" nachher.png
[[ "$(pixelfarbe nachher.png "$X" "$Y")" == "srgb(255,15,15)" ]] || fehler "field 40 did not turn red: $(pixelfarbe nachher.png "$X" "$Y")"

# "gewonnen" is counted and saved at once; then the statistics window is hidden again with "OK".
klicken "$FENSTER" $(gewonnen_mitte "$HEIGHT")
STATISTIK="$(fenster_finden Statistik)" || fehler "the statistics window did not appear"
[[ "$(od -An -c TAKU_.dat | tr -s ' ')" == " 1 \r \n 0 \r \n 1 \r \n" ]] || fehler "the win was not saved"
klicken "$STATISTIK" $OK_MITTE
xdotool search --onlyvisible --name '^Statistik$' >/dev/null 2>&1 && fehler "OK did not hide the statistics window"

# Leave through the menu: open "Spiel", then B for "Beenden".
klicken "$FENSTER" $(spiel_menue_mitte "$HEIGHT")
xdotool key b
for _ in $(seq 50); do kill -0 "$TAKU_PID" 2>/dev/null || break; sleep 0.1; done
kill -0 "$TAKU_PID" 2>/dev/null && fehler "taku did not end after Spiel > Beenden"
wait "$TAKU_PID" || fehler "taku ended with an error: $(tail -30 "$ARBEIT/stderr.txt")"
[[ "$(od -An -c TAKU_.dat | tr -s ' ')" == " 1 \r \n 0 \r \n 1 \r \n" ]] || fehler "TAKU_.dat after exit: $(od -An -c TAKU_.dat)"
echo "1 passed, 0 failed"
