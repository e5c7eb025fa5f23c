// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "warteanzeige.h"

#include <QApplication>
#include <QEventLoop>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace taku {

QWidget* oberstes_fenster(QWidget& sonst)
{
    QWidget* modal = QApplication::activeModalWidget();
    return modal ? modal : &sonst;
}

bool Warteanzeige::weiter(std::chrono::milliseconds gewartet)
{
    // A second transaction started by an event during this wait does not wait as well: its
    // games stay noted and go with the next save.
    if (aufgegeben_ || abgebrochen_ || in_schleife_)
        return false;
    wartet_ = true;
    if (gewartet >= hinweis_ab && !hinweis_) {
        auto* box = new QMessageBox(QMessageBox::Information, QStringLiteral("TAKU"), QStringLiteral("Wartet auf ein anderes TAKU …"),
                                    QMessageBox::NoButton, oberstes_fenster(fenster_));
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->addButton(QStringLiteral("Nicht mehr warten"), QMessageBox::RejectRole);
        // Its button, Escape or its close button: the report waits for the next save.
        QObject::connect(box, &QMessageBox::finished, box, [this] { abgebrochen_ = true; });
        box->setWindowModality(Qt::ApplicationModal);
        box->show();
        hinweis_ = box;
    }
    QEventLoop schleife;
    QTimer::singleShot(5, &schleife, &QEventLoop::quit);
    in_schleife_ = true;
    schleife.exec(hinweis_ ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
    in_schleife_ = false;
    return !abgebrochen_ && !aufgegeben_;
}

void Warteanzeige::vorbei()
{
    if (hinweis_) {
        QObject::disconnect(hinweis_, &QMessageBox::finished, nullptr, nullptr);
        hinweis_->close();
    }
    wartet_ = false;
    abgebrochen_ = false;
}

} // namespace taku
