// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics window: games won, lost and in all, the percentage won and a two-bar chart.
#pragma once

#include "malflaeche.h"
#include "statistik.h"

#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QWidget>

#include <array>
#include <functional>

namespace taku {

// " 12" for 12, "-5" for -5: a blank stands where a plus sign would.
QString anzahl_text(std::int64_t anzahl);
// The percentage won, p = 100 * won / total in single precision, or 0 where the total is 0.
float prozent_gewonnen(std::int64_t gewonnen, std::int64_t gesamt);
// Like the pattern "###.00": no leading zero, the locale's decimal separator, two decimals,
// an exact tie rounded away from zero. 66.666 gives "66.67", 0 gives ".00".
QString prozent_text(float prozent, const QLocale& gebietsschema = QLocale());

// Where the window opens, given the main window's outer rectangle, the window frame's thickness,
// this window's inner size and the screen's free area: 2700 twips left of the main window, top
// edges equal; moved the least distance onto the free area where it would not fit there whole,
// for a modal window whose buttons lie off the screen could never be closed.
QPoint statistik_platz(const QRect& hauptfenster, const QMargins& rahmen, const QSize& groesse, const QRect& frei);
// A window's place moved the least distance that brings its outer size onto the free area.
QPoint auf_den_schirm(const QPoint& gewuenscht, const QSize& aussen, const QRect& frei);

class frm_Statistik : public QWidget {
    Q_OBJECT
public:
    // Placed once, at creation, by statistik_platz.
    frm_Statistik(Statistik& statistik, QWidget& hauptfenster);

    void speicherwarnung_setzen(std::function<void(const Speicherergebnis&)> warnen) { warnen_ = std::move(warnen); }
    // What "Löschen" clears besides the counts goes with them; by default the counts alone.
    void loeschen_mit(std::function<Speicherergebnis()> loeschen) { loeschen_ = std::move(loeschen); }

    // Shows the counts, the total, the percentage and the chart in words: when the window is
    // shown and after clearing.
    void zaehler_anzeigen();
    void cmd_OK_Click();
    void cmd_Loeschen_Click();
    // Closed through the window system: it is on its way to destruction and is not shown again.
    bool geschlossen() const { return geschlossen_; }

    std::array<QLabel*, 4> lbl_Spiele{};
    std::array<QLabel*, 4> lbl_Anzahl{};
    Malflaeche* Bild = nullptr;
    QPushButton* cmd_OK = nullptr;
    QPushButton* cmd_loeschen = nullptr;

protected:
    void showEvent(QShowEvent* ereignis) override;
    void closeEvent(QCloseEvent* ereignis) override;

private:
    void Bild_paint();

    Statistik& statistik_;
    std::function<void(const Speicherergebnis&)> warnen_;
    std::function<Speicherergebnis()> loeschen_;
    bool geschlossen_ = false;
    bool schon_gezeigt_ = false;
};

} // namespace taku
