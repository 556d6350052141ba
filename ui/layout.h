// Where a control stands: rectangles in window coordinates, the pixels of the window's content
// area from its top-left corner, also for controls on the pages of the tab panel. The tables of
// the rooms give their controls' places as Rect, which needs no Qt.
#pragma once

class QRect;
class QWidget;

namespace tintbook {

struct Rect {
    int left;
    int top;
    int width;
    int height;
};

// Places a control given in window coordinates inside any parent on the window.
void PlaceAt(QWidget* control, const Rect& windowRect);
QRect ToQRect(const Rect& r);

}  // namespace tintbook
