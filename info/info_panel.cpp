#include "info/info_panel.h"

#include <utility>

#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QIconEngine>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "color/css.h"
#include "color/perceptual.h"
#include "info/history_section.h"
#include "info/info_texts.h"
#include "info/loupe_section.h"
#include "ui/controls.h"
#include "ui/fonts.h"

namespace tintbook {
namespace {

// The verdicts shown for the text: normal text AA and AAA, large text AA and AAA.
constexpr std::array<WcagCriterion, 4> kTextCriteria{WcagCriterion::TextAA, WcagCriterion::TextAAA,
                                                     WcagCriterion::LargeTextAA,
                                                     WcagCriterion::LargeTextAAA};

// The forms of the command line's --format, with the code in capitals beside it and the bare
// keyword, which is empty where the colour has no name.
struct FormRow {
    const char* caption;
    std::string (*write)(Color);
};
std::string Keyword(Color c) {
    return std::string(CssKeyword(c));
}
constexpr std::array<FormRow, InfoPanel::kFormCount> kForms{{
    {"HEX", CssHexLower},
    {"HEX（大文字）", CssHexUpper},
    {"RGB", CssRgb},
    {"HSL", CssHsl},
    {"HWB", CssHwb},
    {"LAB", CssLab},
    {"LCH", CssLch},
    {"OKLAB", CssOklab},
    {"OKLCH", CssOklch},
    {"CSS 色名", Keyword},
}};
// A line edit keeps every key typed into it for Undo for as long as it lives; once a search is
// done, its history goes and the text stays, so that a long session's searches do not pile up.
void ForgetEdits(QLineEdit* field) {
    const QSignalBlocker quiet(field);
    field->setText(field->text());
}

constexpr std::array<const char*, 3> kCatalogCaptions{"Web カラー", "JIS 英名", "JIS 和名"};
constexpr std::array<const char*, 4> kVerdictCaptions{
    "通常の文字 AA（4.5:1）", "通常の文字 AAA（7:1）", "大きな文字 AA（3:1）",
    "大きな文字 AAA（4.5:1）"};

QString VerdictText(bool passes) {
    return passes ? QStringLiteral("合格") : QStringLiteral("不合格");
}

// The colour chip of an entry, drawn whenever the button paints it. An icon made of a pixmap
// leaves a copy of it in Qt's pixmap cache at every paint, kept after the icon is gone: with
// entries that change colour at every pick that is a kilobyte per chip, until the cache's 10 MB
// are full. Drawn on demand, nothing is cached.
class ColorChip final : public QIconEngine {
public:
    explicit ColorChip(Color c) : color_(c) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override {
        const QRect chip(rect.topLeft(), Edge(rect.size()));
        painter->fillRect(chip, ToQColor(color_));
        painter->setPen(QColor(0x88, 0x88, 0x88));
        painter->drawRect(chip.adjusted(0, 0, -1, -1));
    }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return Edge(size); }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        QPixmap pixmap(Edge(size));
        QPainter painter(&pixmap);
        paint(&painter, pixmap.rect(), mode, state);
        return pixmap;
    }
    QIconEngine* clone() const override { return new ColorChip(color_); }

private:
    static QSize Edge(const QSize& room) { return QSize(14, 14).boundedTo(room); }
    Color color_;
};

QString DistanceText(double distance) {
    return QStringLiteral("　ΔE00 %1　%2")
        .arg(QString::number(distance, 'f', 2), ToQString(ClosenessWord(distance)));
}

