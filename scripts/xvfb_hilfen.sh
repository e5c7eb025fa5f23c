# SPDX-FileCopyrightText: 2026 The TAKU developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that drive a real TAKU window under Xvfb.

# Starts Xvfb on a free display and exports DISPLAY; XVFB_PID holds its process.
xvfb_starten() {
    local nummer
    for nummer in $(seq 90 140); do
        [[ -e "/tmp/.X${nummer}-lock" ]] && continue
        Xvfb ":$nummer" -screen 0 2560x1600x24 -nolisten tcp >/dev/null 2>&1 &
        XVFB_PID=$!
        export DISPLAY=":$nummer"
        for _ in $(seq 50); do
            xdpyinfo >/dev/null 2>&1 && return 0
            kill -0 "$XVFB_PID" 2>/dev/null || break
            sleep 0.1
        done
    done
    echo "Xvfb did not start" >&2
    return 1
}

# Waits for the visible window with this exact title and prints its id.
fenster_finden() {
    local titel="$1" id
    for _ in $(seq 100); do
        id="$(xdotool search --onlyvisible --name "^${titel}\$" 2>/dev/null | head -1 || true)"
        [[ -n "$id" ]] && { echo "$id"; return 0; }
        sleep 0.1
    done
    echo "no window titled $titel" >&2
    return 1
}

# Window lengths below are logical pixels; on a screen scaled by QT_SCALE_FACTOR (a whole
# number) they are multiplied by it.
SKALA="${QT_SCALE_FACTOR:-1}"

# Clicks at a point of a window, given in its own logical pixels.
klicken() { xdotool mousemove --window "$1" $(($2 * SKALA)) $(($3 * SKALA)) click 1; sleep 0.3; }

# The menu bar's height in logical pixels, from the main window's height in device pixels:
# the inner area below it is 545 logical pixels high.
menue_hoehe() { echo $(($1 / SKALA - 545)); }

# The centre of board field n and of the dice button in the main window; pass the window's
# height in device pixels.
feld_mitte() { echo "$((80 + 40 * ($1 % 9) + 16)) $(($(menue_hoehe "$2") + 24 + 40 * ($1 / 9) + 16))"; }
wuerfeln_mitte() { echo "172 $(($(menue_hoehe "$1") + 416))"; }
gewonnen_mitte() { echo "320 $(($(menue_hoehe "$1") + 452))"; }
verloren_mitte() { echo "400 $(($(menue_hoehe "$1") + 452))"; }
# Menu bar titles, by their left-to-right place: Spiel, Regeln, Tovak'sche Würfel.
spiel_menue_mitte() { echo "20 $(($(menue_hoehe "$1") / 2))"; }
regeln_menue_mitte() { echo "75 $(($(menue_hoehe "$1") / 2))"; }
tvk_menue_mitte() { echo "232 $(($(menue_hoehe "$1") / 2))"; }
# "OK" of the statistics window, in its own pixels.
OK_MITTE="40 156"

# The colour of one pixel of a PNG, given in logical pixels, as "srgb(r,g,b)".
pixelfarbe() { convert "$1" -format "%[pixel:p{$(($2 * SKALA)),$(($3 * SKALA))}]" info:; }
