// The colour under the mouse, near the top-left of the window: a swatch and the three
// components in hex, refreshed every 50 ms wherever the pointer is; with Alt held the colour
// is taken as the selected colour.
#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QProxyStyle>
#include <QStyleFactory>

#include "sampler/sampler.h"
#include "ui/controls.h"

namespace tintbook {

namespace {

constexpr std::array<Rect, 3> kFields{{{131, 123, 30, 20}, {163, 123, 30, 20}, {195, 123, 30, 20}}};

// Alt is held to take a colour. With some styles a lone press and release of Alt puts the
// menu bar into keyboard navigation, where it keeps the keys, and Ctrl+C no longer copies.
class NoAltMenuNavigation : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* answer) const override {
        if (hint == SH_MenuBar_AltKeyNavigation)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, answer);
    }
};

QLineEdit* MakeComponentField(QWidget* parent) {
    auto* field = new QLineEdit(parent);
    field->setFont(UiFont(Face::Proportional, 12, true));
    field->setText(QStringLiteral("FF"));
    field->setReadOnly(true);
    field->setAlignment(Qt::AlignCenter);
    field->setTextMargins(0, 0, 0, 0);
    QPalette colours = field->palette();
    colours.setColor(QPalette::Text, QColor(0x00, 0xFF, 0xFF));
    colours.setColor(QPalette::Base, Qt::black);
    field->setPalette(colours);
    return field;
}

}  // namespace

Sampler::Sampler(WindowContext& window, QMenuBar& menus) : window_(window) {
    QWidget* content = window_.content;
    MouseRA = new Swatch(content, RGB(0xFF, 0xFF, 0xFF), 2);
    MouseRA->setBorders(RGB(0x77, 0x77, 0x77), RGB(0xEE, 0xEE, 0xEE));
    PlaceAt(MouseRA, {102, 123, 26, 20});
    MouseRA->onPress = [this](int x, int y) { return MouseRA_MouseDown(x, y); };
    MouseRA->describe = [this] {
        return QStringLiteral("マウスの下の色, ") +
               QString::fromStdString(CodeText(MouseRA->fill()));
    };
    MouseRA->explain = [] { return QStringLiteral("Alt を押している間、この色を選ぶ"); };

    static constexpr std::array<const char*, 3> kComponents{"マウスの下の赤", "マウスの下の緑",
                                                            "マウスの下の青"};
    for (std::size_t i = 0; i < CEF.size(); ++i) {
        CEF[i] = MakeComponentField(content);
        CEF[i]->setAccessibleName(QString::fromUtf8(kComponents[i]));
        PlaceAt(CEF[i], kFields[i]);
    }

    ST[10] = new Label(content, QStringLiteral("+ OptionKey"), UiFont(Face::Mono, 12));
    PlaceAt(ST[10], {153, 147, 82, 12});

    auto* style = new NoAltMenuNavigation(QStyleFactory::create(QApplication::style()->name()));
    style->setParent(&menus);
    menus.setStyle(style);

    TM2 = new ModeTimer(this, 50, 2, [this] { TM2_Action(); });
}

// Only what changed is written: an idle program then neither repaints nor makes the X
// server draw. What the tick writes depends on the colour alone, not on where it lies. With
// the information window's loupe attached, the colour is the average over its aperture, and
// the loupe, which skips what it already shows, gets every sample.
void Sampler::TM2_Action() {
    const std::optional<ScreenSample> sample = window_.services.screen.sample();
    if (!sample)
        return;  // a desktop that lets no program read the screen
    const Color seen = loupe_ ? ApertureAverage(sample->block, sample->position.x(),
                                                sample->position.y(), loupe_->aperture())
                                    .value_or(sample->color)
                              : sample->color;
    if (loupe_)
        loupe_->ShowSample(*sample, seen);
    const bool newColor = seen != SystemColor;
    const bool newlyHeld = sample->held.option && !optionHeldLastTick_;
    optionHeldLastTick_ = sample->held.option;
    if (newColor)
        ShowSampledColor(seen);
    // A pick made while Alt stays held (a click on a swatch) is taken over again.
    if (sample->held.option && (newColor || newlyHeld || window_.selectColor != SystemColor))
        TakeSampledColor();
}

void Sampler::ShowSampledColor(Color c) {
    SystemColor = c;
    const std::array<int, 3> components{Red(SystemColor), Green(SystemColor), Blue(SystemColor)};
    for (std::size_t i = 0; i < CEF.size(); ++i)
        CEF[i]->setText(QString::fromStdString(HexByte(components[i])));
    MouseRA->setFill(SystemColor);
}

void Sampler::TakeSampledColor() {
    window_.selectColor = SystemColor;
    // The catalog marks are released; the marked memory slot and the workbench swatches keep
    // their borders, and cIndex still names the marked swatches.
    window_.ReleaseCatalogMarks();
    window_.SetPreviewColor(QStringLiteral("??????"));
    window_.FillWorkbenchSwatches(SystemColor);
    window_.FillWell(SystemColor);
    window_.ChangeColorCV(SystemColor);
}

void Sampler::AttachLoupe(ScreenLoupe* loupe) {
    loupe_ = loupe;
    window_.services.screen.setReach(loupe ? loupe->reach() : 0);
}

bool Sampler::MouseRA_MouseDown(int, int) {
    return true;
}

}  // namespace tintbook
