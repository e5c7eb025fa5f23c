// Start-up: the application and its main window.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget fenster;
    fenster.setWindowTitle(QStringLiteral("TAKU"));
    fenster.show();
    return app.exec();
}
