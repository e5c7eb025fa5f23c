# SPDX-FileCopyrightText: 2026 The TAKU developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that drive a real TAKU window under Xvfb.

# Starts Xvfb on a display it picks itself and exports DISPLAY; XVFB_PID holds its process.
# Xvfb names the display only once it takes connections, so a server still shutting down from
# an earlier run is never mistaken for this one. -noreset keeps the server as it is when its last
# client leaves, instead of resetting it between one TAKU and the next.
xvfb_starten() {
    local nummer
    nummer="$(mktemp)"
    Xvfb -displayfd 3 -noreset -screen 0 2560x1600x24 -nolisten tcp 3>"$nummer" >/dev/null 2>&1 &
    XVFB_PID=$!
    if ! warten_bis test -s "$nummer"; then
        rm -f "$nummer"
        echo "Xvfb did not start" >&2
        return 1
    fi
    export DISPLAY=":$(cat "$nummer")"
    rm -f "$nummer"
}

# Ends the Xvfb of xvfb_starten and waits until it is gone: a server still shutting down would
# remove the socket of the next one that takes the same display.
xvfb_beenden() {
    [[ -n "${XVFB_PID:-}" ]] || return 0
    kill "$XVFB_PID" 2>/dev/null || true
    wait "$XVFB_PID" 2>/dev/null || true
}

# Runs a command again and again, every twentieth of a second for at most ten seconds, until
# it succeeds: the scripts wait for a condition, never for a fixed time.
warten_bis() {
    local _
    for _ in $(seq 200); do
        "$@" >/dev/null 2>&1 && return 0
        sleep 0.05
    done
    return 1
}

# Waits for the visible window with this exact title and prints its id.
fenster_finden() {
    local titel="$1" id=""
    sichtbar() { id="$(xdotool search --onlyvisible --name "^${titel}\$" 2>/dev/null | head -1)" && [[ -n "$id" ]]; }
    warten_bis sichtbar || { echo "no window titled $titel" >&2; return 1; }
    sichtbar
    echo "$id"
}

# Waits until no window with this exact title is visible any more.
keins_sichtbar() { ! xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; }
fenster_weg() { warten_bis keins_sichtbar "$1"; }

# Window lengths below are logical pixels; on a screen scaled by QT_SCALE_FACTOR (a whole
# number) they are multiplied by it.
SKALA="${QT_SCALE_FACTOR:-1}"

# Reads where the controls are, as the build wrote them beside the program (tools/fensterorte).
fensterorte_laden() {
    local datei
    datei="$(dirname "$(realpath "$1")")/../tools/fensterorte.sh"
    [[ -f "$datei" ]] || { echo "$datei is missing: build the tests first" >&2; return 1; }
    source "$datei"
}

# Clicks at a point of a window, given in its own logical pixels.
klicken() { xdotool mousemove --window "$1" $(($2 * SKALA)) $(($3 * SKALA)) click 1; }

# The menu bar's height in logical pixels, from the main window's height in device pixels.
menue_hoehe() { echo $(($1 / SKALA - INNEN_HOEHE)); }

# The centre of a control of the main window's inner area, below its menu bar: pass the place
# from fensterorte.sh and the window's height in device pixels.
unter_menue() { echo "$1 $(($2 + $(menue_hoehe "$3")))"; }
feld_mitte() { unter_menue ${FELD_MITTEN[$1]} "$2"; }
wuerfeln_mitte() { unter_menue $WUERFELN_MITTE "$1"; }
gewonnen_mitte() { unter_menue $GEWONNEN_MITTE "$1"; }
verloren_mitte() { unter_menue $VERLOREN_MITTE "$1"; }
# Menu bar titles: Spiel, Regeln, Tovak'sche Würfel (the window's height is not needed).
spiel_menue_mitte() { echo $SPIEL_MENUE_MITTE; }
regeln_menue_mitte() { echo $REGELN_MENUE_MITTE; }
tvk_menue_mitte() { echo $TVK_MENUE_MITTE; }

# The colour of one pixel of a PNG, given in logical pixels, as "srgb(r,g,b)".
pixelfarbe() { convert "$1" -format "%[pixel:p{$(($2 * SKALA)),$(($3 * SKALA))}]" info:; }

# Whether a window shows this colour at a point (logical pixels), on a fresh screenshot.
farbe_ist() {
    local bild
    bild="$(mktemp --suffix=.png)"
    import -window "$1" "$bild" && [[ "$(pixelfarbe "$bild" "$2" "$3")" == "$4" ]]
    local ergebnis=$?
    rm -f "$bild"
    return $ergebnis
}

# Whether a file holds exactly these bytes (given as printf would write them).
datei_ist() { [[ "$(od -An -c "$1" 2>/dev/null)" == "$(printf "$2" | od -An -c)" ]]; }

# Whether a window has the keyboard.
hat_fokus() { [[ "$(xdotool getwindowfocus 2>/dev/null)" == "$1" ]]; }