// A flat button as wide as its text; placed against the left of its cell, it reads as a line
// of a list.
QPushButton* EntryButton(QWidget* parent) {
    auto* button = new QPushButton(parent);
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

void ShowEntry(QPushButton* button, const QString& text, Color c) {
    button->setText(text);
    button->setIcon(QIcon(new ColorChip(c)));
}

// What the search made of the text: how many candidates, and whether a colour typed there was
// translucent, or lay outside sRGB and was mapped into it.
QString SearchStatusText(const QString& text, std::size_t hits) {
    if (text.trimmed().isEmpty())
        return {};
    const CssReading read = ReadCssColor(text.toStdString());
    if (read.outcome == CssOutcome::Translucent)
        return QStringLiteral("半透明の色は使えません（不透明度 1 の色だけです）");
    if (hits == 0)
        return QStringLiteral("読めません");
    const QString count = QStringLiteral("候補 %1 件（Enter で先頭を選びます）").arg(hits);
    if (read.outcome == CssOutcome::Mapped)
        return QStringLiteral(
                   "sRGB の外の色です。%1 に写しました（CSS Color 4 の色域マッピング）\n")
                   .arg(HexText(read.color)) +
               count;
    return count;
}

const QString kOpenKey = QStringLiteral("InfoPanel/open");
const QString kGeometryKey = QStringLiteral("InfoPanel/geometry");

// A swatch click with Shift held starts a drag from the swatch; from this window, where the
// button is already up, that would leave a drag hanging, so such clicks pick nothing.
bool ShiftHeld() {
    return QGuiApplication::keyboardModifiers().testFlag(Qt::ShiftModifier);
}

}  // namespace

InfoPanel::InfoPanel(WindowContext& window, const QString& settingsFile,
                     PickHistory* programHistory)
    : QWidget(&window.mainWindow(), Qt::Window), w_(window), settings_(settingsFile) {
    if (!programHistory)
        ownHistory_ = std::make_unique<PickHistory>(w_, settingsFile);
    setWindowTitle(QStringLiteral("色の情報"));
    setAttribute(Qt::WA_QuitOnClose, false);
    setFont(UiFont(Face::Proportional, kSystemPixelSize));

    // The sections about the selected colour on the left; the screen and the history beside.
    auto* columns = new QHBoxLayout(this);
    columns->setContentsMargins(0, 0, 0, 0);
    auto* column = new QVBoxLayout;
    columns->addLayout(column, 1);  // a wider window widens the long lines of these sections
    column->setContentsMargins(10, 10, 10, 10);
    column->setSpacing(0);
    for (void (InfoPanel::*build)(QGridLayout*) :
         {&InfoPanel::BuildForms, &InfoPanel::BuildNearest, &InfoPanel::BuildContrast,
          &InfoPanel::BuildVision, &InfoPanel::BuildSearch}) {
        auto* grid = new QGridLayout;
        grid->setHorizontalSpacing(8);
        grid->setVerticalSpacing(2);
        (this->*build)(grid);
        column->addLayout(grid);
        column->addSpacing(6);
    }
    column->addStretch();
    // Of a fixed width, so that the first column keeps its own.
    auto* side = new QWidget(this);
    side->setFixedWidth(kSideColumnWidth);
    auto* sideColumn = new QVBoxLayout(side);
    sideColumn->setContentsMargins(6, 10, 10, 10);
    sideColumn->setSpacing(14);
    loupe = new LoupeSection(w_, settings_, side);
    history = new HistorySection(w_, programHistory ? *programHistory : *ownHistory_, side);
    sideColumn->addWidget(loupe);
    sideColumn->addWidget(history, 1);
    columns->addWidget(side);

    connect(&w_.colorsChanged, &ChangeNotice::changed, this, [this] {
        if (isVisible())
            Refresh();
    });
    connect(&w_.infoMenuItem(), &QAction::toggled, this, &InfoPanel::FollowMenu);
    w_.mainWindow().installEventFilter(this);
    placed_ = restoreGeometry(settings_.bytes(kGeometryKey));
    // Built when the user first asks for it, the panel finds the item already checked.
    if (w_.infoMenuItem().isChecked())
        FollowMenu(true);
    else
        w_.infoMenuItem().setChecked(settings_.flag(kOpenKey));
}

void InfoPanel::FollowMenu(bool open) {
    if (open && !placed_)
        PlaceBesideWindow();
    setVisible(open);
    if (open) {
        raise();
        activateWindow();
    }
    Remember();
}

