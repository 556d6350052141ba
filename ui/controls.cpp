/*
 * Paints the window's controls and turns their Qt events into calls of optional handlers, which
 * the owner sets as public members after construction. An empty handler is passed over, and its
 * control falls back to a fixed answer or to the Qt base class. Setters store the new value first,
 * then ask for a repaint, and call a change handler last, so that handler already reads the new
 * value. The bevel colours of a swatch double as its marked state, which is read back from them
 * and stored nowhere else.
 */
#include "ui/controls.h"

#include <algorithm>
#include <array>

#include <QDropEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace tintbook {

namespace {
const Color kLight = RGB(0xEE, 0xEE, 0xEE);
const Color kShade = RGB(0x88, 0x88, 0x88);

// A colour is copied, never taken away from where it was dragged.
void AcceptAsCopy(QDropEvent* event) {
    // Plain accept() keeps the action just set; acceptProposedAction() would put back the source's
    // proposal, which may be a move.
    event->setDropAction(Qt::CopyAction);
    event->accept();
}
}  // namespace

QColor ToQColor(Color c) {
    return QColor(c.red, c.green, c.blue);
}

Color FromQColor(const QColor& c) {
    return RGB(c.red(), c.green(), c.blue());
}

void PressableWidget::mousePressEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    if (onPress && onPress(p.x(), p.y())) {
        event->accept();
    } else {
        // An ignored press is passed on by Qt to the parent widget.
        event->ignore();
    }
}

void PressableWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (onRelease)
        onRelease();
    event->accept();
}

void Backdrop::setColor(Color c) {
    // An unchanged colour neither repaints nor reports, so a handler that sets the same colour
    // again cannot loop.
    if (c == color_)
        return;
    color_ = c;
    update();
    if (onColorChange)
        onColorChange();
}

void Backdrop::paintEvent(QPaintEvent*) {
    QPainter(this).fillRect(rect(), ToQColor(color_));
}

Swatch::Swatch(QWidget* parent, Color fill, int borderWidth)
    : PressableWidget(parent), fill_(fill), borderWidth_(borderWidth) {}

void Swatch::setFill(Color c) {
    if (c == fill_)
        return;
    fill_ = c;
    update();
}

void Swatch::setBorders(Color topLeft, Color bottomRight) {
    topLeft_ = topLeft;
    bottomRight_ = bottomRight;
    update();
}

void Swatch::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const int w = width();
    const int h = height();
    const int b = borderWidth_;
    p.fillRect(rect(), ToQColor(fill_));
    const QColor tl = ToQColor(topLeft_);
    const QColor br = ToQColor(bottomRight_);
    // Each turn draws one ring a pixel further in. Bottom and right come after top and left, so
    // the top-right and bottom-left corner pixels take the bottom-right colour.
    for (int i = 0; i < b; ++i) {
        p.fillRect(i, i, w - 2 * i, 1, tl);          // top
        p.fillRect(i, i, 1, h - 2 * i, tl);          // left
        p.fillRect(i, h - 1 - i, w - 2 * i, 1, br);  // bottom
        p.fillRect(w - 1 - i, i, 1, h - 2 * i, br);  // right
    }
    // Where the keyboard stands: a black ring in a white one inside the bevel, seen on any
    // fill and unlike either bevel look.
    if (hasFocus()) {
        p.setBrush(Qt::NoBrush);
        p.setPen(Qt::white);
        // A one-pixel pen makes drawRect cover one pixel more than the size given, hence the extra
        // 1. With w = 20 and b = 1 the white ring spans pixels 1 to 18, just inside the bevel, and
        // the black one 2 to 17.
        p.drawRect(b, b, w - 2 * b - 1, h - 2 * b - 1);
        p.setPen(Qt::black);
        p.drawRect(b + 1, b + 1, w - 2 * b - 3, h - 2 * b - 3);
    }
}

void Swatch::keyPressEvent(QKeyEvent* event) {
    if (onKey && onKey(event))
        event->accept();
    else
        PressableWidget::keyPressEvent(event);
}

void Swatch::dragEnterEvent(QDragEnterEvent* event) {
    if (takesDrop && takesDrop(*event->mimeData()))
        AcceptAsCopy(event);
    else
        event->ignore();
}

void Swatch::dropEvent(QDropEvent* event) {
    if (onDrop)
        onDrop(*event->mimeData());
    AcceptAsCopy(event);
}

void SetRaised(Swatch* s) {
    s->setBorders(kLight, kShade);
}

void SetMarked(Swatch* s) {
    s->setBorders(kShade, kLight);
}

bool IsMarked(const Swatch* s) {
    // Both borders must match. A new swatch, with its light top-left and a bottom-right of 0x77,
    // counts as unmarked.
    return s->topLeftColor() == kShade && s->bottomRightColor() == kLight;
}

QString MarkText(const Swatch* s) {
    return IsMarked(s) ? QStringLiteral("選択中") : QString();
}

RoundRect::RoundRect(QWidget* parent, Color fill, Color border, int cornerOval)
    : PressableWidget(parent), fill_(fill), border_(border), cornerOval_(cornerOval) {}

