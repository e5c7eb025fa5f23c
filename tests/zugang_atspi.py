# SPDX-FileCopyrightText: 2026 The TAKU developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads TAKU through the real accessibility bus, as a screen reader does: the announcement and
the die values after a dice move, each information page line by line with its caret, the
windows' roles, and the chart's words after a win.
Run by zugang_atspi_test.sh inside a D-Bus session with the AT-SPI bus and a running TAKU."""
import subprocess
import sys

import pyatspi

from atspi_hilfen import ende, finden, programm, pruefen, suchen, warten

# Events as a screen reader receives them: (type, role, name, detail1) in order of arrival.
ereignisse = []


def ereignis_merken(e):
    try:
        ereignisse.append((e.type, e.source.getRoleName(), e.source.name, e.detail1))
    except Exception:  # the source may be gone already
        pass


def fokussiert(wurzel):
    """The object below wurzel that has the keyboard focus."""
    offen = [wurzel]
    while offen:
        o = offen.pop(0)
        if o is None:  # gone while it was read
            continue
        if o.getState().contains(pyatspi.STATE_FOCUSED):
            return o
        offen.extend(o.getChildAtIndex(i) for i in range(o.childCount))
    return None


def druecken(o):
    o.queryAction().doAction(0)


def fenster_weg(app, titel):
    return all(app.getChildAtIndex(i).name != titel for i in range(app.childCount))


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
for art in ("object:state-changed:showing", "object:text-caret-moved"):
    pyatspi.Registry.registerEventListener(ereignis_merken, art)

# A move and a dice move; the shown throw is the third, whose target is 9 x die 3 - die 1.
druecken(suchen(haupt, "Feld 40", "push button"))
# Without a window manager nothing gives the window the keyboard: it is given here, as a click would.
subprocess.run(["xdotool", "search", "--sync", "--name", "^TAKU$", "windowfocus", "--sync"], check=True)
fokus_vorher = warten(lambda: fokussiert(haupt), frist=10)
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


# The announcement: the three targets as the text boxes show them, and the stone on 40 if a
# target knocked it off; spoken as a notification appears, the focus left where it was.
ziele = warten(lambda: [t if t else None for t in
                        (suchen(haupt, "Wurf %d" % k).queryText().getText(0, -1) for k in (1, 2, 3))]
               if all(suchen(haupt, "Wurf %d" % k).queryText().getText(0, -1) for k in (1, 2, 3)) else None) or []
erwartet = "Würfel: " + ", ".join(ziele) + ("; Stein auf 40 geschlagen" if "40" in ziele else "")
ansagen = lambda: [name for art, rolle, name, an in ereignisse
                   if art == "object:state-changed:showing" and rolle == "notification" and an == 1]
gehoert = warten(lambda: ansagen() or None, frist=10) or []
pruefen("the dice move is announced once, naming its targets", gehoert == [erwartet], "%r against %r" % (gehoert, erwartet))
fokus_nachher = fokussiert(haupt)
pruefen("the announcement leaves the focus alone", fokus_vorher is not None and fokus_nachher is not None
        and fokus_nachher.name == fokus_vorher.name, "%r, then %r" % (fokus_vorher and fokus_vorher.name, fokus_nachher and fokus_nachher.name))


def taste(name):
    subprocess.run(["xdotool", "key", name], check=True)


def zeile_am_caret(text):
    return text.getTextAtOffset(text.caretOffset, pyatspi.TEXT_BOUNDARY_LINE_START)[0].rstrip("\n")


for menue, titel, vierte_zeile, zeile in (
        ("Regeln", "Regeln", "Das Ziel ist es, mit seinen Steinen zwei gegenüberliegende Seite zu verbinden.",
         "Schummeln Sie aber nicht dabei!"),
        ("Tovak'sche Würfel", "Tovak'sche Würfel",
         "Die Tovak'schen Würfel bestehen aus einem Satz dreier unterschiedlicher Würfel,",
         "Es sind somit intransitive Würfel.")):
    druecken(suchen(haupt, menue, "menu item"))
    seite = fenster(app, titel)
    pruefen("the page %s is a dialog" % titel, seite is not None and seite.getRoleName() == "dialog",
            seite.getRoleName() if seite else "no window")
    textobjekt = suchen(seite, titel, "text") if seite else None
    if textobjekt is None:
        pruefen("the page %s has a text" % titel, False, "no text object")
        continue
    text = textobjekt.queryText()
    # Line by line from the top, as a reader walks it: every line once, in order.
    stuecke, stelle = [], 0
    while stelle < text.characterCount:
        inhalt, _, bis = text.getTextAtOffset(stelle, pyatspi.TEXT_BOUNDARY_LINE_START)
        stuecke.append(inhalt)
        stelle = bis
    zeilen = [z.rstrip("\n") for z in stuecke]
    pruefen("the page %s reads line by line" % titel,
            zeilen[0] == zeilen[2] == "" and zeilen[1] != "" and zeilen[3] == vierte_zeile and zeile in zeilen
            and "".join(stuecke) == text.getText(0, -1), repr(zeilen[:5]))
    zustand = textobjekt.getState()
    pruefen("the page %s's text is read-only, multi-line and has the focus" % titel,
            all(zustand.contains(z) for z in (pyatspi.STATE_FOCUSED, pyatspi.STATE_MULTI_LINE, pyatspi.STATE_READ_ONLY)))
    # The arrow keys move the caret a line at a time, and a reader hears of each move.
    del ereignisse[:]
    for _ in range(3):
        taste("Down")
    bewegt = warten(lambda: [e for e in ereignisse if e[0] == "object:text-caret-moved"][2:] or None, frist=10)
    pruefen("Down three times moves the caret to the fourth line", bewegt is not None and zeile_am_caret(text) == vierte_zeile,
            "%r at %d" % (zeile_am_caret(text), text.caretOffset))
    taste("Up")
    pruefen("Up moves it back a line", warten(lambda: text.caretOffset if zeile_am_caret(text) == "" else None, frist=10) is not None,
            repr(zeile_am_caret(text)))
    taste("Escape")
    warten(lambda: True if fenster_weg(app, titel) else None, frist=10)

druecken(suchen(haupt, "gewonnen", "push button"))
statistik = fenster(app, "Statistik")
pruefen("the statistics window is a dialog", statistik is not None and statistik.getRoleName() == "dialog",
        statistik.getRoleName() if statistik else "no window")
diagramm = suchen(statistik, "Diagramm") if statistik is not None else None
worte = warten(lambda: diagramm.description if diagramm.description == "gewonnen 1, verloren 0" else None)
pruefen("the chart says the counts", worte is not None, repr(diagramm.description if diagramm else None))
taste("Escape")
warten(lambda: True if fenster_weg(app, "Statistik") else None, frist=10)

# The history: a dialog whose list of games a reader walks, the newest first.
druecken(suchen(haupt, "Verlauf", "menu item"))
verlauf = fenster(app, "Verlauf")
pruefen("the history window is a dialog", verlauf is not None and verlauf.getRoleName() == "dialog",
        verlauf.getRoleName() if verlauf else "no window")
liste = suchen(verlauf, "Letzte Spiele, das neueste zuerst") if verlauf is not None else None
eintraege = [liste.getChildAtIndex(i).name for i in range(liste.childCount)] if liste is not None else []
pruefen("the history lists the game won", len(eintraege) == 1 and " – gewonnen – Steine: 1 – " in eintraege[0], repr(eintraege))
taste("Escape")
pruefen("Escape closes the history", warten(lambda: True if fenster_weg(app, "Verlauf") else None, frist=10) is not None)

ende()
