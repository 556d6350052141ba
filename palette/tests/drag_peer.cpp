// Another program for the end-to-end tests: a square in one colour that, when pressed, starts
// a drag offering that colour in the forms named on its command line, and that reports on
// standard output what is dropped on it.
// Usage: drag_peer RRGGBB FORM...   (FORM: colour, text, image)
#include <cstdio>

#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QImage>
#include <QMimeData>
#include <QPainter>
#include <QWidget>

namespace {

class Peer : public QWidget {
public:
    Peer(QColor colour, QStringList forms) : colour_(colour), forms_(std::move(forms)) {
        setAcceptDrops(true);
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), colour_); }

    void mousePressEvent(QMouseEvent*) override {
        auto* offered = new QMimeData;
        if (forms_.contains(QStringLiteral("colour")))
            offered->setColorData(colour_);
        if (forms_.contains(QStringLiteral("text")))
            offered->setText(colour_.name());
        if (forms_.contains(QStringLiteral("image"))) {
            QImage picture(16, 16, QImage::Format_RGB32);
            picture.fill(colour_);
            offered->setImageData(picture);
        }
        auto* drag = new QDrag(this);
        drag->setMimeData(offered);
        drag->exec(Qt::CopyAction);
    }

    void dragEnterEvent(QDragEnterEvent* event) override { event->acceptProposedAction(); }

    void dropEvent(QDropEvent* event) override {
        const QMimeData* dropped = event->mimeData();
        std::printf("image=%d colour=%s text=%s\n", int(dropped->hasImage()),
                    qvariant_cast<QColor>(dropped->colorData()).name().toUtf8().constData(),
                    dropped->text().toUtf8().constData());
        std::fflush(stdout);
        event->acceptProposedAction();
    }

private:
    QColor colour_;
    QStringList forms_;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    if (args.isEmpty())
        return 2;
    Peer peer(QColor(QLatin1Char('#') + args.takeFirst()), args);
    peer.setWindowTitle(QStringLiteral("drag peer"));
    peer.setGeometry(900, 100, 200, 200);
    peer.show();
    return app.exec();
}
