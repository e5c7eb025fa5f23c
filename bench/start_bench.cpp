// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Starts a window and quits at its first paint: "taku" for the real main window, resuming the game
// kept in the state folder where there is one, "leer" for a bare Qt window of the same size,
// "text" for the same window holding one label (any window with text loads the font libraries,
// so that is the honest floor). "partie N" keeps a game of N moves there and starts nothing.
// Run by scripts/start_bench.sh.
#include "partiespeicher.h"
#include "pruef_taku.h"
#include "uebersetzung.h"

#include <QApplication>
#include <QLabel>
#include <QDir>
#include <QTimer>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// Quits the application once the watched widget has painted.
class ErsterPaint : public QObject {
protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        if (ereignis->type() == QEvent::Paint)
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        return QObject::eventFilter(objekt, ereignis);
    }
};

} // namespace

// Placements on the first free field and dice moves in turn, as the game keeps them.
int partie_aufbewahren(int zuege)
{
    taku::Partiespeicher speicher(taku::spielstand_ordner());
    taku::Partie partie;
    QStringList hinweise;
    speicher.fortsetzen(partie, hinweise);
    while (static_cast<int>(partie.verlauf().ereignisse.size()) < zuege) {
        if (partie.spielfeld().setzen_erlaubt())
            for (int n = 0; n < taku::feld_anzahl && !partie.setzen(n).angenommen; ++n) {
            }
        else
            partie.wuerfelzug();
        speicher.sichern(partie.verlauf());
    }
    return 0;
}

int main(int argc, char* argv[])
{
    if (argc > 2 && std::strcmp(argv[1], "partie") == 0)
        return partie_aufbewahren(std::atoi(argv[2]));
    QApplication app(argc, argv);
    const bool taku = argc > 1 && std::strcmp(argv[1], "taku") == 0;
    const bool text = argc > 1 && std::strcmp(argv[1], "text") == 0;
    ErsterPaint beobachter;
    std::unique_ptr<QWidget> fenster;
    if (taku) {
        // As the program starts: the texts in the player's language first.
        taku::sprache_einrichten(app);
        auto haupt = std::make_unique<taku::test::PruefTAKU>(QDir::currentPath(), nullptr, taku::spielstand_ordner());
        haupt->oberflaeche().installEventFilter(&beobachter);
        fenster = std::move(haupt);
    } else {
        fenster = std::make_unique<QWidget>();
        fenster->setWindowTitle(QStringLiteral("TAKU"));
        fenster->resize(526, 545 + 22);
        fenster->installEventFilter(&beobachter);
        if (text)
            (new QLabel(QStringLiteral("Würfeln"), fenster.get()))->move(120, 400);
    }
    fenster->show();
    return app.exec();
}
