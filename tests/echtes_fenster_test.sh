#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The TAKU developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A real window under Xvfb, used as a person would: start in an empty folder, click a field,
# see it turn red, report games, leave with Ctrl+Q, and find the statistics file written;
# then a game whose save failed survives the SIGTERM of a logout, a SIGTERM ends a TAKU that
# waits for another one's lock, and a game left by closing the window, by its X window destroyed
# from outside or by the X connection broken comes back at the next start. Every step waits for what it
# needs to see (a window, a colour, a file's bytes), never for a fixed time.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$ROOT/scripts/xvfb_hilfen.sh"
TAKU="$(realpath "$1")"
ARBEIT="$(mktemp -d)"
# Per-user folders of its own (the game's and its libraries' caches), never the real user's.
export XDG_STATE_HOME="$ARBEIT/state" XDG_CONFIG_HOME="$ARBEIT/config" XDG_CACHE_HOME="$ARBEIT/cache"
trap 'kill "${TAKU_PID:-}" 2>/dev/null || true; [[ -z "${SPERRE_PID:-}" ]] || pkill -P "$SPERRE_PID" sleep || true; xvfb_beenden; [[ -n "${BEHALTEN:-}" ]] || rm -rf "$ARBEIT"; echo "$ARBEIT"' EXIT
fehler() {
    echo "FAILED: $*" >&2
    tail -20 "$ARBEIT"/stderr*.txt >&2 2>/dev/null || true
    exit 1
}
beendet() { ! kill -0 "$TAKU_PID" 2>/dev/null; }
# Starts TAKU again, its errors added to stderr.txt or the file named; sets TAKU_PID, FENSTER and
# the window's geometry. The first argument says which start it is, for the failure.
starten() {
    "$TAKU" 2>>"$ARBEIT/${2:-stderr.txt}" &
    TAKU_PID=$!
    FENSTER="$(fenster_finden TAKU)" || fehler "the main window did not appear the $1 time"
    eval "$(xdotool getwindowgeometry --shell "$FENSTER")"
}

for werkzeug in Xvfb xdotool xdpyinfo xkill flock import convert; do
    command -v "$werkzeug" >/dev/null || fehler "$werkzeug is missing; the test command installs it"
done
fensterorte_laden "$TAKU" || fehler "no places of the controls"

xvfb_starten
cd "$ARBEIT"
unset QT_QPA_PLATFORM
# A desktop's own Qt settings would change what the test sees and prints.
unset QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE QT_LOGGING_RULES QT_DEBUG_PLUGINS
"$TAKU" 2>"$ARBEIT/stderr.txt" &
TAKU_PID=$!
FENSTER="$(fenster_finden TAKU)" || fehler "the main window did not appear"
warten_bis datei_ist TAKU_.dat '0\r\n0\r\n0\r\n' || fehler "TAKU_.dat does not hold three zeros"

# Room on the left for the statistics window, which opens 180 pixels left of the main window.
xdotool windowmove "$FENSTER" 300 50
steht() { eval "$(xdotool getwindowgeometry --shell "$FENSTER")" && ((X == 300 && Y == 50)); }
warten_bis steht || fehler "the window did not move"
eval "$(xdotool getwindowgeometry --shell "$FENSTER")"
read -r X Y <<<"$(feld_mitte 40 "$HEIGHT")"
warten_bis farbe_ist "$FENSTER" "$X" "$Y" "$FELD_FREI" || fehler "field 40 is not free at the start"
klicken "$FENSTER" "$X" "$Y"
warten_bis farbe_ist "$FENSTER" "$X" "$Y" "$FELD_SPIELER" || fehler "field 40 did not turn red"

# "gewonnen" is counted and saved at once; then the statistics window is hidden again with "OK".
klicken "$FENSTER" $(gewonnen_mitte "$HEIGHT")
STATISTIK="$(fenster_finden Statistik)" || fehler "the statistics window did not appear"
warten_bis datei_ist TAKU_.dat '1\r\n0\r\n1\r\n' || fehler "the win was not saved: $(od -An -c TAKU_.dat)"
klicken "$STATISTIK" $OK_MITTE
fenster_weg Statistik || fehler "OK did not hide the statistics window"

