// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "bildpruefung.h"

#include "twips.h"

#include <cmath>
#include <vector>

namespace taku::test {

// Reads grabbed images pixel by pixel so that tests can ask about colours and shapes. The helpers
// that take logical pixels or twips scale them by the image's own device pixel ratio, while the
// counting ones work in device pixels throughout. A rectangle therefore goes through geraet before
// its areas are counted. Colours are compared exactly, so blended edge pixels do not match.
QColor farbe_bei(const QImage& bild, QPointF logisch)
{
    const qreal d = bild.devicePixelRatio();
    return bild.pixelColor(static_cast<int>(std::floor(logisch.x() * d)), static_cast<int>(std::floor(logisch.y() * d)));
}

QRect geraet(const QImage& bild, const QRect& logisch)
{
    // Scales corner and size, not the two corners, because QRect's right edge is left + width - 1.
    // At ratio 2 a 10 x 5 rectangle at (3, 4) becomes 20 x 10 at (6, 8).
    const qreal d = bild.devicePixelRatio();
    return QRect(logisch.topLeft() * d, logisch.size() * d);
}

bool farbe_nahe_twips(const QImage& bild, QPointF twips, const QColor& farbe, double toleranz)
{
    const qreal d = bild.devicePixelRatio();
    // The half pixel widens the searched square: with toleranz 1 at ratio 2, t is 3, so a point at
    // device x 20 searches columns 17 to 23.
    const double gx = twips.x() / twips_pro_pixel * d, gy = twips.y() / twips_pro_pixel * d, t = (toleranz + 0.5) * d;
    for (int y = static_cast<int>(std::floor(gy - t)); y <= static_cast<int>(std::ceil(gy + t)); ++y)
        for (int x = static_cast<int>(std::floor(gx - t)); x <= static_cast<int>(std::ceil(gx + t)); ++x)
            if (bild.valid(x, y) && bild.pixelColor(x, y) == farbe)
                return true;
    return false;
}

int flaechen_zaehlen(const QImage& bild, const QRect& geraet, const QColor& farbe)
{
    const QRect r = geraet & bild.rect();
    std::vector<bool> gesehen(static_cast<std::size_t>(r.width() * r.height()), false);
    auto index = [&](int x, int y) { return static_cast<std::size_t>((y - r.top()) * r.width() + (x - r.left())); };
    int flaechen = 0;
    std::vector<QPoint> stapel;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            if (gesehen[index(x, y)] || bild.pixelColor(x, y) != farbe)
                continue;
            ++flaechen;
            stapel.push_back({x, y});
            // Marked when pushed, not when popped, so no pixel enters the stack twice.
            gesehen[index(x, y)] = true;
            while (!stapel.empty()) {
                const QPoint p = stapel.back();
                stapel.pop_back();
                // Diagonal neighbours count as connected. r.contains must come before index, which
                // would otherwise point outside gesehen.
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        if (const QPoint n = p + QPoint(dx, dy); r.contains(n) && !gesehen[index(n.x(), n.y())] && bild.pixelColor(n) == farbe) {
                            gesehen[index(n.x(), n.y())] = true;
                            stapel.push_back(n);
                        }
            }
        }
    return flaechen;
}

int pixel_zaehlen(const QImage& bild, const QColor& farbe)
{
    int anzahl = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            anzahl += bild.pixelColor(x, y) == farbe ? 1 : 0;
    return anzahl;
}


bool feiner_als_doppelpixel(const QImage& bild)
{
    // Steps by whole blocks from the top left corner; an odd last row or column is left out.
    for (int y = 0; y + 1 < bild.height(); y += 2)
        for (int x = 0; x + 1 < bild.width(); x += 2) {
            const QRgb a = bild.pixel(x, y);
            if (bild.pixel(x + 1, y) != a || bild.pixel(x, y + 1) != a || bild.pixel(x + 1, y + 1) != a)
                return true;
        }
    return false;
}

} // namespace taku::test
