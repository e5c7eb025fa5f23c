# SPDX-FileCopyrightText: 2026 The TAKU developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads TAKU through the real accessibility bus, as a screen reader does: the die values after
a dice move, a known line of each information page, and the chart's words after a win.
Run by zugang_atspi_test.sh inside a D-Bus session with the AT-SPI bus and a running TAKU."""
import sys
import time

import pyatspi

ergebnisse = []


def pruefen(was, bedingung, sonst=""):
    ergebnisse.append(bedingung)
    print(("ok   " if bedingung else "FAIL ") + was + ("" if bedingung else ": " + sonst))


def warten(suche, frist=30.0):
    """Polls until suche() gives something other than None, within frist seconds."""
    ende = time.time() + frist
    while time.time() < ende:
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


def druecken(o):
    o.queryAction().doAction(0)


def fenster(app, titel):
    return warten(lambda: next((app.getChildAtIndex(i) for i in range(app.childCount)
                                if app.getChildAtIndex(i).name == titel), None))


app = warten(programm)
if app is None:
    desktop = pyatspi.Registry.getDesktop(0)
    namen = [desktop.getChildAtIndex(i).name for i in range(desktop.childCount)]
    print("FAIL taku did not appear on the accessibility bus; it holds %r" % namen)
    print("0 passed, 1 failed")
    sys.exit(1)
haupt = fenster(app, "TAKU")

# A move and a dice move; the shown throw is the third, whose target is 9 x die 3 - die 1.
druecken(suchen(haupt, "Feld 40", "push button"))
druecken(suchen(haupt, "Würfeln", "push button"))


def wuerfelwerte():
    werte = [suchen(haupt, "Würfel %d" % k).description for k in (1, 2, 3)]
    return werte if all(werte) else None


werte = warten(wuerfelwerte)
pruefen("the three die values are read", werte is not None and all(w.isdigit() and 1 <= int(w) <= 9 for w in werte), repr(werte))
if werte:
    ziel = suchen(haupt, "Wurf 3").queryText()
    pruefen("the last target follows from the values read", ziel.getText(0, -1) == str(9 * int(werte[2]) - int(werte[0])),
            "%r against %r" % (ziel.getText(0, -1), werte))

for menue, titel, zeile in (("Regeln", "Regeln", "Schummeln Sie aber nicht dabei!"),
                            ("Tovak'sche Würfel", "Tovak'sche Würfel", "Es sind somit intransitive Würfel.")):
    druecken(suchen(haupt, menue, "menu item"))
    seite = fenster(app, titel)
    text = warten(lambda: seite.description if zeile in seite.description.split("\n") else None) or ""
    pruefen("the page %s reads its lines" % titel, zeile in text.split("\n"), seite.description[:120] if seite else "no window")

druecken(suchen(haupt, "gewonnen", "push button"))
statistik = fenster(app, "Statistik")
diagramm = suchen(statistik, "Diagramm") if statistik is not None else None
worte = warten(lambda: diagramm.description if diagramm.description == "gewonnen 1, verloren 0" else None)
pruefen("the chart says the counts", worte is not None, repr(diagramm.description if diagramm else None))

bestanden = sum(ergebnisse)
print("%d passed, %d failed" % (bestanden, len(ergebnisse) - bestanden))
sys.exit(0 if all(ergebnisse) else 1)
