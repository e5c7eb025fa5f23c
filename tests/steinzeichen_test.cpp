// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// "Steine mit Zeichen": with it, a player's stone and a dice stone differ in shape under every
// kind of colour vision; without it, the board is as designed; the window starts with the
// choice its settings keep.
#include "einstellungen.h"
#include "hauptfenster.h"

#include <QAccessible>
#include <QFileInfo>
#include <QMenu>

#include <array>
#include <cmath>
#include <functional>
#include <optional>

#include <sys/stat.h>

namespace taku {
namespace {

constexpr const char* gemischt = "xo....... ......... ....x.... ...oxo... ......... .x....o.. ......... ......... ........x";

// How a colour looks to a player: the same, in grey, or under full protanopia, deuteranopia or
// tritanopia (Machado, Oliveira and Fernandes 2009, on linear RGB).
using Matrix = std::array<std::array<double, 3>, 3>;
struct Sicht {
    const char* name;
    Matrix m;
};
const Sicht sichten[] = {
    {"normal", {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}},
    {"grey", {{{0.2126, 0.7152, 0.0722}, {0.2126, 0.7152, 0.0722}, {0.2126, 0.7152, 0.0722}}}},
    {"protanopia", {{{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}}},
    {"deuteranopia", {{{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}}},
    {"tritanopia", {{{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}}},
};

double linear(int srgb)
{
    const double c = srgb / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
int srgb(double linear)
{
    const double c = std::clamp(linear, 0.0, 1.0);
    return static_cast<int>(std::lround(255 * (c <= 0.0031308 ? 12.92 * c : 1.055 * std::pow(c, 1 / 2.4) - 0.055)));
}
QColor gesehen(const QColor& farbe, const Matrix& m)
{
    const double rgb[3] = {linear(farbe.red()), linear(farbe.green()), linear(farbe.blue())};
    int aus[3];
    for (int i = 0; i < 3; ++i)
        aus[i] = srgb(m[i][0] * rgb[0] + m[i][1] * rgb[1] + m[i][2] * rgb[2]);
    return QColor(aus[0], aus[1], aus[2]);
}
double leuchtdichte(const QColor& f) { return 0.2126 * linear(f.red()) + 0.7152 * linear(f.green()) + 0.0722 * linear(f.blue()); }
double kontrast(const QColor& a, const QColor& b)
{
    const double la = leuchtdichte(a) + 0.05, lb = leuchtdichte(b) + 0.05;
    return std::max(la, lb) / std::min(la, lb);
}

// The pixels of a field's inner three quarters that stand out from its stone, as that player sees them.
std::vector<bool> zeichen_maske(const QImage& knopf, const QColor& stein, const Matrix& m)
{
    const QColor grund = gesehen(stein, m);
    const int rand = knopf.width() / 8;
    std::vector<bool> maske;
    for (int y = rand; y < knopf.height() - rand; ++y)
        for (int x = rand; x < knopf.width() - rand; ++x) {
            const QColor f = gesehen(knopf.pixelColor(x, y), m);
            maske.push_back(std::abs(f.red() - grund.red()) + std::abs(f.green() - grund.green()) + std::abs(f.blue() - grund.blue()) > 60);
        }
    return maske;
}
// The share of the marked pixels that only one of two masks marks.
double verschieden(const std::vector<bool>& a, const std::vector<bool>& b)
{
    int entweder = 0, eines = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        entweder += a[i] != b[i];
        eines += a[i] || b[i];
    }
    return eines == 0 ? 0 : static_cast<double>(entweder) / eines;
}
std::size_t gesetzt(const std::vector<bool>& maske) { return static_cast<std::size_t>(std::count(maske.begin(), maske.end(), true)); }

class SteinzeichenTest : public FrmTakuTest {
protected:
    QImage feldbild(int n) { return fenster->cmd_Feld[static_cast<std::size_t>(n)]->grab().toImage(); }
    QImage brett()
    {
        const QImage b = bild();
        return b.copy(test::geraet(b, aussehen::haupt::feld(0).united(aussehen::haupt::feld(feld_anzahl - 1))));
    }
    std::vector<int> felder(Feldzustand zustand)
    {
        std::vector<int> gefunden;
        for (int n = 0; n < feld_anzahl; ++n)
            if (fenster->partie().spielfeld().zustand(n) == zustand)
                gefunden.push_back(n);
        return gefunden;
    }
};

TEST_F(SteinzeichenTest, WithMarks_TheTwoKindsOfStoneDifferInShapeUnderEveryColourVision_AndEachKindLooksAlike)
{
    EXPECT_GE(kontrast(aussehen::haupt::zeichen_farbe, aussehen::haupt::feld_spieler), 3.0);
    EXPECT_GE(kontrast(aussehen::haupt::zeichen_farbe, aussehen::haupt::feld_wuerfel), 3.0);
    EXPECT_LT(kontrast(gesehen(aussehen::haupt::feld_spieler, sichten[2].m), gesehen(aussehen::haupt::feld_wuerfel, sichten[2].m)), 1.5)
        << "without marks the stones are alike to a red-blind player";

    fenster->cmd_wuerfeln->setFocus(); // no focus ring on a field
    test::Stellung::aufstellen(fenster->partie(), gemischt);
    fenster->brett_zeigen();
    ASSERT_FALSE(fenster->mnu_Zeichen->isChecked()) << "off by default";
    // What a screen reader says of the entry.
    auto* optionen = qobject_cast<QMenu*>(fenster->mnu_Zeichen->associatedObjects().value(0));
    ASSERT_NE(optionen, nullptr);
    QAccessibleInterface* eintrag = QAccessible::queryAccessibleInterface(optionen)->child(0);
    ASSERT_NE(eintrag, nullptr);
    EXPECT_EQ(eintrag->text(QAccessible::Name), QStringLiteral("Steine mit Zeichen"));
    EXPECT_TRUE(eintrag->text(QAccessible::Description).contains(QStringLiteral("Scheibe"))) << eintrag->text(QAccessible::Description).toStdString();
    EXPECT_TRUE(eintrag->state().checkable);
    fenster->mnu_Zeichen->trigger();
    const std::vector<int> eigene = felder(Feldzustand::spieler), wuerfel = felder(Feldzustand::wuerfel), freie = felder(Feldzustand::frei);
    ASSERT_GE(eigene.size(), 2u);
    ASSERT_GE(wuerfel.size(), 2u);
    for (const Sicht& sicht : sichten) {
        SCOPED_TRACE(sicht.name);
        const std::vector<bool> scheibe = zeichen_maske(feldbild(eigene[0]), aussehen::haupt::feld_spieler, sicht.m);
        const std::vector<bool> augen = zeichen_maske(feldbild(wuerfel[0]), aussehen::haupt::feld_wuerfel, sicht.m);
        EXPECT_GT(gesetzt(scheibe), scheibe.size() / 20) << "a mark the eye can find";
        EXPECT_GT(gesetzt(augen), augen.size() / 40);
        EXPECT_GT(verschieden(scheibe, augen), 0.5) << "a disc is not four pips";
        for (int n : eigene)
            EXPECT_EQ(zeichen_maske(feldbild(n), aussehen::haupt::feld_spieler, sicht.m), scheibe) << "field " << n;
        for (int n : wuerfel)
            EXPECT_EQ(zeichen_maske(feldbild(n), aussehen::haupt::feld_wuerfel, sicht.m), augen) << "field " << n;
        for (int n : freie)
            EXPECT_EQ(gesetzt(zeichen_maske(feldbild(n), aussehen::haupt::feld_frei, sicht.m)), 0u) << "field " << n;
    }
}

TEST_F(SteinzeichenTest, TheWindowStarts_WithTheChoiceTheSettingsFileKeeps)
{
    QTemporaryDir einstellungen;
    const QString datei = einstellungen.filePath("taku/taku.conf");
    Einstellungen(datei).steine_mit_zeichen_setzen(true);
    test::PruefTAKU spaeter(ordner.path(), nullptr, {}, datei);
    EXPECT_TRUE(spaeter.mnu_Zeichen->isChecked());
    // The same stone in both windows: only the one that starts with the choice marks it.
    for (test::PruefTAKU* w : {fenster.get(), &spaeter}) {
        test::Stellung::aufstellen(w->partie(), gemischt);
        w->brett_zeigen();
    }
    spaeter.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&spaeter));
    EXPECT_NE(spaeter.cmd_Feld[0]->grab().toImage(), feldbild(0));
}

TEST_F(SteinzeichenTest, AStoneThatChangesHands_TakesItsNewKindsMarkAtOnce_AndOffIsAsBefore)
{
    fenster->cmd_wuerfeln->setFocus(); // no focus ring on a field
    // The dice stone on 4 is enclosed by a placement on 5; another on 40 keeps its mark.
    test::Stellung::aufstellen(fenster->partie(), "...xo.... ....x.... ......... ......... ....o.... ......... ......... ......... .........");
    fenster->brett_zeigen();
    const QImage ohne = brett();
    fenster->mnu_Zeichen->trigger();
    const QImage scheibe = feldbild(3), augen = feldbild(40);
    EXPECT_EQ(feldbild(4), augen);
    EXPECT_NE(scheibe, augen);

    fenster->cmd_Feld_Click(5);
    ASSERT_EQ(fenster->partie().spielfeld().zustand(4), Feldzustand::spieler);
    EXPECT_EQ(feldbild(4), scheibe) << "captured: the player's mark at once";
    EXPECT_EQ(feldbild(5), scheibe);

    fenster->mnu_Zeichen->trigger();
    test::Stellung::aufstellen(fenster->partie(), "...xo.... ....x.... ......... ......... ....o.... ......... ......... ......... .........");
    fenster->brett_zeigen();
    QApplication::processEvents();
    EXPECT_TRUE(brett() == ohne) << "off again, the board is as designed";
}


} // namespace
} // namespace taku
