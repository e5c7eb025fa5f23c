// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Window lengths: twips, 1/1440 inch, fifteen to a logical pixel. The one conversion; Qt turns
// logical pixels into the screen's device pixels.
#pragma once

#include <QRect>

namespace taku {

constexpr int twips_pro_pixel = 15;

constexpr int pixel(int twips) { return twips / twips_pro_pixel; }

// A rectangle given in twips, as logical pixels.
constexpr QRect twips(int links, int oben, int breite, int hoehe) { return QRect(pixel(links), pixel(oben), pixel(breite), pixel(hoehe)); }

} // namespace taku
