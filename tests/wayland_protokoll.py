# SPDX-FileCopyrightText: 2026 The TAKU developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the standard error of a TAKU run with WAYLAND_DEBUG=client: libwayland's log of every
request and event, and whatever else TAKU or Qt printed. Checks that the main window, the
statistics window and the rules page were mapped, that the last two were mapped as transient
children of the main window (xdg_toplevel.set_parent), and that nothing but the log was printed.
Run by wayland_test.sh with the file's path."""
import re
import sys

# "[1234567.890]  -> xdg_toplevel@25.set_parent(xdg_toplevel@18)" is a request,
# "[1234567.890] xdg_toplevel@25.configure(0, 0, array[0])" an event.
PROTOKOLL = re.compile(r"^\[ *\d+\.\d{3}\] ")
NACHRICHT = re.compile(r"^\[ *\d+\.\d{3}\] +(-> )?(\w+)@(\d+)\.(\w+)\((.*)\)$")
NEUES_OBJEKT = re.compile(r"new id [\w\[\]]+@(\d+)")
OBJEKT = re.compile(r"^(\w+)@(\d+)$")


class Objekt:
    """One protocol object. Its number is used again once it is destroyed, so a name like
    xdg_toplevel@25 means the object most recently created under that number."""

    def __init__(self):
        self.titel = None
        self.eltern = None
        self.flaeche = None  # of an xdg_surface: its wl_surface; of an xdg_toplevel: that wl_surface
        self.konfiguriert = False
        self.gezeigt = None  # (title, parent) when it first got a buffer after its configure


def lesen(zeilen):
    """The toplevels in their order of creation, and the lines that are not the protocol log."""
    objekte, rolle, toplevels, andere = {}, {}, [], []
    for zeile in zeilen:
        if not PROTOKOLL.match(zeile):
            andere.append(zeile)
            continue
        treffer = NACHRICHT.match(zeile)
        if not treffer:
            continue
        anfrage, art, nummer, methode, argumente = treffer.groups()
        ziel = objekte.get(int(nummer))
        neu = None
        for neue_nummer in NEUES_OBJEKT.findall(argumente):
            neu = objekte[int(neue_nummer)] = Objekt()

        def verweis(text):
            o = OBJEKT.match(text.strip())
            return objekte.get(int(o.group(2))) if o else None

        if not anfrage:
            if art == "xdg_toplevel" and methode == "configure" and ziel is not None:
                ziel.konfiguriert = True
        elif art == "xdg_wm_base" and methode == "get_xdg_surface":
            neu.flaeche = verweis(argumente.split(",")[1])
        elif art == "xdg_surface" and methode == "get_toplevel" and ziel is not None:
            neu.flaeche = ziel.flaeche
            rolle[ziel.flaeche] = neu
            toplevels.append(neu)
        elif art == "xdg_toplevel" and ziel is not None:
            if methode == "set_title":
                ziel.titel = argumente[1:-1]
            elif methode == "set_parent":
                ziel.eltern = verweis(argumente)
            elif methode == "destroy" and rolle.get(ziel.flaeche) is ziel:
                del rolle[ziel.flaeche]
        elif art == "wl_surface" and methode == "attach" and not argumente.startswith("nil"):
            # A toplevel is mapped by its first buffer after the compositor's first configure.
            t = rolle.get(ziel)
            if t is not None and t.konfiguriert and t.gezeigt is None:
                t.gezeigt = (t.titel, t.eltern)
    return toplevels, andere


def main():
    with open(sys.argv[1], encoding="utf-8", errors="replace") as datei:
        toplevels, andere = lesen(datei.read().splitlines())
    ergebnisse = []

    def pruefen(was, bedingung, sonst=""):
        ergebnisse.append(bedingung)
        print(("ok   " if bedingung else "FAIL ") + was + ("" if bedingung else ": " + sonst))

    gezeigt = [t for t in toplevels if t.gezeigt is not None]
    beschreibung = repr([(t.titel, t.konfiguriert, t.gezeigt is not None) for t in toplevels])
    haupt = [t for t in gezeigt if t.gezeigt[0] == "TAKU"]
    pruefen("the main window is mapped once, with no parent", len(haupt) == 1 and haupt[0].gezeigt[1] is None, beschreibung)
    for titel in ("Statistik", "Regeln"):
        fenster = [t for t in gezeigt if t.gezeigt[0] == titel]
        pruefen("the window %s is mapped" % titel, bool(fenster), beschreibung)
        if fenster and haupt:
            eltern = [t.gezeigt[1].titel if t.gezeigt[1] else None for t in fenster]
            pruefen("the window %s is a transient child of the main window" % titel,
                    all(t.gezeigt[1] is haupt[0] for t in fenster), "its parent: %r" % eltern)
    pruefen("nothing but the protocol log on standard error", not andere, "\n" + "\n".join(andere[:30]))

    bestanden = sum(ergebnisse)
    print("%d passed, %d failed" % (bestanden, len(ergebnisse) - bestanden))
    sys.exit(0 if all(ergebnisse) else 1)


main()
