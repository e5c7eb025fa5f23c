// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The review's board: the position of the selected entry, drawn on a surface in the game's
// colours, with the field played, the better one, the dice's targets and the stones they
// knocked off marked by shape, and a legend of the marks below. A screen reader walks it field
// by field, each named and described as the main board's are.
#pragma once

#include "malflaeche.h"
#include "rueckblick.h"
#include "rueckblickbilder.h"

#include <QRect>

class QAccessibleInterface;

namespace taku {

class Rueckblickbrett : public Malflaeche {
    Q_OBJECT
public:
    explicit Rueckblickbrett(QWidget* eltern);

    // The position, and its rating where it has come (it names the better field).
    void zeigen(const Rueckblickbild& bild, const Bewertung* bewertung);
    // Every stone with the mark of its kind, as on the main board.
    void zeichen_zeigen(bool an);

    const Rueckblickbild& bild() const { return bild_; }
    // The better field of a placement shown, or -1.
    int besser() const { return besser_; }
    // Field n in logical pixels of this widget.
    static QRect feld(int n);
    // "eigener Stein", "frei, gespielt", "Würfelstein, Ziel, eigener Stein geschlagen", ...
    QString beschreibung(int n) const;

private:
    struct Marken {
        bool gespielt = false, besser = false, ziel = false, geschlagen = false;
    };
    Marken marken(int n) const;
    void malen();
    void markieren(const QRect& r, Marken m);
    void legende(int zeile, const QString& text);

    Rueckblickbild bild_;
    int besser_ = -1;
    bool zeichen_ = false;
};

// What a screen reader sees of it: a group of 81 fields.
QAccessibleInterface* rueckblickbrett_zugang(Rueckblickbrett* brett);

} // namespace taku