# A loss too; then leave with Ctrl+Q, once the main window has the keyboard again.
klicken "$FENSTER" $(verloren_mitte "$HEIGHT")
STATISTIK="$(fenster_finden Statistik)" || fehler "the statistics window did not appear again"
warten_bis datei_ist TAKU_.dat '1\r\n1\r\n2\r\n' || fehler "the loss was not saved: $(od -An -c TAKU_.dat)"
klicken "$STATISTIK" $OK_MITTE
fenster_weg Statistik || fehler "OK did not hide the statistics window the second time"
klicken "$FENSTER" $(feld_mitte 41 "$HEIGHT")
warten_bis hat_fokus "$FENSTER" || fehler "the main window did not get the keyboard"
xdotool key ctrl+q
warten_bis beendet || fehler "taku did not end after Ctrl+Q"
wait "$TAKU_PID" || fehler "taku ended with an error: $(tail -30 "$ARBEIT/stderr.txt")"
datei_ist TAKU_.dat '1\r\n1\r\n2\r\n' || fehler "TAKU_.dat after exit: $(od -An -c TAKU_.dat)"

# A game whose save failed (a folder stood in the file's place) is written when the session
# ends the program with SIGTERM, once the file is back.
starten second
rm TAKU_.dat && mkdir TAKU_.dat
klicken "$FENSTER" $(gewonnen_mitte "$HEIGHT")
fenster_finden Statistik >/dev/null || fehler "the statistics window did not appear after the failed save"
rmdir TAKU_.dat && printf '10\r\n0\r\n10\r\n' >TAKU_.dat
kill -TERM "$TAKU_PID"
warten_bis beendet || fehler "taku did not end on SIGTERM"
wait "$TAKU_PID" || true
datei_ist TAKU_.dat '11\r\n0\r\n11\r\n' || fehler "the waiting game was lost at SIGTERM: $(od -An -c TAKU_.dat)"

# When the save still fails, the session's end is not refused: TAKU ends at once, however many
# signals come, and the folder in the file's place stays as it is.
starten third
rm TAKU_.dat && mkdir TAKU_.dat
klicken "$FENSTER" $(gewonnen_mitte "$HEIGHT")
fenster_finden Statistik >/dev/null || fehler "the statistics window did not appear after the third failed save"
for _ in $(seq 20); do kill -TERM "$TAKU_PID" 2>/dev/null || true; done
warten_bis beendet || fehler "taku did not end on SIGTERM while its save failed"
wait "$TAKU_PID" || true
[[ -d TAKU_.dat ]] || fehler "the folder in the file's place was replaced"

# Another TAKU holds the lock and hangs: a notice shows while this one waits, and a SIGTERM ends
# it at once all the same, naming the waiting game on standard error; the file stays as it was.
rmdir TAKU_.dat && printf '3\r\n0\r\n3\r\n' >TAKU_.dat
flock -o TAKU_.dat.lock sleep 120 &
SPERRE_PID=$!
warten_bis test -e TAKU_.dat.lock || fehler "no lock held"
starten fourth stderr_warten.txt
klicken "$FENSTER" $(gewonnen_mitte "$HEIGHT")
hinweis_da() { (($(xdotool search --onlyvisible --name '^TAKU$' | wc -l) >= 2)); }
warten_bis hinweis_da || fehler "no notice while waiting for the other TAKU"
kill -TERM "$TAKU_PID"
warten_bis beendet || fehler "taku did not end on SIGTERM while it waited for a lock"
wait "$TAKU_PID" || true
pkill -P "$SPERRE_PID" sleep || true
grep -q "^TAKU: nicht gespeichert: 1 gewonnen, 0 verloren. " "$ARBEIT/stderr_warten.txt" ||
    fehler "the waiting game was not named: $(cat "$ARBEIT/stderr_warten.txt")"
