#include "ui/swatch_group.h"

#include <cstdlib>
#include <limits>
#include <utility>

#include <QKeyEvent>

#include "ui/controls.h"

namespace tintbook {

SwatchGroup::SwatchGroup(std::vector<Swatch*> readingOrder) : swatches_(std::move(readingOrder)) {
    for (Swatch* s : swatches_)
        s->onKey = [this](QKeyEvent* event) { return Key(*event); };
    swatches_.front()->setFocusPolicy(Qt::TabFocus);
}

void SwatchGroup::moveTo(std::size_t i, bool focus) {
    if (i != current_) {
        current()->setFocusPolicy(Qt::NoFocus);
        current()->update();
        current_ = i;
        current()->setFocusPolicy(Qt::TabFocus);
    }
    if (focus)
        current()->setFocus(Qt::OtherFocusReason);
}

bool SwatchGroup::Key(const QKeyEvent& event) {
    // Keys with Ctrl or Alt belong to the window (turning pages, the menus).
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    switch (event.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            if (current()->onActivate)
                current()->onActivate();
            return true;
        case Qt::Key_Home:
            moveTo(0, true);
            return true;
        case Qt::Key_End:
            moveTo(swatches_.size() - 1, true);
            return true;
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Left:
        case Qt::Key_Right:
            moveTo(Toward(event.key()), true);
            return true;
        default:
            return false;
    }
}

// The nearest swatch in the key's direction whose edge faces the current one (the next in the
// column, the same row of the next column, the next cell of a grid); where there is none, the
// next or previous in reading order, so that the keys run on from the end of a column.
std::size_t SwatchGroup::Toward(int key) const {
    const QRect from = current()->geometry();
    const bool vertical = key == Qt::Key_Up || key == Qt::Key_Down;
    const bool forward = key == Qt::Key_Down || key == Qt::Key_Right;
    const auto along = [vertical](const QRect& r) {
        return vertical ? r.center().y() : r.center().x();
    };
    const auto across = [vertical](const QRect& r) {
        return vertical ? r.center().x() : r.center().y();
    };
    const auto faces = [&from, vertical](const QRect& r) {
        return vertical ? r.left() <= from.right() && r.right() >= from.left()
                        : r.top() <= from.bottom() && r.bottom() >= from.top();
    };
    std::size_t best = current_;
    std::pair<int, int> bestDistance{std::numeric_limits<int>::max(), 0};
    for (std::size_t i = 0; i < swatches_.size(); ++i) {
        const QRect r = swatches_[i]->geometry();
        const int ahead = forward ? along(r) - along(from) : along(from) - along(r);
        if (ahead <= 0 || !faces(r))
            continue;
        const std::pair<int, int> distance{ahead, std::abs(across(r) - across(from))};
        if (distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    if (best != current_)
        return best;
    if (forward)
        return current_ + 1 < swatches_.size() ? current_ + 1 : current_;
    return current_ > 0 ? current_ - 1 : current_;
}

}  // namespace tintbook
