// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dateizugriff.h"

#include <QDir>
#include <QFile>

#include <atomic>
#include <cerrno>
#include <cstdio>

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace taku {

namespace {

bool gleich(const timespec& x, const timespec& y) { return x.tv_sec == y.tv_sec && x.tv_nsec == y.tv_nsec; }

// The same file with nothing changed of it since: a program that rewrites it in place is seen.
bool unberuehrt(const struct stat& a, const struct stat& b) { return inhalt_unveraendert(a, b) && gleich(a.st_ctim, b.st_ctim); }

bool ist_regulaer_oder_fehlt(int ordner, const std::string& name)
{
    const std::optional<struct stat> m = jetzt(ordner, name);
    return !m || S_ISREG(m->st_mode);
}

// A link we may follow: our own, or root's, which could do anything anyway.
bool vertraut(uid_t besitzer) { return besitzer == ::geteuid() || besitzer == 0; }

// The beginning of the name of a new copy, before it takes the file's name.
std::string kopie_vorsilbe(const std::string& name) { return name + ".neu-"; }

QString ordner_phrase_von(const QString& anzeige_ordner)
{
    return phrase_ordner(anzeige_ordner.isEmpty() ? QDir::currentPath() : anzeige_ordner);
}

QString ordner_von(const QString& pfad)
{
    const qsizetype schnitt = pfad.lastIndexOf(QLatin1Char('/'));
    return schnitt < 0 ? QString() : schnitt == 0 ? QStringLiteral("/") : pfad.left(schnitt);
}

// Opens a folder: to read, or where it may only be searched, as a place for the *at calls.
int ordner_fd(const char* ordner)
{
    const int fd = ::open(ordner, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    return fd >= 0 || errno != EACCES ? fd : ::open(ordner, O_PATH | O_DIRECTORY | O_CLOEXEC);
}

// Opens the folder of a path and tells what its last name is there now; errno where it cannot.
std::optional<Dateiort> ordner_oeffnen(const QByteArray& pfad, Benennung benennen, struct stat& dort)
{
    const qsizetype schnitt = pfad.lastIndexOf('/');
    const QByteArray ordner = schnitt < 0 ? QByteArray(".") : schnitt == 0 ? QByteArray("/") : pfad.left(schnitt);
    const int fd = ordner_fd(ordner.constData());
    if (fd < 0)
        return std::nullopt;
    // Owned by the place from here on.
    Dateiort ort(fd, pfad.mid(schnitt + 1).toStdString(), ordner_von(QFile::decodeName(pfad)), benennen);
    const std::optional<struct stat> jetzt_dort = jetzt(ort.ordner(), ort.name());
    if (!jetzt_dort)
        return std::nullopt;
    dort = *jetzt_dort;
    return ort;
}

// The folder that really holds the file fd, opened by pfad. Where the name is a file itself, its
// own folder, whichever file another TAKU has just renamed into it; behind our own link, the
// place the kernel reports for the open file (never a link read by us), checked to be that
// very file and still the one the path leads to. Without it: a Dateifehler where there is one,
// else keiner (something moved: look again).
std::optional<Dateiort> ort_finden(const QString& pfad, Benennung benennen, int fd, const struct stat& datei, Dateifehler& fehler)
{
    const QByteArray name = QFile::encodeName(pfad);
    struct stat dort {};
    errno = 0;
    std::optional<Dateiort> ort = ordner_oeffnen(name, benennen, dort);
    if (!ort) {
        if (errno != 0 && errno != ENOENT)
            fehler = aus_errno(errno, Dateifehler::lesefehler);
        return std::nullopt;
    }
    if (S_ISREG(dort.st_mode))
        return ort;
    if (!S_ISLNK(dort.st_mode))
        return std::nullopt;
    // Decided on the very link about to be gone behind, so none swapped in meanwhile slips through.
    if (!vertraut(dort.st_uid)) {
        fehler = Dateifehler::fremde_verknuepfung;
        return std::nullopt;
    }
    char verweis[64];
    std::snprintf(verweis, sizeof verweis, "/proc/self/fd/%d", fd);
    QByteArray ziel(4096, '\0');
    const ssize_t laenge = ::readlink(verweis, ziel.data(), static_cast<std::size_t>(ziel.size()));
    if (laenge <= 0 || laenge >= ziel.size())
        return std::nullopt;
    ziel.truncate(laenge);
    errno = 0;
    ort = ordner_oeffnen(ziel, benennen, dort);
    // A target renamed away just now (kept aside, say) must not be taken for the file.
    struct stat ueber_den_pfad {};
    if (ort && dieselbe(dort, datei) && ::stat(name.constData(), &ueber_den_pfad) == 0 && dieselbe(ueber_den_pfad, datei))
        return ort;
    if (!ort && errno != 0 && errno != ENOENT)
        fehler = aus_errno(errno, Dateifehler::lesefehler);
    return std::nullopt;
}

// Durable once the folder is on disk too; a folder that may only be searched cannot be synced.
void ordner_sichern(int ordner)
{
    const Deskriptor fd(::openat(ordner, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd)
        ::fsync(fd.fd());
}

Dateifehler oeffnen_fehlgeschlagen(int fehler, const QByteArray& name, Dateifehler sonst)
{
    struct stat verweis {};
    if ((fehler == EACCES || fehler == EPERM) && ::lstat(name.constData(), &verweis) == 0 && S_ISLNK(verweis.st_mode))
        return Dateifehler::verknuepfung_verweigert;
    // Links in a circle above the file: it is its folder that cannot be reached.
    if (const qsizetype schnitt = name.lastIndexOf('/'); fehler == ELOOP && schnitt > 0) {
        const Deskriptor fd(ordner_fd(name.left(schnitt).constData()));
        if (!fd && (errno == ELOOP || errno == ENOTDIR || errno == ENOENT))
            return Dateifehler::kein_ordner;
    }
    return aus_errno(fehler, sonst);
}

bool alles_schreiben(int fd, const std::string& inhalt)
{
    std::size_t geschrieben = 0;
    while (geschrieben < inhalt.size()) {
        const ssize_t n = ::write(fd, inhalt.data() + geschrieben, inhalt.size() - geschrieben);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        geschrieben += static_cast<std::size_t>(n);
    }
    return true;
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
    // No set-user or set-group bit: root must not hand those out on a copy.
    ::fchmod(fd, alt.st_mode & 0777);
}

} // namespace

bool dieselbe(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

bool inhalt_unveraendert(const struct stat& a, const struct stat& b) { return dieselbe(a, b) && a.st_size == b.st_size && gleich(a.st_mtim, b.st_mtim); }

std::vector<std::string> ordner_namen(int ordner)
{
    std::vector<std::string> namen;
    Deskriptor fd(::openat(ordner, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    DIR* liste = fd ? ::fdopendir(fd.fd()) : nullptr;
    if (!liste)
        return namen;
    // The listing owns the descriptor now, and closes it.
    fd.abgeben();
    while (const dirent* eintrag = ::readdir(liste))
        namen.emplace_back(eintrag->d_name);
    ::closedir(liste);
    return namen;
}

void reste_entfernen(const Dateiort& ort)
{
    const std::string vorsilbe = kopie_vorsilbe(ort.name());
    for (const std::string& name : ordner_namen(ort.ordner()))
        if (name.size() > vorsilbe.size() && name.starts_with(vorsilbe) &&
            name.find_first_not_of("0123456789-", vorsilbe.size()) == std::string::npos)
            ::unlinkat(ort.ordner(), name.c_str(), 0);
}

std::optional<struct stat> jetzt(int ordner, const std::string& name)
{
    struct stat merkmale {};
    if (::fstatat(ordner, name.c_str(), &merkmale, AT_SYMLINK_NOFOLLOW) != 0)
        return std::nullopt;
    return merkmale;
}

Dateiort::Dateiort(int ordner, std::string name, QString anzeige_ordner, Benennung benennen)
    : ordner_(ordner), name_(std::move(name)), anzeige_ordner_(std::move(anzeige_ordner)), benennen_(benennen)
{
}


QString Dateiort::ordner_phrase() const { return ordner_phrase_von(anzeige_ordner_); }

QString Dateiort::anzeige(const std::string& name) const
{
    const QString datei = QFile::decodeName(QByteArray::fromStdString(name));
    if (anzeige_ordner_.isEmpty())
        return datei;
    return anzeige_ordner_ + (anzeige_ordner_.endsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/")) + datei;
}

Fund datei_finden(const QString& pfad, Benennung benennen)
{
    Fund fund;
    fund.datei = benennen(pfad);
    const QByteArray name = QFile::encodeName(pfad);
    auto fehlschlag = [&fund](Dateifehler fehler, bool beim_lesen) {
        fund.fehler = fehler;
        fund.beim_lesen = beim_lesen;
        return std::move(fund);
    };
    // Another TAKU may replace the file between the lookup and the look at its folder: then again.
    for (int versuch = 0; versuch < 100; ++versuch) {
        // O_PATH looks the name up, the kernel following links under its rules, without opening
        // what it finds: no device is ever opened, and reading is left to datei_lesen.
        Deskriptor fd(::open(name.constData(), O_PATH | O_CLOEXEC));
        if (!fd && errno != ENOENT && errno != ENOTDIR) {
            // A folder that cannot be reached holds no file to read: as where it is missing.
            const Dateifehler fehler = oeffnen_fehlgeschlagen(errno, name, Dateifehler::lesefehler);
            return fehlschlag(fehler, fehler != Dateifehler::kein_ordner);
        }
        if (!fd) {
            // Made by that very name, never through a link, except a link of our own.
            constexpr int anlegen = O_RDONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
            fd = Deskriptor(::open(name.constData(), anlegen | O_EXCL | O_NOFOLLOW, 0666));
            struct stat verweis {};
            if (!fd && errno == EEXIST && ::lstat(name.constData(), &verweis) == 0 && S_ISLNK(verweis.st_mode)) {
                if (!vertraut(verweis.st_uid))
                    return fehlschlag(Dateifehler::fremde_verknuepfung, true);
                fd = Deskriptor(::open(name.constData(), anlegen, 0666));
            }
            if (!fd && errno == EEXIST)
                continue; // made by another TAKU just now
            fund.angelegt = static_cast<bool>(fd);
            if (!fd) {
                const Dateifehler fehler = oeffnen_fehlgeschlagen(errno, name, Dateifehler::schreibfehler);
                if (ordner_entscheidet(fehler))
                    fund.datei = ordner_phrase_von(ordner_von(pfad));
                return fehlschlag(fehler, false);
            }
        }
        struct stat merkmale {};
        if (::fstat(fd.fd(), &merkmale) != 0 || !S_ISREG(merkmale.st_mode))
            return fehlschlag(Dateifehler::keine_normale_datei, true);
        Dateifehler fehler = Dateifehler::keiner;
        std::optional<Dateiort> ort = ort_finden(pfad, benennen, fd.fd(), merkmale, fehler);
        fd.schliessen();
        if (fehler != Dateifehler::keiner)
            return fehlschlag(fehler, true);
        if (ort) {
            fund.datei = ort->datei_phrase();
            fund.ort = std::move(*ort);
            return fund;
        }
    }
    return fehlschlag(Dateifehler::veraendert, false);
}

bool ort_gilt(const QString& pfad, const Dateiort& ort)
{
    struct stat ueber_den_pfad {};
    const bool da = ::stat(QFile::encodeName(pfad).constData(), &ueber_den_pfad) == 0;
    const std::optional<struct stat> dort = jetzt(ort.ordner(), ort.name());
    return da && dort ? dieselbe(ueber_den_pfad, *dort) : !da && !dort;
}

Dateiinhalt datei_lesen(const Dateiort& ort, std::size_t grenze)
{
    Dateiinhalt d;
    if (!ist_regulaer_oder_fehlt(ort.ordner(), ort.name())) {
        d.vorhanden = true;
        d.fehler = Dateifehler::keine_normale_datei;
        return d;
    }
    Deskriptor fd(::openat(ort.ordner(), ort.name().c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (!fd) {
        if (errno == ENOENT)
            return d;
        d.vorhanden = true;
        // A link where the file was a moment ago: someone is changing things under us.
        d.fehler = errno == ELOOP ? Dateifehler::veraendert : aus_errno(errno, Dateifehler::lesefehler);
        return d;
    }
    d.vorhanden = true;
    struct stat merkmale {};
    if (::fstat(fd.fd(), &merkmale) != 0 || !S_ISREG(merkmale.st_mode)) {
        d.fehler = Dateifehler::keine_normale_datei;
        return d;
    }
    // One byte more than the limit tells a file that is too long. The buffer starts at the size
    // the file has now and grows only if it grows meanwhile: a small file is read in small.
    const std::size_t ganz = grenze + 1;
    d.bytes.resize(std::min(ganz, static_cast<std::size_t>(merkmale.st_size) + 1));
    std::size_t gelesen = 0;
    for (;;) {
        if (gelesen == d.bytes.size()) {
            if (gelesen == ganz)
                break;
            d.bytes.resize(std::min(ganz, 2 * gelesen));
        }
        const ssize_t n = ::read(fd.fd(), d.bytes.data() + gelesen, d.bytes.size() - gelesen);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            // EACCES and the like stay what they are; anything else the disk said is a read error.
            d.fehler = aus_errno(errno, Dateifehler::lesefehler);
            if (d.fehler == Dateifehler::ordner_fehlt || d.fehler == Dateifehler::kein_ordner)
                d.fehler = Dateifehler::lesefehler;
            break;
        }
        if (n == 0)
            break;
        gelesen += static_cast<std::size_t>(n);
    }
    fd.schliessen();
    d.zu_gross = gelesen > grenze;
    d.bytes.resize(std::min(gelesen, grenze));
    d.merkmale = merkmale;
    return d;
}

Dateifehler datei_ersetzen(const Dateiort& ort, const std::string& inhalt, const std::optional<struct stat>& bisher,
                           const std::optional<struct stat>& merkmale)
{
    reste_entfernen(ort);
    // A new name beside the file, so the rename stays within one folder and is atomic.
    // Shared by every thread that saves (the kept game's writer, the window's saves).
    static std::atomic<unsigned> zaehler = 0;
    std::string neu;
    Deskriptor fd;
    for (int versuch = 0; versuch < 100 && !fd; ++versuch) {
        neu = kopie_vorsilbe(ort.name()) + std::to_string(::getpid()) + "-" + std::to_string(++zaehler);
        fd = Deskriptor(::openat(ort.ordner(), neu.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
        if (!fd && errno != EEXIST)
            return aus_errno(errno, Dateifehler::schreibfehler);
    }
    if (!fd)
        return Dateifehler::schreibfehler;
    if (merkmale)
        merkmale_uebernehmen(fd.fd(), *merkmale);
    errno = 0;
    // Written and on disk before it takes the name, or a crash could leave an empty file.
    const bool gesichert = alles_schreiben(fd.fd(), inhalt) && ::fsync(fd.fd()) == 0;
    int grund = errno;
    const bool geschlossen = fd.schliessen();
    if (gesichert && !geschlossen)
        grund = errno;
    if (!gesichert || !geschlossen) {
        ::unlinkat(ort.ordner(), neu.c_str(), 0);
        return aus_errno(grund, Dateifehler::schreibfehler);
    }
    // Where there was none, another TAKU may just have made the empty file it looks up by.
    const std::optional<struct stat> dort = jetzt(ort.ordner(), ort.name());
    const bool unveraendert = bisher ? dort && unberuehrt(*dort, *bisher) : !dort || (S_ISREG(dort->st_mode) && dort->st_size == 0);
    if (!unveraendert) {
        ::unlinkat(ort.ordner(), neu.c_str(), 0);
        return Dateifehler::veraendert;
    }
    if (::renameat(ort.ordner(), neu.c_str(), ort.ordner(), ort.name().c_str()) != 0) {
        const Dateifehler fehler = aus_errno(errno, Dateifehler::schreibfehler);
        ::unlinkat(ort.ordner(), neu.c_str(), 0);
        return fehler;
    }
    ordner_sichern(ort.ordner());
    return Dateifehler::keiner;
}

Beiseitegelegt beiseitelegen(const Dateiort& ort, const struct stat& bisher)
{
    const std::optional<struct stat> dort = jetzt(ort.ordner(), ort.name());
    if (!dort || !unberuehrt(*dort, bisher))
        return {Dateifehler::veraendert, {}};
    for (int nummer = 1; nummer < 1000; ++nummer) {
        const std::string neu = ort.name() + std::string(beiseite_endung) + (nummer > 1 ? "." + std::to_string(nummer) : std::string());
        int ergebnis = ::renameat2(ort.ordner(), ort.name().c_str(), ort.ordner(), neu.c_str(), RENAME_NOREPLACE);
        // A file system that cannot refuse to replace: a hard link refuses as well.
        if (ergebnis != 0 && (errno == EINVAL || errno == ENOSYS)) {
            ergebnis = ::linkat(ort.ordner(), ort.name().c_str(), ort.ordner(), neu.c_str(), 0);
            if (ergebnis == 0)
                ::unlinkat(ort.ordner(), ort.name().c_str(), 0);
        }
        if (ergebnis == 0) {
            ordner_sichern(ort.ordner());
            return {Dateifehler::keiner, neu};
        }
        if (errno != EEXIST)
            return {aus_errno(errno, Dateifehler::schreibfehler), {}};
    }
    return {Dateifehler::schreibfehler, {}};
}

Dateifehler entfernen(const Dateiort& ort, const struct stat& bisher)
{
    const std::optional<struct stat> dort = jetzt(ort.ordner(), ort.name());
    if (!dort)
        return Dateifehler::keiner;
    if (!dieselbe(*dort, bisher))
        return Dateifehler::veraendert;
    if (::unlinkat(ort.ordner(), ort.name().c_str(), 0) != 0 && errno != ENOENT)
        return aus_errno(errno, Dateifehler::schreibfehler);
    ordner_sichern(ort.ordner());
    return Dateifehler::keiner;
}

} // namespace taku
