// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dateizugriff.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstdio>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace taku {

namespace {

struct Fehlerbild {
    const char* kurz;
    const char* satz; // %1: the file
    const char* rat;
};

Fehlerbild fehlerbild(Dateifehler fehler)
{
    switch (fehler) {
    case Dateifehler::keiner: return {"", "", ""};
    case Dateifehler::kein_platz:
        return {"kein Speicherplatz mehr", "Für %1 ist kein Speicherplatz mehr frei.", "Bitte Platz schaffen."};
    case Dateifehler::keine_berechtigung:
        return {"keine Berechtigung", "Keine Berechtigung für %1.", "Bitte die Zugriffsrechte prüfen."};
    case Dateifehler::fremde_verknuepfung:
        return {"Verknüpfung eines anderen Benutzers", "%1 ist eine Verknüpfung, die einem anderen Benutzer gehört; TAKU folgt ihr nicht.",
                "Bitte die Verknüpfung entfernen."};
    case Dateifehler::name_zu_lang:
        return {"Name zu lang", "%1 hat einen zu langen Namen.", "Bitte einen kürzeren Namen wählen."};
    case Dateifehler::verknuepfung_verweigert:
        return {"Zugriff über eine Verknüpfung verweigert", "%1 ist eine Verknüpfung, über die das System den Zugriff verweigert.",
                "Bitte die Verknüpfung entfernen oder die Rechte ihres Ziels prüfen."};
    case Dateifehler::schreibgeschuetzt:
        return {"schreibgeschützter Datenträger", "%1 liegt auf einem schreibgeschützten Datenträger.",
                "Bitte TAKU in einem beschreibbaren Ordner starten."};
    case Dateifehler::ordner_fehlt:
        return {"Ordner nicht gefunden", "Der Ordner für %1 fehlt.", "Bitte den Ordner anlegen oder TAKU in einem anderen Ordner starten."};
    case Dateifehler::lesefehler:
        return {"Lesefehler", "%1 kann wegen eines Lesefehlers nicht gelesen werden.", "Bitte den Datenträger prüfen."};
    case Dateifehler::schreibfehler:
        return {"Schreibfehler", "%1 kann wegen eines Schreibfehlers nicht geschrieben werden.", "Bitte den Datenträger prüfen."};
    case Dateifehler::keine_normale_datei:
        return {"keine normale Datei", "%1 ist keine normale Datei.", "Bitte entfernen oder umbenennen."};
    case Dateifehler::gesperrt:
        return {"gerade von einem anderen TAKU gesperrt", "%1 ist gerade von einem anderen TAKU gesperrt.",
                "Sollte es hängen, bitte jenes TAKU beenden."};
    case Dateifehler::veraendert:
        return {"von außen verändert", "%1 wurde während des Speicherns von außen verändert.", "Bitte erneut versuchen."};
    }
    return {"", "", ""};
}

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
    case EISDIR:
    case ENXIO:
    case ELOOP:
        return Dateifehler::keine_normale_datei;
    case ENAMETOOLONG:
        return Dateifehler::name_zu_lang;
    default:
        return sonst;
    }
}

