// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// main for the widget tests: an application on the offscreen platform unless told otherwise,
// with the texts in the language the environment asks for, as the program has them.
#include "plattform.h"
#include "uebersetzung.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    taku::offscreen_wenn_nicht_gesetzt();
    QApplication app(argc, argv);
    taku::sprache_einrichten(app);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
