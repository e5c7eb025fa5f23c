// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "warteanzeige.h"

#include "steuerelemente.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace taku {

bool Warteanzeige::weiter(std::chrono::milliseconds gewartet)
{
    // A signal may come before the window takes it: the session ends, and this wait with it.
    if (ende_verlangt_())
        aufgegeben_ = true;
    // A second transaction started by an event during this wait does not wait as well: its
    // games stay noted and go with the next save.
    if (aufgegeben_ || abgebrochen_ || schleife_)
        return false;
    if (gewartet >= vorbereiten_ab && !hinweis_)
        hinweis_vorbereiten();
    if (gewartet >= hinweis_ab && hinweis_ && !hinweis_->isVisible()) {
        hinweis_->show();
        gezeigt_ = true;
    }
    QEventLoop schleife;
    QTimer::singleShot(5, &schleife, &QEventLoop::quit);
    schleife_ = &schleife;
    schleife.exec(gezeigt_ ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
    schleife_ = nullptr;
    return !abgebrochen_ && !aufgegeben_;
}

void Warteanzeige::hinweis_vorbereiten()
{
    auto* box = new QMessageBox(QMessageBox::Information, QStringLiteral("TAKU"), QCoreApplication::translate("Warteanzeige", "Wartet auf ein anderes TAKU …"),
                                QMessageBox::NoButton, oberstes_fenster(fenster_));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->addButton(QCoreApplication::translate("Warteanzeige", "Nicht mehr warten"), QMessageBox::RejectRole);
    // Its button, Escape or its close button: the report waits for the next save.
    QObject::connect(box, &QMessageBox::finished, box, [this] { abgebrochen_ = true; });
    box->setWindowModality(Qt::ApplicationModal);
    // Laid out and with its window made now, not when it must appear.
    box->ensurePolished();
    box->adjustSize();
    box->winId();
    hinweis_ = box;
}

void Warteanzeige::vorbei()
{
    if (hinweis_) {
        QObject::disconnect(hinweis_, &QMessageBox::finished, nullptr, nullptr);
        // Never shown, it is never seen: it goes without a trace.
        if (gezeigt_)
            hinweis_->close();
        else
            hinweis_->deleteLater();
    }
    gezeigt_ = false;
    abgebrochen_ = false;
}

void Warteanzeige::aufgeben()
{
    aufgegeben_ = true;
    if (schleife_)
        schleife_->quit();
}

} // namespace taku
