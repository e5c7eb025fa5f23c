#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The TAKU developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Clone to window: clones this repository at REV (default HEAD) into a fresh folder, runs
# ./play.sh there under Xvfb and prints the seconds until the TAKU window shows.
# Usage: scripts/klon_bis_fenster.sh [REV]
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$ROOT/scripts/xvfb_hilfen.sh"
REV="${1:-HEAD}"
ARBEIT="$(mktemp -d)"
# Per-user folders of its own (the game's and its libraries' caches), never the real user's.
export XDG_STATE_HOME="$ARBEIT/state" XDG_CONFIG_HOME="$ARBEIT/config" XDG_CACHE_HOME="$ARBEIT/cache"
trap 'pkill -f "$ARBEIT/taku/build" 2>/dev/null || true; xvfb_beenden; rm -rf "$ARBEIT"' EXIT
xvfb_starten
anfang=$(date +%s%N)
git clone -q "$ROOT" "$ARBEIT/taku"
git -C "$ARBEIT/taku" checkout -q "$REV"
mkdir "$ARBEIT/spiel"
(cd "$ARBEIT/spiel" && "$ARBEIT/taku/play.sh" >/dev/null 2>&1 &)
fenster_finden TAKU >/dev/null 2>&1 || for _ in $(seq 1200); do
    xdotool search --onlyvisible --name '^TAKU$' >/dev/null 2>&1 && break
    sleep 0.1
done
ende=$(date +%s%N)
echo "clone to window: $(((ende - anfang) / 1000000)) ms"
