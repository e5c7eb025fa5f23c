// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "signale.h"

#include "frm_taku.h"
#include "plattform.h"
#include "sitzung.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <iostream>

#include <sys/socket.h>
#include <unistd.h>

namespace taku {

namespace {

int signal_paar[2] = {-1, -1};

// The emergency line in two buffers: the window's thread fills the one not shown, then shows
// it, so a handler never reads a line half written.
struct Notzeile {
    std::array<char, 512> text{};
    std::size_t laenge = 0;
    int status = 1; // what the process ends with after the line: 1 where something is lost
};
std::array<Notzeile, 2> notzeilen;
std::atomic<int> gezeigte_zeile{0};
static_assert(std::atomic<int>::is_always_lock_free);
// The line shown before the trial painting, while it runs: a signal meanwhile ends the process
// on the usual deadline, with that line, rather than waiting for the trial's. -1 otherwise.
std::atomic<int> probe_vorher{-1};

// Asked by the deadline whether the kept game's last move is on disk; and the line that says
// it is not, made ready while a handler need not make anything.
const Sitzung* angebundene_sitzung = nullptr;
Notzeile zug_zeile;

// Takes the signals until the window does.
QSocketNotifier* vorlaeufig = nullptr;
bool fenster_da = false;
bool ende = false;

timer_t frist_uhr{};
bool frist_uhr_da = false;
volatile std::sig_atomic_t frist_laeuft = 0;
volatile std::sig_atomic_t signal_da = 0;

void frist_stellen(std::chrono::nanoseconds dauer)
{
    itimerspec frist{};
    frist.it_value.tv_sec = static_cast<time_t>(dauer.count() / 1'000'000'000);
    frist.it_value.tv_nsec = static_cast<long>(dauer.count() % 1'000'000'000);
    ::timer_settime(frist_uhr, 0, &frist, nullptr);
}

void signal_empfangen(int)
{
    // The interrupted code may be about to read errno.
    const int gesichert = errno;
    const char zeichen = 1;
    (void)!::write(signal_paar[0], &zeichen, 1);
    signal_da = 1;
    if (const int vorher = probe_vorher.exchange(-1); vorher >= 0) {
        gezeigte_zeile.store(vorher);
        frist_laeuft = 0;
    }
    if (frist_uhr_da && !frist_laeuft) {
        frist_laeuft = 1;
        frist_stellen(notausgang_frist);
    }
    errno = gesichert;
}

// The window's thread did not end the process in time: whatever it is stuck in, the process
// ends here, with what can be done in a signal handler alone.
void frist_abgelaufen(int)
{
    const Notzeile& zeile = notzeilen[static_cast<std::size_t>(gezeigte_zeile.load())];
    (void)!::write(STDERR_FILENO, zeile.text.data(), zeile.laenge);
    int status = zeile.status;
    if (angebundene_sitzung && angebundene_sitzung->zug_ungesichert()) {
        (void)!::write(STDERR_FILENO, zug_zeile.text.data(), zug_zeile.laenge);
        status = 1;
    }
    ::_exit(status);
}

void signale_lesen()
{
    char puffer[64];
    while (::read(signal_paar[1], puffer, sizeof puffer) > 0) {
    }
    ende = true;
}

} // namespace

// The handler's mark too: a wait that sleeps on the window's thread sees no event loop.
bool ende_verlangt() { return ende || signal_da; }

bool thread_fuer_das_fenster()
{
    if (thread_startbar())
        return true;
    std::cerr << "TAKU: "
              << QCoreApplication::translate("Signale", "TAKU kann keinen Thread mehr starten (der Benutzer hat so viele Prozesse, wie er "
                                                        "darf); ohne ihn kann Qt kein Fenster zeigen.")
                     .toStdString()
              << std::endl;
    return false;
}

void probemalen(QWidget& fenster)
{
    if (!frist_uhr_da)
        return;
    // A signal meanwhile leaves this deadline as it is, and gets its own after it.
    const int vorher = gezeigte_zeile.load();
    // Where Qt cannot paint, no window ever shows: an error, whatever was saved.
    notausgang_text_setzen(QCoreApplication::translate("Signale", "Das Fenster kann nicht gezeichnet werden: Qt findet keinen Thread zum "
                                                                  "Zeichnen (der Benutzer hat so viele Prozesse, wie er darf)."),
                           1);
    frist_laeuft = 1;
    frist_stellen(malprobe_frist);
    probe_vorher.store(vorher);
    // A signal that came before the handler could see the trial gets its deadline here.
    if (signal_da && probe_vorher.exchange(-1) >= 0) {
        gezeigte_zeile.store(vorher);
        frist_stellen(notausgang_frist);
    }
    fenster.grab();
    // A signal meanwhile has set the usual deadline going already, with the line from before.
    if (probe_vorher.exchange(-1) < 0)
        return;
    gezeigte_zeile.store(vorher);
    if (signal_da) {
        frist_stellen(notausgang_frist);
    } else {
        frist_stellen(std::chrono::nanoseconds::zero());
        frist_laeuft = 0;
    }
}

namespace {

void fuellen(Notzeile& z, const QString& zeile, int status)
{
    QByteArray bytes = QStringLiteral("TAKU: %1\n").arg(zeile).toLocal8Bit();
    // Cut where it must be, but always ended by a line end.
    if (static_cast<std::size_t>(bytes.size()) > z.text.size()) {
        bytes.truncate(static_cast<qsizetype>(z.text.size()) - 1);
        bytes.append('\n');
    }
    std::memcpy(z.text.data(), bytes.constData(), static_cast<std::size_t>(bytes.size()));
    z.laenge = static_cast<std::size_t>(bytes.size());
    z.status = status;
}

} // namespace

void notausgang_text_setzen(const QString& zeile, int status)
{
    const int frei = 1 - gezeigte_zeile.load();
    fuellen(notzeilen[static_cast<std::size_t>(frei)], zeile, status);
    gezeigte_zeile.store(frei);
}

void signale_abfangen()
{
    // A file that may grow no further (a size limit such as `ulimit -f`) fails its write as a
    // full disk does, with a warning and the result kept, instead of killing the process.
    ::signal(SIGXFSZ, SIG_IGN);
    if (signal_paar[0] >= 0)
        return;
    // Never blocking: a flood of signals must not stop the handler, nor an empty socket the loop.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, signal_paar) != 0)
        return;
    // The deadline's clock is made now: a handler may only set it going.
    struct sigaction ablauf {};
    ablauf.sa_handler = frist_abgelaufen;
    sigemptyset(&ablauf.sa_mask);
    sigevent ereignis{};
    ereignis.sigev_notify = SIGEV_SIGNAL;
    ereignis.sigev_signo = SIGALRM;
    frist_uhr_da = ::sigaction(SIGALRM, &ablauf, nullptr) == 0 && ::timer_create(CLOCK_MONOTONIC, &ereignis, &frist_uhr) == 0;

    struct sigaction aktion {};
    aktion.sa_handler = signal_empfangen;
    sigemptyset(&aktion.sa_mask);
    aktion.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        // Started by nohup, or as a script's background job, it was told to ignore a hangup or
        // an interrupt: it keeps to that.
        struct sigaction bisher {};
        if (signal != SIGTERM && ::sigaction(signal, nullptr, &bisher) == 0 && bisher.sa_handler == SIG_IGN)
            continue;
        ::sigaction(signal, &aktion, nullptr);
    }
}

void signale_einrichten()
{
    signale_abfangen();
    if (signal_paar[1] < 0 || vorlaeufig || fenster_da || !QCoreApplication::instance())
        return;
    // Until the window says what waits to be saved, nothing does.
    notausgang_text_setzen(QCoreApplication::translate("taku::Sitzung", "Das Fenster antwortete nicht; TAKU endet ohne es."), 0);
    vorlaeufig = new QSocketNotifier(signal_paar[1], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(vorlaeufig, &QSocketNotifier::activated, vorlaeufig, [] {
        signale_lesen();
        vorlaeufig->setEnabled(false);
    });
}

void sitzung_anbinden(Sitzung& sitzung)
{
    sitzung.ende_erkennen_mit(ende_verlangt);
    QObject::connect(&sitzung, &Sitzung::notausgang_geaendert,
                     [&sitzung](const QString& zeile) { notausgang_text_setzen(zeile, sitzung.notausgang_status()); });
    notausgang_text_setzen(sitzung.notausgang_text(), sitzung.notausgang_status());
    fuellen(zug_zeile, QCoreApplication::translate("Signale", "Der letzte Zug der Partie ist vielleicht nicht gesichert."), 1);
    angebundene_sitzung = &sitzung;
}

void beenden_bei_signal(frm_TAKU& fenster)
{
    signale_einrichten();
    if (signal_paar[1] < 0)
        return;
    fenster_da = true;
    delete vorlaeufig;
    vorlaeufig = nullptr;
    auto* melder = new QSocketNotifier(signal_paar[1], QSocketNotifier::Read, &fenster);
    QObject::connect(melder, &QSocketNotifier::activated, &fenster, [&fenster, melder] {
        signale_lesen();
        melder->setEnabled(false);
        fenster.sitzung_beenden();
    });
    if (ende_verlangt())
        QTimer::singleShot(0, &fenster, [&fenster] { fenster.sitzung_beenden(); });
}

} // namespace taku
