// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "statistikdatei.h"

#include <charconv>
#include <limits>

namespace taku {

namespace {

bool ist_blank(char c) { return c == ' ' || c == '\t'; }

std::optional<std::int64_t> ganzzahl(std::string_view feld)
{
    while (!feld.empty() && ist_blank(feld.front()))
        feld.remove_prefix(1);
    while (!feld.empty() && ist_blank(feld.back()))
        feld.remove_suffix(1);
    if (feld.empty())
        return 0;
    // from_chars takes a minus sign but no plus sign; "+-1" must stay invalid.
    if (feld.size() > 1 && feld.front() == '+' && feld[1] != '-')
        feld.remove_prefix(1);

    std::int64_t wert = 0;
    const auto [ende, fehler] = std::from_chars(feld.data(), feld.data() + feld.size(), wert);
    if (fehler != std::errc() || ende != feld.data() + feld.size())
        return std::nullopt;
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

// UTF-16 as some editors save it: decoded when every character is one of ASCII, which is all
// a statistics file can hold; anything else stays unreadable.
std::optional<std::string> utf16_entziffert(std::string_view inhalt)
{
    const bool niedriges_zuerst = inhalt.starts_with("\xFF\xFE");
    if (!niedriges_zuerst && !inhalt.starts_with("\xFE\xFF"))
        return std::string(inhalt);
    if (inhalt.size() % 2 != 0)
        return std::nullopt;
    std::string text;
    for (std::size_t i = 2; i < inhalt.size(); i += 2) {
        const char niedrig = niedriges_zuerst ? inhalt[i] : inhalt[i + 1];
        const char hoch = niedriges_zuerst ? inhalt[i + 1] : inhalt[i];
        if (hoch != 0 || static_cast<unsigned char>(niedrig) >= 0x80)
            return std::nullopt;
        text += niedrig;
    }
    return text;
}

} // namespace

std::optional<Zaehlerstaende> statistik_lesen(std::string_view rohinhalt)
{
    const std::optional<std::string> entziffert = utf16_entziffert(rohinhalt);
    if (!entziffert)
        return std::nullopt;
    std::string_view inhalt = *entziffert;
    // Editors that save UTF-8 may put a byte order mark first.
    if (inhalt.starts_with("\xEF\xBB\xBF"))
        inhalt.remove_prefix(3);

    Zaehlerstaende zaehler{};
    std::size_t pos = 0;
    for (auto& z : zaehler) {
        if (pos >= inhalt.size())
            break;
        const std::size_t ende = std::min(inhalt.find_first_of("\r\n,", pos), inhalt.size());
        const std::optional<std::int64_t> wert = ganzzahl(inhalt.substr(pos, ende - pos));
        if (!wert)
            return std::nullopt;
        z = *wert;
        pos = ende < inhalt.size() ? ende + zeilenende_laenge(inhalt.substr(ende)) : ende;
    }
    if (pos < inhalt.size() && inhalt.find_first_not_of(" \t\r\n,", pos) != std::string_view::npos)
        return std::nullopt;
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

std::string summe_dezimal(std::int64_t a, std::int64_t b)
{
    __extension__ using Ganz128 = __int128;
    const Ganz128 summe = static_cast<Ganz128>(a) + b;
    // Digits of the magnitude, which two 64-bit numbers keep well within 128 bits.
    __extension__ using Natuerlich128 = unsigned __int128;
    Natuerlich128 rest = summe < 0 ? static_cast<Natuerlich128>(-summe) : static_cast<Natuerlich128>(summe);
    std::string ziffern;
    do {
        ziffern.insert(ziffern.begin(), static_cast<char>('0' + static_cast<int>(rest % 10)));
        rest /= 10;
    } while (rest != 0);
    return summe < 0 ? "-" + ziffern : ziffern;
}

std::int64_t gesaettigt_addieren(std::int64_t a, std::int64_t b)
{
    std::int64_t summe = 0;
    if (!__builtin_add_overflow(a, b, &summe))
        return summe;
    return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}

} // namespace taku
