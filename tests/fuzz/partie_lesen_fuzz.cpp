// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: any bytes as a kept game. Reading must never crash or hang, what it reads
// must survive writing and reading again unchanged, and replaying it may refuse it but never
// crash.
#include "partie.h"
#include "partiedatei.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    const std::string_view text(reinterpret_cast<const char*>(daten), groesse);
    const auto gelesen = taku::partie_lesen(text);
    const auto* verlauf = std::get_if<taku::Spielverlauf>(&gelesen);
    if (!verlauf)
        return 0;
    const std::optional<std::string> geschrieben = taku::partie_schreiben(*verlauf);
    if (!geschrieben || taku::partie_lesen(*geschrieben) != gelesen)
        std::abort();
    taku::Partie partie;
    partie.nachspielen(*verlauf);
    return 0;
}
