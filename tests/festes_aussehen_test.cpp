// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The windows keep their own colours and fonts whatever the desktop's theme.
#include "fensterbilder.h"
#include "pruef_taku.h"
#include "qstring_ausgabe.h"

#include <QApplication>
#include <QPalette>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

using namespace taku::test;

namespace {

// A dark scheme as desktop themes have it: every role differs from the light look.
QPalette dunkle_palette()
{
    QPalette p;
    const std::pair<QPalette::ColorRole, QColor> farben[] = {
        {QPalette::Window, QColor(53, 53, 53)},        {QPalette::WindowText, QColor(240, 240, 240)},
        {QPalette::Base, QColor(42, 42, 42)},          {QPalette::AlternateBase, QColor(66, 66, 66)},
        {QPalette::Text, QColor(250, 250, 250)},       {QPalette::Button, QColor(60, 60, 60)},
        {QPalette::ButtonText, QColor(235, 235, 235)}, {QPalette::BrightText, QColor(255, 80, 80)},
        {QPalette::Light, QColor(90, 90, 90)},         {QPalette::Midlight, QColor(75, 75, 75)},
        {QPalette::Mid, QColor(40, 40, 40)},           {QPalette::Dark, QColor(30, 30, 30)},
        {QPalette::Shadow, QColor(10, 10, 10)},        {QPalette::Highlight, QColor(42, 130, 218)},
        {QPalette::HighlightedText, QColor(20, 20, 20)}, {QPalette::Link, QColor(120, 170, 255)},
        {QPalette::LinkVisited, QColor(200, 120, 255)}, {QPalette::ToolTipBase, QColor(30, 30, 30)},
        {QPalette::ToolTipText, QColor(230, 230, 230)}, {QPalette::PlaceholderText, QColor(150, 150, 150)},
    };
    for (const auto& [rolle, farbe] : farben)
        p.setColor(rolle, farbe);
    return p;
}

// Desktop themes set some classes apart, too.
constexpr const char* klassen[] = {"QMenu", "QMenuBar", "QPushButton", "QLabel", "QLineEdit"};

// Puts the application's palette and fonts back, whatever the test did.
struct DesktopThema {
    QPalette palette = QApplication::palette();
    QFont schrift = QApplication::font();
    std::vector<std::pair<QPalette, QFont>> je_klasse;
    DesktopThema()
    {
        for (const char* klasse : klassen)
            je_klasse.emplace_back(QApplication::palette(klasse), QApplication::font(klasse));
    }
    ~DesktopThema()
    {
        QApplication::setPalette(palette);
        QApplication::setFont(schrift);
        for (std::size_t i = 0; i < je_klasse.size(); ++i) {
            QApplication::setPalette(je_klasse[i].first, klassen[i]);
            QApplication::setFont(je_klasse[i].second, klassen[i]);
        }
    }
};

int verschiedene_pixel(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return -1;
    int anzahl = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            anzahl += a.pixel(x, y) != b.pixel(x, y);
    return anzahl;
}

} // namespace

TEST(FestesAussehenTest, EveryWindowLooksTheSameUnderADarkLargeDesktopTheme)
{
    const std::vector<Fensterbild> hell = fensterbilder();
    // A window open while the theme changes.
    QTemporaryDir ordner;
    taku::test::PruefTAKU offen(ordner.path());
    offen.show();
    QApplication::processEvents(); // until it has the focus and shows it
    const QImage offen_hell = offen.grab().toImage();

    const DesktopThema vorher;
    QApplication::setPalette(dunkle_palette());
    QFont gross(QStringLiteral("DejaVu Serif"), 13, QFont::Bold, true);
    gross.setUnderline(true);
    QApplication::setFont(gross);
    QFont schmal(QStringLiteral("DejaVu Sans Mono"), 7);
    for (const char* klasse : klassen) {
        QApplication::setPalette(dunkle_palette(), klasse);
        QApplication::setFont(schmal, klasse);
    }
    QApplication::processEvents();
    EXPECT_EQ(verschiedene_pixel(offen_hell, offen.grab().toImage()), 0) << "the open main window";
    // The theme took: a widget of no window of ours shows it.
    ASSERT_EQ(QWidget().palette().color(QPalette::Window), QColor(53, 53, 53));
    ASSERT_TRUE(QWidget().font().italic());
    const std::vector<Fensterbild> dunkel = fensterbilder();

    ASSERT_EQ(hell.size(), dunkel.size());
    for (std::size_t i = 0; i < hell.size(); ++i) {
        SCOPED_TRACE(hell[i].name.toStdString());
        ASSERT_FALSE(hell[i].bild.isNull());
        EXPECT_EQ(verschiedene_pixel(hell[i].bild, dunkel[i].bild), 0);
    }
}
