// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the board shows: per field its colour, its frame and the words a screen reader hears, and
// the die faces on the surface. Fed from the game's state only, it compares with what it shows
// and repaints and re-describes exactly the fields that changed.
#pragma once

#include "spielfeld.h"

#include <QColor>
#include <QString>

#include <array>
#include <optional>
#include <utility>

namespace taku {

class Farbknopf;
class Zeichenflaeche;

// What frames a field, drawn in the gap around it.
enum class Rahmen : std::uint8_t {
    keiner,
    kette, // a field of the player's chain: gold
    mauer, // a dice stone that walls the player off for good: thin, black
    tipp,  // the field a hint suggests: white
};

// A field's colour, and its state in a screen reader's words ("eigener Stein", "frei").
QColor feldfarbe(Feldzustand zustand);
QString zustandswort(Feldzustand zustand);

class Brettanzeige {
public:
    Brettanzeige(const std::array<Farbknopf*, feld_anzahl>& knoepfe, Zeichenflaeche& flaeche);

    // Brings every field up to the board, with the chain and the walling stones framed.
    void zeigen(const Spielfeld& feld, const Feldliste& kette, const Feldliste& mauer);
    // The faces of a throw, in place of those shown before. Nothing drawn before the surface's
    // first paint is kept: until then they are due, and drawn by ausstehendes_zeichnen.
    void wuerfel_zeigen(const Dreiertabelle<std::int16_t>& bisher, const Dreiertabelle<std::int16_t>& neu);
    // At a paint: the frames and the faces that are due, if any.
    void ausstehendes_zeichnen();
    // Every stone with the mark of its kind, or none; the marks follow the board from now on.
    void zeichen_zeigen(bool an);
    bool zeichen_gezeigt() const { return zeichen_; }
    // The surface was cleared: no frame stands on it any more.
    void flaeche_geleert();
    // The field a hint suggests, with the words a screen reader hears after its state
    // ("Tipp, Gewinnchance 49 %"), or none (-1); shown at the next zeigen.
    void tipp_setzen(int feld, const QString& worte);

private:
    struct Feldbild {
        Feldzustand zustand = Feldzustand::frei;
        Rahmen rahmen = Rahmen::keiner;
        bool operator==(const Feldbild&) const = default;
    };

    void rahmen_malen(int n, Rahmen rahmen, bool loeschen);
    // The frames brought to what the board should show, where the surface keeps them.
    void rahmen_nachziehen();
    void wuerfel_malen(const Dreiertabelle<std::int16_t>& bisher, const Dreiertabelle<std::int16_t>& neu);

    std::array<Farbknopf*, feld_anzahl> knoepfe_;
    Zeichenflaeche& flaeche_;
    int tipp_feld_ = -1;
    QString tipp_worte_;
    std::array<Feldbild, feld_anzahl> gezeigt_{};             // the buttons' colours and words
    std::array<Rahmen, feld_anzahl> gemalt_{};                // the frames on the surface
    std::array<Rahmen, feld_anzahl> rahmen_soll_{};           // the frames it should show
    bool beschrieben_ = false; // the buttons start without words: the first showing gives them all
    bool zeichen_ = false;
    // Faces waiting for the surface's first paint: those shown before, and the throw's.
    std::optional<std::pair<Dreiertabelle<std::int16_t>, Dreiertabelle<std::int16_t>>> wuerfel_faellig_;
};

} // namespace taku
