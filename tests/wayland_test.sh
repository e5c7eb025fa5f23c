#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The TAKU developers
# SPDX-License-Identifier: GPL-3.0-or-later
# TAKU as a native Wayland client of a headless weston: through the accessibility bus
# (wayland_atspi.py) a win opens the statistics window, OK hides it, the menu opens the rules;
# the client's own protocol log (WAYLAND_DEBUG) then shows that both were shown as transient
# children of the main window (wayland_protokoll.py), and that TAKU wrote nothing else on
# standard error. Skipped (77) only when weston cannot start here.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
TAKU="$(realpath "$1")"
ARBEIT="$(mktemp -d)"
# Per-user folders of its own (the game's and its libraries' caches), never the real user's.
export XDG_STATE_HOME="$ARBEIT/state" XDG_CONFIG_HOME="$ARBEIT/config" XDG_CACHE_HOME="$ARBEIT/cache"
WESTON_PID=""

# Waits for a process to end, at most five seconds, then kills it.
prozess_beenden() {
    local pid="$1" _
    [[ -n "$pid" ]] || return 0
    kill "$pid" 2>/dev/null || return 0
    for _ in $(seq 100); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.05
    done
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}
# weston ends the helper clients it started itself (its panel, its on-screen keyboard).
aufraeumen() {
    [[ -f "$ARBEIT/taku.pid" ]] && prozess_beenden "$(cat "$ARBEIT/taku.pid")"
    prozess_beenden "$WESTON_PID"
    [[ -n "${BEHALTEN:-}" ]] && echo "$ARBEIT" || rm -rf "$ARBEIT"
}
trap aufraeumen EXIT
trap 'exit 1' INT TERM HUP
fehler() {
    echo "FAILED: $*" >&2
    exit 1
}

for werkzeug in weston dbus-run-session /usr/libexec/at-spi-bus-launcher; do
    command -v "$werkzeug" >/dev/null || fehler "$werkzeug is missing; the test command installs it"
done

# Under the sanitizers Qt 6.4's Wayland plugin aborts in its own teardown ("wl_proxy_unref:
# Assertion `proxy->refcount > 0' failed": its event thread and the main thread race over a
# proxy, mended in later Qt). The optimised build runs this test; the sanitizers' says why not.
if ldd "$TAKU" 2>/dev/null | grep -q libasan; then
    echo "SKIPPED: under the sanitizers Qt 6.4's Wayland plugin aborts at its teardown; the optimised build runs this test"
    exit 77
fi

# A runtime folder of our own, as Wayland wants it (owned by us, mode 0700): no desktop's
# compositor or socket is seen, and none is needed. No X server either: Qt must not fall back.
mkdir -m 0700 "$ARBEIT/laufzeit" "$ARBEIT/spiel"
export XDG_RUNTIME_DIR="$ARBEIT/laufzeit" WAYLAND_DISPLAY="taku-wayland"
unset DISPLAY WAYLAND_SOCKET QT_WAYLAND_SHELL_INTEGRATION
# A desktop's own Qt settings would change what the test sees and prints.
unset QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE QT_LOGGING_RULES QT_DEBUG_PLUGINS QT_SCALE_FACTOR

# No configuration file of the machine, no idle screen lock.
weston --backend=headless-backend.so --socket="$WAYLAND_DISPLAY" --no-config --idle-time=0 \
    --log="$ARBEIT/weston.log" >"$ARBEIT/weston.out" 2>&1 &
