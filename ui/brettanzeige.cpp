// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "brettanzeige.h"

#include "aussehen.h"
#include "farbknopf.h"
#include "zeichenflaeche.h"
#include "zeichnungen.h"

#include <QCoreApplication>

#include <algorithm>

namespace taku {

// Turns the game's state into button colours, marks, spoken descriptions, surface frames and die
// faces. A call to zeigen works out the wanted picture of each field, updates the buttons that
// differ and leaves the wanted frames in rahmen_soll_; rahmen_nachziehen then moves the surface
// from gemalt_ to that state. Buttons change at once, while surface drawing waits until the
// surface is persistent, so ausstehendes_zeichnen has to run at a paint to catch up.
QColor feldfarbe(Feldzustand zustand)
{
    switch (zustand) {
    case Feldzustand::spieler: return aussehen::haupt::feld_spieler;
    case Feldzustand::wuerfel: return aussehen::haupt::feld_wuerfel;
    case Feldzustand::frei: break;
    }
    return aussehen::haupt::feld_frei;
}

QString zustandswort(Feldzustand zustand)
{
    switch (zustand) {
    case Feldzustand::spieler: return QCoreApplication::translate("Brettanzeige", "eigener Stein");
    case Feldzustand::wuerfel: return QCoreApplication::translate("Brettanzeige", "Würfelstein");
    case Feldzustand::frei: break;
    }
    return QCoreApplication::translate("Brettanzeige", "frei");
}

namespace {

// The chain and wall phrases already name the stone, so zustand counts only for a hint or an
// unframed field. A hint calls this once more with keiner to get the state's word: a free field
// becomes "frei, " followed by tipp_worte.
QString beschreibung(Feldzustand zustand, Rahmen rahmen, const QString& tipp_worte)
{
    if (rahmen == Rahmen::tipp)
        return beschreibung(zustand, Rahmen::keiner, {}) + QStringLiteral(", ") + tipp_worte;
    if (rahmen == Rahmen::kette)
        return QCoreApplication::translate("Brettanzeige", "eigener Stein, Verbindung");
    if (rahmen == Rahmen::mauer)
        return QCoreApplication::translate("Brettanzeige", "Würfelstein, Mauer");
    return zustandswort(zustand);
}

Steinzeichen zeichen(Feldzustand zustand)
{
    switch (zustand) {
    case Feldzustand::spieler: return Steinzeichen::spieler;
    case Feldzustand::wuerfel: return Steinzeichen::wuerfel;
    case Feldzustand::frei: break;
    }
    return Steinzeichen::keins;
}

bool enthaelt(const Feldliste& felder, int n) { return std::find(felder.begin(), felder.end(), n) != felder.end(); }

} // namespace

// Keeps the button pointers and a reference to the surface without owning them, so both must
// outlive this object.
Brettanzeige::Brettanzeige(const std::array<Farbknopf*, feld_anzahl>& knoepfe, Zeichenflaeche& flaeche) : knoepfe_(knoepfe), flaeche_(flaeche) {}

void Brettanzeige::zeigen(const Spielfeld& feld, const Feldliste& kette, const Feldliste& mauer)
{
    for (int n = 0; n < feld_anzahl; ++n) {
        // The order decides when several apply: chain before wall before hint. With no hint
        // tipp_feld_ is -1, which no n matches.
        const Feldbild soll{feld.zustand(n), enthaelt(kette, n)  ? Rahmen::kette
                                             : enthaelt(mauer, n) ? Rahmen::mauer
                                             : n == tipp_feld_    ? Rahmen::tipp
                                                                  : Rahmen::keiner};
        const auto i = static_cast<std::size_t>(n);
        rahmen_soll_[i] = soll.rahmen;
        // A new object's gezeigt_ already says free and unframed, so on an empty board every field
        // would compare equal and no button would get its description; beschrieben_ forces the
        // first pass through.
        if (soll == gezeigt_[i] && beschrieben_)
            continue;
        Farbknopf* knopf = knoepfe_[i];
        knopf->farbe_setzen(feldfarbe(soll.zustand));
        knopf->zeichen_setzen(zeichen_ ? zeichen(soll.zustand) : Steinzeichen::keins);
        knopf->setAccessibleDescription(beschreibung(soll.zustand, soll.rahmen, tipp_worte_));
        gezeigt_[i] = soll;
    }
    beschrieben_ = true;
    rahmen_nachziehen();
}

void Brettanzeige::rahmen_nachziehen()
{
    // Nothing drawn before the surface's first paint is kept: a resumed game's frames wait for it.
    if (!flaeche_.persistent())
        return;
    for (int n = 0; n < feld_anzahl; ++n) {
        const auto i = static_cast<std::size_t>(n);
        if (rahmen_soll_[i] == gemalt_[i])
            continue;
        // The old frame goes first because widths differ: a one-pixel wall frame drawn over a
        // two-pixel chain frame would leave gold showing.
        rahmen_malen(n, gemalt_[i], true);
        rahmen_malen(n, rahmen_soll_[i], false);
        gemalt_[i] = rahmen_soll_[i];
    }
}

void Brettanzeige::zeichen_zeigen(bool an)
{
    zeichen_ = an;
    // Set here directly because gezeigt_ holds no mark: zeigen would see unchanged fields and skip
    // them.
    for (std::size_t i = 0; i < knoepfe_.size(); ++i)
        knoepfe_[i]->zeichen_setzen(an ? zeichen(gezeigt_[i].zustand) : Steinzeichen::keins);
}

void Brettanzeige::rahmen_malen(int n, Rahmen rahmen, bool loeschen)
{
    if (rahmen == Rahmen::keiner)
        return;
    namespace haupt = aussehen::haupt;
    // Colour and width both follow from rahmen alone, so erasing needs only the old value from
    // gemalt_ to cover the same pixels.
    const QColor farbe = rahmen == Rahmen::kette ? haupt::verbindung_farbe : rahmen == Rahmen::mauer ? haupt::sperrstein_farbe : haupt::tipp_farbe;
    const int breite = rahmen == Rahmen::kette ? haupt::verbindung_rahmen : rahmen == Rahmen::mauer ? haupt::sperrstein_rahmen : haupt::tipp_rahmen;
    // Erased by drawing the same frame in the background colour: exact, with no fringe.
    flaeche_.rahmen(haupt::feld(n), breite, loeschen ? flaeche_.hintergrundfarbe() : farbe);
}

void Brettanzeige::wuerfel_zeigen(const Dreiertabelle<std::int16_t>& bisher, const Dreiertabelle<std::int16_t>& neu)
{
    if (!flaeche_.persistent()) {
        // A later throw replaces a waiting one, so only the newest pair is drawn.
        wuerfel_faellig_.emplace(bisher, neu);
        return;
    }
    wuerfel_malen(bisher, neu);
}

void Brettanzeige::ausstehendes_zeichnen()
{
    rahmen_nachziehen();
    // Unlike the frames, the faces are drawn without asking persistent() again, so call this only
    // once the surface keeps what is drawn.
    if (wuerfel_faellig_)
        wuerfel_malen(wuerfel_faellig_->first, wuerfel_faellig_->second);
    wuerfel_faellig_.reset();
}

void Brettanzeige::wuerfel_malen(const Dreiertabelle<std::int16_t>& bisher, const Dreiertabelle<std::int16_t>& neu)
{
    namespace haupt = aussehen::haupt;
    const QColor hintergrund = flaeche_.hintergrundfarbe();
    // All three old faces are erased before any new one is drawn, so erasing cannot cut into a new
    // neighbour. The throws count from 1 and the layout tables from 0: die 2 is drawn at
    // wuerfel_x[1], 1500.
    for (int k = 1; k <= 3; ++k)
        wuerfel_zeichnen(flaeche_, bisher[k], haupt::wuerfel_x[k - 1], haupt::wuerfel_y, hintergrund);
    for (int k = 1; k <= 3; ++k)
        wuerfel_zeichnen(flaeche_, neu[k], haupt::wuerfel_x[k - 1], haupt::wuerfel_y, haupt::wuerfel_farben[k - 1]);
}

// Only the record is reset; rahmen_soll_ stays, so the next rahmen_nachziehen draws every wanted
// frame again.
void Brettanzeige::flaeche_geleert() { gemalt_.fill(Rahmen::keiner); }

void Brettanzeige::tipp_setzen(int feld, const QString& worte)
{
    tipp_feld_ = feld;
    tipp_worte_ = worte;
}

} // namespace taku
