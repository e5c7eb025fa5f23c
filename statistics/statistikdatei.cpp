// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "statistikdatei.h"

#include <charconv>
#include <limits>

namespace taku {

namespace {

bool ist_blank(char c) { return c == ' ' || c == '\t'; }

std::int64_t ganzzahl(std::string_view feld)
{
    while (!feld.empty() && ist_blank(feld.front()))
        feld.remove_prefix(1);
    while (!feld.empty() && ist_blank(feld.back()))
        feld.remove_suffix(1);
    // from_chars takes a minus sign but no plus sign; "+-1" must stay invalid.
    if (feld.size() > 1 && feld.front() == '+' && feld[1] != '-')
        feld.remove_prefix(1);

    std::int64_t wert = 0;
    const auto [ende, fehler] = std::from_chars(feld.data(), feld.data() + feld.size(), wert);
    if (fehler != std::errc() || ende != feld.data() + feld.size())
        return 0;
    return wert;
}

// CR LF is one line end, and so are LF CR and CR CR LF, which text converted twice shows.
std::size_t zeilenende_laenge(std::string_view ab)
{
    for (std::string_view ende : {"\r\r\n", "\r\n", "\n\r"})
        if (ab.starts_with(ende))
            return ende.size();
    return 1;
}

} // namespace

Zaehlerstaende statistik_lesen(std::string_view inhalt)
{
    Zaehlerstaende zaehler{};
    // Editors that save UTF-8 may put a byte order mark first.
    std::size_t pos = inhalt.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    for (auto& z : zaehler) {
        if (pos >= inhalt.size())
            break;
        const std::size_t ende = inhalt.find_first_of("\r\n,", pos);
        if (ende == std::string_view::npos) {
            z = ganzzahl(inhalt.substr(pos));
            pos = inhalt.size();
            break;
        }
        z = ganzzahl(inhalt.substr(pos, ende - pos));
        pos = ende + zeilenende_laenge(inhalt.substr(ende));
    }
    return zaehler;
}

std::string statistik_schreiben(const Zaehlerstaende& zaehler)
{
    std::string text;
    for (std::int64_t z : zaehler) {
        text += std::to_string(z);
        text += "\r\n";
    }
    return text;
}

std::int64_t gesaettigt_addieren(std::int64_t a, std::int64_t b)
{
    std::int64_t summe = 0;
    if (!__builtin_add_overflow(a, b, &summe))
        return summe;
    return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}

} // namespace taku
