// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The windows' tables: every position (in twips, as logical pixels), colour and font, one table
// per window. The window code, the widget tests and, through tools/fensterorte, the scripts that
// drive a real window all read them from here.
#pragma once

#include "twips.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QRect>

#include <array>

namespace taku::aussehen {

// A fixed single border: caption and close button, no minimise or maximise button.
constexpr Qt::WindowFlags fester_rahmen = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                          | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

// "MS Sans Serif" where it exists, else Arial, else Liberation Sans (of Arial's metrics), else the
// system's sans-serif font. Every property of it is set, so nothing of the desktop's font seeps in.
QFont ms_sans_serif(double punkt, bool fett);

// What a window shows where the design names no font: the form's default.
constexpr double grundschrift_punkt = 8;

// A window's own palette, whatever the desktop's: the colours set in eigene_farben, and the
// toolkit's standard light look for every other role of every group.
QPalette helle_palette(const QPalette& eigene_farben);

// Keyboard focus: a ring inside the focused control, black, which stands out on the three field
// colours (at least 4 : 1 against the dice stones' green) and on the chart.
inline const QColor fokus_farbe(0, 0, 0);
constexpr int fokus_breite = 2;  // logical pixels
constexpr int fokus_abstand = 3; // from the control's edge, clear of the bevel
constexpr int fokus_abstand_beschriftet = 2; // on a button with a label: one pixel wide, beneath the text

namespace haupt {

constexpr int breite = 7890, hoehe = 8175;
inline const QColor hintergrund(0, 128, 0);
constexpr double schrift_punkt = 13.5; // bold, for the text boxes and the die values

// The board: field n's button, and its colour by state.
constexpr QRect feld(int n) { return twips(1200 + 600 * (n % 9), 360 + 600 * (n / 9), 495, 495); }
inline const QColor feld_frei(100, 255, 255);
inline const QColor feld_spieler(255, 15, 15);
inline const QColor feld_wuerfel(15, 125, 15);
// With "Steine mit Zeichen", a mark that tells a stone's kind by its shape: a disc on the
// player's, four pips on the dice's, white (3.9 : 1 on the red, 5.3 : 1 on the green), within the
// middle half of the field, clear of the focus ring. Sizes are shares of the field's width.
inline const QColor zeichen_farbe(255, 255, 255);
constexpr double zeichen_scheibe = 0.21;   // the disc's radius
constexpr double zeichen_augenabstand = 0.16; // a pip's centre from the middle, across and down
constexpr double zeichen_auge = 0.075;     // a pip's radius

constexpr QRect ged_zahl = twips(1200, 6000, 495, 480);
inline const QColor ged_zahl_hintergrund(255, 0, 0);
constexpr QRect wuerfeln = twips(1920, 6000, 1335, 495);
constexpr QRect wurf(int k) { return twips(4320 + 840 * k, 6000, 495, 495); } // k = 0..2
inline const QColor wurf_hintergrund(128, 0, 0);
inline const QColor wurf_text(255, 255, 255); // about 10.8 : 1 on the dark red
constexpr QRect gewonnen = twips(4320, 6600, 975, 375);
inline const QColor gewonnen_hintergrund(0, 255, 0);
constexpr QRect verloren = twips(5520, 6600, 975, 375);
inline const QColor verloren_hintergrund(255, 0, 0);
constexpr QRect wert(int k) { return twips(1200 + 480 * k, 7200, 375, 375); } // lbl_w1..3, k = 0..2

// The die faces' reference points (twips) and colours, die 1 to 3.
constexpr std::array<int, 3> wuerfel_x = {1020, 1500, 1980};
constexpr int wuerfel_y = 6500;
inline const QColor wuerfel_farben[3] = {QColor(0, 0, 255), QColor(255, 0, 0), QColor(0, 0, 0)};
// Where the faces and their frames lie.
constexpr QRect wuerfel_bereich = twips(1200, 6680, 1350, 400);

// The emblem: centre and radius in twips.
constexpr int logo_x = 600, logo_y = 1300, logo_radius = 200;
inline const QColor logo_farbe(225, 126, 126);

// What the player built: the chain's frames, the message beside the die values, and the
// frames of the dice stones that wall the player off.
inline const QColor verbindung_farbe(255, 215, 0);
inline const QColor aussichtslos_farbe(255, 255, 255);
inline const QColor sperrstein_farbe(0, 0, 0);
constexpr int verbindung_rahmen = 2; // logical pixels, in the gap around a field
// The hint's frame: white, 5.1 : 1 against the green, apart from the gold and the black.
inline const QColor tipp_farbe(255, 255, 255);
constexpr int tipp_rahmen = 2;
constexpr int sperrstein_rahmen = 1;
constexpr QRect meldung = twips(2700, 7200, 5190, 900);

} // namespace haupt

namespace statistik {

constexpr int breite = 5970, hoehe = 2985;
// Its left edge this far left of the main window's, where the screen allows.
constexpr int links_vom_hauptfenster = 2700;
constexpr double schrift_punkt = 12;
// The captions "gewonnen", "verloren", "Spiele", "Prozent" (i = 0..3) and their counts.
constexpr std::array<int, 4> zeile_oben = {240, 600, 960, 1560};
constexpr QRect spiele(std::size_t i) { return twips(120, zeile_oben[i], i < 2 ? 1215 : 1335, 255); }
constexpr QRect anzahl(std::size_t i) { return twips(1680, zeile_oben[i], 855, 255); }
inline const QColor rot(255, 0, 0);  // won
inline const QColor blau(0, 0, 255); // lost
inline const QColor gewonnen_hintergrund(224, 224, 224);
constexpr QRect bild = twips(2880, 240, 2775, 2295);
inline const QColor bild_hintergrund(128, 255, 255);
// Where the chart says that the file could not be read, in the chart's units (x -0.8 to 3.5
// from the left, y 1.1 to -0.1 from the top).
constexpr double nicht_lesbar_x = -0.6, nicht_lesbar_y = 0.75;
constexpr QRect ok = twips(120, 2160, 975, 375);
constexpr QRect loeschen = twips(1200, 2160, 975, 375);

} // namespace statistik

namespace rueckblick {

constexpr int breite = 10410, hoehe = 7755;
constexpr QRect fortschritt = twips(120, 120, 6960, 255);
// The chance across the game: the statistics chart's colours, the player's red and the dice's
// green for the points, a cross over a placement that gave away ten points or more.
constexpr QRect verlauf = twips(120, 480, 6960, 2880);
inline const QColor verlauf_hintergrund(128, 255, 255);
inline const QColor linie(0, 0, 0);
inline const QColor gitter(64, 128, 128);
inline const QColor zug_farbe(255, 15, 15);
inline const QColor wuerfel_farbe(15, 125, 15);
constexpr int fehler_ab = 10; // points given away that mark a placement
// The chart's layout in logical pixels: the labels' column at the left, a margin at the right,
// a point's radius (the cross reaches twice as far), and the chance's range with a margin above
// and below.
constexpr double verlauf_links = 44, verlauf_rechts = 8, punkt_radius = 3;
constexpr double chance_oben = 1.08, chance_unten = -0.08;
constexpr QRect liste = twips(120, 3480, 6960, 3240);
constexpr QRect summe = twips(120, 6840, 6960, 255);
constexpr QRect ok = twips(120, 7260, 975, 375);
// The board of the selected entry, right of the chart and the list, in the main window's
// colours: fields of feld_seite logical pixels feld_abstand apart, the gap wide enough for the
// better field's double frame; the marks in markierung_farbe; the legend of the marks below.
constexpr QRect brett = twips(7200, 480, 3090, 4440);
constexpr int feld_seite = 16, feld_abstand = 22, brett_rand = 4;
inline const QColor markierung_farbe(0, 0, 0);
constexpr int legende_oben = 210, legende_zeile = 20; // logical pixels within the board's surface

} // namespace rueckblick

namespace verlauf {

constexpr int breite = 7200, hoehe = 7320;
// The summary's lines: the current streak, the longest ones, the last 10 and 100, since when.
constexpr int zeilen = 5;
constexpr QRect zeile(int i) { return twips(120, 120 + 270 * i, 6960, 255); }
// The recent games in the statistics chart's palette: a won game a red disc in the upper row,
// a lost one a blue square in the lower, the share won over the last 10 as a black line.
constexpr QRect bild = twips(120, 1560, 6960, 2400);
inline const QColor& bild_hintergrund = statistik::bild_hintergrund;
inline const QColor& gewonnen = statistik::rot;
inline const QColor& verloren = statistik::blau;
inline const QColor& linie = rueckblick::linie;
inline const QColor& gitter = rueckblick::gitter;
constexpr int bild_spiele = 50; // the games the chart shows, the last ones
constexpr int gleitend = 10;    // the games the line's share is taken over
// In logical pixels: the labels' column at the left, a margin at the right, a mark's half size.
constexpr double bild_links = 44, bild_rechts = 8, marke = 3;
// The share's range, with the rows of marks above and below it.
constexpr double oben = 1.2, unten = -0.2, reihe_gewonnen = 1.1, reihe_verloren = -0.1;
constexpr QRect liste = twips(120, 4080, 6960, 2580);
constexpr int listen_spiele = 100; // the games the list shows, newest first
constexpr QRect ok = twips(120, 6780, 975, 375);

} // namespace verlauf

namespace seiten {

constexpr double schrift_punkt = 8;
constexpr int regeln_breite = 6705, regeln_hoehe = 7095;
inline const QColor regeln_hintergrund(255, 255, 128);
constexpr int tvk_breite = 7095, tvk_hoehe = 5775;
inline const QColor tvk_hintergrund(255, 255, 0);

} // namespace seiten

} // namespace taku::aussehen
