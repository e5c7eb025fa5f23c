// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Waiting for another TAKU's lock without freezing: the windows repaint meanwhile, and after
// half a second a small modal notice offers to stop waiting.
#pragma once

#include "warten.h"

#include <QPointer>

class QMessageBox;
class QWidget;

namespace taku {

// The topmost modal window, else sonst: where a message belongs so that nothing hides or blocks it.
QWidget* oberstes_fenster(QWidget& sonst);

class Warteanzeige : public Warten {
public:
    explicit Warteanzeige(QWidget& fenster) : fenster_(fenster) {}

    // Input waits until the lock is taken, so reports keep their order; once the notice shows,
    // it alone takes input.
    bool weiter(std::chrono::milliseconds gewartet) override;
    void vorbei() override;

    // Every wait from now on ends at its first try, as when the session ends.
    void aufgeben() { aufgegeben_ = true; }
    bool aufgegeben() const { return aufgegeben_; }
    bool wartet() const { return wartet_; }

    // Shown from this long on.
    static constexpr std::chrono::milliseconds hinweis_ab{500};

private:
    QWidget& fenster_;
    QPointer<QMessageBox> hinweis_;
    bool wartet_ = false;
    bool abgebrochen_ = false; // this wait, by the notice's button
    bool aufgegeben_ = false;
    bool in_schleife_ = false;
};

} // namespace taku
