// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A push button that shows its own background colour on every platform style, as the board's
// fields and the win and loss buttons need.
#pragma once

#include <QPushButton>

#include <cstdint>

namespace taku {

// What a stone carries besides its colour, for a player who cannot tell the colours apart.
enum class Steinzeichen : std::uint8_t {
    keins,
    spieler, // a disc
    wuerfel, // four pips
};

class Farbknopf : public QPushButton {
public:
    explicit Farbknopf(const QColor& farbe, const QString& text = {}, QWidget* eltern = nullptr);

    void farbe_setzen(const QColor& farbe);
    QColor farbe() const { return farbe_; }
    void zeichen_setzen(Steinzeichen zeichen);

protected:
    void paintEvent(QPaintEvent* ereignis) override;

private:
    QColor farbe_;
    Steinzeichen zeichen_ = Steinzeichen::keins;
};

} // namespace taku
