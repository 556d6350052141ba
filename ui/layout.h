// Where a control stands: rectangles in window coordinates, the pixels of the window's content
// area from its top-left corner, also for controls on the pages of the tab panel. The tables of
// the rooms give their controls' places as Rect, which needs no Qt.
#pragma once

#include <string_view>

class QRect;
class QWidget;

namespace tintbook {

struct Rect {
    int left;
    int top;
    int width;
    int height;
};

// A page of the tab panel: its number, counted from 0 as the preferences file stores the page
// shown, and its tab's caption.
struct TabPage {
    int page;
    std::string_view tab;
};

// Places a control given in window coordinates inside any parent on the window.
void PlaceAt(QWidget* control, const Rect& windowRect);
QRect ToQRect(const Rect& r);

}  // namespace tintbook
