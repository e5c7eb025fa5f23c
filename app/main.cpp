// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up: the application in the player's language (German unless English is preferred), the
// session, whose statistics file lives in the current directory, whose game in progress is kept
// in the user's state folder and whose player's choices in the settings folder, its window, and
// the signals that end a session through the event loop.
#include "einstellungen.h"
#include "fensterverlust.h"
#include "frm_taku.h"
#include "partiespeicher.h"
#include "plattform.h"
#include "signale.h"
#include "sitzung.h"
#include "uebersetzung.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    // Making the application takes a while: a signal meanwhile ends the program through the window too.
    taku::signale_abfangen();
    QApplication app(argc, argv);
    taku::sprache_einrichten(app);
    taku::signale_einrichten();
    // Made first, so it outlives the window and finishes the last write.
    taku::Sitzung sitzung({{}, taku::spielstand_ordner(), taku::einstellungsdatei()});
    taku::sitzung_anbinden(sitzung);
    if (!taku::thread_fuer_das_fenster())
        return 1;
    // Should Qt end the process itself (the X connection broken), the session ends first.
    const taku::Abbruchsicherung abbruch(sitzung);
    taku::frm_TAKU fenster(sitzung);
    taku::beenden_bei_signal(fenster);
    taku::zerstoerung_erkennen(fenster);
    if (!taku::malen_mit_hoechstens_einem_thread()) {
        fenster.ohne_malthread();
        taku::probemalen(fenster);
    }
    // A signal while it was being made: the session ends without showing it.
    if (!taku::ende_verlangt())
        fenster.show();
    const int status = app.exec();
    return status != 0 ? status : sitzung.ausgangsstatus();
}
