// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every window rendered offscreen, the same pixels at every run: scripted dice, a fixed board.
#pragma once

#include <QImage>
#include <QString>

#include <vector>

namespace taku::test {

struct Fensterbild {
    QString name; // a file name: "hauptfenster.png", "statistik.png", ...
    QImage bild;  // null when the window did not open
};

// The main window after three dice moves, the statistics window after five games, the history
// of forty, both pages,
// and a made connection late in a game; the statistics file goes in a folder of its own.
std::vector<Fensterbild> fensterbilder();

} // namespace taku::test
