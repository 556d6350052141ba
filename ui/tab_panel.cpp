#include "ui/tab_panel.h"

#include <algorithm>

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>

namespace tintbook {

TabPanel::TabPanel(QWidget* parent, const QRect& geometry, std::span<const TabPage> pages)
    : QWidget(parent), bar_(new QTabBar(this)) {
    setGeometry(geometry);
    bar_->setDrawBase(false);
    bar_->setExpanding(false);
    for (int number = 0; number < int(pages.size()); ++number) {
        const auto page = std::find_if(pages.begin(), pages.end(),
                                       [number](const TabPage& p) { return p.page == number; });
        if (page == pages.end())
            qFatal("tintbook: no tab page numbered %d", number);
        const QString caption = QString::fromUtf8(page->tab.data(), qsizetype(page->tab.size()));
        bar_->addTab(caption);
        pages_.push_back(new QWidget(this));
        pages_.back()->setAccessibleName(caption);  // a reader names a page by its tab
    }
    QObject::connect(bar_, &QTabBar::currentChanged, this, [this](int index) {
        showOnly(index);
        if (onChange)
            onChange();
    });
    layoutPages();
    showOnly(0);
}

int TabPanel::currentPage() const {
    return bar_->currentIndex();
}

void TabPanel::setCurrentPage(int index) {
    if (index >= 0 && index < pageCount())
        bar_->setCurrentIndex(index);
}

void TabPanel::showOnly(int index) {
    for (int i = 0; i < pageCount(); ++i) {
        pages_[static_cast<std::size_t>(i)]->setVisible(i == index);
    }
}

// The panel never changes size, so the pages are laid out once and controls can be placed
// on them by window coordinates straight away.
void TabPanel::layoutPages() {
    // Tabs as wide as their captions, centred over the frame.
    const QSize bar = bar_->sizeHint();
    const int barHeight = bar.height();
    bar_->setGeometry((width() - bar.width()) / 2, 0, bar.width(), barHeight);
    for (QWidget* page : pages_) {
        page->setGeometry(0, barHeight, width(), height() - barHeight);
    }
}

void TabPanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const int top = bar_->sizeHint().height() - 1;
    p.setPen(QColor(0x99, 0x99, 0x99));
    p.drawRect(QRect(0, top, width() - 1, height() - top - 1));
}

void TabPanel::mousePressEvent(QMouseEvent* event) {
    event->accept();
}

}  // namespace tintbook
