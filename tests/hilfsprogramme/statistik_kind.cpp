// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics store in a process of its own, for tests that need several processes, another
// user or a preloaded shim. statistik_kind [--als-niemand] ORDNER BEFEHL...
// Commands: l load, g won, v lost, x clear, s save (the exit command). Prints one line per
// command, "ok" or the warning, and at the end the counters shown: "won lost total".
#include "statistik.h"

#include <cstring>
#include <iostream>

#include <unistd.h>

int main(int argc, char* argv[])
{
    int i = 1;
    if (i < argc && std::strcmp(argv[i], "--als-niemand") == 0) {
        // Root reads and writes anything, so file permissions are tried as an ordinary user.
        if (getuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
            return 2;
        ++i;
    }
    if (i >= argc)
        return 2;
    taku::Statistik s(QString::fromLocal8Bit(argv[i++]));
    for (; i < argc; ++i) {
        taku::Speicherergebnis e;
        switch (argv[i][0]) {
        case 'l': e = s.statistik_laden(); break;
        case 'g': e = s.gewonnen(); break;
        case 'v': e = s.verloren(); break;
        case 'x': e = s.statistik_loeschen(); break;
        case 's': e = s.statistik_speichern(); break;
        default: return 2;
        }
        std::cout << (e ? std::string("ok") : e.warnung().toStdString()) << '\n';
    }
    std::cout << s.gewonnene_partien() << ' ' << s.verlorene_partien() << ' ' << s.gesamte_partien() << '\n';
    return 0;
}
