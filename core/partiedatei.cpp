// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "partiedatei.h"

#include "wuerfel.h"

#include <charconv>
#include <vector>

namespace taku {

namespace {

// Splits at runs of blanks and tabs, so no word is empty. The words are views into zeile, whose
// text must outlive them.
std::vector<std::string_view> woerter(std::string_view zeile)
{
    std::vector<std::string_view> ergebnis;
    std::size_t pos = 0;
    while (pos < zeile.size()) {
        const std::size_t anfang = zeile.find_first_not_of(" \t", pos);
        if (anfang == std::string_view::npos)
            break;
        // The last word has no blank after it; npos, the largest value, is then cut down to the
        // line's length.
        const std::size_t ende = std::min(zeile.find_first_of(" \t", anfang), zeile.size());
        ergebnis.push_back(zeile.substr(anfang, ende - anfang));
        pos = ende;
    }
    return ergebnis;
}

// A whole number from bis von to bis, decimal digits only.
std::optional<int> zahl(std::string_view wort, int von, int bis)
{
    // Nine digits at most reach 999999999, which fits an int, so the conversion below cannot
    // overflow and its result code is not needed. Leading zeros count as digits: "007" is 7, but
    // ten digits are refused whatever their value.
    if (wort.empty() || wort.size() > 9 || wort.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    int wert = 0;
    std::from_chars(wort.data(), wort.data() + wort.size(), wert);
    if (wert < von || wert > bis)
        return std::nullopt;
    return wert;
}

// The fields after "/": none without it, at most kapazitaet of them.
template <std::size_t Kapazitaet>
bool felder_lesen(const std::vector<std::string_view>& w, std::size_t ab, FesteListe<std::uint8_t, Kapazitaet>& felder)
{
    // Callers have checked that at least ab words exist, so equality means that the line ends
    // before any "/".
    if (ab == w.size())
        return true;
    // The slash must stand as a word of its own with a field after it: "S 40 /" is refused. The
    // count is checked before appending, because anhaengen guards its capacity by an assertion
    // alone.
    if (w[ab] != "/" || ab + 1 == w.size() || w.size() - ab - 1 > Kapazitaet)
        return false;
    for (std::size_t i = ab + 1; i < w.size(); ++i) {
        const std::optional<int> feld = zahl(w[i], 0, feld_anzahl - 1);
        if (!feld)
            return false;
        felder.anhaengen(static_cast<std::uint8_t>(*feld));
    }
    return true;
}

// Checks form and number ranges only. Whether the move fits the rules shows when
// Partie::nachspielen plays it.
std::optional<Spielereignis> ereignis_lesen(std::string_view zeile)
{
    const std::vector<std::string_view> w = woerter(zeile);
    if (w.size() >= 2 && w[0] == "S") {
        Platzierung p;
        const std::optional<int> feld = zahl(w[1], 0, feld_anzahl - 1);
        if (!feld || !felder_lesen(w, 2, p.gefangen))
            return std::nullopt;
        p.feld = static_cast<std::uint8_t>(*feld);
        return p;
    }
    if (w.size() >= 10 && w[0] == "W") {
        Wuerfelzug z;
        for (std::size_t i = 0; i < 9; ++i) {
            // The same range for all three dice; a value that the particular die does not carry is
            // caught in the replay.
            const std::optional<int> wert = zahl(w[i + 1], 1, 9);
            if (!wert)
                return std::nullopt;
            // Nine values in a row become three throws of three dice: i = 5 reads w[6] into the
            // second throw, die 3.
            z.wuerfe[i / 3][static_cast<int>(i % 3) + 1] = static_cast<std::int16_t>(*wert);
        }
        if (!felder_lesen(w, 10, z.geschlagen))
            return std::nullopt;
        // The file holds no targets. They are worked out from the throws here, and the replay
        // compares them with those the board gives.
        z.ziele = ziele_aus(z.wuerfe);
        return z;
    }
    return std::nullopt;
}

template <typename Felder>
void felder_schreiben(std::string& text, const Felder& felder)
{
    // No slash for an empty list, since felder_lesen refuses one with nothing after it.
    if (felder.empty())
        return;
    text += " /";
    // to_string widens the byte to an int and writes its digits; appended directly, the byte would
    // become a character.
    for (const auto feld : felder)
        text += ' ' + std::to_string(feld);
}

} // namespace

// The first line that is not blank must be the head, and each later one an event. One unreadable
// line rejects the whole text, so a caller does not get a partial record.
std::variant<Spielverlauf, Partiedateifehler> partie_lesen(std::string_view text)
{
    if (text.size() > partiedatei_grenze)
        return Partiedateifehler::zu_gross;
    // An editor may begin the text with a UTF-8 byte order mark.
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    Spielverlauf verlauf;
    bool kopf = true;
    while (!text.empty()) {
        const std::size_t ende = std::min(text.find('\n'), text.size());
        std::string_view zeile = text.substr(0, ende);
        // Steps over the line feed too, except after a last line without one, where going past the
        // end of the view would be undefined.
        text.remove_prefix(std::min(ende + 1, text.size()));
        // An editor on another system may end its lines with CR LF.
        if (zeile.ends_with('\r'))
            zeile.remove_suffix(1);
        // Nor does a blank line an editor leaves change the record.
        if (zeile.find_first_not_of(" \t") == std::string_view::npos)
            continue;
        if (kopf) {
            const std::vector<std::string_view> w = woerter(zeile);
            if (w.size() != 2 || w[0] != partiedatei_kopf)
                return Partiedateifehler::unlesbar;
            // Any number of digits: a version too large to count is newer still.
            const bool ziffern = !w[1].empty() && w[1].find_first_not_of("0123456789") == std::string_view::npos;
            // Leading zeros are dropped before the digits are counted, so "0000000001" is version
            // 1. A number of zeros alone has no first digit and is unreadable.
            const std::size_t erste = w[1].find_first_not_of('0');
            if (!ziffern || erste == std::string_view::npos)
                return Partiedateifehler::unlesbar;
            const std::string_view stellen = w[1].substr(erste);
            // The length test comes first: one to nine digits with a leading non-zero lie within
            // zahl's range, so the optional dereferenced here holds a value.
            if (stellen.size() > 9 || *zahl(stellen, 1, 999999999) > partiedatei_version)
                return Partiedateifehler::neuere_version;
            kopf = false;
            continue;
        }
        const std::optional<Spielereignis> ereignis = ereignis_lesen(zeile);
        if (!ereignis)
            return Partiedateifehler::unlesbar;
        verlauf.ereignisse.push_back(*ereignis);
    }
    // Reached with kopf still set when the text is empty or has blank lines alone. A head without
    // events is a valid, empty record.
    if (kopf)
        return Partiedateifehler::unlesbar;
    return verlauf;
}

// Writes one line per event in the form ereignis_lesen takes: a stone on 40 capturing 31 and 41
// becomes "S 40 / 31 41".
std::optional<std::string> partie_schreiben(const Spielverlauf& verlauf)
{
    std::string text = std::string(partiedatei_kopf) + ' ' + std::to_string(partiedatei_version) + '\n';
    for (const Spielereignis& ereignis : verlauf.ereignisse) {
        if (const auto* p = std::get_if<Platzierung>(&ereignis)) {
            text += "S " + std::to_string(p->feld);
            felder_schreiben(text, p->gefangen);
        } else {
            const auto& z = std::get<Wuerfelzug>(ereignis);
            text += 'W';
            for (const Dreiertabelle<std::int16_t>& wurf : z.wuerfe)
                for (int d = 1; d <= wuerfel_anzahl; ++d)
                    text += ' ' + std::to_string(wurf[d]);
            felder_schreiben(text, z.geschlagen);
        }
        text += '\n';
        // The same limit and comparison as in partie_lesen, so a record too long to be read back
        // yields nothing instead of a text.
        if (text.size() > partiedatei_grenze)
            return std::nullopt;
    }
    return text;
}

} // namespace taku