datei_ist TAKU_.dat '3\r\n0\r\n3\r\n' || fehler "TAKU_.dat changed: $(od -An -c TAKU_.dat)"
# A game left by closing the window as the window manager does is there at the next start.
starten fifth
read -r X Y <<<"$(feld_mitte 40 "$HEIGHT")"
warten_bis farbe_ist "$FENSTER" "$X" "$Y" "$FELD_FREI" || fehler "a result or no move should have left no game to resume"
klicken "$FENSTER" "$X" "$Y"
warten_bis farbe_ist "$FENSTER" "$X" "$Y" "$FELD_SPIELER" || fehler "field 40 did not turn red the second time"
python3 "$ROOT/tests/fenster_schliessen.py" "$FENSTER" || fehler "the window could not be asked to close"
warten_bis beendet || fehler "taku did not end when its window was closed"
wait "$TAKU_PID" || fehler "taku ended with an error after its window was closed"
starten sixth
read -r X Y <<<"$(feld_mitte 40 "$HEIGHT")"
warten_bis farbe_ist "$FENSTER" "$X" "$Y" "$FELD_SPIELER" || fehler "the game left by closing the window did not come back"
ls "$XDG_STATE_HOME/taku/partie-1.taku" >/dev/null || fehler "no kept game in the state folder"

# The window lost from outside ends TAKU as closing it does, with status 0 where nothing was lost,
# the game's lock released and the game there at the next start: its X window destroyed without
# a close request (a crashed window manager, a careless script), with the review open beside it;
# and the X connection broken (xkill).
# The statistics window destroyed from outside is gone as if closed: the main window takes
# results again.
klicken "$FENSTER" $(gewonnen_mitte "$HEIGHT")
STATISTIK="$(fenster_finden Statistik)" || fehler "the statistics window did not appear before its windowclose"
vorher="$(od -An -c TAKU_.dat)"
xdotool windowclose "$STATISTIK"
fenster_weg Statistik || fehler "the statistics window stayed after its windowclose"
klicken "$FENSTER" $(verloren_mitte "$HEIGHT")
STATISTIK="$(fenster_finden Statistik)" || fehler "the main window stayed blocked after the statistics window was destroyed"
[[ "$(od -An -c TAKU_.dat)" != "$vorher" ]] || fehler "the loss after the statistics window was destroyed was not counted"
klicken "$STATISTIK" $OK_MITTE
fenster_weg Statistik || fehler "OK did not hide the statistics window after its windowclose"

feld=31
for art in windowclose xkill; do
    # A new game, its first stone on a field of its own.
    klicken "$FENSTER" $(feld_mitte 40 "$HEIGHT")
    warten_bis hat_fokus "$FENSTER" || fehler "the main window did not get the keyboard before $art"
    xdotool key ctrl+n
    read -r X Y <<<"$(feld_mitte "$feld" "$HEIGHT")"
    warten_bis farbe_ist "$FENSTER" "$X" "$Y" "$FELD_FREI" || fehler "no new game before $art"
    klicken "$FENSTER" "$X" "$Y"
    warten_bis farbe_ist "$FENSTER" "$X" "$Y" "$FELD_SPIELER" || fehler "field $feld did not turn red before $art"
    if [[ "$art" == windowclose ]]; then
        # The menu takes a moment to open before its entry's key.
        xdotool key --delay 300 alt+s r
        fenster_finden "R.*ckblick" >/dev/null || fehler "the review did not open"
        xdotool windowclose "$FENSTER"
    else
        xkill -id "$FENSTER" >/dev/null
    fi
    warten_bis beendet || fehler "taku did not end after $art"
    wait "$TAKU_PID" || fehler "taku ended with status $? after $art, with nothing lost: $(tail -5 "$ARBEIT/stderr.txt")"
    keins_sichtbar "R.*ckblick" || fehler "the review stayed after $art"
    flock -n "$XDG_STATE_HOME/taku/partie-1.sperre" true || fehler "the game's lock was still held after $art"
    starten "after $art"
    read -r X Y <<<"$(feld_mitte "$feld" "$HEIGHT")"
    warten_bis farbe_ist "$FENSTER" "$X" "$Y" "$FELD_SPIELER" || fehler "the game left by $art did not come back"
    feld=49
done
kill -TERM "$TAKU_PID"
warten_bis beendet || fehler "taku did not end on SIGTERM after resuming"
wait "$TAKU_PID" || true
echo "1 passed, 0 failed"
