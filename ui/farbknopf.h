// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A push button that shows its own background colour on every platform style, as the board's
// fields and the win and loss buttons need.
#pragma once

#include <QPushButton>

namespace taku {

class Farbknopf : public QPushButton {
public:
    explicit Farbknopf(const QColor& farbe, const QString& text = {}, QWidget* eltern = nullptr);

    void farbe_setzen(const QColor& farbe);
    QColor farbe() const { return farbe_; }

protected:
    void paintEvent(QPaintEvent* ereignis) override;

private:
    QColor farbe_;
};

} // namespace taku
