// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A fresh temporary folder for a statistics file, and its bytes.
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

namespace taku::test {

class StatistikOrdner : public ::testing::Test {
protected:
    QString pfad() const { return ordner.filePath(QStringLiteral("TAKU_.dat")); }
    QByteArray inhalt() const
    {
        QFile f(pfad());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
    }
    void schreibe(const QByteArray& bytes) const
    {
        QFile f(pfad());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    QTemporaryDir ordner;
};

} // namespace taku::test
