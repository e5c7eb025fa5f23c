// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and writing the statistics file's text.
#include "statistikdatei.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <string>

namespace taku {
namespace {

constexpr auto max64 = std::numeric_limits<std::int64_t>::max();
constexpr auto min64 = std::numeric_limits<std::int64_t>::min();

TEST(StatistikLesenTest, ReadsThreeWholeNumbersAndNothingElse)
{
    struct Fall {
        std::string inhalt;
        std::optional<Zaehlerstaende> erwartet; // nullopt: not understood, so never overwritten
    };
    using namespace std::string_literals;
    const std::optional<Zaehlerstaende> unlesbar;
    const Fall faelle[] = {
        {"3\r\n1\r\n4\r\n", Zaehlerstaende{3, 1, 4}},
        {"0\r\n0\r\n0\r\n", Zaehlerstaende{0, 0, 0}},
        {"3\n1\n4\n", Zaehlerstaende{3, 1, 4}},                       // lone LF
        {"3\r1\r4", Zaehlerstaende{3, 1, 4}},                         // lone CR, no final line end
        {"5\n\r3\n\r8\n\r", Zaehlerstaende{5, 3, 8}},                  // LF CR
        {"5\r\r\n3\r\r\n8\r\r\n", Zaehlerstaende{5, 3, 8}},            // CR CR LF, from a second conversion
        {"3,1,4\r\n", Zaehlerstaende{3, 1, 4}},                       // commas end fields too
        {"  3 \r\n\t1\t\r\n 4\r\n", Zaehlerstaende{3, 1, 4}},         // blanks around numbers
        {"+3\r\n-1\r\n2\r\n", Zaehlerstaende{3, -1, 2}},              // signs
        {"0005\r\n1\r\n6\r\n", Zaehlerstaende{5, 1, 6}},              // leading zeros
        {"7\r\n5\r\n99\r\n", Zaehlerstaende{7, 5, 99}},               // a total that is not the sum is read as it is
        {"1\r\n2\r\n3\r\n\r\n \r\n,", Zaehlerstaende{1, 2, 3}},       // line ends and blanks after the third
        {"", Zaehlerstaende{0, 0, 0}},                                // empty: nothing to lose
        {"5\r\n", Zaehlerstaende{5, 0, 0}},                           // short: the missing ones are 0
        {"5\r\n6", Zaehlerstaende{5, 6, 0}},
        {"\r\n\r\n7\r\n", Zaehlerstaende{0, 0, 7}},                   // empty fields
        {",,,", Zaehlerstaende{0, 0, 0}},
        {"9223372036854775807\r\n-9223372036854775808\r\n0\r\n", Zaehlerstaende{max64, min64, 0}},
        {"\xEF\xBB\xBF" "50\r\n30\r\n80\r\n", Zaehlerstaende{50, 30, 80}}, // a UTF-8 byte order mark is skipped
        {"\xEF\xBB\xBF", Zaehlerstaende{0, 0, 0}},
        // UTF-16 with its mark, both byte orders, as an editor may save it
        {"\xFF\xFE" "4\0\r\0\n\0" "3\0\r\0\n\0" "7\0\r\0\n\0"s, Zaehlerstaende{4, 3, 7}},
        {"\xFE\xFF" "\0" "4\0\r\0\n\0" "3\0\r\0\n\0" "7\0\r\0\n"s, Zaehlerstaende{4, 3, 7}},
        // Whatever else a rewrite would destroy:
        {"1\r\n2\r\n3\r\n4\r\n5\r\n", unlesbar},                 // more records
        {"1\r\n2\r\n3\r\n\x01", unlesbar},                          // anything after the third
        {"abc\r\n2\r\n3\r\n", unlesbar},
        {"zwoelf\r\n0\r\n12\r\n", unlesbar},
        {"2.5\r\n1\r\n3\r\n", unlesbar},
        {"0x10\r\n0\r\n16\r\n", unlesbar},
        {"3 4\r\n1\r\n", unlesbar},                                // blank inside a number
        {"++1\r\n0\r\n0\r\n", unlesbar},
        {"+-1\r\n0\r\n0\r\n", unlesbar},
        {"-\r\n0\r\n0\r\n", unlesbar},
        {"9223372036854775808\r\n0\r\n1\r\n", unlesbar},            // one past the largest count
        {"0\r\n-9223372036854775809\r\n1\r\n", unlesbar},
        {"99999999999999999999999999999999\r\n1\r\n1\r\n", unlesbar},
        {"\xff\xfe\x00\x01\r\n\x80" "5\r\n"s, unlesbar},              // binary
        {"12\0" "34\r\n1\r\n1\r\n"s, unlesbar},                       // a NUL inside a number
        {"\xFF\xFE" "4\0\r\0\n"s, unlesbar},                            // UTF-16 cut in the middle of a character
        {"\xFF\xFE" "4\0\xE4\0"s, unlesbar},                             // UTF-16 beyond ASCII
        {"\xEF\xBB" "5\r\n", unlesbar},                               // only a whole mark is skipped
        {"1\r\n\xEF\xBB\xBF" "2\r\n3\r\n", unlesbar},                 // and only at the start
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::PrintToString(f.inhalt));
        EXPECT_EQ(statistik_lesen(f.inhalt), f.erwartet);
    }
}

TEST(StatistikLesenTest, ALongFileOfBlanksIsReadWithoutTrouble)
{
    const std::string inhalt = std::string(1 << 20, ' ') + "8\r\n";
    EXPECT_EQ(statistik_lesen(inhalt), (Zaehlerstaende{8, 0, 0}));
}

TEST(StatistikSchreibenTest, WritesDecimalRecordsEndedByCrLfByteForByte)
{
    struct Fall {
        Zaehlerstaende zaehler;
        std::string bytes;
    };
    const Fall faelle[] = {
        {{2, 1, 3}, "2\r\n1\r\n3\r\n"},
        {{0, 0, 0}, "0\r\n0\r\n0\r\n"},
        {{-5, 12, 7}, "-5\r\n12\r\n7\r\n"},
        {{max64, min64, 0}, "9223372036854775807\r\n-9223372036854775808\r\n0\r\n"},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(statistik_schreiben(f.zaehler), f.bytes);
        EXPECT_EQ(statistik_lesen(f.bytes), f.zaehler) << "round trip";
    }
}

TEST(GesaettigtAddierenTest, HoldsAtTheLimitsInsteadOfOverflowing)
{
    EXPECT_EQ(gesaettigt_addieren(2, 3), 5);
    EXPECT_EQ(gesaettigt_addieren(max64, 1), max64);
    EXPECT_EQ(gesaettigt_addieren(max64, max64), max64);
    EXPECT_EQ(gesaettigt_addieren(min64, -1), min64);
    EXPECT_EQ(gesaettigt_addieren(max64, min64), -1);
}


TEST(StatistikLesenTest, EveryFileTheFuzzerFoundReadsOrIsRefusedAndSurvivesARoundTrip)
{
    int dateien = 0;
    for (const auto& eintrag : std::filesystem::directory_iterator(TAKU_FUZZ_KORPUS)) {
        std::ifstream f(eintrag.path(), std::ios::binary);
        const std::string inhalt((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        const std::optional<Zaehlerstaende> gelesen = statistik_lesen(inhalt);
        if (gelesen) {
            EXPECT_EQ(statistik_lesen(statistik_schreiben(*gelesen)), gelesen) << eintrag.path();
        }
        const bool utf16 = inhalt.starts_with("\xFF\xFE") || inhalt.starts_with("\xFE\xFF");
        if (!inhalt.starts_with("\xEF\xBB\xBF") && !utf16) {
            EXPECT_EQ(statistik_lesen("\xEF\xBB\xBF" + inhalt), gelesen) << "a byte order mark changes nothing: " << eintrag.path();
        }
        ++dateien;
    }
    EXPECT_GT(dateien, 0);
}

} // namespace
} // namespace taku
