// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "verlaufdatei.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>

namespace taku {

namespace {

// Turns history text into records and back, rebuilds the whole text for a write, and computes
// streaks and shares from the records. Reading skips a byte order mark and the first line, then
// parses line by line with eintrag_lesen, the counterpart of eintrag_schreiben. The functions that
// read, cut or extend a history do not test the version line themselves, so a caller asks
// ist_verlauf first. The statistics rely on the records coming oldest first. Nothing is kept
// between calls.
constexpr std::string_view bom = "\xEF\xBB\xBF";

// Indexed by the value of Brettstand, so the order here must match the enum. The entries are whole
// string literals, which lets eintrag_schreiben pass data() to %s.
constexpr std::array<std::string_view, 3> brett_woerter{"verbunden", "vermauert", "offen"};

bool schaltjahr(int jahr) { return (jahr % 4 == 0 && jahr % 100 != 0) || jahr % 400 == 0; }

// monat must lie in 1 to 12, as it indexes the table; zeit_lesen checks it before calling.
int tage_im_monat(int jahr, int monat)
{
    constexpr std::array<int, 12> tage{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return monat == 2 && schaltjahr(jahr) ? 29 : tage[static_cast<std::size_t>(monat - 1)];
}

// Exactly stellen decimal digits at text[von], within lo .. hi.
std::optional<int> ziffern(std::string_view text, std::size_t von, std::size_t stellen, int lo, int hi)
{
    // Checked first, so the loop never reads past the end of text.
    if (von + stellen > text.size())
        return std::nullopt;
    int wert = 0;
    for (std::size_t i = von; i < von + stellen; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return std::nullopt;
        wert = wert * 10 + (text[i] - '0');
    }
    if (wert < lo || wert > hi)
        return std::nullopt;
    return wert;
}

// "2026-12-15T20:14:03+01:00", or with "Z" for UTC.
std::optional<Zeitpunkt> zeit_lesen(std::string_view t)
{
    // These two lengths, with an offset or with Z, also keep the fixed positions read below within
    // the text.
    if (t.size() != 25 && t.size() != 20)
        return std::nullopt;
    if (t[4] != '-' || t[7] != '-' || t[10] != 'T' || t[13] != ':' || t[16] != ':')
        return std::nullopt;
    const auto jahr = ziffern(t, 0, 4, 1, 9999), monat = ziffern(t, 5, 2, 1, 12);
    // Second 60 is let through for leap seconds.
    const auto stunde = ziffern(t, 11, 2, 0, 23), minute = ziffern(t, 14, 2, 0, 59), sekunde = ziffern(t, 17, 2, 0, 60);
    if (!jahr || !monat || !stunde || !minute || !sekunde)
        return std::nullopt;
    // Read last because its upper limit depends on year and month: 2024-02-29 passes, 2023-02-29
    // does not.
    const auto tag = ziffern(t, 8, 2, 1, tage_im_monat(*jahr, *monat));
    if (!tag)
        return std::nullopt;
    Zeitpunkt z{*jahr, *monat, *tag, *stunde, *minute, *sekunde, 0};
    if (t.size() == 20)
        return t[19] == 'Z' ? std::optional(z) : std::nullopt;
    if ((t[19] != '+' && t[19] != '-') || t[22] != ':')
        return std::nullopt;
    // Any offset a clock can be set to: time zones reach 14 hours, a TZ string further.
    const auto vs = ziffern(t, 20, 2, 0, 23), vm = ziffern(t, 23, 2, 0, 59);
    if (!vs || !vm)
        return std::nullopt;
    // The sign covers hours and minutes together: -05:30 gives -330.
    z.versatz = (t[19] == '-' ? -1 : 1) * (*vs * 60 + *vm);
    return z;
}

// The next line of text from pos, without its line end (LF, or CR LF); pos moves past it.
std::string_view naechste_zeile(std::string_view text, std::size_t& pos)
{
    // Without a further LF the line runs to the end of text and pos becomes size + 1, so callers
    // loop while pos < size. On entry pos must not exceed the size, or substr throws.
    const std::size_t ende = std::min(text.find('\n', pos), text.size());
    std::string_view zeile = text.substr(pos, ende - pos);
    pos = ende + 1;
    if (!zeile.empty() && zeile.back() == '\r')
        zeile.remove_suffix(1);
    return zeile;
}

std::string_view ohne_bom(std::string_view text) { return text.starts_with(bom) ? text.substr(bom.size()) : text; }

} // namespace

std::string eintrag_schreiben(const Verlaufseintrag& e)
{
    const Zeitpunkt& z = e.zeit;
    // The sign is printed on its own, since dividing would lose it for offsets under an hour: -30
    // / 60 is 0, yet the line must say -00:30.
    const int versatz = z.versatz < 0 ? -z.versatz : z.versatz;
    // With values in the ranges eintrag_lesen accepts, a line takes at most 51 characters.
    std::array<char, 96> puffer{};
    const int n = std::snprintf(puffer.data(), puffer.size(), "%04d-%02d-%02dT%02d:%02d:%02d%c%02d:%02d %s %d %s", z.jahr, z.monat, z.tag,
                                z.stunde, z.minute, z.sekunde, z.versatz < 0 ? '-' : '+', versatz / 60, versatz % 60,
                                e.gewonnen ? "gewonnen" : "verloren", e.platzierungen,
                                brett_woerter[static_cast<std::size_t>(e.brett)].data());
    return std::string(puffer.data(), static_cast<std::size_t>(std::max(n, 0)));
}

std::optional<Verlaufseintrag> eintrag_lesen(std::string_view zeile)
{
    std::array<std::string_view, 4> teile;
    for (std::size_t i = 0; i < teile.size(); ++i) {
        // The last field takes all that remains, so a fifth word ends up in it and fails the
        // lookup of the board word. Two spaces in a row give an empty field, which is refused as
        // well.
        const std::size_t ende = i + 1 < teile.size() ? zeile.find(' ') : zeile.size();
        if (ende == std::string_view::npos)
            return std::nullopt;
        teile[i] = zeile.substr(0, ende);
        zeile.remove_prefix(std::min(ende + 1, zeile.size()));
    }
    const std::optional<Zeitpunkt> zeit = zeit_lesen(teile[0]);
    if (!zeit || (teile[1] != "gewonnen" && teile[1] != "verloren"))
        return std::nullopt;
    Verlaufseintrag e{*zeit, teile[1] == "gewonnen", 0, Brettstand::offen};
    const char* ende = teile[2].data() + teile[2].size();
    const auto [rest, fehler] = std::from_chars(teile[2].data(), ende, e.platzierungen);
    // Digits alone: no sign, no leading zero, and no more placements than a game can have.
    if (fehler != std::errc{} || rest != ende || teile[2].empty() || (teile[2].size() > 1 && teile[2][0] == '0') || e.platzierungen < 0
        || e.platzierungen > 100000)
        return std::nullopt;
    const auto wort = std::find(brett_woerter.begin(), brett_woerter.end(), teile[3]);
    if (wort == brett_woerter.end())
        return std::nullopt;
    // The position in brett_woerter is the enum value, the reverse of the lookup in
    // eintrag_schreiben.
    e.brett = static_cast<Brettstand>(wort - brett_woerter.begin());
    return e;
}

bool ist_verlauf(std::string_view text)
{
    std::size_t pos = 0;
    // The whole line is compared, so "TAKU-Verlauf 10" is not taken for this version.
    return naechste_zeile(ohne_bom(text), pos) == verlauf_kopf;
}

std::vector<Verlaufseintrag> verlauf_lesen(std::string_view text)
{
    text = ohne_bom(text);
    std::vector<Verlaufseintrag> eintraege;
    // A typical line with its LF has 48 bytes; this is only an estimate to spare reallocations.
    eintraege.reserve(text.size() / 48);
    std::size_t pos = 0;
    naechste_zeile(text, pos);
    while (pos < text.size())
        if (const std::optional<Verlaufseintrag> e = eintrag_lesen(naechste_zeile(text, pos)))
            eintraege.push_back(*e);
    return eintraege;
}

std::string verlauf_neu() { return std::string(verlauf_kopf) + '\n'; }

std::int64_t utc_sekunden(const Zeitpunkt& z)
{
    // Days since 1970-01-01 of the proleptic Gregorian calendar (H. Hinnant's days_from_civil).
    const std::int64_t j = z.jahr - (z.monat <= 2);
    // Eras of 400 years, rounded down for negative years too, where plain division would round
    // towards zero.
    const std::int64_t ara = (j >= 0 ? j : j - 399) / 400;
    const std::int64_t jahr_der_ara = j - ara * 400;
    // The year is counted from March, so a leap day falls at its end and month lengths follow one
    // formula. 15 December is month 9: (153 * 9 + 2) / 5 + 15 - 1 = 289.
    const std::int64_t tag_des_jahres = (153 * (z.monat + (z.monat > 2 ? -3 : 9)) + 2) / 5 + z.tag - 1;
    const std::int64_t tag_der_ara = jahr_der_ara * 365 + jahr_der_ara / 4 - jahr_der_ara / 100 + tag_des_jahres;
    const std::int64_t tage = ara * 146097 + tag_der_ara - 719468;
    // Local time is UTC plus the offset, hence the subtraction. 2026-12-15T20:14:03+01:00 is day
    // 20802 at 19:14:03 UTC, giving 1797362043.
    return ((tage * 24 + z.stunde) * 60 + z.minute - z.versatz) * 60 + z.sekunde;
}

std::string verlauf_ab(std::string_view text, std::int64_t nach)
{
    std::string neu = verlauf_neu();
    const std::string_view ohne = ohne_bom(text);
    std::size_t pos = 0;
    naechste_zeile(ohne, pos);
    while (pos < ohne.size()) {
        const std::string_view zeile = naechste_zeile(ohne, pos);
        // Strictly later: a result from the very second of nach goes. A line that stays is copied
        // as it was read, not formatted anew; lines that cannot be parsed are dropped here.
        if (const std::optional<Verlaufseintrag> e = eintrag_lesen(zeile); e && utc_sekunden(e->zeit) > nach)
            neu.append(zeile).append(1, '\n');
    }
    return neu;
}

std::string verlauf_anfuegen(std::string_view text, std::span<const Verlaufseintrag> neue, std::size_t grenze)
{
    // Recurses once only, as a new history holds at least its version line.
    if (text.empty())
        return verlauf_anfuegen(verlauf_neu(), neue, grenze);
    std::string angefuegt;
    // A last line without its LF would otherwise run together with the first new record and spoil
    // both.
    if (text.back() != '\n')
        angefuegt += '\n';
    for (const Verlaufseintrag& e : neue)
        angefuegt += eintrag_schreiben(e) + '\n';
    // The version line stays; after it, the oldest lines go until the rest fits.
    const std::size_t kopf_ende = std::min(text.find('\n'), text.size() - 1) + 1;
    // Whole lines are skipped from here. With a 15-byte version line, two old lines and one new
    // one of 48 bytes each, and a grenze of 100, the size goes 159, 111, 63. New records are never
    // dropped, so they alone may exceed grenze.
    std::size_t ab = kopf_ende;
    while (kopf_ende + (text.size() - ab) + angefuegt.size() > grenze && ab < text.size())
        ab = std::min(text.find('\n', ab), text.size() - 1) + 1;
    std::string neu;
    neu.reserve(kopf_ende + (text.size() - ab) + angefuegt.size());
    neu.append(text.substr(0, kopf_ende)).append(text.substr(ab)).append(angefuegt);
    return neu;
}

Verlaufsbild zusammenfassen(std::span<const Verlaufseintrag> eintraege)
{
    Verlaufsbild bild;
    bild.spiele = static_cast<int>(eintraege.size());
    // An empty history leaves seit unset and all figures at 0; front() below needs at least one
    // record.
    if (eintraege.empty())
        return bild;
    bild.seit = eintraege.front().zeit;
    Serie serie;
    for (const Verlaufseintrag& e : eintraege) {
        // A different result starts a new run at 1: won, won, lost gives lengths 1, 2, 1.
        serie = serie.laenge > 0 && serie.gewonnen == e.gewonnen ? Serie{serie.laenge + 1, e.gewonnen} : Serie{1, e.gewonnen};
        int& laengste = e.gewonnen ? bild.laengste_gewonnen : bild.laengste_verloren;
        laengste = std::max(laengste, serie.laenge);
    }
    bild.aktuell = serie;
    const auto letzte = [&](int anzahl) {
        Anteil a;
        // Capped at the games there are, so with 7 games letzte_10 covers 7 and the iterator does
        // not go before the first record.
        a.spiele = std::min(anzahl, bild.spiele);
        a.gewonnen = static_cast<int>(std::count_if(eintraege.end() - a.spiele, eintraege.end(), [](const Verlaufseintrag& e) { return e.gewonnen; }));
        return a;
    };
    bild.letzte_10 = letzte(10);
    bild.letzte_100 = letzte(100);
    return bild;
}

// Keeps a running count of wins instead of recounting each window. fenster must be at least 1,
// since it becomes the divisor.
std::vector<double> gleitender_anteil(std::span<const Verlaufseintrag> eintraege, int fenster)
{
    std::vector<double> anteile;
    anteile.reserve(eintraege.size());
    int gewonnen = 0;
    for (std::size_t i = 0; i < eintraege.size(); ++i) {
        gewonnen += eintraege[i].gewonnen;
        // The game that has just left the window is taken off. With fenster 2, won, lost, won, won
        // gives 1, 0.5, 0.5, 1.
        if (i >= static_cast<std::size_t>(fenster))
            gewonnen -= eintraege[i - static_cast<std::size_t>(fenster)].gewonnen;
        // The first games divide by how many there are so far, not by the full window.
        anteile.push_back(static_cast<double>(gewonnen) / static_cast<double>(std::min(i + 1, static_cast<std::size_t>(fenster))));
    }
    return anteile;
}

} // namespace taku
