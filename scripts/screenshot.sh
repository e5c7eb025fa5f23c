#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The TAKU developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Screenshots of the four windows under Xvfb, after a few moves and a few reported games:
# hauptfenster.png, statistik.png, regeln.png and tvk.png in the given folder.
# Usage: scripts/screenshot.sh [folder] [path/to/taku] (the build's tools/fensterorte.sh beside it)
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$ROOT/scripts/xvfb_hilfen.sh"
ZIEL="$(realpath -m "${1:-$ROOT/docs}")"
TAKU="$(realpath "${2:-$ROOT/build/default/app/taku}")"
ARBEIT="$(mktemp -d)"
# Per-user folders of its own (the game's and its libraries' caches), never the real user's.
export XDG_STATE_HOME="$ARBEIT/state" XDG_CONFIG_HOME="$ARBEIT/config" XDG_CACHE_HOME="$ARBEIT/cache"
trap 'kill "${TAKU_PID:-}" 2>/dev/null || true; xvfb_beenden; rm -rf "$ARBEIT"' EXIT
mkdir -p "$ZIEL"
fensterorte_laden "$TAKU"

xvfb_starten
cd "$ARBEIT"
# Starts a fresh TAKU and sets FENSTER and HEIGHT.
starten() {
    [[ -n "${TAKU_PID:-}" ]] && kill "$TAKU_PID" 2>/dev/null && wait "$TAKU_PID" 2>/dev/null || true
    QT_QPA_PLATFORM=xcb "$TAKU" 2>/dev/null &
    TAKU_PID=$!
    FENSTER="$(fenster_finden TAKU)"
    xdotool windowmove "$FENSTER" $((300 * SKALA)) 20
    steht() { eval "$(xdotool getwindowgeometry --shell "$FENSTER")" && ((X == 300 * SKALA && Y == 20)); }
    warten_bis steht
    eval "$(xdotool getwindowgeometry --shell "$FENSTER")"
}
# Saves a window once its background shows at a point (logical pixels): it has painted.
aufnehmen() { warten_bis farbe_ist "$1" "$2" "$3" "$4"; import -window "$1" "$5"; }

starten
for n in 40 31 49 41 39 22; do
    klicken "$FENSTER" $(feld_mitte "$n" "$HEIGHT")
    klicken "$FENSTER" $(wuerfeln_mitte "$HEIGHT")
done
aufnehmen "$FENSTER" 5 $(($(menue_hoehe "$HEIGHT") + 540)) "$HAUPT_HINTERGRUND" "$ZIEL/hauptfenster.png"

# Three games won and two lost; each opens the statistics window, "OK" hides it.
for knopf in gewonnen verloren gewonnen verloren gewonnen; do
    klicken "$FENSTER" $("${knopf}_mitte" "$HEIGHT")
    STATISTIK="$(fenster_finden Statistik)"
    aufnehmen "$STATISTIK" 372 160 "$BILD_HINTERGRUND" "$ZIEL/statistik.png"
    klicken "$STATISTIK" $OK_MITTE
    fenster_weg Statistik
done

# The pages from the menu bar, each in a fresh run: without a window manager they cannot be closed.
starten
klicken "$FENSTER" $(regeln_menue_mitte)
aufnehmen "$(fenster_finden Regeln)" 5 5 "$REGELN_HINTERGRUND" "$ZIEL/regeln.png"

starten
klicken "$FENSTER" $(tvk_menue_mitte)
aufnehmen "$(fenster_finden "Tovak'sche Würfel")" 5 5 "$TVK_HINTERGRUND" "$ZIEL/tvk.png"
ls "$ZIEL"/*.png
