// The tab panel PP: a row of tabs over a frame, and one page widget per tab. The pages are
// transparent so the white backdrop beneath the panel shows through.
#pragma once

#include <functional>
#include <span>
#include <vector>

#include <QWidget>

#include "ui/layout.h"

class QTabBar;

namespace tintbook {

class TabPanel : public QWidget {
public:
    // Every page once, numbered from 0 in any order; the tabs stand in the order of the numbers.
    TabPanel(QWidget* parent, const QRect& geometry, std::span<const TabPage> pages);
    QWidget* page(int index) const { return pages_.at(static_cast<std::size_t>(index)); }
    int pageCount() const { return static_cast<int>(pages_.size()); }
    int currentPage() const;
    void setCurrentPage(int index);
    QTabBar* tabBar() const { return bar_; }
    std::function<void()> onChange;

protected:
    void paintEvent(QPaintEvent* event) override;
    // The panel takes presses on its empty areas: they never reach the window beneath.
    void mousePressEvent(QMouseEvent* event) override;

private:
    void showOnly(int index);
    void layoutPages();
    QTabBar* bar_;
    std::vector<QWidget*> pages_;
};

}  // namespace tintbook
