#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The TAKU developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The wait notice: how long after "gewonnen" meets another TAKU's lock the notice's window is
# mapped, under Xvfb, without a screen reader and with one listening on the accessibility bus
# (a listener for every event that asks each event's source for its name and role, as Orca
# does). Prints the median of each; the goal is half a second.
# Usage: scripts/hinweis_bench.sh [runs=9] (after ./test.sh built it)
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$ROOT/scripts/xvfb_hilfen.sh"
LAEUFE="${LAEUFE:-${1:-9}}"
KIND="$ROOT/build/default/tests/partie_kind"
[[ -x "$KIND" ]] || { echo "build first: $KIND is missing" >&2; exit 1; }

median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2}'; }

zeilen_mindestens() { (($(wc -l <"$2") >= $1)); }

# One run in a fresh folder: prints the milliseconds from the report to the notice's map.
einmal() {
    local lauf="$ARBEIT/lauf" halter beobachter spiel anfang ende
    rm -rf "$lauf"
    mkdir -p "$lauf"/{zustand,einstellungen,cache}
    (stdbuf -oL xev -root -event substructure | while IFS= read -r zeile; do
        [[ "$zeile" == MapNotify* ]] && date +%s%6N
    done >"$lauf/karten") 2>/dev/null &
    beobachter=$!
    XDG_STATE_HOME="$lauf/zustand" XDG_CONFIG_HOME="$lauf/einstellungen" XDG_CACHE_HOME="$lauf/cache" \
        "$KIND" "$lauf" zeigen zeit schlafen 1000 zeit gewonnen >"$lauf/aus" 2>/dev/null &
    spiel=$!
    # Once the game has read its statistics and shows its window, another TAKU takes the lock
    # and holds it for longer than the run.
    warten_bis test -s "$lauf/aus"
    : >"$lauf/TAKU_.dat.lock"
    flock -x "$lauf/TAKU_.dat.lock" sleep 5 &
    halter=$!
    warten_bis zeilen_mindestens 2 "$lauf/aus"
    anfang="$(sed -n 2p "$lauf/aus")"
    # The first window mapped after the report is the notice.
    warten_bis awk -v a="$anfang" '$1 > a {f = 1} END {exit !f}' "$lauf/karten"
    ende="$(awk -v a="$anfang" '$1 > a {print; exit}' "$lauf/karten")"
    {
        pkill -KILL -P "$halter"
        kill -KILL "$spiel" "$halter"
        pkill -P "$beobachter"
        wait "$spiel" "$halter" "$beobachter"
    } 2>/dev/null || true
    echo $(((ende - anfang) / 1000))
}

messreihe() {
    local _
    for _ in $(seq "$LAEUFE"); do
        einmal
    done
}

# Inside a private D-Bus session: the accessibility bus, the status a screen reader sets, and
# the listener; then the same runs.
if [[ "${1:-}" == --mit-leser ]]; then
    source "$ROOT/tests/atspi_bus.sh"
    atspi_bus_starten
    for schalter in IsEnabled ScreenReaderEnabled; do
        dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
            string:org.a11y.Status "string:$schalter" variant:boolean:true >/dev/null
    done
    /usr/bin/python3 -c '
import pyatspi, sys
gehoert = open(sys.argv[1], "a")
def hoeren(ereignis):
    try:
        ereignis.source.name
        ereignis.source.getRole()
    except Exception:
        pass
    print(ereignis.type, file=gehoert, flush=True)
pyatspi.Registry.registerEventListener(hoeren, "object", "window", "focus", "document")
print("lauscht", file=gehoert, flush=True)
pyatspi.Registry.start()
' "$ARBEIT/gehoert" &
    leser=$!
    warten_bis grep -q lauscht "$ARBEIT/gehoert"
    messreihe
    kill "$leser" "$BUS" 2>/dev/null || true
    exit 0
fi

ARBEIT="$(mktemp -d)"
export ARBEIT LAEUFE
trap 'xvfb_beenden; rm -rf "$ARBEIT"' EXIT
xvfb_starten
export QT_QPA_PLATFORM=xcb LC_ALL=C PYTHONDONTWRITEBYTECODE=1
unset QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE DBUS_SESSION_BUS_ADDRESS

ohne="$(messreihe | median)"
# The bus's registry says on standard output that it runs: only the figures count.
mit="$(dbus-run-session -- bash "${BASH_SOURCE[0]}" --mit-leser 2>/dev/null | grep -E '^[0-9]+$' | median)"
printf 'notice mapped after the report, median of %s runs: %s ms without a screen reader, %s ms with one (it heard %s events)\n' \
    "$LAEUFE" "$ohne" "$mit" "$(($(wc -l <"$ARBEIT/gehoert") - 1))"
