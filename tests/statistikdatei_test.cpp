// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and writing the statistics file's text.
#include "statistikdatei.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <string>

namespace taku {
namespace {

constexpr auto max64 = std::numeric_limits<std::int64_t>::max();
constexpr auto min64 = std::numeric_limits<std::int64_t>::min();

TEST(StatistikLesenTest, ReadsThreeFieldsAndTurnsEveryBadFieldIntoZero)
{
    struct Fall {
        std::string inhalt;
        Zaehlerstaende erwartet;
    };
    using namespace std::string_literals;
    const Fall faelle[] = {
        {"3\r\n1\r\n4\r\n", {3, 1, 4}},
        {"2\r\n1\r\n3\r\n", {2, 1, 3}},
        {"0\r\n0\r\n0\r\n", {0, 0, 0}},
        {"3\n1\n4\n", {3, 1, 4}},                       // lone LF
        {"3\r1\r4", {3, 1, 4}},                         // lone CR, no final line end
        {"5\n\r3\n\r8\n\r", {5, 3, 8}},                  // LF CR
        {"5\r\r\n3\r\r\n8\r\r\n", {5, 3, 8}},            // CR CR LF, from a second conversion
        {"3,1,4\r\n", {3, 1, 4}},                       // commas end fields too
        {"  3 \r\n\t1\t\r\n 4\r\n", {3, 1, 4}},         // blanks around numbers
        {"+3\r\n-1\r\n2\r\n", {3, -1, 2}},              // signs
        {"7\r\n5\r\n99\r\n", {7, 5, 99}},               // a total that is not the sum is read as it is
        {"1\r\n2\r\n3\r\n4\r\n5\r\n", {1, 2, 3}},       // extra records are ignored
        {"", {0, 0, 0}},                                // empty
        {"5\r\n", {5, 0, 0}},                           // short
        {"5\r\n6", {5, 6, 0}},
        {"abc\r\n2\r\n3\r\n", {0, 2, 3}},               // non-numeric field, the others still read
        {"1.5\r\n2,5\r\n", {0, 2, 5}},                  // non-integers read as 0; the comma splits
        {"3 4\r\n1\r\n", {0, 1, 0}},                    // blank inside a number
        {"++1\r\n+-1\r\n-\r\n", {0, 0, 0}},
        {"9223372036854775807\r\n-9223372036854775808\r\n0\r\n", {max64, min64, 0}},
        {"9223372036854775808\r\n-9223372036854775809\r\n1\r\n", {0, 0, 1}}, // beyond 64 bits
        {"99999999999999999999999999999999\r\n1\r\n1\r\n", {0, 1, 1}},
        {"\r\n\r\n7\r\n", {0, 0, 7}},                   // empty fields
        {",,,", {0, 0, 0}},
        {"\xff\xfe\x00\x01\r\n\x80" "5\r\n"s, {0, 0, 0}}, // binary
        {"12\0" "34\r\n1\r\n1\r\n"s, {0, 1, 1}},        // a NUL inside a number
        {"\xEF\xBB\xBF" "50\r\n30\r\n80\r\n", {50, 30, 80}}, // a UTF-8 byte order mark is skipped
        {"\xEF\xBB\xBF", {0, 0, 0}},
        {"\xEF\xBB" "5\r\n", {0, 0, 0}},                 // only a whole mark is
        {"1\r\n\xEF\xBB\xBF" "2\r\n3\r\n", {1, 0, 3}},     // and only at the start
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


TEST(StatistikLesenTest, EveryFileTheFuzzerFoundReadsAndSurvivesARoundTrip)
{
    int dateien = 0;
    for (const auto& eintrag : std::filesystem::directory_iterator(TAKU_FUZZ_KORPUS)) {
        std::ifstream f(eintrag.path(), std::ios::binary);
        const std::string inhalt((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        const Zaehlerstaende gelesen = statistik_lesen(inhalt);
        EXPECT_EQ(statistik_lesen(statistik_schreiben(gelesen)), gelesen) << eintrag.path();
        if (!inhalt.starts_with("\xEF\xBB\xBF")) {
            EXPECT_EQ(statistik_lesen("\xEF\xBB\xBF" + inhalt), gelesen) << "a byte order mark changes nothing: " << eintrag.path();
        }
        ++dateien;
    }
    EXPECT_GT(dateien, 0);
}

} // namespace
} // namespace taku
