#include <QApplication>
#include <QWidget>

// The baseline of the start-up benchmark: the least a Qt Widgets program does
// before its window is on screen.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Minimal window"));
    window.resize(640, 480);
    window.show();
    return app.exec();
}
