// The slider panel of the workbench: five models of one colour kept in step through the
// sliders' own value-changed handlers. Only the model the user took hold of last (SLChenged)
// recomputes the colour and moves the others; every other handler refreshes its own fields.
#include <algorithm>

#include <QFontMetrics>
#include <QLineEdit>

#include "color/models.h"
#include "ui/controls.h"
#include "workbench/marker_points.h"
#include "workbench/workbench.h"
#include "workbench/workbench_layout.h"

namespace tintbook {

namespace {

QString Text(const std::string& s) {
    return QString::fromStdString(s);
}

Slider* MakeSlider(QWidget* page, const SliderRow& row, Qt::Orientation orientation) {
    auto* s = new Slider(page, orientation, row.minimum, row.maximum, row.pageStep);
    s->setValue(row.initial);
    PlaceAt(s, row.rect);
    return s;
}

QLineEdit* MakeField(QWidget* page, const FieldRow& row, bool typed) {
    auto* field = new QLineEdit(page);
    field->setFont(UiFont(Face::System, 12, typed));
    field->setText(ToQString(row.text));
    field->setAlignment(row.align == Align::Center ? Qt::AlignCenter
                                                   : Qt::AlignRight | Qt::AlignVCenter);
    field->setTextMargins(0, 0, 0, 0);
    field->setReadOnly(!typed);
    PlaceAt(field, row.rect);
    return field;
}

// A caption one character wide shows its characters one under the other, closer together
// where the box is too short for the font's line spacing.
Label* MakeCaption(QWidget* page, const WorkbenchCaption& c) {
    const QFont font = UiFont(Face::System, c.pixelSize);
    const QString text = ToQString(c.text);
    Label* label;
    if (c.stacked) {
        const int pitch =
            std::min(QFontMetrics(font).lineSpacing(), c.rect.height / int(text.size()));
        label = new LineColumn(
            page, text.split(QString(), Qt::SkipEmptyParts).join(QLatin1Char('\r')), font, pitch);
    } else {
        label = new Label(page, text, font);
        label->setAlignment(c.centered ? Qt::AlignHCenter | Qt::AlignTop
                                       : Qt::AlignLeft | Qt::AlignTop);
    }
    label->setTextColor(RGB(int(c.color >> 16), int(c.color >> 8 & 0xFF), int(c.color & 0xFF)));
    PlaceAt(label, c.rect);
    return label;
}

template <std::size_t N>
void SetSliders(const std::array<Slider*, N>& sliders, const SliderValues& values) {
    for (std::size_t i = 0; i < 3; ++i)
        sliders[i]->setValue(values[i]);
}

}  // namespace

void Workbench::BuildSliderPanel(QWidget* page) {
    struct Group {
        std::array<Slider*, 3>& sliders;
        const std::array<SliderRow, 3>& rows;
        int model;
        bool (Workbench::*pressed)(int, int, int);
        void (Workbench::*changed)(int);
    };
    const Group groups[] = {
        {RGBS, kRgbSliders, kRgbModel, &Workbench::RGBS_MouseDown, &Workbench::RGBS_ValueChanged},
        {CMYS, kCmySliders, kCmyModel, &Workbench::CMYS_MouseDown, &Workbench::CMYS_ValueChanged},
        {HSVS, kHsvSliders, kHsvModel, &Workbench::HSVS_MouseDown, &Workbench::HSVS_ValueChanged},
        {LABS, kLabSliders, kGreyLabModel, &Workbench::LABS_MouseDown,
         &Workbench::LABS_ValueChanged},
    };
    for (const Group& g : groups) {
        for (int i = 0; i < 3; ++i) {
            Slider* s = MakeSlider(page, g.rows[std::size_t(i)], Qt::Horizontal);
            s->onPress = [this, i, pressed = g.pressed](int x, int y) {
                return (this->*pressed)(i, x, y);
            };
            s->onKeyboardHold = [this, model = g.model] { SLChenged = model; };
            connect(s, &QSlider::valueChanged, this,
                    [this, i, changed = g.changed] { (this->*changed)(i); });
            g.sliders[std::size_t(i)] = s;
        }
    }

    BKSL = MakeSlider(page, kGreySlider, Qt::Vertical);
    BKSL->setInvertedAppearance(true);
    BKSL->setInvertedControls(true);
    BKSL->onPress = [this](int x, int y) { return BKSL_MouseDown(x, y); };
    BKSL->onKeyboardHold = [this] { SLChenged = kGreyLabModel; };
    connect(BKSL, &QSlider::valueChanged, this, [this] { BKSL_ValueChanged(); });

    for (std::size_t i = 0; i < RGBEF.size(); ++i) {
        RGBEF[i] = MakeField(page, kRgbFields[i], true);
        connect(RGBEF[i], &QLineEdit::textEdited, this, [this, i] { RGBEF_TextChange(int(i)); });
        connect(RGBEF[i], &QLineEdit::editingFinished, this,
                [this, i] { RGBEF_EditingFinished(int(i)); });
    }
    for (std::size_t i = 0; i < CMYEF.size(); ++i)
        CMYEF[i] = MakeField(page, kCmyFields[i], false);
    for (std::size_t i = 0; i < HSVEF.size(); ++i)
        HSVEF[i] = MakeField(page, kHsvFields[i], false);
    for (std::size_t i = 0; i < BLEF.size(); ++i)
        BLEF[i] = MakeField(page, kGreyFields[i], false);
    for (std::size_t i = 0; i < LABEF.size(); ++i)
        LABEF[i] = MakeField(page, kLabFields[i], false);

    for (const WorkbenchCaption& c : kWorkbenchCaptions)
        CST[std::size_t(c.index)] = MakeCaption(page, c);
}

// --- press handlers: make the model active and say the slider's word ---------------------

void Workbench::TakeHold(int model, std::string_view word) {
    SLChenged = model;
    window_.services.speech.speak(std::string(word));
}

bool Workbench::RGBS_MouseDown(int index, int, int) {
    TakeHold(kRgbModel, kRgbSliders.at(std::size_t(index)).word);
    return false;
}

bool Workbench::CMYS_MouseDown(int index, int, int) {
    TakeHold(kCmyModel, kCmySliders.at(std::size_t(index)).word);
    return false;
}

bool Workbench::HSVS_MouseDown(int index, int, int) {
    TakeHold(kHsvModel, kHsvSliders.at(std::size_t(index)).word);
    return false;
}

bool Workbench::BKSL_MouseDown(int, int) {
    TakeHold(kGreyLabModel, kGreySlider.word);
    return false;
}

bool Workbench::LABS_MouseDown(int index, int, int) {
    TakeHold(kGreyLabModel, kLabSliders.at(std::size_t(index)).word);
    return false;
}

// --- value-changed handlers ----------------------------------------------------------------

Color Workbench::RgbSliderColor() const {
    return RGB(RGBS[0]->value(), RGBS[1]->value(), RGBS[2]->value());
}

LabTriple Workbench::LabSliderValues() const {
    return {LABS[2]->value(), LABS[0]->value(), LABS[1]->value()};
}

void Workbench::SetRgbSliders(Color c) {
    SetSliders(RGBS, {Red(c), Green(c), Blue(c)});
}

// a, then b, then L, each from the RGB sliders as they stand.
void Workbench::SetLabSlidersFromRgb() {
    const LabTriple lab = LabFromColor(RgbSliderColor());
    LABS[0]->setValue(lab.a);
    LABS[1]->setValue(lab.b);
    LABS[2]->setValue(lab.L);
}

void Workbench::RGBS_ValueChanged(int index) {
    const int v = RGBS[std::size_t(index)]->value();
    RGBEF[std::size_t(index)]->setText(Text(DecimalText(v)));
    RGBEF[std::size_t(index) + 3]->setText(Text(HexByte(v)));
    if (SLChenged != kRgbModel)
        return;
    window_.selectColor = RgbSliderColor();
    const MarkerPoint at = RgbMarkerPoint(Red(window_.selectColor), Green(window_.selectColor),
                                          Blue(window_.selectColor));
    MakePicture(at.x, at.y);
    SetSliders(CMYS, CmySliderValues(window_.selectColor));
    SetSliders(HSVS, HsvSliderValues(window_.selectColor));
    BKSL->setValue(GreySliderValue(window_.selectColor));
    SetLabSlidersFromRgb();
}

void Workbench::CMYS_ValueChanged(int index) {
    const int v = CMYS[std::size_t(index)]->value();
    CMYEF[std::size_t(index)]->setText(Text(DecimalText(v)));
    CMYEF[std::size_t(index) + 3]->setText(Text(PercentText(TruncatedPercent(v))));
    if (SLChenged != kCmyModel)
        return;
    const SliderValues cmy{CMYS[0]->value(), CMYS[1]->value(), CMYS[2]->value()};
    window_.selectColor = ColorFromCmySliders(cmy);
    const MarkerPoint at = CmyMarkerPoint(cmy[0], cmy[1], cmy[2]);
    MakePicture(at.x, at.y);
    SetRgbSliders(window_.selectColor);
    SetSliders(HSVS, HsvSliderValues(window_.selectColor));
    BKSL->setValue(GreySliderValue(window_.selectColor));
    SetLabSlidersFromRgb();
}

void Workbench::HSVS_ValueChanged(int) {
    HSVEF[0]->setText(Text(DegreeText(HueDegrees(HSVS[0]->value()))));
    HSVEF[1]->setText(Text(PercentText(RoundedPercent(HSVS[1]->value()))));
    HSVEF[2]->setText(Text(PercentText(RoundedPercent(HSVS[2]->value()))));
    if (SLChenged != kHsvModel)
        return;
    window_.selectColor =
        ColorFromHsvSliders({HSVS[0]->value(), HSVS[1]->value(), HSVS[2]->value()});
    const MarkerPoint at = HsvMarkerPoint(Red(window_.selectColor), Green(window_.selectColor),
                                          Blue(window_.selectColor));
    MakePicture(at.x, at.y);
    SetRgbSliders(window_.selectColor);
    SetSliders(CMYS, CmySliderValues(window_.selectColor));
    BKSL->setValue(GreySliderValue(window_.selectColor));
    SetLabSlidersFromRgb();
}

// Grey and L*a*b* are one active model, so their branches run each other: the L*a*b* writes
// here run the L*a*b* branch, which recomputes the colour and draws the picture.
void Workbench::BKSL_ValueChanged() {
    const auto level = [this] { return 255 - BKSL->value(); };
    const int k = level();
    BLEF[0]->setText(Text(DecimalText(k)));
    BLEF[1]->setText(Text(HexByte(k)));
    BLEF[2]->setText(Text(PercentText(RoundedPercent(k))));
    if (SLChenged != kGreyLabModel)
        return;
    window_.selectColor = GreyColor(level());
    for (Slider* s : RGBS)
        s->setValue(level());
    for (Slider* s : CMYS)
        s->setValue(BKSL->value());
    HSVS[0]->setValue(0);
    HSVS[1]->setValue(0);
    HSVS[2]->setValue(level());
    LABS[0]->setValue(0);
    LABS[1]->setValue(0);
    LABS[2]->setValue(level());
}

void Workbench::LABS_ValueChanged(int index) {
    LABEF[std::size_t(index)]->setText(
        Text(DecimalText(LabShown(LABS[std::size_t(index)]->value()))));
    if (SLChenged != kGreyLabModel)
        return;
    window_.selectColor = ColorFromLab(LabSliderValues());
    SetRgbSliders(window_.selectColor);
    SetSliders(CMYS, CmySliderValues(window_.selectColor));
    SetSliders(HSVS, HsvSliderValues(window_.selectColor));
    BKSL->setValue(255 - LABS[2]->value());
    const LabTriple lab = LabSliderValues();
    const MarkerPoint at = LabMarkerPoint(lab.L, lab.a, lab.b);
    MakePicture(at.x, at.y);
}

// A typed component moves its RGB slider; the slider's handler rewrites both fields of the
// component. Typing leaves the active model as it is.
void Workbench::RGBEF_TextChange(int index) {
    QLineEdit* field = RGBEF[std::size_t(index)];
    const FieldBase base = index < 3 ? FieldBase::Decimal : FieldBase::Hex;
    const TypedComponent typed = ReadTypedComponent(field->text().toStdString(), base);
    if (field->text() != Text(typed.fieldText))
        field->setText(Text(typed.fieldText));
    RGBS[std::size_t(index % 3)]->setValue(typed.value);
    field->setCursorPosition(int(field->text().size()));
}

// When the user is done with a field (Return, or the focus moves on), it shows the value its
// slider took, whatever was typed: "12.7" becomes "12", "abc" becomes "0".
void Workbench::RGBEF_EditingFinished(int index) {
    const int v = RGBS[std::size_t(index % 3)]->value();
    RGBEF[std::size_t(index)]->setText(Text(index < 3 ? DecimalText(v) : HexByte(v)));
}

void Workbench::ChangeColorCV(Color c) {
    SLChenged = kRgbModel;
    RGBS[0]->setValue(Red(c));
    RGBS[1]->setValue(Green(c));
    RGBS[2]->setValue(Blue(c));
}

}  // namespace tintbook
