// What a click on a catalog swatch does, the preview targets, the colour picker button and
// the colour drag every swatch and memory slot starts.
#include <QLineEdit>
#include <QRadioButton>

#include "speech/kana.h"
#include "ui/color_drag.h"
#include "window/main_window.h"

namespace tintbook {

void MW::SetPreviewColor(const QString& name) {
    const QString code = QString::fromStdString(CodeText(selectColor));
    if (RB[0]->isChecked()) {
        setBackColor(selectColor);
        HSt[0]->setText(code);
        EF[0]->setText(name);
    } else if (RB[1]->isChecked()) {
        for (int i = 0; i < 3; ++i)
            SST[i]->setTextColor(selectColor);
        EF[1]->setText(name);
        HSt[1]->setText(code);
    } else if (RB[2]->isChecked()) {
        for (Line* line : Ln)
            line->setColor(selectColor);
        EF[2]->setText(name);
        HSt[2]->setText(code);
    }
}

void MW::StartColorDrag(Swatch* source) {
    const Color dragged = source->fill();
    MixPicture.penColor = dragged;
    // Painted in the colour, the picture shows it under the pointer and to other programs.
    MixPicture.image.fill(ToQColor(dragged));
    services_.drag.start(source, new ColorDragData(dragged, MixPicture.image), MixPicture.image);
}

// The pick shared by the four catalog families. An empty speech text says nothing.
bool MW::PickSwatch(std::vector<Swatch*>& family, int slot, int index, const QString& name,
                    const std::string& speech) {
    Swatch* swatch = family.at(std::size_t(index));
    if (services_.keyboard.current().shift) {
        StartColorDrag(swatch);
        return false;
    }
    SetMarked(swatch);
    ResetRA();
    cIndex[std::size_t(slot)] = index;
    selectColor = swatch->fill();
    MixRA->setFill(selectColor);
    SetColorCV();
    SetPreviewColor(name);
    if (!speech.empty())
        services_.speech.speak(speech);
    return true;
}

bool MW::CRA_MouseDown(int index, int, int) {
    return PickSwatch(CRA, 0, index, PM0(index), SpeakPM0(index).toStdString());
}

bool MW::ERA_MouseDown(int index, int, int) {
    return PickSwatch(ERA, 1, index, PM1(index), SpeakPM1(index).toStdString());
}

bool MW::JRA_MouseDown(int index, int, int) {
    const QString phonemes = JColorNameST.section(QLatin1Char(','), index, index);
    return PickSwatch(JRA, 2, index, PM2(index),
                      std::string(kPhonemePrefix) + phonemes.toStdString());
}

bool MW::WRA_MouseDown(int index, int, int) {
    return PickSwatch(WRA, 3, index, QStringLiteral("WebColor"), {});
}

void MW::RB_Action(int index) {
    static constexpr std::array<const char*, 3> kWords{"BackGround", "Text", "Line"};
    services_.speech.speak(kWords[std::size_t(index)]);
}

void MW::SelectTarget(int index) {
    RB[std::size_t(index)]->setChecked(true);
}

bool MW::SST_MouseDown(int, int, int) {
    SelectTarget(1);
    return true;
}

bool MW::Ln_MouseDown(int, int, int) {
    SelectTarget(2);
    return true;
}

void MW::BBPicker_Action() {
    if (ScreenPickInstead())
        return;
    const std::optional<Color> chosen =
        services_.picker.pick(QStringLiteral("カラーの選択"), selectColor);
    if (!chosen)
        return;
    selectColor = *chosen;
    ResetRA();
    SetPreviewColor(QStringLiteral("PikerSelectColor"));
}

}  // namespace tintbook
