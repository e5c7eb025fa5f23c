// Start-up: the application and its main window; the statistics file lives in the current directory.
#include "frm_taku.h"
#include "uebersetzung.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    taku::qt_texte_deutsch(app);
    taku::frm_TAKU fenster;
    fenster.show();
    return app.exec();
}
