#include "info/info_panel.h"

#include <cmath>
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
#include <QVBoxLayout>

#include "app/fonts.h"
#include "app/main_window.h"
#include "color/css.h"
#include "color/perceptual.h"

namespace tintbook {
namespace {

// WCAG 2.x thresholds: normal text AA and AAA, large text AA and AAA; graphics and lines.
constexpr std::array<double, 4> kTextThresholds{4.5, 7, 3, 4.5};
constexpr double kNonTextThreshold = 3;

constexpr std::array<const char*, InfoPanel::kFormCount> kFormCaptions{
    "HEX", "HEX（大文字）", "RGB", "HSL", "OKLCH", "CSS 色名"};
constexpr std::array<const char*, 3> kCatalogCaptions{"Web カラー", "JIS 英名", "JIS 和名"};
constexpr std::array<const char*, 4> kVerdictCaptions{
    "通常の文字 AA（4.5:1）", "通常の文字 AAA（7:1）", "大きな文字 AA（3:1）",
    "大きな文字 AAA（4.5:1）"};

QString Code(Color c) {
    return QString::fromStdString(CssHexUpper(c));
}

// Two decimals, cut rather than rounded, so that a ratio just short of a threshold never shows
// as the threshold itself.
QString RatioText(double ratio) {
    return QString::number(std::floor(ratio * 100 + 1e-9) / 100, 'f', 2) + QStringLiteral(":1");
}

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

// An entry of a catalog as one line: names, code, and the distance when there is one.
QString EntryText(const NamedColor& e) {
    QString text = ToQString(e.name);
    if (!e.alias.empty())
        text += QStringLiteral("　") + ToQString(e.alias);
    return text + QStringLiteral("　") + Code(e.color);
}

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

QLabel* Heading(QWidget* parent, const char* text) {
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

const QString kOpenKey = QStringLiteral("InfoPanel/open");
const QString kGeometryKey = QStringLiteral("InfoPanel/geometry");

// A swatch click with Shift held starts a drag from the swatch; from this window, where the
// button is already up, that would leave a drag hanging, so such clicks pick nothing.
bool ShiftHeld() {
    return QGuiApplication::keyboardModifiers().testFlag(Qt::ShiftModifier);
}

}  // namespace

InfoPanel::InfoPanel(MW& window, const QString& settingsFile)
    : QWidget(&window, Qt::Window), w_(window), settings_(settingsFile) {
    setWindowTitle(QStringLiteral("色の情報"));
    setAttribute(Qt::WA_QuitOnClose, false);
    setFont(UiFont(Face::Proportional, kSystemPixelSize));

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(10, 10, 10, 10);
    column->setSpacing(0);
    for (void (InfoPanel::*build)(QGridLayout*) :
         {&InfoPanel::BuildForms, &InfoPanel::BuildNearest, &InfoPanel::BuildContrast,
          &InfoPanel::BuildSearch}) {
        auto* grid = new QGridLayout;
        grid->setHorizontalSpacing(8);
        grid->setVerticalSpacing(2);
        (this->*build)(grid);
        column->addLayout(grid);
        column->addSpacing(6);
    }
    column->addStretch();

    connect(&w_.colorsChanged, &ChangeNotice::changed, this, [this] {
        if (isVisible())
            Refresh();
    });
    connect(w_.EditInfo, &QAction::toggled, this, &InfoPanel::FollowMenu);
    w_.installEventFilter(this);
    placed_ = restoreGeometry(settings_.bytes(kGeometryKey));
    // Built when the user first asks for it, the panel finds the item already checked.
    if (w_.EditInfo->isChecked())
        FollowMenu(true);
    else
        w_.EditInfo->setChecked(settings_.flag(kOpenKey));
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
        grid->addWidget(new QLabel(QString::fromUtf8(kFormCaptions[i]), this), row, 0);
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
    grid->addWidget(Heading(this, "近い名前"), 0, 0, 1, 2);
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
    grid->addWidget(Heading(this, "コントラスト（WCAG 2.x）"), 0, 0, 1, 2);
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

void InfoPanel::BuildSearch(QGridLayout* grid) {
    grid->addWidget(Heading(this, "検索"), 0, 0);
    search = new QLineEdit(this);
    search->setPlaceholderText(
        QStringLiteral("名前・よみ・コード（tomato、桜色、さくらいろ、#f63、rgb(255 99 71)）"));
    search->setClearButtonEnabled(true);
    connect(search, &QLineEdit::textChanged, this, [this] { ShowCandidates(); });
    connect(search, &QLineEdit::returnPressed, this, [this] {
        ShowCandidates();
        if (!hits_.empty())
            PickHit(hits_.front());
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
}

void InfoPanel::ShowForms(Color c) {
    sample->setFill(c);
    sampleCode->setText(ToQString(CodeText(c)));
    const std::array<std::string, kFormCount> texts{
        CssHexLower(c), CssHexUpper(c), CssRgb(c),
        CssHsl(c),      CssOklch(c),    std::string(CssKeyword(c)),
    };
    for (std::size_t i = 0; i < kFormCount; ++i) {
        forms_[i] = ToQString(texts[i]);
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
            ShowEntry(nearest[k][i], EntryText(e) + DistanceText(matches[i].distance), e.color);
        }
    }
}

void InfoPanel::ShowContrast() {
    const Color text = w_.SST[0]->textColor();
    const Color back = w_.backColor();
    const Color line = w_.Ln[0]->color();
    const double backLuminance = RelativeLuminance(back);
    const double textContrast = ContrastRatio(RelativeLuminance(text), backLuminance);
    const double lineContrast = ContrastRatio(RelativeLuminance(line), backLuminance);

    textRatio->setText(QStringLiteral("文字 %1 ／ 背景 %2　%3")
                           .arg(Code(text), Code(back), RatioText(textContrast)));
    for (std::size_t i = 0; i < textVerdicts.size(); ++i)
        textVerdicts[i]->setText(VerdictText(textContrast >= kTextThresholds[i]));
    lineRatio->setText(QStringLiteral("ライン %1 ／ 背景 %2　%3")
                           .arg(Code(line), Code(back), RatioText(lineContrast)));
    lineVerdict->setText(VerdictText(lineContrast >= kNonTextThreshold));

    // The line stays in place, empty and disabled while the text passes, so that the window
    // keeps its layout as colours come and go, at the 20 Hz of the sampler too.
    suggested_ = nullptr;
    if (textContrast < kTextThresholds[0]) {
        const std::optional<NearMatch> m = NameIndex::Catalogs().NearestWhere(
            CieLabFromColor(text), [backLuminance](const NamedColor& e) {
                return ContrastRatio(e.luminance, backLuminance) >= kTextThresholds[0];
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
    if (text.trimmed().isEmpty())
        searchStatus->clear();
    else if (hits_.empty())
        searchStatus->setText(QStringLiteral("読めません"));
    else
        searchStatus->setText(
            QStringLiteral("候補 %1 件（Enter で先頭を選びます）").arg(hits_.size()));
    for (std::size_t k = 0; k < kCandidateCount; ++k) {
        if (k >= hits_.size()) {
            candidates[k]->hide();
            continue;
        }
        const SearchHit& hit = hits_[k];
        candidates[k]->show();
        ShowEntry(
            candidates[k],
            hit.entry ? EntryText(*hit.entry) : Code(hit.color) + QStringLiteral("（入力した色）"),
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
    switch (entry.family) {
        case SwatchFamily::CRA:
            w_.CRA_MouseDown(entry.index, 0, 0);
            break;
        case SwatchFamily::ERA:
            w_.ERA_MouseDown(entry.index, 0, 0);
            break;
        case SwatchFamily::JRA:
            w_.JRA_MouseDown(entry.index, 0, 0);
            break;
        case SwatchFamily::WRA:
            w_.WRA_MouseDown(entry.index, 0, 0);
            break;
    }
}

// A typed colour that no catalog row has is picked as the other unnamed colours are: no
// swatch marked, the well and the workbench take it, nothing is said.
void InfoPanel::PickHit(const SearchHit& hit) {
    if (hit.entry) {
        Pick(*hit.entry);
        return;
    }
    w_.ResetRA();
    w_.selectColor = hit.color;
    w_.MixRA->setFill(hit.color);
    w_.SetColorCV();
    w_.SetPreviewColor(QStringLiteral("SearchColor"));
}

// The suggestion is a text colour: it goes to the sample texts whatever target was chosen, as
// a click on a sample text and then on the swatch would do.
void InfoPanel::PickSuggestion() {
    if (!suggested_ || ShiftHeld())
        return;
    const NamedColor& entry = *suggested_;
    w_.SST_MouseDown(0, 0, 0);
    Pick(entry);
}

// The first time, beside the main window rather than over it, and on the screen.
void InfoPanel::PlaceBesideWindow() {
    Refresh();
    adjustSize();
    QRect place(w_.frameGeometry().topRight() + QPoint(8, 0), size());
    if (const QScreen* screen = w_.screen()) {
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
        w_.EditInfo->setChecked(false);
    QWidget::closeEvent(event);
}

// Once the main window closes, the program ends: the panel's state and place at that moment
// are kept, and whatever happens to this window afterwards is not the user closing it.
bool InfoPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &w_ && event->type() == QEvent::Close) {
        Remember();
        windowClosing_ = true;
    }
    return QWidget::eventFilter(watched, event);
}

void InfoPanel::Remember() {
    if (windowClosing_)
        return;
    settings_.setFlag(kOpenKey, w_.EditInfo->isChecked());
    settings_.setBytes(kGeometryKey, saveGeometry());
    settings_.save();
}

InfoPanelOnDemand::InfoPanelOnDemand(MW& window, QString settingsFile)
    : window_(window), settingsFile_(std::move(settingsFile)) {
    if (PanelSettings(settingsFile_).flag(kOpenKey)) {
        Build();
        return;
    }
    connect(window_.EditInfo, &QAction::toggled, this, [this](bool open) {
        if (open && !panel_)
            Build();
    });
}

void InfoPanelOnDemand::Build() {
    panel_ = std::make_unique<InfoPanel>(window_, settingsFile_);
}

}  // namespace tintbook
