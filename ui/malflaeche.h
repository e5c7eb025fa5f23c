// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The widget: the inner area of a window or a picture box, which owns a Zeichenflaeche (the
// drawing) and shows it at every paint.
#pragma once

#include "zeichenflaeche.h"

#include <QWidget>

#include <functional>

namespace taku {

class Malflaeche : public QWidget {
public:
    explicit Malflaeche(const QColor& hintergrund, QWidget* eltern = nullptr);

    Zeichenflaeche& flaeche() { return flaeche_; }
    // Runs at every paint notification while the surface is not persistent.
    void paint_handler_setzen(std::function<void()> handler) { paint_handler_ = std::move(handler); }

protected:
    void paintEvent(QPaintEvent* ereignis) override;

private:
    Zeichenflaeche flaeche_;
    std::function<void()> paint_handler_;
};

} // namespace taku
