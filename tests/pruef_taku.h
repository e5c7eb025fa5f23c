// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window for tests, benchmarks and previews, with a session of its own: its controls,
// its surface and the game and statistics behind it within reach, as the window itself keeps
// them to itself.
#pragma once

#include "frm_taku.h"
#include "sitzungszugang.h"

namespace taku::test {

// Made before the window and gone after it, as the program's session is.
struct EigeneSitzung {
    EigeneSitzung(const Ablage& ablage, Zufallsquelle* zufall, void (*vorbereiten)(Sitzung&)) : sitzung(ablage, zufall)
    {
        if (vorbereiten)
            vorbereiten(sitzung);
    }
    Sitzung sitzung;
};

class PruefTAKU : private EigeneSitzung, public frm_TAKU {
public:
    // The statistics file in statistik_ordner (or the current folder), the dice from zufall (or
    // the game's own), the game kept in spielstand_ordner and the choices in einstellungsdatei
    // where given; vorbereiten sees the session before the window is made, as the program's does.
    explicit PruefTAKU(const QString& statistik_ordner = {}, Zufallsquelle* zufall = nullptr, const QString& spielstand_ordner = {},
                       const QString& einstellungsdatei = {}, void (*vorbereiten)(Sitzung&) = nullptr)
        : EigeneSitzung({statistik_ordner, spielstand_ordner, einstellungsdatei}, zufall, vorbereiten), frm_TAKU(EigeneSitzung::sitzung)
    {
    }

    Sitzung& sitzung() { return EigeneSitzung::sitzung; }
    Partie& partie() { return Sitzungszugang::partie(EigeneSitzung::sitzung); }

    using frm_TAKU::brett_zeigen;
    using frm_TAKU::oberflaeche;
    using frm_TAKU::rueckblick;
    using frm_TAKU::statistik;
    using frm_TAKU::tipp_laeuft;

    using frm_TAKU::ansage;
    using frm_TAKU::cmd_Feld;
    using frm_TAKU::cmd_gewonnen;
    using frm_TAKU::cmd_verloren;
    using frm_TAKU::cmd_wuerfeln;
    using frm_TAKU::lbl_Meldung;
    using frm_TAKU::lbl_w;
    using frm_TAKU::mnu_exit;
    using frm_TAKU::mnu_neu;
    using frm_TAKU::mnu_tipp;
    using frm_TAKU::mnu_Rueckblick;
    using frm_TAKU::mnu_Verlauf;
    using frm_TAKU::mnu_Zeichen;
    using frm_TAKU::mnu_Regeln;
    using frm_TAKU::mnu_TovakWuerfel;
    using frm_TAKU::txt_ged_Zahl;
    using frm_TAKU::txt_Wurf;
};

} // namespace taku::test
