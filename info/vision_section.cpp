#include "info/vision_section.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QSlider>
#include <QStyle>

#include "info/info_texts.h"
#include "names/nearest_names.h"
#include "ui/controls.h"

namespace tintbook {
namespace {

struct ViewerText {
    const char* caption;
    const char* who;  // in a sentence: "… の人には"
    const char* explanation;
};
// In kDeficiencies order.
constexpr std::array<ViewerText, VisionSection::kViewerCount> kViewers{{
    {"1型（P）", "1型色覚",
     "1型色覚（プロタン）: 赤に感じる L 錐体が働かない（100 %: 1型2色覚）か、感度がずれている"},
    {"2型（D）", "2型色覚",
     "2型色覚（デュータン）: 緑に感じる M 錐体が働かない（100 %: 2型2色覚）か、感度がずれている"},
    {"3型（T）", "3型色覚",
     "3型色覚（トライタン）: 青に感じる S 錐体が働かない（100 %: 3型2色覚）か、感度がずれている"},
    {"1色覚", "1色覚",
     "1色覚（全色盲）: 色がなく明るさだけが見える。相対輝度の灰色へ、強さの分だけ近づける"},
}};

// Where a warning shows: a badge of its own colour, seen at a glance.
const QColor kWarningFill(0xFF, 0xC1, 0x07);

// The least width of the names column: the section then never widens the window, and a longer
// name takes what room the window has beside it.
constexpr int kNameWidth = 104;

// A label that shows as much of its text as its cell gives it, cut with "…" at the end, and asks
// for no more than kNameWidth: a long name neither widens the window nor is cut mid-letter. Its
// text stays whole, for the tests and for screen readers.
class ElidedLabel : public QLabel {
public:
    explicit ElidedLabel(QWidget* parent) : QLabel(parent) {}
    QSize sizeHint() const override { return {kNameWidth, QLabel::sizeHint().height()}; }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const QRect room = contentsRect();
        style()->drawItemText(&p, room, int(alignment()), palette(), isEnabled(),
                              fontMetrics().elidedText(text(), Qt::ElideRight, room.width()),
                              foregroundRole());
    }
};

// The selected colour by its catalog name where it has one, else by its code.
QString ColourWords(Color c) {
    const std::optional<NearMatch> m = NameIndex::Catalogs().NearestWhere(
        CieLabFromColor(c),
        [c](const NamedColor& e) { return e.color == c && e.family != SwatchFamily::WRA; });
    return m ? ToQString(m->entry->name) + QStringLiteral("（") + HexText(c) + QStringLiteral("）")
             : HexText(c);
}

QLabel* SmallLabel(QWidget* parent, const QString& text = {}) {
    auto* label = new QLabel(text, parent);
    label->setFont(UiFont(Face::Proportional, 11));
    return label;
}

// A badge of its own colour, seen at a glance; it keeps its place while hidden, so that the rows
// do not move as it comes and goes.
QLabel* WarningBadge(QWidget* parent) {
    auto* badge = SmallLabel(parent, QStringLiteral("！AA 不合格"));
    badge->setAutoFillBackground(true);
    QPalette colours = badge->palette();
    colours.setColor(QPalette::Window, kWarningFill);
    colours.setColor(QPalette::WindowText, Qt::black);
    badge->setPalette(colours);
    badge->setContentsMargins(3, 0, 3, 0);
    badge->setToolTip(
        QStringLiteral("通常の見え方では AA（4.5:1）に合格する文字が、この見え方では不合格です"));
    badge->setAccessibleName(QStringLiteral("警告: この見え方では文字が AA に不合格"));
    QSizePolicy keep = badge->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    badge->setSizePolicy(keep);
    badge->hide();
    return badge;
}

}  // namespace

VisionSample::VisionSample(QWidget* parent) : QWidget(parent) {
    setFixedSize(76, 30);
}

void VisionSample::setColours(Color back, Color text, Color line) {
    if (back == back_ && text == text_ && line == line_)
        return;
    back_ = back;
    text_ = text;
    line_ = line;
    update();
}

void VisionSample::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), ToQColor(back_));
    p.setPen(ToQColor(text_));
    p.setFont(UiFont(Face::Proportional, 15, true));
    p.drawText(QRect(0, 0, width(), height() - 6), Qt::AlignCenter, QStringLiteral("サンプル"));
    p.fillRect(QRect(8, height() - 6, width() - 16, 2), ToQColor(line_));
    p.setPen(QColor(0x88, 0x88, 0x88));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

VisionSection::VisionSection(QWidget* parent) : QWidget(parent) {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(2);
    BuildHeading(grid);
    for (std::size_t k = 0; k < kViewerCount; ++k)
        BuildViewer(grid, k);
    grid->setColumnStretch(5, 1);
    connect(severity, &QSlider::valueChanged, this, [this] { ShowAll(); });
    ShowAll();
}

