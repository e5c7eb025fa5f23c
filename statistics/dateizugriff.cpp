// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dateizugriff.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <chrono>
#include <climits>
#include <thread>

#include <fcntl.h>
#include <stdlib.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace taku {

namespace {

Dateifehler aus_errno(int fehler, Dateifehler sonst)
{
    switch (fehler) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return Dateifehler::kein_platz;
    case EACCES:
    case EPERM:
        return Dateifehler::keine_berechtigung;
    case EROFS:
        return Dateifehler::schreibgeschuetzt;
    case ENOENT:
    case ENOTDIR:
        return Dateifehler::ordner_fehlt;
    default:
        return sonst;
    }
}

// The folder that holds the file itself, behind any symlinks.
QByteArray zielordner(const QString& pfad) { return QFile::encodeName(QFileInfo(endziel(pfad)).absolutePath()); }

// QSaveFile says why it could not start in English, and errno is not always left behind:
// ask the file system what stands in the way.
Dateifehler oeffnen_ergruenden(const QString& pfad)
{
    const QByteArray datei = QFile::encodeName(pfad);
    if (::access(datei.constData(), F_OK) == 0 && ::access(datei.constData(), W_OK) != 0)
        return aus_errno(errno, Dateifehler::keine_berechtigung);
    const QByteArray ordner = zielordner(pfad);
    if (::access(ordner.constData(), W_OK) != 0)
        return aus_errno(errno, Dateifehler::ordner_fehlt);
    struct statvfs platz {};
    if (::statvfs(ordner.constData(), &platz) == 0 && (platz.f_bavail == 0 || platz.f_favail == 0))
        return Dateifehler::kein_platz;
    return Dateifehler::schreibfehler;
}

