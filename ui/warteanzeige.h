// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Waiting for another TAKU's lock without freezing: the windows repaint meanwhile, and after
// half a second a small modal notice offers to stop waiting.
#pragma once

#include "warten.h"

#include <QPointer>

#include <functional>

class QEventLoop;
class QMessageBox;
class QWidget;

namespace taku {

class Warteanzeige : public Warten {
public:
    // ende_verlangt says when the process is to end: every wait ends then.
    Warteanzeige(QWidget& fenster, std::function<bool()> ende_verlangt) : fenster_(fenster), ende_verlangt_(std::move(ende_verlangt)) {}

    // Input waits until the lock is taken, so reports keep their order; once the notice shows,
    // it alone takes input.
    bool weiter(std::chrono::milliseconds gewartet) override;
    void vorbei() override;

    // Every wait from now on ends at its first try, as when the session ends; one under way
    // ends now.
    void aufgeben();
    bool aufgegeben() const { return aufgegeben_; }
    // Events run inside a wait now: whatever they start must not wait as well.
    bool in_schleife() const { return schleife_ != nullptr; }

    // Shown from this long on; made, hidden, from half of that on, so that showing it is all that
    // is left to do at that moment. A short wait makes nothing.
    static constexpr std::chrono::milliseconds hinweis_ab{500};
    static constexpr std::chrono::milliseconds vorbereiten_ab{250};

private:
    void hinweis_vorbereiten();

    QWidget& fenster_;
    std::function<bool()> ende_verlangt_;
    QPointer<QMessageBox> hinweis_;
    QEventLoop* schleife_ = nullptr;
    bool abgebrochen_ = false; // this wait, by the notice's button
    bool gezeigt_ = false;     // the notice of this wait is on the screen
    bool aufgegeben_ = false;
};

} // namespace taku
