# SPDX-FileCopyrightText: 2026 The TAKU developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Uses TAKU under a headless weston through the accessibility bus: places a stone, reports a
win, sees the statistics window open and OK hide it, and opens the rules from the menu.
Run by wayland_test.sh inside a D-Bus session with the AT-SPI bus and a running TAKU.

The rules page is left open. It closes on Escape, but the headless compositor has no seat, so
no key reaches any window; and libatspi's key synthesis, with WAYLAND_DISPLAY set, asks GNOME's
compositor for it and crashes without one. TAKU's windows offer no accessible action to close."""
import pyatspi

from atspi_hilfen import ende, ergebnisse, programm, pruefen, suchen, warten


def druecken(wurzel, name, rolle):
    """Finds the control and presses it; without it the rest has nothing to work on."""
    o = suchen(wurzel, name, rolle)
    if o is None:
        pruefen("the %s %s is there" % (rolle, name), False, "not found")
        ende()
    o.queryAction().doAction(0)
    return o


def sichtbar(o):
    return o.getState().contains(pyatspi.STATE_SHOWING)


def verborgen(o):
    try:
        return not sichtbar(o)
    except Exception:  # a window that no longer exists is not shown either
        return True


def gezeigt(app, titel):
    """Waits for a shown window with this title: a hidden one stays among the program's children."""
    return warten(lambda: next((app.getChildAtIndex(i) for i in range(app.childCount)
                                if app.getChildAtIndex(i).name == titel and sichtbar(app.getChildAtIndex(i))), None))


# A step that the later ones need ends the run when it fails, so that no later step waits in vain.
app = warten(programm)
pruefen("taku appears on the accessibility bus", app is not None, "it never registered")
haupt = gezeigt(app, "TAKU") if app is not None else None
pruefen("the main window is shown", haupt is not None, "no shown window TAKU")
if haupt is None:
    ende()

feld = druecken(haupt, "Feld 40", "push button")
pruefen("Feld 40 takes the stone", warten(lambda: True if feld.description == "eigener Stein" else None) is not None,
        repr(feld.description))

druecken(haupt, "gewonnen", "push button")
statistik = gezeigt(app, "Statistik")
pruefen("gewonnen opens the window Statistik", statistik is not None, "no shown window Statistik")
if statistik is None:
    ende()
druecken(statistik, "OK", "push button")
pruefen("OK hides the window Statistik", warten(lambda: True if verborgen(statistik) else None) is not None, "it is still shown")
if not ergebnisse[-1]:
    ende()

druecken(haupt, "Regeln", "menu item")
pruefen("the menu item Regeln opens the page Regeln", gezeigt(app, "Regeln") is not None, "no shown window Regeln")
ende()
