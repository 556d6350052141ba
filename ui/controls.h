// The control kinds of the window: swatch rectangles, rounded backdrop, canvases, labels,
// lines and mode timers. Each press handler returns true to take the press; false lets the
// press go on to whatever lies beneath (or to the control's own tracking).
#pragma once

#include <functional>
#include <string_view>

#include <QColor>
#include <QFont>
#include <QImage>
#include <QLabel>
#include <QSlider>
#include <QString>
#include <QTimer>
#include <QWidget>

#include "color/color.h"
#include "ui/fonts.h"
#include "ui/layout.h"

class QKeyEvent;
class QMimeData;

namespace tintbook {

using PressHandler = std::function<bool(int x, int y)>;

QColor ToQColor(Color c);
inline QString ToQString(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}
Color FromQColor(const QColor& c);

// Pressable base: runs the handler and takes the press when it says so.
class PressableWidget : public QWidget {
public:
    using QWidget::QWidget;
    PressHandler onPress;
    std::function<void()> onRelease;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// The window's content area: its colour is the window's background colour. Painted here
// rather than set in the palette, so that a change does not travel through every control.
class Backdrop : public QWidget {
public:
    using QWidget::QWidget;
    Color color() const { return color_; }
    void setColor(Color c);
    std::function<void()> onColorChange;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Color color_ = RGB(255, 255, 255);
};

// A filled rectangle with a bevel: top-left and bottom-right border colours.
class Swatch : public PressableWidget {
public:
    explicit Swatch(QWidget* parent, Color fill = RGB(255, 255, 255), int borderWidth = 1);
    Color fill() const { return fill_; }
    void setFill(Color c);
    Color topLeftColor() const { return topLeft_; }
    Color bottomRightColor() const { return bottomRight_; }
    void setBorders(Color topLeft, Color bottomRight);

    // A swatch that accepts drops (setAcceptDrops) is offered the drags that takesDrop
    // approves; onDrop receives what is dropped on it.
    std::function<bool(const QMimeData&)> takesDrop;
    std::function<void(const QMimeData&)> onDrop;

    // What a screen reader is told of the swatch: its name and what it shows or does, asked
    // only when a reader asks, so that a start without one builds no text.
    std::function<QString()> describe;
    std::function<QString()> explain;
    // What a plain click does, without the modifier keys a click reads: the default action of
    // the swatch for a reader, and Enter or Space when the keyboard stands on it. A swatch
    // without one only shows a colour.
    std::function<void()> onActivate;
    // The keys a group of swatches moves by; true when the key was taken.
    std::function<bool(QKeyEvent*)> onKey;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    Color fill_;
    int borderWidth_;
    Color topLeft_ = RGB(0xEE, 0xEE, 0xEE);
    Color bottomRight_ = RGB(0x77, 0x77, 0x77);
};

// Lets screen readers reach the swatches and label columns (Qt asks only once a reader is
// running). Call once, before the first window shows.
void InstallAccessibleControls();

// The two bevel looks every swatch switches between.
void SetRaised(Swatch* s);
void SetMarked(Swatch* s);
bool IsMarked(const Swatch* s);
// What a screen reader says of a swatch's mark: "選択中" while it shows the marked border.
QString MarkText(const Swatch* s);

// A filled rectangle with rounded corners and a border.
class RoundRect : public PressableWidget {
public:
    RoundRect(QWidget* parent, Color fill, Color border, int cornerOval);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Color fill_;
    Color border_;
    int cornerOval_;
};

// Shows a backdrop picture at its top-left corner, unscaled and clipped. The picture lives
// elsewhere (a resource, or a picture of the window that is redrawn in place) and must outlive
// the canvas; setting it again shows its new drawing.
class Canvas : public PressableWidget {
public:
    using PressableWidget::PressableWidget;
    const QImage* backdrop() const { return backdrop_; }
    void setBackdrop(const QImage* picture);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const QImage* backdrop_ = nullptr;
};

// A slider whose press handler runs before the slider tracks the mouse; a handler that returns
// false lets the slider go on tracking. Keys and the wheel move it as well: onKeyboardHold runs
// before such a move, as the press handler would before a drag.
class Slider : public QSlider {
public:
    Slider(QWidget* parent, Qt::Orientation orientation, int minimum, int maximum, int pageStep);
    PressHandler onPress;
    std::function<void()> onKeyboardHold;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
};

// The bold title of a section of the information window.
QLabel* SectionHeading(QWidget* parent, const QString& text);

// A static text that takes presses (so a press never reaches the window beneath).
class Label : public QLabel {
public:
    Label(QWidget* parent, const QString& text, const QFont& font);
    PressHandler onPress;
    void setTextColor(Color c);
    Color textColor() const { return color_; }
    std::function<void()> onColorChange;

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    Color color_ = RGB(0, 0, 0);
};

// A multi-line label whose lines stand at a fixed pitch, so that line k sits beside the
// k-th swatch of its column. The text keeps its lines separated by carriage returns. A screen
// reader skips it: the swatches beside it carry each row's code and name.
class LineColumn : public Label {
public:
    LineColumn(QWidget* parent, const QString& text, const QFont& font, int pitch);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int pitch_;
};

// A horizontal line of a given width, drawn from its left to its right end.
class Line : public PressableWidget {
public:
    Line(QWidget* parent, int x1, int x2, int y, int width);
    Color color() const { return color_; }
    void setColor(Color c);
    std::function<void()> onColorChange;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Color color_ = RGB(0, 0, 0);
    int width_;
};

// A timer with the modes the preferences file stores: 0 stopped, 1 once, 2 repeating.
class ModeTimer : public QObject {
public:
    ModeTimer(QObject* parent, int periodMs, int mode, std::function<void()> action);
    int mode() const { return mode_; }
    void setMode(int mode);
    int period() const { return timer_.interval(); }

private:
    QTimer timer_;
    int mode_ = 0;
};

}  // namespace tintbook
