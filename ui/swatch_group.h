// Swatches the keyboard reaches as one stop of the Tab chain. The arrow keys move to the
// nearest swatch that way (one whose edge faces the current one), and on in reading order
// where there is none; Home and End go to the first and the last; Enter and Space do what a
// plain click does. Only the swatch the keyboard stands on is a Tab stop, and it alone shows
// the focus mark; a click of the mouse moves neither.
#pragma once

#include <cstddef>
#include <vector>

class QKeyEvent;

namespace tintbook {

class Swatch;

class SwatchGroup {
public:
    // The swatches in reading order; the keyboard starts on the first. They must outlive the
    // group's use and share one parent.
    explicit SwatchGroup(std::vector<Swatch*> readingOrder);
    SwatchGroup(const SwatchGroup&) = delete;
    SwatchGroup& operator=(const SwatchGroup&) = delete;

    Swatch* current() const { return swatches_[current_]; }
    std::size_t currentIndex() const { return current_; }
    // Makes swatch i the group's Tab stop, and gives it the focus when asked.
    void moveTo(std::size_t i, bool focus);

private:
    bool Key(const QKeyEvent& event);
    std::size_t Toward(int key) const;

    std::vector<Swatch*> swatches_;
    std::size_t current_ = 0;
};

}  // namespace tintbook
