// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game as it runs, for tests that end it as a player's session does: the real window, the
// real store in the state folder the environment names, the signals taken as the program takes
// them, played by the commands on its command line once it is shown.
// partie_kind STATISTIKORDNER BEFEHL...
// Commands: "zeigen" waits until the window is on the screen and has painted; "runden K" K placements on the first free field, each followed by a dice move;
// "setzen" one such placement; "bild PFAD" the window without its message line, as PNG;
// "meldung" prints the message line; "beenden" the exit command; "schliessen" closes the
// window as the window system does; "gewonnen" reports a won game; "rueckblick" opens the review;
// "zeichen" toggles the stones' symbols, a choice kept in the settings file;
// "zeit" prints the wall clock in microseconds since the epoch, to time what follows; "schlafen MS"
// goes on handling events for MS milliseconds; "dateigrenze N" lets no file grow past N bytes
// from then on, as a full disk does. Prints "bereit" once the
// commands are done; with "haengen" last, the window's thread then never comes back.
#include "einstellungen.h"
#include "partiespeicher.h"
#include "sitzung.h"
#include "plattform.h"
#include "pruef_taku.h"
#include "signale.h"

#include <QApplication>
#include <QEventLoop>
#include <QPainter>
#include <QTimer>
#include <QWindow>

#include <chrono>
#include <iostream>

#include <sys/resource.h>
#include <unistd.h>

namespace {

void setzen(taku::test::PruefTAKU& fenster)
{
    const std::size_t vorher = fenster.partie().verlauf().ereignisse.size();
    for (int n = 0; n < taku::feld_anzahl && fenster.partie().verlauf().ereignisse.size() == vorher; ++n)
        fenster.cmd_Feld_Click(n);
}

void ausfuehren(taku::test::PruefTAKU& fenster, const QStringList& befehle)
{
    for (qsizetype i = 0; i < befehle.size(); ++i) {
        const QString& befehl = befehle[i];
        if (befehl == "zeigen") {
            while (!fenster.windowHandle() || !fenster.windowHandle()->isExposed())
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
            fenster.repaint();
        } else if (befehl == "runden") {
            for (int r = befehle.value(++i).toInt(); r > 0; --r) {
                setzen(fenster);
                fenster.cmd_wuerfeln_Click();
            }
        } else if (befehl == "setzen")
            setzen(fenster);
        else if (befehl == "bild") {
            QImage bild = fenster.grab().toImage();
            QPainter maler(&bild);
            maler.fillRect(QRect(fenster.lbl_Meldung->mapTo(&fenster, QPoint()), fenster.lbl_Meldung->size()), Qt::magenta);
            maler.end();
            bild.save(befehle.value(++i), "PNG");
        } else if (befehl == "meldung")
            std::cout << fenster.lbl_Meldung->text().toStdString() << std::endl;
        else if (befehl == "beenden")
            fenster.mnu_exit->trigger();
        else if (befehl == "schliessen")
            fenster.close();
        else if (befehl == "gewonnen")
            fenster.cmd_gewonnen->click();
        else if (befehl == "zeichen")
            fenster.mnu_Zeichen->trigger();
        else if (befehl == "schlafen") {
            QEventLoop schleife;
            QTimer::singleShot(befehle.value(++i).toInt(), &schleife, &QEventLoop::quit);
            schleife.exec();
        } else if (befehl == "zeit") {
            const auto jetzt = std::chrono::system_clock::now().time_since_epoch();
            std::cout << std::chrono::duration_cast<std::chrono::microseconds>(jetzt).count() << std::endl;
        } else if (befehl == "dateigrenze") {
            // No file written from now on grows past so many bytes, as on a full disk; the
            // program's own handling of SIGXFSZ is what this tries.
            const rlim_t grenze = befehle.value(++i).toULong();
            const rlimit eng{grenze, grenze};
            setrlimit(RLIMIT_FSIZE, &eng);
        } else if (befehl == "rueckblick") {
            fenster.mnu_Rueckblick->trigger();
            QCoreApplication::processEvents();
        }
    }
    std::cout << "bereit" << std::endl;
    // As stuck as a thread can be: no event is seen again, signals come and go.
    if (befehle.endsWith("haengen"))
        for (;;)
            ::pause();
}

} // namespace

int main(int argc, char* argv[])
{
    taku::signale_abfangen();
    taku::offscreen_wenn_nicht_gesetzt();
    QApplication app(argc, argv);
    taku::signale_einrichten();
    const QStringList argumente = app.arguments();
    if (!taku::thread_fuer_das_fenster())
        return 1;
    taku::test::PruefTAKU fenster(argumente.value(1), nullptr, taku::spielstand_ordner(), taku::einstellungsdatei(), taku::sitzung_anbinden);
    taku::beenden_bei_signal(fenster);
    if (!taku::malen_mit_hoechstens_einem_thread()) {
        fenster.ohne_malthread();
        taku::probemalen(fenster);
    }
    if (!taku::ende_verlangt()) {
        fenster.show();
        QTimer::singleShot(0, &fenster, [&fenster, befehle = argumente.mid(2)] { ausfuehren(fenster, befehle); });
    }
    const int status = app.exec();
    return status != 0 ? status : fenster.sitzung().ausgangsstatus();
}
