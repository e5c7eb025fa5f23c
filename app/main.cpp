// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up: the application in the player's language (German unless English is preferred),
// the main window, whose statistics file lives in the current directory, and the signals that
// end a session through the event loop.
#include "frm_taku.h"
#include "uebersetzung.h"

#include <QApplication>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>

#include <sys/socket.h>
#include <unistd.h>

namespace {

int signal_paar[2] = {-1, -1};

void signal_empfangen(int)
{
    // The interrupted code may be about to read errno.
    const int gesichert = errno;
    const char zeichen = 1;
    (void)!::write(signal_paar[0], &zeichen, 1);
    errno = gesichert;
}

// A logout or kill ends the program through its event loop, so that games whose save failed
// get one more try instead of vanishing with the process.
void beenden_bei_signal(taku::frm_TAKU& fenster)
{
    // Never blocking: a flood of signals must not stop the handler, nor an empty socket the loop.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, signal_paar) != 0)
        return;
    auto* melder = new QSocketNotifier(signal_paar[1], QSocketNotifier::Read, &fenster);
    QObject::connect(melder, &QSocketNotifier::activated, &fenster, [&fenster, melder] {
        char puffer[64];
        while (::read(signal_paar[1], puffer, sizeof puffer) > 0) {
        }
        melder->setEnabled(false);
        fenster.sitzung_beenden();
    });
    struct sigaction aktion {};
    aktion.sa_handler = signal_empfangen;
    sigemptyset(&aktion.sa_mask);
    aktion.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(signal, &aktion, nullptr);
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    taku::sprache_einrichten(app);
    taku::frm_TAKU fenster;
    beenden_bei_signal(fenster);
    fenster.show();
    return app.exec();
}