void InfoPanel::BuildForms(QGridLayout* grid) {
    sample = new Swatch(this);
    sample->setFixedSize(48, 28);
    SetMarked(sample);
    sampleCode = new QLabel(this);
    sampleCode->setFont(UiFont(Face::Mono, 16, true));
    grid->addWidget(sample, 0, 0);
    grid->addWidget(sampleCode, 0, 1);
    for (std::size_t i = 0; i < kFormCount; ++i) {
        const int row = int(i) + 1;
        grid->addWidget(new QLabel(QString::fromUtf8(kForms[i].caption), this), row, 0);
        formText[i] = new QLabel(this);
        formText[i]->setFont(UiFont(Face::Mono, 14));
        formText[i]->setTextInteractionFlags(Qt::TextSelectableByMouse);
        grid->addWidget(formText[i], row, 1);
        formCopy[i] = new QPushButton(QStringLiteral("コピー"), this);
        formCopy[i]->setFixedSize(64, 22);
        connect(formCopy[i], &QPushButton::clicked, this, [this, i] { Copy(i); });
        grid->addWidget(formCopy[i], row, 2);
    }
    copied = new QLabel(this);
    grid->addWidget(copied, int(kFormCount) + 1, 0, 1, 3);
    grid->setColumnStretch(1, 1);
}

void InfoPanel::BuildNearest(QGridLayout* grid) {
    grid->addWidget(SectionHeading(this, QStringLiteral("近い名前")), 0, 0, 1, 2);
    auto* note = new QLabel(QStringLiteral("距離は CIEDE2000（CIELAB、D65）による色差 ΔE00。\n"
                                           "ワークベンチの「L*a*b*」とは別の尺度です。"),
                            this);
    grid->addWidget(note, 1, 0, 1, 2);
    for (std::size_t c = 0; c < kNameCatalogs.size(); ++c) {
        const int first = 2 + 3 * int(c);
        grid->addWidget(new QLabel(QString::fromUtf8(kCatalogCaptions[c]), this), first, 0,
                        Qt::AlignTop);
        for (std::size_t k = 0; k < 3; ++k) {
            nearest[c][k] = EntryButton(this);
            connect(nearest[c][k], &QPushButton::clicked, this, [this, c, k] {
                if (nearestShown_[c][k])
                    Pick(*nearestShown_[c][k]);
            });
            grid->addWidget(nearest[c][k], first + int(k), 1, Qt::AlignLeft);
        }
    }
    grid->setColumnStretch(1, 1);
}

void InfoPanel::BuildContrast(QGridLayout* grid) {
    grid->addWidget(SectionHeading(this, QStringLiteral("コントラスト（WCAG 2.x）")), 0, 0, 1, 2);
    textRatio = new QLabel(this);
    grid->addWidget(textRatio, 1, 0, 1, 2);
    for (std::size_t i = 0; i < textVerdicts.size(); ++i) {
        grid->addWidget(new QLabel(QString::fromUtf8(kVerdictCaptions[i]), this), 2 + int(i), 0);
        textVerdicts[i] = new QLabel(this);
        grid->addWidget(textVerdicts[i], 2 + int(i), 1);
    }
    suggestion = EntryButton(this);
    connect(suggestion, &QPushButton::clicked, this, [this] { PickSuggestion(); });
    grid->addWidget(suggestion, 6, 0, 1, 2, Qt::AlignLeft);
    lineRatio = new QLabel(this);
    grid->addWidget(lineRatio, 7, 0, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("図形・線（3:1）"), this), 8, 0);
    lineVerdict = new QLabel(this);
    grid->addWidget(lineVerdict, 8, 1);
    grid->setColumnStretch(1, 1);
}

void InfoPanel::BuildVision(QGridLayout* grid) {
    vision = new VisionSection(this);
    grid->addWidget(vision, 0, 0);
}

