// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "partie.h"

#include "verbindung.h"
#include "wuerfel.h"

#include <algorithm>

namespace taku {

namespace {

// Room for a long game, so that recording a move does not allocate.
constexpr std::size_t vorgesehene_ereignisse = 512;

} // namespace

// Preset values go out first, in the order vorgeben stored them. With none left, which is also how
// a new object starts, the call falls through to the source.
double Partie::Wiedergabe::gleichverteilt()
{
    if (naechste_ < vorgabe_.size())
        return vorgabe_[naechste_++];
    return quelle_->gleichverteilt();
}

bool Partie::Wiedergabe::vorgeben(const std::array<Dreiertabelle<std::int16_t>, 3>& wuerfe)
{
    // The values lie throw by throw, dice 1 to 3 within each: die 3 of the second throw lands at
    // index 5.
    std::size_t i = 0;
    for (const Dreiertabelle<std::int16_t>& wurf : wuerfe)
        for (int d = 1; d <= wuerfel_anzahl; ++d) {
            const int s = seite_mit(d, wurf[d]);
            if (s == 0)
                return false;
            vorgabe_[i++] = gleichverteilt_fuer(s);
        }
    // Rewound only once all nine values are found. After a false return the half-filled array
    // stays unread, as naechste_ has not moved.
    naechste_ = 0;
    return true;
}

// wiedergabe_ is declared before spielfeld_ and so exists when the board receives its address. The
// object must stay where it is, since that pointer leads back into it.
Partie::Partie(Zufallsquelle* zufall) : wiedergabe_(zufall), spielfeld_(&wiedergabe_)
{
    verlauf_.ereignisse.reserve(vorgesehene_ereignisse);
    brett_geaendert();
}

void Partie::neues_spiel()
{
    spielfeld_.neues_spiel();
    verlauf_.ereignisse.clear();
    brett_geaendert();
}

Setzergebnis Partie::setzen(int n)
{
    // A refused placement leaves the record, the hint and stand_ as they were; the narrowing of n
    // is reached only after acceptance.
    Setzergebnis ergebnis = spielfeld_.setzen(n);
    if (ergebnis.angenommen) {
        verlauf_.ereignisse.emplace_back(Platzierung{static_cast<std::uint8_t>(n), ergebnis.gefangen});
        brett_geaendert();
    }
    return ergebnis;
}

Wuerfelergebnis Partie::wuerfelzug()
{
    Wuerfelergebnis ergebnis = spielfeld_.wuerfelzug();
    if (ergebnis.gelaufen) {
        verlauf_.ereignisse.emplace_back(Wuerfelzug{ergebnis.wuerfe, ergebnis.ziele, ergebnis.geschlagen});
        brett_geaendert();
    }
    return ergebnis;
}

// Each step goes through setzen or wuerfelzug and so records itself anew in verlauf_. If schritte
// exceeds the record, the whole record is played. A step that does not fit ends the loop before
// nach_jedem sees it.
bool Partie::nachspielen(Spielverlauf verlauf, std::size_t schritte, const std::function<void(const Spielfeld&)>& nach_jedem)
{
    neues_spiel();
    const std::size_t anzahl = std::min(schritte, verlauf.ereignisse.size());
    im_nachspiel_ = true;
    bool passt = true;
    for (std::size_t i = 0; i < anzahl && passt; ++i) {
        passt = ereignis_nachspielen(verlauf.ereignisse[i]);
        if (passt && nach_jedem)
            nach_jedem(spielfeld_);
    }
    // Cleared before either branch: both reach brett_geaendert, which under this flag would only
    // count and leave lage_ describing the board before the first step.
    im_nachspiel_ = false;
    if (passt)
        brett_geaendert();
    else
        neues_spiel();
    return passt;
}

bool Partie::fortsetzen(Spielverlauf verlauf)
{
    if (!nachspielen(std::move(verlauf)))
        return false;
    // Set after the replay, whose closing brett_geaendert clears it. A finished board still shows
    // its chain or its walls, as those rank higher in meldung_bestimmen.
    fortgesetzt_ = true;
    meldung_bestimmen();
    return true;
}

bool Partie::ereignis_nachspielen(const Spielereignis& ereignis)
{
    if (const auto* platzierung = std::get_if<Platzierung>(&ereignis)) {
        const Setzergebnis ergebnis = setzen(platzierung->feld);
        // The lists compare entry by entry, so the same captures in another order do not fit.
        return ergebnis.angenommen && ergebnis.gefangen == platzierung->gefangen;
    }
    const auto& zug = std::get<Wuerfelzug>(ereignis);
    // Refused while the player is to move; then the dice must not even be thrown.
    if (spielfeld_.setzen_erlaubt() || !wiedergabe_.vorgeben(zug.wuerfe))
        return false;
    const Wuerfelergebnis ergebnis = wuerfelzug();
    // Presets left over would otherwise turn up in the next throw.
    wiedergabe_.freigeben();
    return ergebnis.ziele == zug.ziele && ergebnis.geschlagen == zug.geschlagen;
}

std::optional<Tippfrage> Partie::tipp_fragen()
{
    if (!tipp_fragbar() || lage_.meldung == Meldung::verbindung || lage_.meldung == Meldung::aussichtslos)
        return std::nullopt;
    // Cleared first, so that the message chosen in tipp_verwerfen is no longer the resumed one.
    // That call also raises stand_ before it is copied into the question: with stand_ at 7 the
    // question carries 8, and a late answer to 7 is refused.
    fortgesetzt_ = false;
    tipp_verwerfen();
    return Tippfrage{stand_, Bitstellung::von(spielfeld_)};
}

void Partie::tipp_verwerfen()
{
    ++stand_;
    lage_.tipp.reset();
    meldung_bestimmen();
}

bool Partie::tipp_annehmen(unsigned nummer, const Tipp& tipp)
{
    if (!tipp_erwartet(nummer))
        return false;
    // stand_ stays as it is; a second answer with the same number is refused because a hint is now
    // present.
    lage_.tipp = tipp;
    meldung_bestimmen();
    return true;
}

void Partie::brett_geaendert()
{
    ++stand_;
    if (im_nachspiel_)
        return;
    fortgesetzt_ = false;
    lage_.tipp.reset();
    lage_.kette = verbindung(spielfeld_);
    // A connected board is never lost: the look for walls is spared.
    Aussichtslos lage;
    if (lage_.kette.empty())
        lage = nicht_mehr_gewinnbar(spielfeld_);
    // Kept beside lage_ because meldung_bestimmen also runs when only the hint changes, and then
    // needs the verdict without a new search.
    aussichtslos_ = lage.aussichtslos;
    lage_.sperrsteine = lage.sperrsteine;
    meldung_bestimmen();
}

// The first condition that holds wins, so callers update the chain, the hint and the flags before
// calling.
void Partie::meldung_bestimmen()
{
    lage_.meldung = !lage_.kette.empty() ? Meldung::verbindung
                    : aussichtslos_      ? Meldung::aussichtslos
                    : lage_.tipp         ? Meldung::tipp
                    : fortgesetzt_       ? Meldung::fortgesetzt
                                         : Meldung::keine;
}

} // namespace taku
