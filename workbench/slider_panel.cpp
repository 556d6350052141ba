// The slider panel of the workbench: the models of slider_models.h, one colour kept in step
// through the sliders' own value-changed handlers. Only the model the user took hold of last
// (SLChenged) recomputes the colour and moves the others; every other handler refreshes its own
// fields.
#include <algorithm>

#include <QFontMetrics>
#include <QLineEdit>

#include "color/models.h"
#include "ui/controls.h"
#include "workbench/slider_models.h"
#include "workbench/workbench.h"

namespace tintbook {

namespace {

QString Text(const std::string& s) {
    return QString::fromStdString(s);
}

// A field's name for a screen reader: its slider's, then how it shows the value.
QString FieldName(std::string_view sliderName, std::string_view form) {
    QStringList parts;
    for (const std::string_view part : {sliderName, form}) {
        if (!part.empty())
            parts << ToQString(part);
    }
    return parts.join(QLatin1Char(' '));
}

QLineEdit* MakeField(QWidget* page, const FieldRow& row, bool typed, std::string_view sliderName) {
    auto* field = new QLineEdit(page);
    field->setAccessibleName(FieldName(sliderName, row.form));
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

}  // namespace

void Workbench::BuildSliderPanel(QWidget* page) {
    // The upright grey slider is made after the others, as the window has always had it in
    // its focus order.
    for (const bool upright : {false, true}) {
        for (std::size_t m = 0; m < kSliderModels.size(); ++m) {
            const SliderModel& model = kSliderModels[m];
            if (model.upright == upright)
                BuildSliders(page, m);
        }
    }
    for (std::size_t m = 0; m < kSliderModels.size(); ++m) {
        const SliderModel& model = kSliderModels[m];
        for (std::size_t f = 0; f < model.fields.size(); ++f) {
            const FieldRow& row = model.fields[f];
            models_[m].fields[f] =
                MakeField(page, row, model.typed, model.sliders[std::size_t(row.slider)].name);
        }
    }
    LABEF[3] = MakeField(page, kDifferenceField, false, {});
    for (std::size_t i = 0; i < RGBEF.size(); ++i) {
        connect(RGBEF[i], &QLineEdit::textEdited, this, [this, i] { RGBEF_TextChange(int(i)); });
        connect(RGBEF[i], &QLineEdit::editingFinished, this,
                [this, i] { RGBEF_EditingFinished(int(i)); });
    }

    for (const SliderModel& model : kSliderModels)
        CST[std::size_t(model.caption.index)] = MakeCaption(page, model.caption);
    for (const WorkbenchCaption& c : kWorkbenchCaptions)
        CST[std::size_t(c.index)] = MakeCaption(page, c);
}

void Workbench::BuildSliders(QWidget* page, std::size_t m) {
    const SliderModel& model = kSliderModels[m];
    const ModelControls& controls = models_[m];
    for (int i = 0; i < int(model.sliders.size()); ++i) {
        const SliderRow& row = model.sliders[std::size_t(i)];
        auto* s = new Slider(page, model.upright ? Qt::Vertical : Qt::Horizontal, row.minimum,
                             row.maximum, row.pageStep);
        s->setValue(row.initial);
        s->setAccessibleName(ToQString(row.name));
        PlaceAt(s, row.rect);
        if (model.upright) {
            s->setInvertedAppearance(true);
            s->setInvertedControls(true);
        }
        s->onPress = [pressed = controls.pressed, i](int x, int y) { return pressed(i, x, y); };
        s->onKeyboardHold = [this, active = model.active] { SLChenged = active; };
        connect(s, &QSlider::valueChanged, this, [moved = controls.moved, i] { moved(i); });
        controls.sliders[std::size_t(i)] = s;
    }
}

// --- press handlers: make the model active and say the slider's word ---------------------

bool Workbench::TakeHold(std::size_t m, int index) {
    const SliderModel& model = kSliderModels[m];
    SLChenged = model.active;
    window_.services.speech.speak(std::string(model.sliders[std::size_t(index)].word));
    return false;
}

bool Workbench::RGBS_MouseDown(int index, int, int) {
    return TakeHold(kRgb, index);
}

bool Workbench::CMYS_MouseDown(int index, int, int) {
    return TakeHold(kCmy, index);
}

bool Workbench::HSVS_MouseDown(int index, int, int) {
    return TakeHold(kHsv, index);
}

bool Workbench::BKSL_MouseDown(int, int) {
    return TakeHold(kGrey, 0);
}

bool Workbench::LABS_MouseDown(int index, int, int) {
    return TakeHold(kLab, index);
}

// --- value-changed handlers ----------------------------------------------------------------

SliderValues Workbench::ValuesOf(std::size_t m) const {
    SliderValues values{};
    const std::span<Slider*> sliders = models_[m].sliders;
    for (std::size_t i = 0; i < sliders.size(); ++i)
        values[i] = sliders[i]->value();
    return values;
}

Color Workbench::RgbSliderColor() const {
    return kSliderModels[kRgb].lead(ValuesOf(kRgb)).color;
}

LabTriple Workbench::LabSliderValues() const {
    const SliderValues lab = ValuesOf(kLab);
    return {lab[2], lab[0], lab[1]};
}

// Every handler rewrites its own fields. Only the active model's goes on: it makes its colour
// the selected colour and the other models follow it, each in its place in the table, each
// slider set from the active model's sliders as they stand at that moment. Setting a slider
// runs its handler at once, nested; grey and L*a*b* are one active model, so their handlers
// run each other's branch through the sliders they set.
void Workbench::SliderMoved(std::size_t m, int index) {
    const SliderModel& model = kSliderModels[m];
    ShowFields(m, index);
    if (SLChenged != model.active)
        return;
    window_.selectColor = model.lead(ValuesOf(m)).color;
    if (model.drawing == Drawing::BeforeOthers)
        Draw(m);
    for (std::size_t other = 0; other < kSliderModels.size(); ++other) {
        if (other != m)
            Follow(other, m);
    }
    if (model.drawing == Drawing::AfterOthers)
        Draw(m);
}

void Workbench::ShowFields(std::size_t m, int index) {
    const SliderModel& model = kSliderModels[m];
    const SliderValues values = ValuesOf(m);
    for (std::size_t f = 0; f < model.fields.size(); ++f) {
        const FieldRow& field = model.fields[f];
        if (model.showsAll || field.slider == index) {
            models_[m].fields[f]->setText(
                QString::fromStdString(field.shown(values[std::size_t(field.slider)])));
        }
    }
}

void Workbench::Follow(std::size_t follower, std::size_t leader) {
    const std::span<Slider*> sliders = models_[follower].sliders;
    for (std::size_t i = 0; i < sliders.size(); ++i) {
        const Lead lead = kSliderModels[leader].lead(ValuesOf(leader));
        sliders[i]->setValue(kSliderModels[follower].follow(lead)[i]);
    }
}

void Workbench::Draw(std::size_t m) {
    const SliderModel& model = kSliderModels[m];
    const SliderValues values = ValuesOf(m);
    const MarkerPoint at = model.marker(values, model.lead(values).color);
    MakePicture(at.x, at.y);
}

void Workbench::RGBS_ValueChanged(int index) {
    SliderMoved(kRgb, index);
}

void Workbench::CMYS_ValueChanged(int index) {
    SliderMoved(kCmy, index);
}

void Workbench::HSVS_ValueChanged(int index) {
    SliderMoved(kHsv, index);
}

void Workbench::BKSL_ValueChanged() {
    SliderMoved(kGrey, 0);
}

void Workbench::LABS_ValueChanged(int index) {
    SliderMoved(kLab, index);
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
    SLChenged = kSliderModels[kRgb].active;
    RGBS[0]->setValue(Red(c));
    RGBS[1]->setValue(Green(c));
    RGBS[2]->setValue(Blue(c));
}

}  // namespace tintbook
