// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics store in a process of its own, for tests that need several processes, another
// user or a preloaded shim. statistik_kind [--als-niemand] [--warten MS] ORDNER BEFEHL...
// With --aufloesen PFAD it only resolves that path with realpath, to show a shim at work.
// Commands: l load, g won, v lost, x clear, s save (the exit command), h a won game added to the
// history beside the file (as a result adds it after the count). Prints one line per
// command, "ok" or the warning, then the counters shown, "won lost total", and last the games
// still waiting to be written, "won lost".
#include "statistik.h"
#include "verlauf.h"

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

#include <unistd.h>

int main(int argc, char* argv[])
{
    int i = 1;
    if (argc == 3 && std::strcmp(argv[1], "--aufloesen") == 0) {
        char* echt = realpath(argv[2], nullptr);
        std::free(echt);
        return 0;
    }
    if (i < argc && std::strcmp(argv[i], "--als-niemand") == 0) {
        // Root reads and writes anything, so file permissions are tried as an ordinary user.
        if (getuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
            return 2;
        ++i;
    }
    std::chrono::milliseconds grenze(5000);
    if (i + 1 < argc && std::strcmp(argv[i], "--warten") == 0) {
        grenze = std::chrono::milliseconds(std::stoi(argv[i + 1]));
        i += 2;
    }
    if (i >= argc)
        return 2;
    taku::Statistik s(QString::fromLocal8Bit(argv[i++]));
    s.wartegrenze_setzen(grenze);
    taku::Verlauf verlauf([&s] { return s.dateipfad(taku::verlauf_dateiname); });
    verlauf.wartegrenze_setzen(grenze);
    for (; i < argc; ++i) {
        taku::Speicherergebnis e;
        switch (argv[i][0]) {
        case 'l': e = s.statistik_laden(); break;
        case 'g': e = s.gewonnen(); break;
        case 'v': e = s.verloren(); break;
        case 'x': e = s.statistik_loeschen(); break;
        case 's': e = s.statistik_speichern(); break;
        case 'h': e.zusatz = verlauf.eintragen({taku::zeitpunkt_von(QDateTime::currentDateTime()), true, 20, taku::Brettstand::offen}).warnung; break;
        default: return 2;
        }
        std::cout << (e.melden() ? e.warnung().toStdString() : std::string("ok")) << '\n';
    }
    std::cout << s.gewonnene_partien() << ' ' << s.verlorene_partien() << ' ' << s.gesamte_partien() << '\n';
    std::cout << s.offen().gewonnen << ' ' << s.offen().verloren << '\n';
    return 0;
}