WESTON_PID=$!
# weston opens its socket before it loads its shell, and serves clients only once everything is
# loaded: it has started when a client's first round trip comes back with xdg_wm_base among the
# globals. A weston that dies on the way closes the socket instead.
antwortet() {
    /usr/bin/python3 - <<'ENDE'
import os, socket, struct, sys
s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
s.settimeout(5)
s.connect(os.path.join(os.environ["XDG_RUNTIME_DIR"], os.environ["WAYLAND_DISPLAY"]))
# wl_display@1.get_registry(new id 2), then wl_display@1.sync(new id 3)
s.sendall(struct.pack("=6I", 1, 12 << 16 | 1, 2, 1, 12 << 16 | 0, 3))
daten, globale = b"", []
while True:
    while len(daten) < 8 or len(daten) < struct.unpack_from("=II", daten)[1] >> 16:
        teil = s.recv(4096)
        if not teil:
            sys.exit(1)
        daten += teil
    objekt, kopf = struct.unpack_from("=II", daten)
    if objekt == 2:  # wl_registry.global(name, interface, version)
        laenge = struct.unpack_from("=I", daten, 12)[0]
        globale.append(daten[16:15 + laenge].decode())
    elif objekt == 3:  # wl_callback.done: the globals are all announced
        sys.exit(0 if "xdg_wm_base" in globale else 1)
    daten = daten[kopf >> 16:]
ENDE
}
for _ in $(seq 200); do
    antwortet 2>/dev/null && break
    kill -0 "$WESTON_PID" 2>/dev/null || break
    sleep 0.05
done
if ! kill -0 "$WESTON_PID" 2>/dev/null || ! antwortet 2>/dev/null; then
    echo "SKIPPED: weston could not start a headless compositor here:"
    tail -n 15 "$ARBEIT/weston.log" "$ARBEIT/weston.out" 2>/dev/null || true
    exit 77
fi

# A private D-Bus session with the accessibility bus, as in zugang_atspi_test.sh. TAKU runs in an
# empty folder, since its statistics file lands in the current one, and logs every Wayland
# request and event on standard error.
export TAKU ARBEIT QT_QPA_PLATFORM=wayland QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 SKRIPT="$ROOT/tests/wayland_atspi.py" \
    ATSPI_BUS="$ROOT/tests/atspi_bus.sh" PYTHONDONTWRITEBYTECODE=1
status=0
dbus-run-session -- bash -c '
    source "$ATSPI_BUS"
    atspi_bus_starten
    (cd "$ARBEIT/spiel" && WAYLAND_DEBUG=client exec "$TAKU" 2>"$ARBEIT/taku.err") &
    TAKU_PID=$!
    echo "$TAKU_PID" >"$ARBEIT/taku.pid"
    /usr/bin/python3 "$SKRIPT" 2>&1
    status=$?
    # The rules page stays open: no key reaches a window without a seat. SIGTERM ends TAKU as a
    # logout does, through its event loop, so it closes its windows and exits cleanly.
    kill -TERM "$TAKU_PID" 2>/dev/null
    for _ in $(seq 200); do
        kill -0 "$TAKU_PID" 2>/dev/null || break
        sleep 0.05
    done
    if kill -0 "$TAKU_PID" 2>/dev/null; then
        echo "FAIL taku did not end on SIGTERM"
        kill -KILL "$TAKU_PID"
        status=1
    elif ! wait "$TAKU_PID"; then
        echo "FAIL taku ended with an error"
        status=1
    fi
    rm -f "$ARBEIT/taku.pid"
    kill "$BUS" 2>/dev/null
    exit "$status"
' 2>"$ARBEIT/dbus.err" || status=$?

kill -0 "$WESTON_PID" 2>/dev/null || { echo "FAIL weston ended while TAKU ran"; status=1; }
[[ "$(od -An -c "$ARBEIT/spiel/TAKU_.dat" 2>/dev/null)" == "$(printf '1\r\n0\r\n1\r\n' | od -An -c)" ]] ||
    { echo "FAIL the win was not saved: $(od -An -c "$ARBEIT/spiel/TAKU_.dat" 2>&1)"; status=1; }
/usr/bin/python3 "$ROOT/tests/wayland_protokoll.py" "$ARBEIT/taku.err" || status=1
if ((status != 0)); then
    echo "--- weston log:"
    tail -n 15 "$ARBEIT/weston.log" || true
fi
exit "$status"
