// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Looking at grabbed images: colours near a point, connected areas of a colour.
#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRect>

namespace taku::test {

// The colour at a point given in logical pixels, whatever the image's pixel ratio.
QColor farbe_bei(const QImage& bild, QPointF logisch);

// Whether the colour occurs within toleranz logical pixels of a point given in twips.
bool farbe_nahe_twips(const QImage& bild, QPointF twips, const QColor& farbe, double toleranz = 1.0);

// A rectangle given in logical pixels, in the image's device pixels.
QRect geraet(const QImage& bild, const QRect& logisch);

// The number of 8-connected areas of exactly this colour inside a rectangle of device pixels.
int flaechen_zaehlen(const QImage& bild, const QRect& geraet, const QColor& farbe);

// The number of pixels of this colour in the whole image.
int pixel_zaehlen(const QImage& bild, const QColor& farbe);


// Whether some aligned 2 x 2 block of device pixels holds two colours: an image drawn at a
// pixel ratio of 2 has such blocks, one merely enlarged from ratio 1 has none.
bool feiner_als_doppelpixel(const QImage& bild);

} // namespace taku::test
