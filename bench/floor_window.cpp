// The floor for start-up measurements: the least a Qt program does to show an empty window
// of Tintbook's size.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Floor"));
    window.setFixedSize(800, 785);
    window.show();
    return app.exec();
}
