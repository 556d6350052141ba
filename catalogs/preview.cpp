// The preview at the top of the window: the target choice, the names and codes of the three
// targets, the sample texts and lines, and the colour picker button.
#include <QAccessible>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "catalogs/catalogs.h"
#include "ui/controls.h"

namespace tintbook {

namespace {

struct SampleText {
    Rect rect;
    const char* text;
    int pixelSize;
    bool bold;
    bool italicUnderlined;
};

constexpr std::array<SampleText, 4> kSampleTexts{{
    {{305, 35, 150, 20}, " インターネット", 14, false, false},
    {{299, 78, 150, 20}, "ホームページ作成", 18, false, true},
    {{292, 130, 168, 20}, "サンプルカラー", 24, true, false},
    {{212, 754, 90, 20}, "メモリーカラー", 12, false, false},
}};

struct SampleLine {
    int x1, x2, y, width;
};
constexpr std::array<SampleLine, 3> kSampleLines{{
    {475, 595, 43, 1},
    {475, 594, 94, 2},
    {475, 595, 140, 4},
}};

constexpr std::array<Rect, 3> kTargetButtons{
    {{38, 34, 49, 23}, {38, 56, 54, 23}, {38, 78, 60, 23}}};
constexpr std::array<const char*, 3> kTargetCaptions{"背景", "文字", "ライン"};
constexpr std::array<const char*, 3> kStartNames{"ホワイト", "ブラック", "ブラック"};
constexpr std::array<const char*, 3> kStartCodes{"FFFFFF", "000000", "000000"};
// What a screen reader calls each target's name field, and its samples.
constexpr std::array<const char*, 3> kTargetNames{"背景の色", "文字の色", "ラインの色"};

}  // namespace

void Catalogs::BuildPreview() {
    QWidget* content = window_.content;
    // Each control gets its font before its text, so no text is ever laid out in a font that
    // lacks Japanese.
    GB = new QGroupBox(content);
    GB->setFont(UiFont(Face::Mono, 12));
    GB->setTitle(QStringLiteral("選択"));
    PlaceAt(GB, {34, 16, 65, 90});

    auto* targets = new QButtonGroup(this);
    for (int i = 0; i < 3; ++i) {
        RB[i] = new QRadioButton(content);
        RB[i]->setFont(UiFont(Face::Mono, 12));
        RB[i]->setText(QString::fromUtf8(kTargetCaptions[i]));
        PlaceAt(RB[i], kTargetButtons[i]);
        targets->addButton(RB[i], i);
        // Only the user's own choice speaks; choosing a target from the program stays quiet.
        connect(RB[i], &QRadioButton::clicked, this, [this, i] { RB_Action(i); });
    }
    RB[0]->setChecked(true);

    for (int i = 0; i < 3; ++i) {
        EF[i] = new QLineEdit(content);
        EF[i]->setFont(UiFont(Face::Proportional, 14, true));
        EF[i]->setText(QString::fromUtf8(kStartNames[i]));
        EF[i]->setReadOnly(true);
        EF[i]->setAlignment(Qt::AlignCenter);
        EF[i]->setTextMargins(0, 0, 0, 0);
        QPalette colours = EF[i]->palette();
        colours.setColor(QPalette::Text, Qt::black);
        colours.setColor(QPalette::Base, Qt::white);
        EF[i]->setPalette(colours);
        PlaceAt(EF[i], {102, 34 + 23 * i, 130, 20});
        EF[i]->setAccessibleName(QString::fromUtf8(kTargetNames[i]));

        HSt[i] = new Label(content, QString::fromUtf8(kStartCodes[i]), UiFont(Face::Mono, 14));
        PlaceAt(HSt[i], {235, 35 + 23 * i, 50, 20});
    }

    for (int i = 0; i < 4; ++i) {
        const SampleText& t = kSampleTexts[std::size_t(i)];
        QFont font = UiFont(Face::Mono, t.pixelSize, t.bold);
        font.setItalic(t.italicUnderlined);
        font.setUnderline(t.italicUnderlined);
        SST[i] = new Label(content, QString::fromUtf8(t.text), font);
        SST[i]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        PlaceAt(SST[i], t.rect);
        SST[i]->onPress = [this, i](int x, int y) { return SST_MouseDown(i, x, y); };
    }

    for (int i = 0; i < 3; ++i) {
        const SampleLine& l = kSampleLines[std::size_t(i)];
        Ln[i] = new Line(content, l.x1, l.x2, l.y, l.width);
        Ln[i]->onPress = [this, i](int x, int y) { return Ln_MouseDown(i, x, y); };
        Ln[i]->setAccessibleName(QStringLiteral("ラインの見本 %1 px").arg(l.width));
    }
    for (int i = 0; i < 3; ++i)
        DescribeTarget(i, QString::fromUtf8(kStartNames[i]), QString::fromUtf8(kStartCodes[i]));

    BBPicker = new QPushButton(QStringLiteral("Picker"), content);
    PlaceAt(BBPicker, {36, 118, 60, 35});
    connect(BBPicker, &QPushButton::clicked, this, [this] { BBPicker_Action(); });
}

void Catalogs::SetPreviewColor(const QString& name) {
    const Color c = window_.selectColor;
    const QString code = QString::fromStdString(CodeText(c));
    if (RB[0]->isChecked()) {
        window_.setBackColor(c);
        HSt[0]->setText(code);
        EF[0]->setText(name);
    } else if (RB[1]->isChecked()) {
        for (int i = 0; i < 3; ++i)
            SST[i]->setTextColor(c);
        EF[1]->setText(name);
        HSt[1]->setText(code);
    } else if (RB[2]->isChecked()) {
        for (Line* line : Ln)
            line->setColor(c);
        EF[2]->setText(name);
        HSt[2]->setText(code);
    }
    DescribeTarget(chosenTarget(), name, code);
}

// A screen reader is told the colour a target took, the program's speech on or off: the name
// field's description changes, which readers announce, and the samples say their colour.
void Catalogs::DescribeTarget(int target, const QString& name, const QString& code) {
    if (target < 0)
        return;
    QLineEdit* field = EF[std::size_t(target)];
    const QString description = name + QStringLiteral(", ") + code;
    if (field->accessibleDescription() != description) {
        field->setAccessibleDescription(description);  // Qt tells the reader
    } else {
        // The same colour picked again is told again.
        QAccessibleEvent again(field, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&again);
    }
    if (target == 1) {
        for (int i = 0; i < 3; ++i)
            SST[i]->setAccessibleDescription(QStringLiteral("文字の見本, ") + code);
    } else if (target == 2) {
        for (Line* line : Ln)
            line->setAccessibleDescription(QStringLiteral("ラインの見本, ") + code);
    }
}

void Catalogs::ResetPreview() {
    for (std::size_t i = 0; i < 3; ++i)
        EF[i]->setText(QString::fromUtf8(kStartNames[i]));
    for (std::size_t i = 0; i < 3; ++i)
        HSt[i]->setText(QString::fromUtf8(kStartCodes[i]));
    window_.setBackColor(RGB(255, 255, 255));
    for (int i = 0; i < 3; ++i) {
        SST[i]->setTextColor(RGB(0, 0, 0));
        Ln[i]->setColor(RGB(0, 0, 0));
        DescribeTarget(i, QString::fromUtf8(kStartNames[i]), QString::fromUtf8(kStartCodes[i]));
    }
}

}  // namespace tintbook
