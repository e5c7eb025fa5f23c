// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: any bytes as the statistics file. Reading must never crash or hang, what it
// reads must survive writing and reading again unchanged, and a byte order mark in front of a
// file must not change whether or what it reads.
#include "statistikdatei.h"

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    const std::string_view inhalt(reinterpret_cast<const char*>(daten), groesse);
    const std::optional<taku::Zaehlerstaende> gelesen = taku::statistik_lesen(inhalt);
    if (gelesen && taku::statistik_lesen(taku::statistik_schreiben(*gelesen)) != gelesen)
        std::abort();
    // A UTF-8 mark in front of UTF-16 text makes it no text at all: that rule is for the rest.
    constexpr std::string_view bom = "\xEF\xBB\xBF";
    const bool utf16 = inhalt.starts_with("\xFF\xFE") || inhalt.starts_with("\xFE\xFF");
    if (!inhalt.starts_with(bom) && !utf16 && taku::statistik_lesen(std::string(bom) + std::string(inhalt)) != gelesen)
        std::abort();
    return 0;
}
