// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window for tests, benchmarks and previews: its controls, its surface and the game
// and statistics behind it within reach, as the window itself keeps them to itself.
#pragma once

#include "frm_taku.h"

namespace taku::test {

class PruefTAKU : public frm_TAKU {
public:
    using frm_TAKU::frm_TAKU;

    using frm_TAKU::brett_zeigen;
    using frm_TAKU::oberflaeche;
    using frm_TAKU::partie;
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
    using frm_TAKU::mnu_Zeichen;
    using frm_TAKU::mnu_Regeln;
    using frm_TAKU::mnu_TovakWuerfel;
    using frm_TAKU::txt_ged_Zahl;
    using frm_TAKU::txt_Wurf;
};

} // namespace taku::test
