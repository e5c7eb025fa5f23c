// The match statistics: games won, lost and in all, kept in "TAKU_.dat".
#pragma once

#include <QString>

#include <cstdint>

namespace taku {

inline const QString statistik_dateiname = QStringLiteral("TAKU_.dat");

struct Speicherergebnis {
    bool erfolgreich = true;
    QString grund; // why the save failed, empty on success

    explicit operator bool() const { return erfolgreich; }
    // The short German warning the windows show.
    QString warnung() const;
};

class Statistik {
public:
    // The file lives in ordner; the program passes its current directory.
    explicit Statistik(QString ordner);

    // Reads the counters, or creates the file with three zeros when there is none.
    Speicherergebnis statistik_laden();
    // Replaces the file with the three counters, atomically: old content or new, never half.
    Speicherergebnis statistik_speichern();
    // All counters to 0, then saved.
    Speicherergebnis statistik_loeschen();

    // Count a reported game and save at once, so no count is lost to a new game or a
    // window closed without the exit command.
    Speicherergebnis gewonnen();
    Speicherergebnis verloren();

    QString dateipfad() const;

    std::int64_t gewonnene_partien = 0;
    std::int64_t verlorene_partien = 0;
    std::int64_t gesamte_partien = 0;

private:
    Speicherergebnis gezaehlt();

    QString ordner_;
};

} // namespace taku
