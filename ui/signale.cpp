// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "signale.h"

#include "frm_taku.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>

#include <sys/socket.h>
#include <unistd.h>

namespace taku {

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

} // namespace

void beenden_bei_signal(frm_TAKU& fenster)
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

} // namespace taku