void InfoPanel::BuildSearch(QGridLayout* grid) {
    grid->addWidget(SectionHeading(this, QStringLiteral("検索")), 0, 0);
    search = new QLineEdit(this);
    search->setPlaceholderText(QStringLiteral(
        "名前・よみ・ローマ字・コード（tomato、桜色、さくら、sakura、#f63、rgb(255 99 71)）"));
    search->setClearButtonEnabled(true);
    connect(search, &QLineEdit::textChanged, this, [this] { ShowCandidates(); });
    connect(search, &QLineEdit::returnPressed, this, [this] {
        ShowCandidates();
        if (!hits_.empty())
            PickHit(hits_.front());
        ForgetEdits(search);
    });
    grid->addWidget(search, 1, 0);
    searchStatus = new QLabel(this);
    grid->addWidget(searchStatus, 2, 0);
    for (std::size_t k = 0; k < kCandidateCount; ++k) {
        candidates[k] = EntryButton(this);
        candidates[k]->hide();
        connect(candidates[k], &QPushButton::clicked, this, [this, k] {
            if (k < hits_.size())
                PickHit(hits_[k]);
        });
        grid->addWidget(candidates[k], 3 + int(k), 0, Qt::AlignLeft);
    }
}

void InfoPanel::Refresh() {
    const Color c = w_.selectColor;
    ShowForms(c);
    ShowNearest(c);
    ShowContrast();
    vision->Show({c, w_.backColor(), w_.textColor(), w_.lineColor()});
}

void InfoPanel::ShowForms(Color c) {
    sample->setFill(c);
    sampleCode->setText(ToQString(CodeText(c)));
    for (std::size_t i = 0; i < kFormCount; ++i) {
        forms_[i] = ToQString(kForms[i].write(c));
        formText[i]->setText(forms_[i].isEmpty() ? QStringLiteral("（なし）") : forms_[i]);
        formCopy[i]->setEnabled(!forms_[i].isEmpty());
    }
}

void InfoPanel::ShowNearest(Color c) {
    const CieLab lab = CieLabFromColor(c);
    for (std::size_t k = 0; k < kNameCatalogs.size(); ++k) {
        const std::array<NearMatch, 3> matches =
            NameIndex::Catalogs().Nearest(kNameCatalogs[k], lab);
        for (std::size_t i = 0; i < 3; ++i) {
            const NamedColor& e = *matches[i].entry;
            nearestShown_[k][i] = &e;
            ShowEntry(nearest[k][i], ColorText(e) + DistanceText(matches[i].distance), e.color);
        }
    }
}

void InfoPanel::ShowContrast() {
    const Color text = w_.textColor();
    const Color back = w_.backColor();
    const Color line = w_.lineColor();
    const double backLuminance = RelativeLuminance(back);
    const double textContrast = ContrastRatio(RelativeLuminance(text), backLuminance);
    const double lineContrast = ContrastRatio(RelativeLuminance(line), backLuminance);

    textRatio->setText(QStringLiteral("文字 %1 ／ 背景 %2　%3")
                           .arg(HexText(text), HexText(back), RatioText(textContrast)));
    for (std::size_t i = 0; i < textVerdicts.size(); ++i)
        textVerdicts[i]->setText(VerdictText(MeetsWcag(textContrast, kTextCriteria[i])));
    lineRatio->setText(QStringLiteral("ライン %1 ／ 背景 %2　%3")
                           .arg(HexText(line), HexText(back), RatioText(lineContrast)));
    lineVerdict->setText(VerdictText(MeetsWcag(lineContrast, WcagCriterion::NonText)));

    // The line stays in place, empty and disabled while the text passes, so that the window
    // keeps its layout as colours come and go, at the 20 Hz of the sampler too.
    suggested_ = nullptr;
    if (!MeetsWcag(textContrast, WcagCriterion::TextAA)) {
        const std::optional<NearMatch> m = NameIndex::Catalogs().NearestWhere(
            CieLabFromColor(text), [backLuminance](const NamedColor& e) {
                return MeetsWcag(ContrastRatio(e.luminance, backLuminance), WcagCriterion::TextAA);
            });
        if (m) {
            suggested_ = m->entry;
            ShowEntry(suggestion,
                      QStringLiteral("AA を満たす近い色: ") + EntryText(*m->entry) +
                          QStringLiteral("（%1）").arg(
                              RatioText(ContrastRatio(m->entry->luminance, backLuminance))) +
                          DistanceText(m->distance),
                      m->entry->color);
        }
    }
    if (!suggested_) {
        suggestion->setText(QString());
        suggestion->setIcon(QIcon());
    }
    suggestion->setEnabled(suggested_ != nullptr);
}

