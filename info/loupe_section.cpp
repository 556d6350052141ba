/*
 * Draws a magnified block of screen pixels with the averaging square outlined, and shows the
 * averaged colour as a swatch and a code. Showing the section attaches it to the window, and
 * hiding or destroying it detaches it. Each sample passes through ShowSample, which lays the block
 * out as a fixed grid of cells for the view; the average arrives ready-made beside the pixels. The
 * chosen aperture is restored at construction, saved at each choice, and reaches the view's
 * outline with the next sample.
 */
#include "info/loupe_section.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHideEvent>
#include <QLabel>
#include <QPainter>
#include <QShowEvent>

#include "ui/controls.h"
#include "ui/fonts.h"

namespace tintbook {
namespace {

const QString kApertureKey = QStringLiteral("Loupe/aperture");
const QColor kGrid(0x80, 0x80, 0x80);
const QColor kOffScreen(0x30, 0x30, 0x30);
const QColor kApertureLine(0xFF, 0x20, 0x20);

// The index of a remembered aperture among the choices; the first (1 x 1) for anything else.
int ApertureIndex(const QString& remembered) {
    bool ok = false;
    const int value = remembered.toInt(&ok);
    // "5" gives index 2; "4", which is no choice, and text that is not a number both give 0.
    for (std::size_t i = 0; i < LoupeSection::kApertures.size(); ++i) {
        if (ok && LoupeSection::kApertures[i] == value)
            return int(i);
    }
    return 0;
}

// A square of cells outlined on its grid lines and one pixel inside them, in two colours so
// that it shows whatever lies under it.
void Outline(QPainter& p, int firstCell, int cells, const QColor& outer, const QColor& inner) {
    constexpr int kCell = LoupeView::kCell;
    // A one-pixel pen draws a rectangle one pixel wider than its size, so the outline ends on the
    // grid line after the last cell: cell 7 alone spans pixels 63 to 72, both grid lines.
    const QRect grid(firstCell * kCell, firstCell * kCell, cells * kCell, cells * kCell);
    p.setBrush(Qt::NoBrush);
    p.setPen(outer);
    p.drawRect(grid);
    p.setPen(inner);
    p.drawRect(grid.adjusted(1, 1, -1, -1));
}

}  // namespace

LoupeSection::LoupeSection(WindowContext& window, PanelSettings& settings, QWidget* parent)
    : QWidget(parent), w_(window), settings_(settings) {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(4);
    grid->addWidget(SectionHeading(this, QStringLiteral("ルーペ")), 0, 0, 1, 2);

    view = new LoupeView(this);
    view->setAccessibleName(QStringLiteral("ルーペ"));
    view->setAccessibleDescription(QStringLiteral(
        "マウスの下の 15 × 15 ピクセルの拡大。中央のピクセルと平均する範囲を枠で示します"));
    grid->addWidget(view, 1, 0, 4, 1, Qt::AlignTop);

    auto* caption = new QLabel(QStringLiteral("平均する範囲"), this);
    grid->addWidget(caption, 1, 1);
    apertureChoice = new QComboBox(this);
    for (const int side : kApertures)
        apertureChoice->addItem(QStringLiteral("%1 × %1").arg(side), side);
    apertureChoice->setAccessibleName(QStringLiteral("平均する範囲"));
    caption->setBuddy(apertureChoice);
    // Set before the connection below, so that restoring the choice does not write the settings
    // file; aperture_ is therefore read from the item by hand.
    apertureChoice->setCurrentIndex(ApertureIndex(settings_.text(kApertureKey)));
    aperture_ = apertureChoice->currentData().toInt();
    connect(apertureChoice, &QComboBox::currentIndexChanged, this,
            [this](int index) { ChooseAperture(index); });
    grid->addWidget(apertureChoice, 2, 1, Qt::AlignLeft);

    average = new Swatch(this);
    average->setFixedSize(48, 28);
    average->setAccessibleName(QStringLiteral("マウスの下の色（平均）"));
    grid->addWidget(average, 3, 1, Qt::AlignLeft);
    averageCode = new QLabel(this);
    averageCode->setFont(UiFont(Face::Mono, 14, true));
    averageCode->setAccessibleName(QStringLiteral("マウスの下の色のコード"));
    averageCode->setTextInteractionFlags(Qt::TextSelectableByMouse);
    grid->addWidget(averageCode, 4, 1, Qt::AlignTop | Qt::AlignLeft);

    // As the sampler shows nothing where the desktop keeps the screen from programs.
    unavailable = new QLabel(
        QStringLiteral("このデスクトップ（Wayland）はプログラムに画面を読ませないため、\n"
                       "ルーペには何も映りません。"),
        this);
    unavailable->setVisible(w_.services.screenPick.needed());
    grid->addWidget(unavailable, 5, 0, 1, 2);
    grid->setColumnStretch(1, 1);
}

// The window must not keep a pointer to a destroyed loupe, and it must outlive the section for
// this call. After a hide has detached it, nothing happens here.
LoupeSection::~LoupeSection() {
    Attach(false);
}

void LoupeSection::ShowSample(const ScreenSample& sample, Color color) {
    LoupeView::Cells cells{};
    // The pointer's pixel lands in row 7, column 7, which is cell 112. Cells the block does not
    // cover stay empty.
    const QPoint corner = sample.position - QPoint(kReach, kReach);
    for (int row = 0; row < kSide; ++row) {
        for (int column = 0; column < kSide; ++column) {
            const int x = corner.x() + column;
            const int y = corner.y() + row;
            if (sample.block.contains(x, y))
                cells[std::size_t(row * kSide + column)] = sample.block.at(x, y);
        }
    }
    view->setCells(cells, aperture_);
    // Checked only after the cells are handed over, as the pixels can change while their average
    // stays the same.
    if (color == shownAverage_)
        return;
    shownAverage_ = color;
    average->setFill(color);
    averageCode->setText(ToQString(CodeText(color)));
}

// Fed while shown, the section costs the sampler nothing once its window is closed. A window
// minimised stays attached: the colour under the mouse keeps its aperture.
void LoupeSection::showEvent(QShowEvent* event) {
    if (!event->spontaneous())
        Attach(true);
    QWidget::showEvent(event);
}

void LoupeSection::hideEvent(QHideEvent* event) {
    if (!event->spontaneous())
        Attach(false);
    QWidget::hideEvent(event);
}

void LoupeSection::Attach(bool on) {
    if (on == attached_)
        return;
    attached_ = on;
    w_.AttachLoupe(on ? this : nullptr);
}

void LoupeSection::ChooseAperture(int index) {
    // The combo box is filled in kApertures order, so its index serves for both; at() throws on
    // the -1 of a box without a current item.
    aperture_ = kApertures.at(std::size_t(index));
    settings_.setText(kApertureKey, QString::number(aperture_));
    settings_.save();
}

LoupeView::LoupeView(QWidget* parent) : QWidget(parent) {
    // 15 cells of 9 pixels plus the closing grid line: 136 pixels a side.
    setFixedSize(LoupeSection::kSide * kCell + 1, LoupeSection::kSide * kCell + 1);
}

void LoupeView::setCells(const Cells& cells, int aperture) {
    if (cells == cells_ && aperture == aperture_)
        return;
    cells_ = cells;
    aperture_ = aperture;
    update();
}

void LoupeView::paintEvent(QPaintEvent*) {
    constexpr int kSide = LoupeSection::kSide;
    QPainter p(this);
    // The grid is what the cells leave uncovered: column 0 fills pixels 1 to 8, between the lines
    // at 0 and 9.
    p.fillRect(rect(), kGrid);
    for (int row = 0; row < kSide; ++row) {
        for (int column = 0; column < kSide; ++column) {
            const std::optional<Color>& c = cells_[std::size_t(row * kSide + column)];
            p.fillRect(column * kCell + 1, row * kCell + 1, kCell - 1, kCell - 1,
                       c ? ToQColor(*c) : kOffScreen);
        }
    }
    // The sides are odd, so halving centres the square: an aperture of 5 starts at cell 7 - 2 = 5
    // and ends at 9.
    const int reach = LoupeSection::kReach;
    // The aperture in red, unlike the black and white of most text and of the centre.
    Outline(p, reach - aperture_ / 2, aperture_, kApertureLine, kApertureLine);
    // Drawn last, as with an aperture of 1 both outlines fall on the same cell and the centre's
    // must stay on top.
    Outline(p, reach, 1, Qt::black, Qt::white);
}

}  // namespace tintbook
