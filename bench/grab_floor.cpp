// The floor for idle measurements: the least a Qt program does to show the colour under the
// pointer every 50 ms the usual way, with QCursor::pos() and a one-pixel QScreen::grabWindow.
#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QLabel code;
    code.setWindowTitle(QStringLiteral("Grab floor"));
    code.setFixedSize(800, 785);
    code.show();
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, &code, [&code] {
        const QPoint p = QCursor::pos();
        QScreen* screen = QGuiApplication::screenAt(p);
        if (!screen)
            return;
        const QPoint local = p - screen->geometry().topLeft();
        const QImage pixel = screen->grabWindow(0, local.x(), local.y(), 1, 1).toImage();
        code.setText(pixel.pixelColor(0, 0).name());
    });
    tick.start(50);
    return app.exec();
}
