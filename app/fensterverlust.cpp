// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "fensterverlust.h"

#include "frm_taku.h"
#include "sitzung.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <utility>

#include <unistd.h>

namespace taku {

namespace {

// From the X protocol: an event's first byte is its type (the top bit marks one sent by another
// client); a DestroyNotify names the window destroyed at byte 8.
constexpr std::uint8_t destroy_notify = 17;
constexpr std::size_t zerstoert_bei = 8;

class Zerstoerung final : public QAbstractNativeEventFilter {
public:
    explicit Zerstoerung(frm_TAKU& fenster) : fenster_(&fenster) {}

    bool nativeEventFilter(const QByteArray& art, void* nachricht, qintptr*) override
    {
        if (!fenster_ || art != "xcb_generic_event_t")
            return false;
        const auto* bytes = static_cast<const unsigned char*>(nachricht);
        if ((bytes[0] & 0x7f) != destroy_notify)
            return false;
        std::uint32_t zerstoert = 0;
        std::memcpy(&zerstoert, bytes + zerstoert_bei, sizeof zerstoert);
        // Only while it is shown: when the program itself closes a window, it goes the same way.
        if (zerstoert != fenster_->winId() || !fenster_->isVisible()) {
            // Another window of ours (the statistics, a warning): closed as by its close button,
            // so that a modal one gone from the screen no longer blocks the main window.
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w != fenster_ && w->isVisible() && w->testAttribute(Qt::WA_WState_Created) && w->winId() == zerstoert)
                    QTimer::singleShot(0, w, [w] { w->close(); });
            return false;
        }
        // Nobody can answer a question in a window that is gone: the session ends as at a logout.
        QTimer::singleShot(0, fenster_, [f = fenster_] {
            if (f)
                f->sitzung_beenden();
        });
        return false;
    }

private:
    QPointer<frm_TAKU> fenster_;
};

Sitzung* bei_abbruch = nullptr;

void abbruch_sichern()
{
    Sitzung* sitzung = std::exchange(bei_abbruch, nullptr);
    if (!sitzung)
        return;
    sitzung->aufgeben();
    sitzung->schliessen(sitzung->letzte_sicherung());
    std::cerr.flush();
    std::fflush(nullptr);
    // Whatever exit() was asked to end with, what was lost decides; the rest of the ending (the
    // toolkit's own clean-up of a connection that is gone) is skipped.
    ::_exit(sitzung->ausgangsstatus());
}

} // namespace

void zerstoerung_erkennen(frm_TAKU& fenster)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    auto* filter = new Zerstoerung(fenster);
    QCoreApplication::instance()->installNativeEventFilter(filter);
    QObject::connect(QCoreApplication::instance(), &QObject::destroyed, [filter] { delete filter; });
}

Abbruchsicherung::Abbruchsicherung(Sitzung& sitzung)
{
    static const bool eingetragen = std::atexit(abbruch_sichern) == 0;
    if (eingetragen)
        bei_abbruch = &sitzung;
}

Abbruchsicherung::~Abbruchsicherung() { bei_abbruch = nullptr; }

} // namespace taku
