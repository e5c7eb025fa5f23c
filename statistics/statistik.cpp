#include "statistik.h"

#include "statistikdatei.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace taku {

namespace {

// A real file is some sixty bytes; reading no more than this keeps a huge file harmless.
constexpr qint64 lese_grenze = 64 * 1024;

Speicherergebnis fehlgeschlagen(const QFileDevice& datei)
{
    // Qt loses errno on a failed flush and then says only "Unknown error".
    const QString grund = datei.errorString();
    if (grund.isEmpty() || grund == QLatin1String("Unknown error"))
        return {false, QStringLiteral("Schreibfehler")};
    return {false, grund};
}

} // namespace

QString Speicherergebnis::warnung() const
{
    return QStringLiteral("Die Statistik konnte nicht gespeichert werden: %1").arg(grund);
}

Statistik::Statistik(QString ordner) : ordner_(std::move(ordner)) {}

QString Statistik::dateipfad() const { return QDir(ordner_).filePath(statistik_dateiname); }

Speicherergebnis Statistik::statistik_laden()
{
    gewonnene_partien = verlorene_partien = gesamte_partien = 0;
    // Only a regular file is read: opening a FIFO would block, a folder has nothing to read.
    if (!QFileInfo(dateipfad()).isFile())
        return statistik_speichern();
    QFile datei(dateipfad());
    // A file that exists but cannot be read is left as it is: writing zeros over it would
    // lose every count it holds.
    if (!datei.open(QIODevice::ReadOnly))
        return {false, datei.errorString()};
    const QByteArray inhalt = datei.read(lese_grenze);
    const Zaehlerstaende z = statistik_lesen(std::string_view(inhalt.constData(), static_cast<std::size_t>(inhalt.size())));
    gewonnene_partien = z[0];
    verlorene_partien = z[1];
    gesamte_partien = z[2];
    return {};
}

Speicherergebnis Statistik::statistik_speichern()
{
    QSaveFile datei(dateipfad());
    if (!datei.open(QIODevice::WriteOnly))
        return fehlgeschlagen(datei);
    const std::string text = statistik_schreiben({gewonnene_partien, verlorene_partien, gesamte_partien});
    const bool geschrieben = datei.write(text.data(), static_cast<qint64>(text.size())) == static_cast<qint64>(text.size());
    // commit() alone reports success when the buffered bytes fail to reach the disk (a full
    // disk, a file size limit): flush first and check.
    if (!geschrieben || !datei.flush() || datei.error() != QFileDevice::NoError) {
        const Speicherergebnis ergebnis = fehlgeschlagen(datei);
        datei.cancelWriting();
        return ergebnis;
    }
    if (!datei.commit())
        return fehlgeschlagen(datei);
    return {};
}

Speicherergebnis Statistik::statistik_loeschen()
{
    gewonnene_partien = 0;
    verlorene_partien = 0;
    gesamte_partien = 0;
    return statistik_speichern();
}

Speicherergebnis Statistik::gewonnen()
{
    gewonnene_partien = gesaettigt_addieren(gewonnene_partien, 1);
    return gezaehlt();
}

Speicherergebnis Statistik::verloren()
{
    verlorene_partien = gesaettigt_addieren(verlorene_partien, 1);
    return gezaehlt();
}

Speicherergebnis Statistik::gezaehlt()
{
    gesamte_partien = gesaettigt_addieren(gewonnene_partien, verlorene_partien);
    return statistik_speichern();
}

} // namespace taku
