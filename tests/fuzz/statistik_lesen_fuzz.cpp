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
    constexpr std::string_view bom = "\xEF\xBB\xBF";
    if (!inhalt.starts_with(bom) && taku::statistik_lesen(std::string(bom) + std::string(inhalt)) != gelesen)
        std::abort();
    return 0;
}