void InfoPanel::ShowCandidates() {
    const QString text = search->text();
    hits_ = text.trimmed().isEmpty()
                ? std::vector<SearchHit>{}
                : NameIndex::Catalogs().Search(text.toStdString(), kCandidateCount);
    searchStatus->setText(SearchStatusText(text, hits_.size()));
    for (std::size_t k = 0; k < kCandidateCount; ++k) {
        if (k >= hits_.size()) {
            candidates[k]->hide();
            continue;
        }
        const SearchHit& hit = hits_[k];
        candidates[k]->show();
        ShowEntry(candidates[k],
                  hit.entry ? EntryText(*hit.entry)
                            : HexText(hit.color) + QStringLiteral("（入力した色）"),
                  hit.color);
    }
}

void InfoPanel::Copy(std::size_t form) {
    QGuiApplication::clipboard()->setText(forms_[form]);
    copied->setText(QStringLiteral("コピーしました: ") + forms_[form]);
}

void InfoPanel::Pick(const NamedColor& entry) {
    if (ShiftHeld())
        return;
    w_.PickSwatch(entry.family, entry.index);
}

// A typed colour that no catalog row has is picked as the other unnamed colours are: no
// swatch marked, the well and the workbench take it, nothing is said.
void InfoPanel::PickHit(const SearchHit& hit) {
    if (hit.entry) {
        Pick(*hit.entry);
        return;
    }
    w_.ResetRA();
    w_.PickColor(hit.color, QStringLiteral("SearchColor"));
}

// The suggestion is a text colour: it goes to the sample texts whatever target was chosen, as
// a click on a sample text and then on the swatch would do.
void InfoPanel::PickSuggestion() {
    if (!suggested_ || ShiftHeld())
        return;
    const NamedColor& entry = *suggested_;
    w_.SelectTarget(1);  // as a click on a sample text
    Pick(entry);
}

// The first time, beside the main window rather than over it, and on the screen.
void InfoPanel::PlaceBesideWindow() {
    Refresh();
    adjustSize();
    const QWidget& window = w_.mainWindow();
    QRect place(window.frameGeometry().topRight() + QPoint(8, 0), size());
    if (const QScreen* screen = window.screen()) {
        const QRect room = screen->availableGeometry();
        place.moveRight(std::min(place.right(), room.right()));
        place.moveBottom(std::min(place.bottom(), room.bottom()));
        place.moveTopLeft(
            QPoint(std::max(place.left(), room.left()), std::max(place.top(), room.top())));
    }
    move(place.topLeft());
    placed_ = true;
}

void InfoPanel::showEvent(QShowEvent* event) {
    Refresh();
    QWidget::showEvent(event);
}

void InfoPanel::closeEvent(QCloseEvent* event) {
    if (!windowClosing_)
        w_.infoMenuItem().setChecked(false);
    QWidget::closeEvent(event);
}

// Once the main window closes, the program ends: the panel's state and place at that moment
// are kept, and whatever happens to this window afterwards is not the user closing it.
bool InfoPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &w_.mainWindow() && event->type() == QEvent::Close) {
        Remember();
        windowClosing_ = true;
    }
    return QWidget::eventFilter(watched, event);
}

void InfoPanel::Remember() {
    if (windowClosing_)
        return;
    settings_.setFlag(kOpenKey, w_.infoMenuItem().isChecked());
    settings_.setBytes(kGeometryKey, saveGeometry());
    settings_.save();
}

InfoPanelOnDemand::InfoPanelOnDemand(WindowContext& window, QString settingsFile)
    : window_(window), settingsFile_(std::move(settingsFile)), history_(window_, settingsFile_) {
    if (PanelSettings(settingsFile_).flag(kOpenKey)) {
        Build();
        return;
    }
    connect(&window_.infoMenuItem(), &QAction::toggled, this, [this](bool open) {
        if (open && !panel_)
            Build();
    });
}

void InfoPanelOnDemand::Build() {
    panel_ = std::make_unique<InfoPanel>(window_, settingsFile_, &history_);
}

}  // namespace tintbook
