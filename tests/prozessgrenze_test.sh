#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The TAKU developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The game on a real X server for a user whose process limit leaves it three or four threads
# in all: it shows its window, plays a move, opens the review (or says why it cannot) and ends
# on SIGTERM within a second; where Qt would wait for ever for a thread (two threads, or three
# at scale 2), it ends by itself, saying why, and a SIGTERM during that wait ends it within a
# second, with status 0 where nothing was lost. Run as root: the user is one that runs nothing else, and root is not held
# to the limit. Usage: prozessgrenze_test.sh path/to/partie_kind
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$ROOT/scripts/xvfb_hilfen.sh"
KIND="$(realpath "$1")"
if [[ "$(id -u)" != 0 ]]; then
    echo "SKIPPED: only root can run the game as another user" >&2
    exit 77
fi
# The limit counts every process of the user: one that runs nothing else, not even another
# test's child.
NUTZER=
for nummer in $(seq 65533 -1 65500); do
    if ! getent passwd "$nummer" >/dev/null && ! pgrep -u "$nummer" >/dev/null; then
        NUTZER=$nummer
        break
    fi
done
if [[ -z "$NUTZER" ]]; then
    echo "SKIPPED: no unused user id found" >&2
    exit 77
fi
ARBEIT="$(mktemp -d)"
chmod 755 "$ARBEIT"
trap 'pkill -KILL -u "$NUTZER" 2>/dev/null || true; [[ -z "${XVFB:-}" ]] || kill "$XVFB" 2>/dev/null || true; rm -rf "$ARBEIT"' EXIT
fehler() {
    echo "FAILED: $*" >&2
    cat "$ARBEIT"/lauf/err 2>/dev/null >&2 || true
    exit 1
}

# A server of its own that lets the other user in.
NUMMER="$ARBEIT/nummer"
Xvfb -displayfd 3 -ac -noreset -screen 0 1600x1200x24 -nolisten tcp 3>"$NUMMER" >/dev/null 2>&1 &
XVFB=$!
warten_bis test -s "$NUMMER" || fehler "Xvfb did not start"
export DISPLAY=":$(cat "$NUMMER")"

# One run: nproc threads at most, at scale skala; sets BEREIT (the window painted and a move was
# played) and DAUER (milliseconds from SIGTERM to the end, or from the start with ohne_signal,
# where no signal is sent) and STATUS.
lauf() {
    local nproc="$1" skala="$2" kind t0 t1
    rm -rf "$ARBEIT/lauf"
    mkdir -p "$ARBEIT/lauf"/{zustand,einstellungen,cache,laufzeit,statistik}
    chown -R "$NUTZER:$NUTZER" "$ARBEIT/lauf"
    chmod 700 "$ARBEIT/lauf/laufzeit"
    (
        cd "$ARBEIT/lauf/statistik"
        exec env -i PATH="$PATH" DISPLAY="$DISPLAY" HOME="$ARBEIT/lauf" QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR="$skala" LC_ALL=C LANGUAGE= \
            XDG_STATE_HOME="$ARBEIT/lauf/zustand" XDG_CONFIG_HOME="$ARBEIT/lauf/einstellungen" XDG_CACHE_HOME="$ARBEIT/lauf/cache" \
            XDG_RUNTIME_DIR="$ARBEIT/lauf/laufzeit" \
            setpriv --reuid="$NUTZER" --regid="$NUTZER" --clear-groups prlimit --nproc="$nproc" \
            "$KIND" "$ARBEIT/lauf/statistik" zeigen setzen rueckblick bild "$ARBEIT/lauf/statistik/bild.png"
    ) >"$ARBEIT/lauf/out" 2>"$ARBEIT/lauf/err" &
    kind=$!
    t0=$(date +%s%N)
    BEREIT=0
    if [[ "${3:-}" == mitten_im_probemalen ]]; then
        # A logout while the trial painting waits for a thread that cannot start: it ends
        # on the usual deadline, not the trial's.
        sleep 1.5
        kill -TERM "$kind"
        t0=$(date +%s%N)
        for _ in $(seq 250); do
            kill -0 "$kind" 2>/dev/null || break
            sleep 0.02
        done
    elif [[ "${3:-}" == ohne_signal ]]; then
        # It must end by itself, within twice the time it gives its trial painting.
        for _ in $(seq 500); do
            kill -0 "$kind" 2>/dev/null || break
            sleep 0.02
        done
        grep -q bereit "$ARBEIT/lauf/out" && BEREIT=1
    else
        warten_bis grep -q bereit "$ARBEIT/lauf/out" && BEREIT=1
        kill -TERM "$kind"
        t0=$(date +%s%N)
        for _ in $(seq 100); do
            kill -0 "$kind" 2>/dev/null || break
            sleep 0.02
        done
    fi
    t1=$(date +%s%N)
    DAUER=$(((t1 - t0) / 1000000))
    kill -KILL "$kind" 2>/dev/null || true
    STATUS=0
    wait "$kind" || STATUS=$?
}

# The limit must hold here at all: with one thread, no second can start.
lauf 1 1 ohne_signal
if ((BEREIT)); then
    echo "SKIPPED: a process limit does not hold here" >&2
    exit 77
fi

for fall in "3 1" "4 1" "4 2"; do
    read -r nproc skala <<<"$fall"
    lauf "$nproc" "$skala"
    ((BEREIT)) || fehler "nproc $nproc, scale $skala: the window did not paint or play"
    [[ -s "$ARBEIT/lauf/statistik/bild.png" ]] || fehler "nproc $nproc, scale $skala: no picture"
    ((DAUER < 1000)) || fehler "nproc $nproc, scale $skala: ended $DAUER ms after SIGTERM"
    ((STATUS == 0)) || fehler "nproc $nproc, scale $skala: ended with status $STATUS"
    echo "nproc $nproc, scale $skala: painted, played, ended $DAUER ms after SIGTERM"
done

# Two threads: making the window would wait for ever for the accessibility bus's; three at
# scale 2: Qt's own button painting would wait for a thread that cannot start. Either way the
# process ends by itself, with status 1 and a line that says why.
for fall in "2 1|keinen Thread mehr starten" "3 2|kann nicht gezeichnet werden"; do
    IFS='|' read -r grenze zeile <<<"$fall"
    read -r nproc skala <<<"$grenze"
    lauf "$nproc" "$skala" ohne_signal
    if ((BEREIT)); then
        echo "nproc $nproc, scale $skala: painted and played after all"
        continue
    fi
    ((STATUS == 1)) || fehler "nproc $nproc, scale $skala: ended with status $STATUS"
    grep -q "$zeile" "$ARBEIT/lauf/err" || fehler "nproc $nproc, scale $skala: no line saying why"
    echo "nproc $nproc, scale $skala: ended by itself after $DAUER ms with status $STATUS, saying why"
    if [[ "$zeile" == "kann nicht gezeichnet werden" ]]; then
        lauf "$nproc" "$skala" mitten_im_probemalen
        ((DAUER < 1000)) || fehler "nproc $nproc, scale $skala: a signal during the trial painting ended it after $DAUER ms"
        ((STATUS == 0)) || fehler "nproc $nproc, scale $skala: a signal during the trial painting, nothing lost, status $STATUS"
        echo "nproc $nproc, scale $skala: a signal during the trial painting ended it after $DAUER ms with status 0"
    fi
done
