# SPDX-FileCopyrightText: 2026 The TAKU developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What the accessibility-bus tests share: checks that are counted, waiting for something to
appear while events are delivered, and finding TAKU's objects by name and role."""
import sys
import time

import pyatspi
from gi.repository import GLib

ergebnisse = []


def pruefen(was, bedingung, sonst=""):
    ergebnisse.append(bedingung)
    print(("ok   " if bedingung else "FAIL ") + was + ("" if bedingung else ": " + sonst))


def ende():
    bestanden = sum(ergebnisse)
    print("%d passed, %d failed" % (bestanden, len(ergebnisse) - bestanden))
    sys.exit(0 if all(ergebnisse) else 1)


def warten(suche, frist=30.0):
    """Polls until suche() gives something other than None, within frist seconds; events are
    delivered meanwhile."""
    ende_um = time.time() + frist
    while time.time() < ende_um:
        while GLib.MainContext.default().iteration(False):
            pass
        try:
            gefunden = suche()
        except Exception:  # an object may vanish while it is read
            gefunden = None
        if gefunden is not None:
            return gefunden
        time.sleep(0.1)
    return None


def programm():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        kind = desktop.getChildAtIndex(i)
        if kind is not None and kind.name == "taku":
            return kind
    return None


def finden(wurzel, name, rolle=None):
    """The first object below wurzel with this name (and role), breadth first."""
    offen = [wurzel]
    while offen:
        o = offen.pop(0)
        if o is None:
            continue
        if o.name == name and (rolle is None or o.getRoleName() == rolle):
            return o
        offen.extend(o.getChildAtIndex(i) for i in range(o.childCount))
    return None


def suchen(wurzel, name, rolle=None):
    """Waits for the object to appear below wurzel: windows fill in their children a little later."""
    return warten(lambda: finden(wurzel, name, rolle))