void RoundRect::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(ToQColor(border_), 1));
    p.setBrush(ToQColor(fill_));
    // cornerOval_ is the full width of the corner's oval: 16 gives a radius of 8.
    const qreal radius = cornerOval_ / 2.0;
    // The half-pixel inset centres the pen on the outermost pixels; on the bare edge, half of the
    // border would be clipped.
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
}

void Canvas::setBackdrop(const QImage* picture) {
    // No test for the same pointer, as the picture behind it may have been redrawn.
    backdrop_ = picture;
    update();
}

void Canvas::paintEvent(QPaintEvent*) {
    if (backdrop_ == nullptr || backdrop_->isNull())
        return;
    QPainter p(this);
    p.drawImage(0, 0, *backdrop_);
}

Slider::Slider(QWidget* parent, Qt::Orientation orientation, int minimum, int maximum, int pageStep)
    : QSlider(orientation, parent) {
    setRange(minimum, maximum);
    setSingleStep(1);
    setPageStep(pageStep);
    setFocusPolicy(Qt::StrongFocus);
}

void Slider::mousePressEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    if (onPress && onPress(p.x(), p.y())) {
        event->accept();
        // A taken press never reaches QSlider, so no drag of the handle starts.
        return;
    }
    QSlider::mousePressEvent(event);
}

void Slider::keyPressEvent(QKeyEvent* event) {
    static constexpr std::array kMovingKeys{Qt::Key_Left, Qt::Key_Right,  Qt::Key_Up,
                                            Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown,
                                            Qt::Key_Home, Qt::Key_End};
    // Other keys, such as Tab, do not move the slider and must not trigger the hold.
    if (onKeyboardHold && std::ranges::find(kMovingKeys, event->key()) != kMovingKeys.end())
        onKeyboardHold();
    QSlider::keyPressEvent(event);
}

void Slider::wheelEvent(QWheelEvent* event) {
    if (onKeyboardHold)
        onKeyboardHold();
    QSlider::wheelEvent(event);
}

QLabel* SectionHeading(QWidget* parent, const QString& text) {
    auto* label = new QLabel(text, parent);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

Label::Label(QWidget* parent, const QString& text, const QFont& font) : QLabel(parent) {
    setFont(font);
    setText(text);
    // Puts the default black into the palette; onColorChange is still empty here, so nothing is
    // reported.
    setTextColor(color_);
}

void Label::setTextColor(Color c) {
    color_ = c;
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, ToQColor(c));
    setPalette(pal);
    // Reports even when the colour is the same as before, unlike Backdrop.
    if (onColorChange)
        onColorChange();
}

void Label::mousePressEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    if (onPress)
        onPress(p.x(), p.y());
    event->accept();
}

// The text is set once the column is a column: a screen reader running at start asks about a
// label as its text is set, and Qt keeps the answer it got.
LineColumn::LineColumn(QWidget* parent, const QString& text, const QFont& font, int pitch)
    : Label(parent, QString(), font), pitch_(pitch) {
    setText(text);
}

void LineColumn::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setFont(font());
    p.setPen(ToQColor(textColor()));
    const QStringList lines = text().split(QLatin1Char('\r'));
    const int ascent = QFontMetrics(font()).ascent();
    for (int i = 0; i < lines.size(); ++i) {
        p.drawText(0, i * pitch_ + ascent, lines[i]);
    }
}

Line::Line(QWidget* parent, int x1, int x2, int y, int width)
    : PressableWidget(parent), width_(width) {
    // The control's box holds the whole pen; the line runs along its middle.
    const int half = (width + 1) / 2 + 1;
    // Both end columns belong to the line, hence the 1 added to the width.
    PlaceAt(this, Rect{x1, y - half, x2 - x1 + 1, 2 * half});
}

void Line::setColor(Color c) {
    color_ = c;
    update();
    if (onColorChange)
        onColorChange();
}

void Line::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // For a width of 3 the box starts at y - 3 and is 6 high, so top is 2 and the pen fills the
    // rows y - 1 to y + 1.
    const int top = height() / 2 - width_ / 2;
    p.fillRect(0, top, width(), width_, ToQColor(color_));
}

ModeTimer::ModeTimer(QObject* parent, int periodMs, int mode, std::function<void()> action)
    : QObject(parent) {
    timer_.setInterval(periodMs);
    QObject::connect(&timer_, &QTimer::timeout, this, [this, action = std::move(action)] {
        // A single run is marked as stopped before the action, so the action can call setMode(1)
        // to run again without its new mode being overwritten.
        if (mode_ == 1)
            mode_ = 0;
        action();
    });
    // Comes after the interval and the connection are set, since a mode other than 0 starts the
    // timer at once.
    setMode(mode);
}

void ModeTimer::setMode(int mode) {
    mode_ = mode;
    if (mode == 0) {
        timer_.stop();
        return;
    }
    timer_.setSingleShot(mode == 1);
    // Starting a running timer begins its period anew, so setting the same mode again postpones
    // the next action.
    timer_.start();
}

}  // namespace tintbook
