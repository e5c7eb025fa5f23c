// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The kept game's text: every record comes back as it was written, and nothing but that form is
// ever taken for a record.
#include "partie.h"
#include "partiedatei.h"
#include "skriptzufall.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace taku {
namespace {

// Plays zuege rounds, each a placement and a dice move, and hands back the record. The player
// draws from a source with a seed of its own, saat ^ 0xfeed, so that its fields do not follow the
// dice's numbers.
Spielverlauf gespielt(std::uint64_t saat, int zuege)
{
    test::FesterZufall wuerfel(saat);
    Uhrzufall spieler(saat ^ 0xfeed);
    Partie partie(&wuerfel);
    for (int i = 0; i < zuege; ++i) {
        // Mostly beside the own stones, so that captures happen too.
        partie.setzen(static_cast<int>(spieler.gleichverteilt() * feld_anzahl));
        partie.wuerfelzug();
    }
    return partie.verlauf();
}

// The games run from 0 to 119 rounds: saat % 120 is 0 for the seeds 120, 240 and 360, so a record
// without any move makes the trip as well.
TEST(PartiedateiTest, EveryRecord_ComesBackAsItWasWrittenAndStillReplays)
{
    // Totals over all games. Without them the test would still pass if no game ever held a
    // captured stone or one knocked off.
    std::size_t faenge = 0, geschlagen = 0;
    for (std::uint64_t saat = 1; saat <= 400; ++saat) {
        const Spielverlauf verlauf = gespielt(saat, static_cast<int>(saat % 120));
        const std::optional<std::string> text = partie_schreiben(verlauf);
        ASSERT_TRUE(text);
        const auto gelesen = partie_lesen(*text);
        ASSERT_TRUE(std::holds_alternative<Spielverlauf>(gelesen)) << *text;
        ASSERT_EQ(std::get<Spielverlauf>(gelesen), verlauf) << *text;
        // Equal records do not yet show that the moves can be played, so a fresh game without a
        // dice source of its own has to accept them too.
        Partie nachgespielt;
        EXPECT_TRUE(nachgespielt.nachspielen(std::get<Spielverlauf>(gelesen)));
        for (const Spielereignis& e : verlauf.ereignisse) {
            if (const auto* p = std::get_if<Platzierung>(&e))
                faenge += p->gefangen.size();
            else
                geschlagen += std::get<Wuerfelzug>(e).geschlagen.size();
        }
    }
    EXPECT_GT(faenge, 10u) << "captures must be written too";
    EXPECT_GT(geschlagen, 100u) << "and stones knocked off";
}

TEST(PartiedateiTest, AnEditorsLineEndsAndBlanks_ReadAsTheSameRecord)
{
    // S is followed by a field, W by nine numbers, three for each throw. Behind the slash stand
    // the captured stones or those knocked off. Double blanks, a tab and carriage returns must not
    // change what is read.
    const auto gelesen = partie_lesen("TAKU-Partie 1\r\nS  40\r\nW 5 5 2\t1 5 8 9 1 3 / 40\r\nS 36 / 27 45\r\n");
    ASSERT_TRUE(std::holds_alternative<Spielverlauf>(gelesen));
    const Spielverlauf& v = std::get<Spielverlauf>(gelesen);
    ASSERT_EQ(v.ereignisse.size(), 3u);
    EXPECT_EQ(std::get<Platzierung>(v.ereignisse[0]).feld, 40);
    const auto& zug = std::get<Wuerfelzug>(v.ereignisse[1]);
    // Each throw gives one target as 9 * a - b, with the pair moving on by one die: 5 5 2 gives 9
    // * 5 - 5 = 40, 1 5 8 gives 9 * 5 - 8 = 37, and 9 1 3 gives 9 * 3 - 9 = 18.
    EXPECT_EQ(zug.ziele, (Dreiertabelle<std::int16_t>{{40, 37, 18}})) << "the targets follow from the throws";
    EXPECT_EQ(zug.geschlagen.size(), 1u);
    // No move of this record puts a stone on 27 or 45. The reader takes the captures as written;
    // whether they fit the game is for nachspielen to find out.
    EXPECT_EQ(std::get<Platzierung>(v.ereignisse[2]).gefangen.size(), 2u);
    EXPECT_TRUE(std::holds_alternative<Spielverlauf>(partie_lesen("TAKU-Partie 1"))) << "a game without a move";
    // A byte order mark and blank lines, as some editors leave them.
    const auto bearbeitet = partie_lesen("\xEF\xBB\xBFTAKU-Partie 1\n\nS 40\n \t\r\nW 5 5 2 1 5 8 9 1 3 / 40\n\n");
    ASSERT_TRUE(std::holds_alternative<Spielverlauf>(bearbeitet));
    // The edited text ends after the dice move, so it is compared with the first two events only.
    EXPECT_EQ(std::get<Spielverlauf>(bearbeitet).ereignisse, std::vector<Spielereignis>(v.ereignisse.begin(), v.ereignisse.begin() + 2));
}

TEST(PartiedateiTest, AnythingElse_IsNoRecord)
{
    // The version is judged before the moves: 17 is reported as newer although nonsense follows,
    // and so is a number too large for 32 bits. Fields end at 80, dice numbers run from 1 to 9,
    // and a dice move knocks off three stones at most.
    const std::pair<std::string, Partiedateifehler> faelle[] = {
        {"", Partiedateifehler::unlesbar},
        {"TAKU-Partie\nS 40\n", Partiedateifehler::unlesbar},
        {"TAKU-Partie 0\n", Partiedateifehler::unlesbar},
        {"TAKU-Partie 1.5\n", Partiedateifehler::unlesbar},
        {"TAKU-Statistik 1\n", Partiedateifehler::unlesbar},
        {"TAKU-Partie 2\nS 40\n", Partiedateifehler::neuere_version},
        {"TAKU-Partie 17\nwhatever comes\n", Partiedateifehler::neuere_version},
        {"TAKU-Partie 10000000000\n", Partiedateifehler::neuere_version},
        {"TAKU-Partie 1\nS 81\n", Partiedateifehler::unlesbar},
        {"TAKU-Partie 1\nS -1\n", Partiedateifehler::unlesbar},
        {"TAKU-Partie 1\nS +4\n", Partiedateifehler::unlesbar},
        {"TAKU-Partie 1\nS 4 5\n", Partiedateifehler::unlesbar},
        {"TAKU-Partie 1\nS 4 /\n", Partiedateifehler::unlesbar},
        {"TAKU-Partie 1\nS\n", Partiedateifehler::unlesbar},
        {"TAKU-Partie 1\nW 5 5 2 1 5 8 9 1\n", Partiedateifehler::unlesbar},
        {"TAKU-Partie 1\nW 5 5 2 1 5 8 9 1 0\n", Partiedateifehler::unlesbar},
        {"TAKU-Partie 1\nW 5 5 2 1 5 8 9 1 10\n", Partiedateifehler::unlesbar},
        {"TAKU-Partie 1\nW 5 5 2 1 5 8 9 1 3 / 1 2 3 4\n", Partiedateifehler::unlesbar},
        {"TAKU-Partie 1\nX 40\n", Partiedateifehler::unlesbar},
        {std::string("TAKU-Partie 1\nS 4\0", 16), Partiedateifehler::unlesbar},
        {"TAKU-Partie 1\n" + std::string(partiedatei_grenze, 'S'), Partiedateifehler::zu_gross},
    };
    for (const auto& [text, fehler] : faelle) {
        // Cut to 60 characters, since the last text is longer than partiedatei_grenze and would
        // flood the report.
        SCOPED_TRACE(text.substr(0, 60));
        const auto gelesen = partie_lesen(text);
        ASSERT_TRUE(std::holds_alternative<Partiedateifehler>(gelesen));
        EXPECT_EQ(std::get<Partiedateifehler>(gelesen), fehler);
    }
}

TEST(PartiedateiTest, TheWriter_KeepsToTheReadersLimit)
{
    Spielverlauf riesig;
    Platzierung voll;
    voll.feld = 40;
    // The numbers 0 to 79 make 150 digits for each event before any separator, so 400 events need
    // at least 60000 characters and 100 events a quarter of that. The limit has to lie between the
    // two lengths.
    for (int n = 0; n < 80; ++n)
        voll.gefangen.anhaengen(static_cast<std::uint8_t>(n));
    riesig.ereignisse.assign(400, voll);
    EXPECT_FALSE(partie_schreiben(riesig)) << "too long to be read back";
    riesig.ereignisse.resize(100);
    const std::optional<std::string> text = partie_schreiben(riesig);
    ASSERT_TRUE(text);
    EXPECT_LE(text->size(), partiedatei_grenze);
    EXPECT_TRUE(std::holds_alternative<Spielverlauf>(partie_lesen(*text)));
}

// A corpus file may be refused; only those read as a record go on to be written, read again and
// replayed.
TEST(PartiedateiTest, TheFuzzCorpus_ReadsWithoutHarmAndRoundTrips)
{
    std::size_t dateien = 0;
    for (const auto& eintrag : std::filesystem::directory_iterator(TAKU_PARTIE_KORPUS)) {
        // Binary, so that carriage returns and odd bytes reach the reader just as they are in the
        // file.
        std::ifstream f(eintrag.path(), std::ios::binary);
        const std::string inhalt((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        const auto gelesen = partie_lesen(inhalt);
        if (const auto* verlauf = std::get_if<Spielverlauf>(&gelesen)) {
            const std::optional<std::string> text = partie_schreiben(*verlauf);
            ASSERT_TRUE(text) << eintrag.path();
            // The records are compared, not the texts: a file with extra blanks is written back
            // without them and still means the same game.
            EXPECT_EQ(partie_lesen(*text), gelesen) << eintrag.path();
            Partie nachgespielt;
            nachgespielt.nachspielen(*verlauf); // may refuse, never crash
        }
        ++dateien;
    }
    // An empty corpus folder would otherwise pass without having tested anything.
    EXPECT_GT(dateien, 0u);
}

} // namespace
} // namespace taku
