// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The colours, positions and fonts of the windows, each in one place.
#pragma once

#include <QColor>
#include <QFont>
#include <QRect>

namespace taku::aussehen {

// A rectangle given in twips, as logical pixels.
constexpr QRect twips(int links, int oben, int breite, int hoehe)
{
    return QRect(links / 15, oben / 15, breite / 15, hoehe / 15);
}

// A fixed single border: caption and close button, no minimise or maximise button.
constexpr Qt::WindowFlags fester_rahmen = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                          | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

// "MS Sans Serif" where it exists, else the system's sans-serif font.
QFont ms_sans_serif(double punkt, bool fett);

// Keyboard focus: a ring inside the focused control, black, which stands out on the three field
// colours (at least 4 : 1 against the dice stones' green) and on the chart.
inline const QColor fokus_farbe(0, 0, 0);
constexpr int fokus_breite = 2; // logical pixels
constexpr int fokus_abstand = 3; // from the control's edge, clear of the bevel

// Main window
inline const QColor hauptfenster_hintergrund(0, 128, 0);
inline const QColor feld_frei(100, 255, 255);
inline const QColor feld_spieler(255, 15, 15);
inline const QColor feld_wuerfel(15, 125, 15);
inline const QColor ged_zahl_hintergrund(255, 0, 0);
inline const QColor wurf_hintergrund(128, 0, 0);
inline const QColor wurf_text(255, 255, 255); // about 10.8 : 1 on the dark red
inline const QColor gewonnen_hintergrund(0, 255, 0);
inline const QColor verloren_hintergrund(255, 0, 0);
inline const QColor logo_farbe(225, 126, 126);
inline const QColor wuerfel_farben[3] = {QColor(0, 0, 255), QColor(255, 0, 0), QColor(0, 0, 0)};

// What the player built: the chain's frames, the message beside the die values, and the
// frames of the dice stones that wall the player off.
inline const QColor verbindung_farbe(255, 215, 0);
inline const QColor aussichtslos_farbe(255, 255, 255);
inline const QColor sperrstein_farbe(0, 0, 0);
constexpr int verbindung_rahmen = 2; // logical pixels, in the gap around a field
constexpr int sperrstein_rahmen = 1;
constexpr QRect meldung_ort = twips(2700, 7200, 5190, 900);

constexpr int hauptfenster_breite = 7890;
constexpr int hauptfenster_hoehe = 8175;
constexpr int wuerfel_x[3] = {1020, 1500, 1980};
constexpr int wuerfel_y = 6500;

constexpr QRect feld(int n) { return twips(1200 + 600 * (n % 9), 360 + 600 * (n / 9), 495, 495); }

} // namespace taku::aussehen