bool dieselbe(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// The same file with nothing written to it since: a program that rewrites it in place is seen.
bool unberuehrt(const struct stat& a, const struct stat& b)
{
    auto gleich = [](const timespec& x, const timespec& y) { return x.tv_sec == y.tv_sec && x.tv_nsec == y.tv_nsec; };
    return dieselbe(a, b) && a.st_size == b.st_size && gleich(a.st_mtim, b.st_mtim) && gleich(a.st_ctim, b.st_ctim);
}

// The beginning of the name of a new copy, before it takes the file's name.
std::string kopie_vorsilbe(const std::string& name) { return name + ".neu-"; }

// What a name in a folder is now, without following it; nullopt where there is none.
std::optional<struct stat> jetzt(int ordner, const std::string& name)
{
    struct stat merkmale {};
    if (::fstatat(ordner, name.c_str(), &merkmale, AT_SYMLINK_NOFOLLOW) != 0)
        return std::nullopt;
    return merkmale;
}

bool ist_regulaer_oder_fehlt(int ordner, const std::string& name)
{
    const std::optional<struct stat> m = jetzt(ordner, name);
    return !m || S_ISREG(m->st_mode);
}

// Opens a folder: to read, or where it may only be searched, as a place for the *at calls.
int ordner_fd(const char* ordner)
{
    const int fd = ::open(ordner, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    return fd >= 0 || errno != EACCES ? fd : ::open(ordner, O_PATH | O_DIRECTORY | O_CLOEXEC);
}

// Opens the folder of a path and tells what its last name is there now; errno where it cannot.
std::optional<Dateiort> ordner_oeffnen(const QByteArray& pfad, const QString& anzeige_ordner, struct stat& dort)
{
    const qsizetype schnitt = pfad.lastIndexOf('/');
    const QByteArray ordner = schnitt < 0 ? QByteArray(".") : schnitt == 0 ? QByteArray("/") : pfad.left(schnitt);
    const int fd = ordner_fd(ordner.constData());
    if (fd < 0)
        return std::nullopt;
    Dateiort ort(fd, pfad.mid(schnitt + 1).toStdString(), anzeige_ordner);
    const std::optional<struct stat> jetzt_dort = jetzt(ort.ordner(), ort.name());
    if (!jetzt_dort)
        return std::nullopt;
    dort = *jetzt_dort;
    return ort;
}

// The folder that really holds the open file fd. Where the name is a file itself, its own
// folder, whichever file another TAKU has just renamed into it; behind a link, the place the
// kernel reports for the open file (never a link read by us), checked to be that very file.
// Without it: a Dateifehler where the system refused, else keiner (the file moved: try again).
std::optional<Dateiort> ort_finden(const QString& pfad, int fd, const struct stat& datei, Dateifehler& fehler)
{
    const qsizetype schnitt = pfad.lastIndexOf(QLatin1Char('/'));
    struct stat dort {};
    errno = 0;
    std::optional<Dateiort> ort = ordner_oeffnen(QFile::encodeName(pfad), schnitt < 0 ? QString() : pfad.left(schnitt), dort);
    if (ort && S_ISREG(dort.st_mode))
        return ort;
    if (!ort && errno != 0 && errno != ENOENT) {
        fehler = aus_errno(errno, Dateifehler::lesefehler);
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
    ort = ordner_oeffnen(ziel, QFile::decodeName(ziel.left(ziel.lastIndexOf('/'))), dort);
    if (ort && dieselbe(dort, datei))
        return ort;
    if (!ort && errno != 0 && errno != ENOENT)
        fehler = aus_errno(errno, Dateifehler::lesefehler);
    return std::nullopt;
}

// Copies that saves left behind when they were killed. Called under the lock, when no other
// save is under way.
void reste_entfernen(const Dateiort& ort)
{
    const int fd = ::openat(ort.ordner(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    DIR* ordner = ::fdopendir(fd);
    if (!ordner) {
        ::close(fd);
        return;
    }
    const std::string vorsilbe = kopie_vorsilbe(ort.name());
    while (const dirent* eintrag = ::readdir(ordner)) {
        const std::string_view name(eintrag->d_name);
        if (name.size() > vorsilbe.size() && name.starts_with(vorsilbe) &&
            name.find_first_not_of("0123456789-", vorsilbe.size()) == std::string_view::npos)
            ::unlinkat(ort.ordner(), eintrag->d_name, 0);
    }
    ::closedir(ordner);
}

// Durable once the folder is on disk too; a folder that may only be searched cannot be synced.
void ordner_sichern(int ordner)
{
    const int fd = ::openat(ordner, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

Dateifehler oeffnen_fehlgeschlagen(int fehler, const QByteArray& name, Dateifehler sonst)
{
    struct stat verweis {};
    if ((fehler == EACCES || fehler == EPERM) && ::lstat(name.constData(), &verweis) == 0 && S_ISLNK(verweis.st_mode))
        return Dateifehler::verknuepfung_verweigert;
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
    ::fchmod(fd, alt.st_mode & 07777);
}

} // namespace

QString fehlertext(Dateifehler fehler) { return QString::fromUtf8(fehlerbild(fehler).kurz); }

QString befund(Dateifehler fehler, const QString& datei)
{
    const Fehlerbild bild = fehlerbild(fehler);
    QString satz = QString::fromUtf8(bild.satz).arg(datei);
    if (!satz.isEmpty())
        satz[0] = satz[0].toUpper();
    return satz + QLatin1Char(' ') + QString::fromUtf8(bild.rat);
}

Dateiort::Dateiort(int ordner, std::string name, QString anzeige_ordner)
    : ordner_(ordner), name_(std::move(name)), anzeige_ordner_(std::move(anzeige_ordner))
{
}

Dateiort::Dateiort(Dateiort&& anderer) noexcept
    : ordner_(std::exchange(anderer.ordner_, -1)), name_(std::move(anderer.name_)), anzeige_ordner_(std::move(anderer.anzeige_ordner_))
{
}

Dateiort& Dateiort::operator=(Dateiort&& anderer) noexcept
{
    std::swap(ordner_, anderer.ordner_);
    std::swap(name_, anderer.name_);
    std::swap(anzeige_ordner_, anderer.anzeige_ordner_);
    return *this;
}

Dateiort::~Dateiort()
{
    if (ordner_ >= 0)
        ::close(ordner_);
}

QString Dateiort::ordner_phrase() const
{
    return QStringLiteral("Ordner ") + (anzeige_ordner_.isEmpty() ? QDir::currentPath() : anzeige_ordner_);
}

QString Dateiort::anzeige(const std::string& name) const
{
    const QString datei = QFile::decodeName(QByteArray::fromStdString(name));
    return anzeige_ordner_.isEmpty() ? datei : anzeige_ordner_ + QLatin1Char('/') + datei;
}

Fund datei_finden(const QString& pfad)
{
    Fund fund;
    fund.datei = QStringLiteral("die Statistikdatei ") + pfad;
    const QByteArray name = QFile::encodeName(pfad);
    // Looking at the link itself resolves nothing.
    struct stat verweis {};
    if (::lstat(name.constData(), &verweis) == 0 && S_ISLNK(verweis.st_mode) && verweis.st_uid != ::geteuid() && verweis.st_uid != 0) {
        fund.fehler = Dateifehler::fremde_verknuepfung;
        fund.beim_lesen = true;
        return fund;
    }
    // Another TAKU may replace the file between the open and the look at its folder: then again.
    for (int versuch = 0; versuch < 100; ++versuch) {
        // A folder, FIFO or device is never opened: it could block, or opening it have effects.
        struct stat merkmale {};
        if (::stat(name.constData(), &merkmale) == 0 && !S_ISREG(merkmale.st_mode)) {
            fund.fehler = Dateifehler::keine_normale_datei;
            fund.beim_lesen = true;
            return fund;
        }
        // O_NONBLOCK: should the name turn into a FIFO meanwhile, the open must not hang.
        constexpr int art = O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
        int fd = ::open(name.constData(), art);
        // Missing, or no folder where one should be: nothing there to read.
        if (fd < 0 && errno != ENOENT && errno != ENOTDIR) {
            fund.fehler = oeffnen_fehlgeschlagen(errno, name, Dateifehler::lesefehler);
            fund.beim_lesen = true;
            return fund;
        }
        // Missing: made empty, which reads as three zeros, so that the kernel says where it is.
        if (fd < 0)
            fd = ::open(name.constData(), art | O_CREAT, 0666);
        if (fd < 0) {
            fund.fehler = oeffnen_fehlgeschlagen(errno, name, Dateifehler::schreibfehler);
            return fund;
        }
        if (::fstat(fd, &merkmale) != 0 || !S_ISREG(merkmale.st_mode)) {
            ::close(fd);
            fund.fehler = Dateifehler::keine_normale_datei;
            fund.beim_lesen = true;
            return fund;
        }
        Dateifehler fehler = Dateifehler::keiner;
        std::optional<Dateiort> ort = ort_finden(pfad, fd, merkmale, fehler);
        ::close(fd);
        if (fehler != Dateifehler::keiner) {
            fund.fehler = fehler;
            fund.beim_lesen = true;
            return fund;
        }
        if (ort) {
            fund.datei = QStringLiteral("die Statistikdatei ") + ort->anzeige();
            fund.ort = std::move(*ort);
            return fund;
        }
    }
    fund.fehler = Dateifehler::veraendert;
    return fund;
}

Dateiinhalt datei_lesen(const Dateiort& ort)
{
    Dateiinhalt d;
    if (!ist_regulaer_oder_fehlt(ort.ordner(), ort.name())) {
        d.vorhanden = true;
        d.fehler = Dateifehler::keine_normale_datei;
        return d;
    }
    const int fd = ::openat(ort.ordner(), ort.name().c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        if (errno == ENOENT)
            return d;
        d.vorhanden = true;
        // A link where the file was a moment ago: someone is changing things under us.
        d.fehler = errno == ELOOP ? Dateifehler::veraendert : aus_errno(errno, Dateifehler::lesefehler);
        return d;
    }
    d.vorhanden = true;
    struct stat merkmale {};
    if (::fstat(fd, &merkmale) != 0 || !S_ISREG(merkmale.st_mode)) {
        d.fehler = Dateifehler::keine_normale_datei;
        ::close(fd);
        return d;
    }
    // One byte more than the limit tells a file that is too long.
    d.bytes.resize(lese_grenze + 1);
    std::size_t gelesen = 0;
    while (gelesen < d.bytes.size()) {
        const ssize_t n = ::read(fd, d.bytes.data() + gelesen, d.bytes.size() - gelesen);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            // EACCES and the like stay what they are; anything else the disk said is a read error.
            d.fehler = aus_errno(errno, Dateifehler::lesefehler);
            if (d.fehler == Dateifehler::ordner_fehlt)
                d.fehler = Dateifehler::lesefehler;
            break;
        }
        if (n == 0)
            break;
        gelesen += static_cast<std::size_t>(n);
    }
    ::close(fd);
    d.zu_gross = gelesen > lese_grenze;
    d.bytes.resize(std::min(gelesen, lese_grenze));
    d.merkmale = merkmale;
    return d;
}

Dateifehler datei_ersetzen(const Dateiort& ort, const std::string& inhalt, const std::optional<struct stat>& bisher,
                           const std::optional<struct stat>& merkmale)
{
    reste_entfernen(ort);
    // A new name beside the file, so the rename stays within one folder and is atomic.
    static unsigned zaehler = 0;
    std::string neu;
    int fd = -1;
    for (int versuch = 0; versuch < 100 && fd < 0; ++versuch) {
        neu = kopie_vorsilbe(ort.name()) + std::to_string(::getpid()) + "-" + std::to_string(++zaehler);
        fd = ::openat(ort.ordner(), neu.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            return aus_errno(errno, Dateifehler::schreibfehler);
    }
    if (fd < 0)
        return Dateifehler::schreibfehler;
    if (merkmale)
        merkmale_uebernehmen(fd, *merkmale);
    errno = 0;
    // Written and on disk before it takes the name, or a crash could leave an empty file.
    const bool gesichert = alles_schreiben(fd, inhalt) && ::fsync(fd) == 0;
    const int schreibfehler = errno;
    const bool geschlossen = ::close(fd) == 0;
    if (!gesichert || !geschlossen) {
        ::unlinkat(ort.ordner(), neu.c_str(), 0);
        return aus_errno(gesichert ? errno : schreibfehler, Dateifehler::schreibfehler);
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
        const std::string neu = ort.name() + ".unlesbar" + (nummer > 1 ? "." + std::to_string(nummer) : std::string());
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

Dateisperre::Dateisperre(const Dateiort& ort, std::chrono::milliseconds grenze, Warten& warten)
    : ort_(ort), sperrname_(ort.name() + ".lock")
{
    const auto beginn = std::chrono::steady_clock::now();
    bool gewartet = false;
    for (;;) {
        const Versuch versuch = versuchen();
        if (versuch != Versuch::besetzt)
            break;
        const auto dauer = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - beginn);
        if (dauer >= grenze || !warten.weiter(dauer)) {
            fehler_ = Dateifehler::gesperrt;
            datei_ = QStringLiteral("die Statistikdatei ") + ort_.anzeige();
            break;
        }
        gewartet = true;
    }
    if (gewartet)
        warten.vorbei();
}

Dateisperre::Versuch Dateisperre::versuchen()
{
    const int ordner = ort_.ordner();
    const char* name = sperrname_.c_str();
    auto fehlgeschlagen = [this](Dateifehler fehler) {
        fehler_ = fehler;
        datei_ = QStringLiteral("die Sperrdatei ") + ort_.anzeige(sperrname_);
        return Versuch::fehlgeschlagen;
    };
    // Checked before the open and again after it, on every try: a FIFO or device swapped in
    // meanwhile is never waited on, a link never followed.
    if (!ist_regulaer_oder_fehlt(ordner, sperrname_))
        return fehlgeschlagen(Dateifehler::keine_normale_datei);
    constexpr int art = O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
    int fd = ::openat(ordner, name, art);
    if (fd < 0 && errno == ENOENT)
        fd = ::openat(ordner, name, art | O_CREAT | O_EXCL, 0666);
    if (fd < 0) {
        // Made by another TAKU just now.
        if (errno == EEXIST)
            return Versuch::besetzt;
        const Dateifehler fehler = aus_errno(errno, Dateifehler::schreibfehler);
        fehlgeschlagen(fehler);
        // Whether a lock can be made there is the folder's to say.
        if (fehler == Dateifehler::keine_berechtigung || fehler == Dateifehler::schreibgeschuetzt || fehler == Dateifehler::kein_platz)
            datei_ = ort_.ordner_phrase();
        return Versuch::fehlgeschlagen;
    }
    struct stat merkmale {};
    if (::fstat(fd, &merkmale) != 0 || !S_ISREG(merkmale.st_mode)) {
        ::close(fd);
        return fehlgeschlagen(Dateifehler::keine_normale_datei);
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int fehler = errno;
        ::close(fd);
        if (fehler == EWOULDBLOCK || fehler == EINTR)
            return Versuch::besetzt;
        return fehlgeschlagen(aus_errno(fehler, Dateifehler::schreibfehler));
    }
    // The holder before removes the name as it lets go: a lock on a file that no longer has
    // the name locks nobody out.
    const std::optional<struct stat> dort = jetzt(ordner, sperrname_);
    if (!dort || !dieselbe(*dort, merkmale)) {
        ::close(fd);
        return Versuch::besetzt;
    }
    fd_ = fd;
    return Versuch::genommen;
}

Dateisperre::~Dateisperre()
{
    if (fd_ < 0)
        return;
    // Removed while still held, so nobody can take the name's lock before the work is done.
    ::unlinkat(ort_.ordner(), sperrname_.c_str(), 0);
    ::close(fd_);
}

} // namespace taku
