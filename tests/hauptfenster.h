// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window under test: shown offscreen with a scripted dice source, its statistics
// file in a fresh folder, and the helpers that drive it as a player would.
#pragma once

#include "aussehen.h"
#include "bildpruefung.h"
#include "pruef_taku.h"
#include "skriptzufall.h"
#include "stellung.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <array>
#include <memory>
#include <vector>

namespace taku {

class FrmTakuTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fenster = std::make_unique<test::PruefTAKU>(ordner.path(), &zufall);
        fenster->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fenster.get()));
    }
    void TearDown() override
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != fenster.get())
                w->close();
        fenster.reset();
    }

    QImage bild() { return fenster->oberflaeche().grab().toImage(); }
    QColor feldfarbe(int n) { return test::farbe_bei(bild(), QRectF(aussehen::haupt::feld(n)).center()); }
    // Through the window system, as a real click comes: a modal window blocks it.
    void klick(QWidget* w)
    {
        QTest::mouseClick(fenster->windowHandle(), Qt::LeftButton, {}, w->mapTo(fenster.get(), w->rect().center()));
    }
    void feld(int n) { klick(fenster->cmd_Feld[static_cast<std::size_t>(n)]); }
    // The die values of three throws; each throw lists dice 1, 2, 3.
    void wuerfe(const std::vector<std::array<int, 3>>& werte) { zufall.seiten_setzen(test::seiten_fuer(werte)); }
    QByteArray datei()
    {
        QFile f(QDir(ordner.path()).filePath(statistik_dateiname));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    // Pips and frame of die face k (0..2) in its colour: connected areas inside the frame.
    int augen(const QImage& b, int k, const QColor& farbe)
    {
        const QRect innen = twips(aussehen::haupt::wuerfel_x[k] + 210, aussehen::haupt::wuerfel_y + 210, 330, 330);
        return test::flaechen_zaehlen(b, test::geraet(b, innen), farbe);
    }

    QTemporaryDir ordner;
    test::Skriptzufall zufall;
    std::unique_ptr<test::PruefTAKU> fenster;
};

} // namespace taku
