// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "privatordner.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <optional>

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

namespace taku {

QString benutzerordner(const char* variable, const char* unter_home)
{
    const QString wert = qEnvironmentVariable(variable);
    if (wert.startsWith(QLatin1Char('/')))
        return QDir::cleanPath(wert);
    QString heim = qEnvironmentVariable("HOME");
    if (!heim.startsWith(QLatin1Char('/')))
        if (const passwd* benutzer = ::getpwuid(::geteuid()); benutzer && benutzer->pw_dir)
            heim = QFile::decodeName(benutzer->pw_dir);
    if (!heim.startsWith(QLatin1Char('/')))
        return {};
    return QDir::cleanPath(heim + QLatin1Char('/') + QLatin1String(unter_home));
}

namespace {

// The first link owned by another user (root aside) met in following pfad, an absolute path,
// through the links of the user's own and root's as the kernel would: that link's path, or
// nothing. Links too deep or in a circle are left for the kernel to refuse.
std::optional<QByteArray> fremder_verweis(const QByteArray& pfad, int tiefe = 0)
{
    if (tiefe > 40)
        return std::nullopt;
    for (qsizetype ende = 1; ende <= pfad.size(); ++ende) {
        if (ende < pfad.size() && pfad[ende] != '/')
            continue;
        const QByteArray teil = pfad.left(ende);
        struct stat art {};
        if (teil.endsWith('/') || ::lstat(teil.constData(), &art) != 0 || !S_ISLNK(art.st_mode))
            continue;
        if (art.st_uid != ::geteuid() && art.st_uid != 0)
            return teil;
        QByteArray ziel(4096, '\0');
        const ssize_t laenge = ::readlink(teil.constData(), ziel.data(), static_cast<std::size_t>(ziel.size()));
        if (laenge <= 0 || laenge >= ziel.size())
            return std::nullopt;
        ziel.truncate(laenge);
        // The target read from where the link stands, then the rest of the path after it.
        const QByteArray ort = ziel.startsWith('/') ? ziel : teil.left(teil.lastIndexOf('/') + 1) + ziel;
        return fremder_verweis(ort + pfad.mid(ende), tiefe + 1);
    }
    return std::nullopt;
}

} // namespace

Privatordner::Privatordner(const QString& pfad) : pfad_(pfad)
{
    const QByteArray name = QFile::encodeName(pfad);
    if (!name.startsWith('/')) {
        fehler_ = Dateifehler::ordner_fehlt;
        datei_ = phrase_ordner(pfad);
        return;
    }
    // Each missing part made in turn from the root down; one made meanwhile by another TAKU is as good.
    for (qsizetype ende = 1; ende <= name.size(); ++ende) {
        if (ende < name.size() && name[ende] != '/')
            continue;
        const QByteArray teil = name.left(ende);
        if (teil.endsWith('/'))
            continue;
        // A link anywhere on the way that another user owns (root aside), also behind one of the
        // user's own, could lead into any folder of this user's: never followed, whatever the
        // kernel's link protection says.
        if (const std::optional<QByteArray> fremd = fremder_verweis(teil); fremd) {
            fehler_ = Dateifehler::fremde_verknuepfung;
            datei_ = phrase_ordner(QFile::decodeName(*fremd));
            return;
        }
        if (::mkdir(teil.constData(), 0700) != 0 && errno != EEXIST) {
            const qsizetype schnitt = teil.lastIndexOf('/');
            const QByteArray eltern = schnitt > 0 ? teil.left(schnitt) : QByteArray("/");
            // Every part above was there: one that is not is a link that leads nowhere.
            struct stat oben {};
            const bool ins_leere = errno == ENOENT && ::lstat(eltern.constData(), &oben) == 0 && S_ISLNK(oben.st_mode);
            // Links in a circle are no folder either.
            fehler_ = errno == ELOOP || ins_leere ? Dateifehler::kein_ordner : aus_errno(errno, Dateifehler::schreibfehler);
            // Where the folder that would hold it refused, or is no folder, that one is named.
            const bool eltern_sagt = ordner_entscheidet(fehler_) || ins_leere;
            datei_ = phrase_ordner(QFile::decodeName(eltern_sagt ? eltern : teil));
            return;
        }
    }
    // A link there is followed only where it is this user's (or root's): another user's could
    // lead into any folder of this one's. A link swapped in meanwhile still meets the owner's
    // check below.
    Deskriptor fd(::open(name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct stat verweis {};
    if (!fd && (errno == ELOOP || errno == ENOTDIR) && ::lstat(name.constData(), &verweis) == 0 && S_ISLNK(verweis.st_mode)) {
        if (verweis.st_uid != ::geteuid() && verweis.st_uid != 0) {
            fehler_ = Dateifehler::fremde_verknuepfung;
            datei_ = phrase_ordner(pfad);
            return;
        }
        fd = Deskriptor(::open(name.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        // A link that leads nowhere, or round in a circle, stands where the folder should be.
        if (!fd && (errno == ENOENT || errno == ELOOP))
            errno = ENOTDIR;
    }
    struct stat merkmale {};
    if (!fd || ::fstat(fd.fd(), &merkmale) != 0) {
        fehler_ = aus_errno(errno, Dateifehler::lesefehler);
        datei_ = phrase_ordner(pfad);
        return;
    }
    if (merkmale.st_uid != ::geteuid() || (merkmale.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
        fehler_ = Dateifehler::fremder_ordner;
        datei_ = phrase_ordner(pfad);
        return;
    }
    fd_ = std::move(fd);
}

Dateiort Privatordner::ort(const std::string& name, Benennung benennen) const
{
    return Dateiort(::fcntl(fd_.fd(), F_DUPFD_CLOEXEC, 0), name, pfad_, benennen);
}

std::vector<std::string> Privatordner::namen(std::string_view vorsilbe) const
{
    std::vector<std::string> gefunden;
    for (const std::string& name : ordner_namen(fd_.fd()))
        if (name.starts_with(vorsilbe))
            gefunden.push_back(name);
    return gefunden;
}

} // namespace taku