// The title with the severity control beside it, what the model does, and the column heads.
void VisionSection::BuildHeading(QGridLayout* grid) {
    grid->addWidget(SectionHeading(this, QStringLiteral("色覚シミュレーション")), 0, 0, 1, 3);

    auto* strength = new QHBoxLayout;
    strength->setSpacing(8);  // the slider's groove runs to its edge, right up to the caption
    strength->addStretch();
    strength->addWidget(new QLabel(QStringLiteral("強さ"), this));
    severity = new QSlider(Qt::Horizontal, this);
    severity->setRange(0, 100);
    severity->setSingleStep(1);
    severity->setPageStep(10);
    severity->setValue(100);
    severity->setFixedWidth(110);
    severity->setToolTip(
        QStringLiteral("0 % は通常の見え方、100 % は 2色覚（1色覚では色のない見え方）。\n"
                       "間は 0.1 ごとに公表された行列を直線で補間します。"));
    severity->setAccessibleName(QStringLiteral("色覚シミュレーションの強さ"));
    strength->addWidget(severity);
    severityText = new QLabel(this);
    severityText->setFixedWidth(44);
    severityText->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    strength->addWidget(severityText);
    grid->addLayout(strength, 0, 3, 1, 3);

    auto* note = SmallLabel(
        this, QStringLiteral("Machado・Oliveira・Fernandes（2009）のモデル。行列は線形光の sRGB "
                             "にかけ、\nsRGB の範囲に切り詰めます。1色覚は相対輝度の灰色です。"));
    note->setToolTip(QStringLiteral(
        "色はまず sRGB の伝達関数をはずして線形光（光の量に比例する値）にしてから行列にかけ、\n"
        "0〜1 に切り詰めたのち sRGB に戻します。このモデルは光の量について線形だからです。"));
    grid->addWidget(note, 1, 0, 1, 6);

    const char* heads[] = {"見え方",     "見本", "シミュレーション後の色",
                           "文字／背景", "",     "選択色に近い名前"};
    for (int c = 0; c < 6; ++c)
        grid->addWidget(SmallLabel(this, QString::fromUtf8(heads[c])), 2, c);
}

void VisionSection::BuildViewer(QGridLayout* grid, std::size_t k) {
    const int row = 3 + int(k);
    auto* caption = new QLabel(QString::fromUtf8(kViewers[k].caption), this);
    caption->setToolTip(QString::fromUtf8(kViewers[k].explanation));
    grid->addWidget(caption, row, 0);
    sample[k] = new VisionSample(this);
    grid->addWidget(sample[k], row, 1);
    codes[k] = new QLabel(this);
    codes[k]->setFont(UiFont(Face::Mono, 11));
    codes[k]->setTextInteractionFlags(Qt::TextSelectableByMouse);
    grid->addWidget(codes[k], row, 2);

    auto* verdict = new QVBoxLayout;
    verdict->setSpacing(1);
    ratio[k] = new QLabel(this);
    verdict->addWidget(ratio[k]);
    warning[k] = WarningBadge(this);
    verdict->addWidget(warning[k], 0, Qt::AlignLeft);
    grid->addLayout(verdict, row, 3);

    nameChip[k] = new Swatch(this);
    nameChip[k]->setFixedSize(14, 14);
    grid->addWidget(nameChip[k], row, 4);
    name[k] = new ElidedLabel(this);
    grid->addWidget(name[k], row, 5);
}

void VisionSection::Show(const PreviewColours& colours) {
    if (colours == colours_)
        return;
    colours_ = colours;
    ShowAll();
}

void VisionSection::ShowAll() {
    severityText->setText(QStringLiteral("%1 %").arg(severity->value()));
    const bool passes =
        MeetsWcag(ContrastRatio(colours_.text, colours_.back), WcagCriterion::TextAA);
    const QString selected = ColourWords(colours_.selected);
    for (std::size_t k = 0; k < kViewerCount; ++k)
        ShowViewer(k, passes, selected);
}

void VisionSection::ShowViewer(std::size_t k, bool passesForNormalVision,
                               const QString& selectedWords) {
    const Vision vision{kDeficiencies[k], severity->value() / 100.0};
    const Color selected = Simulate(colours_.selected, vision);
    const Color back = Simulate(colours_.back, vision);
    const Color text = Simulate(colours_.text, vision);
    const Color line = Simulate(colours_.line, vision);
    sample[k]->setColours(back, text, line);
    codes[k]->setText(QStringLiteral("選択 %1　背景 %2\n文字 %3　線　 %4")
                          .arg(HexText(selected), HexText(back), HexText(text), HexText(line)));
    const double contrast = ContrastRatio(text, back);
    ratio[k]->setText(RatioText(contrast));
    warning[k]->setVisible(passesForNormalVision && !MeetsWcag(contrast, WcagCriterion::TextAA));
    nameChip[k]->setFill(selected);
    const std::optional<NearMatch> nearest = NameIndex::Catalogs().NearestWhere(
        CieLabFromColor(selected),
        [](const NamedColor& e) { return e.family != SwatchFamily::WRA; });
    name[k]->setText(nearest ? ToQString(nearest->entry->name) : QString());
    // What the row says in a sentence: "Lime looks like CanaryYellow to a deuteranope".
    const QString sentence =
        nearest ? QStringLiteral("%1 は、%2（強さ %3 %）の人には %4 のように見えます\n%5")
                      .arg(selectedWords, QString::fromUtf8(kViewers[k].who))
                      .arg(severity->value())
                      .arg(ToQString(nearest->entry->name), EntryText(*nearest->entry))
                : QString();
    name[k]->setToolTip(sentence);
    name[k]->setAccessibleDescription(sentence);
}

}  // namespace tintbook