// The rename is only durable once the folder that holds the name is on disk too.
void ordner_sichern(const QString& pfad)
{
    const int fd = ::open(zielordner(pfad).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

void merkmale_uebernehmen(int fd, const struct stat& alt)
{
    struct stat neu {};
    if (::fstat(fd, &neu) != 0)
        return;
    // Only root may give a file away; for anyone else the new file is theirs, as it must be,
    // so a refusal is no failure.
    if (neu.st_uid != alt.st_uid || neu.st_gid != alt.st_gid)
        (void)!::fchown(fd, alt.st_uid, alt.st_gid);
    ::fchmod(fd, alt.st_mode & 07777);
}

} // namespace

QString fehlertext(Dateifehler fehler)
{
    switch (fehler) {
    case Dateifehler::keiner: return {};
    case Dateifehler::kein_platz: return QStringLiteral("kein Speicherplatz mehr");
    case Dateifehler::keine_berechtigung: return QStringLiteral("keine Berechtigung");
    case Dateifehler::schreibgeschuetzt: return QStringLiteral("schreibgeschützter Datenträger");
    case Dateifehler::ordner_fehlt: return QStringLiteral("Ordner nicht gefunden");
    case Dateifehler::lesefehler: return QStringLiteral("Lesefehler");
    case Dateifehler::schreibfehler: return QStringLiteral("Schreibfehler");
    case Dateifehler::keine_normale_datei: return QStringLiteral("keine normale Datei");
    case Dateifehler::gesperrt: return QStringLiteral("gerade von einem anderen TAKU gesperrt");
    }
    return {};
}

QString endziel(const QString& pfad)
{
    // Resolved as the kernel does, not by the text of the path: a relative link's target is
    // read from the real folder its link stands in, so "../x" behind a linked folder leads where
    // a read leads too. Lock, read and write then all use this one path.
    QByteArray weg = QFile::encodeName(pfad);
    for (int schritte = 0; schritte < 40; ++schritte) {
        const qsizetype schnitt = weg.lastIndexOf('/');
        const QByteArray ordner = schnitt < 0 ? QByteArray(".") : schnitt == 0 ? QByteArray("/") : weg.left(schnitt);
        char echt[PATH_MAX];
        // A missing folder: the lock and the save will say so.
        if (!::realpath(ordner.constData(), echt))
            return QFile::decodeName(weg);
        const QByteArray echter_ordner(echt);
        const QByteArray voll = echter_ordner + (echter_ordner.endsWith('/') ? "" : "/") + weg.mid(schnitt + 1);
        char ziel[PATH_MAX];
        const ssize_t laenge = ::readlink(voll.constData(), ziel, sizeof ziel - 1);
        if (laenge < 0)
            return QFile::decodeName(voll); // no link: the file itself, or where it will be made
        const QByteArray verweis(ziel, laenge);
        weg = verweis.startsWith('/') ? verweis : echter_ordner + "/" + verweis;
    }
    return pfad; // a loop of links: reading it fails and says so
}

Dateisperre::Dateisperre(const QString& pfad) : sperre_(endziel(pfad) + QStringLiteral(".lock"))
{
    const QString sperrname = sperre_.fileName();
    // QLockFile reads an existing lock, and the ".rmlock" beside it when it clears a stale one,
    // whole: it would block on a FIFO or never end on a device.
    for (const QString& name : {sperrname, sperrname + QStringLiteral(".rmlock")}) {
        struct stat merkmale {};
        if (::lstat(QFile::encodeName(name).constData(), &merkmale) == 0 && (!S_ISREG(merkmale.st_mode) || merkmale.st_size > 4096)) {
            fehler_ = Dateifehler::keine_normale_datei;
            return;
        }
    }
    // Where no lock can be made, nor can the file be replaced: say why at once, without waiting.
    if (::access(zielordner(sperrname).constData(), W_OK) != 0) {
        fehler_ = aus_errno(errno, Dateifehler::keine_berechtigung);
        return;
    }
    // Qt also holds an flock on the lock file, so a lock only counts as stale once its owner
    // is gone; the short time only matters for a lock file that a killed TAKU left empty.
    sperre_.setStaleLockTime(2000);
    // QLockFile's own waiting doubles its pauses, so a busy neighbour can win every one of its
    // few tries: try often instead, for at most five seconds.
    QElapsedTimer uhr;
    uhr.start();
    errno = 0;
    while (!sperre_.tryLock(0)) {
        if (sperre_.error() != QLockFile::LockFailedError || uhr.elapsed() >= 5000)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        errno = 0;
    }
    if (sperre_.isLocked())
        return;
    if (sperre_.error() == QLockFile::LockFailedError) {
        fehler_ = Dateifehler::gesperrt;
        return;
    }
    // QLockFile leaves the errno of the call that failed (a full disk shows only here).
    fehler_ = aus_errno(errno, Dateifehler::keiner);
    if (fehler_ == Dateifehler::keiner)
        fehler_ = oeffnen_ergruenden(pfad);
    if (fehler_ == Dateifehler::schreibfehler && sperre_.error() == QLockFile::PermissionError)
        fehler_ = Dateifehler::keine_berechtigung;
}

Dateiinhalt datei_lesen(const QString& pfad)
{
    Dateiinhalt d;
    const QByteArray name = QFile::encodeName(pfad);
    struct stat merkmale {};
    if (::stat(name.constData(), &merkmale) != 0) {
        if (errno != ENOENT) {
            d.vorhanden = true;
            d.fehler = aus_errno(errno, Dateifehler::lesefehler);
        }
        return d;
    }
    d.vorhanden = true;
    if (!S_ISREG(merkmale.st_mode)) {
        d.fehler = Dateifehler::keine_normale_datei;
        return d;
    }
    // O_NONBLOCK: should the name turn into a FIFO between stat and open, the open must not hang.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        d.fehler = aus_errno(errno, Dateifehler::lesefehler);
        return d;
    }
    if (::fstat(fd, &merkmale) != 0 || !S_ISREG(merkmale.st_mode)) {
        d.fehler = Dateifehler::keine_normale_datei;
        ::close(fd);
        return d;
    }
    d.bytes.resize(lese_grenze);
    std::size_t gelesen = 0;
    while (gelesen < lese_grenze) {
        const ssize_t n = ::read(fd, d.bytes.data() + gelesen, lese_grenze - gelesen);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            // EACCES and the like stay what they are; anything else the disk said is a read error.
            d.fehler = errno == EIO ? Dateifehler::lesefehler : aus_errno(errno, Dateifehler::lesefehler);
            break;
        }
        if (n == 0)
            break;
        gelesen += static_cast<std::size_t>(n);
    }
    ::close(fd);
    d.bytes.resize(gelesen);
    d.merkmale = merkmale;
    return d;
}

Dateifehler datei_ersetzen(const QString& pfad, const std::string& inhalt, const std::optional<struct stat>& merkmale)
{
    QSaveFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly))
        return oeffnen_ergruenden(pfad);
    if (merkmale)
        merkmale_uebernehmen(datei.handle(), *merkmale);
    errno = 0;
    // commit() alone reports success when the buffered bytes fail to reach the disk (a full
    // disk, a file size limit): flush and sync first and check each.
    const bool geschrieben = datei.write(inhalt.data(), static_cast<qint64>(inhalt.size())) == static_cast<qint64>(inhalt.size());
    if (!geschrieben || !datei.flush() || datei.error() != QFileDevice::NoError || ::fsync(datei.handle()) != 0) {
        const Dateifehler fehler = aus_errno(errno, Dateifehler::schreibfehler);
        datei.cancelWriting();
        return fehler == Dateifehler::schreibfehler ? oeffnen_ergruenden(pfad) : fehler;
    }
    errno = 0;
    if (!datei.commit())
        return aus_errno(errno, Dateifehler::schreibfehler);
    ordner_sichern(pfad);
    return Dateifehler::keiner;
}

} // namespace taku
