# SPDX-FileCopyrightText: 2026 The TAKU developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced inside a private D-Bus session by the accessibility-bus tests.

# Starts the accessibility bus (its process in BUS) and its registry: TAKU and the reader each
# look for the bus once, at their start, so both must be up before either starts.
atspi_bus_starten() {
    local _
    /usr/libexec/at-spi-bus-launcher --launch-immediately &
    BUS=$!
    for _ in $(seq 200); do
        dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1 && break
        sleep 0.05
    done
    # The registry starts on the first question; asked now, it is there when TAKU registers.
    /usr/bin/python3 -c "import pyatspi; pyatspi.Registry.getDesktop(0).childCount" >/dev/null 2>&1
}
