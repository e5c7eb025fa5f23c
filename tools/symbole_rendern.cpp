// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Build tool: renders the SVG window icon into the PNG sizes of the icon theme.
// Usage: symbole_rendern taku.svg out-folder 16 32 ...  (writes out-folder/NxN/apps/taku.png)
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>

#include <cstdio>

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 4) {
        std::fputs("usage: symbole_rendern SVG FOLDER SIZE...\n", stderr);
        return 2;
    }
    const QString quelle = QString::fromLocal8Bit(argv[1]);
    const QDir ziel(QString::fromLocal8Bit(argv[2]));
    for (int i = 3; i < argc; ++i) {
        const int groesse = QByteArray(argv[i]).toInt();
        QImageReader leser(quelle);
        leser.setScaledSize(QSize(groesse, groesse));
        const QImage bild = leser.read();
        const QString ordner = QStringLiteral("%1x%1/apps").arg(groesse);
        if (bild.isNull() || !ziel.mkpath(ordner) || !bild.save(ziel.filePath(ordner + "/taku.png"))) {
            std::fprintf(stderr, "cannot render %s at %d: %s\n", argv[1], groesse, qPrintable(leser.errorString()));
            return 1;
        }
    }
    return 0;
}
