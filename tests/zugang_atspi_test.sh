#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The TAKU developers
# SPDX-License-Identifier: GPL-3.0-or-later
# TAKU through the real accessibility bus (AT-SPI, what Orca uses) under Xvfb: a private D-Bus
# session, the AT-SPI bus, a TAKU in an empty folder, and zugang_atspi.py reading it.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$ROOT/scripts/xvfb_hilfen.sh"
TAKU="$(realpath "$1")"
ARBEIT="$(mktemp -d)"
# Per-user folders of its own (the game's and its libraries' caches), never the real user's.
export XDG_STATE_HOME="$ARBEIT/state" XDG_CONFIG_HOME="$ARBEIT/config" XDG_CACHE_HOME="$ARBEIT/cache"
trap 'xvfb_beenden; rm -rf "$ARBEIT"' EXIT
for werkzeug in Xvfb dbus-run-session /usr/libexec/at-spi-bus-launcher; do
    command -v "$werkzeug" >/dev/null || { echo "FAILED: $werkzeug is missing; the test command installs it" >&2; exit 1; }
done
xvfb_starten
cd "$ARBEIT"
unset QT_QPA_PLATFORM
# A desktop's own Qt settings would change what the test sees and prints.
unset QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE QT_LOGGING_RULES QT_DEBUG_PLUGINS
# The readers' bytecode stays out of the source tree.
export TAKU QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 SKRIPT="$ROOT/tests/zugang_atspi.py" ATSPI_BUS="$ROOT/tests/atspi_bus.sh" PYTHONDONTWRITEBYTECODE=1
dbus-run-session -- bash -c '
    source "$ATSPI_BUS"
    atspi_bus_starten
    "$TAKU" 2>taku.err &
    TAKU_PID=$!
    /usr/bin/python3 "$SKRIPT"
    status=$?
    if ((status != 0)); then
        kill -0 "$TAKU_PID" 2>/dev/null && echo "taku was still running" || echo "taku had ended"
        tail -20 taku.err
    fi
    kill "$TAKU_PID" "$BUS" 2>/dev/null
    exit "$status"
' 2>"$ARBEIT/dbus.err"
