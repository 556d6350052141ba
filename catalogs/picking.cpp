// What a click on a catalog swatch does, the preview targets and the colour picker button.
#include <algorithm>

#include <QLineEdit>
#include <QRadioButton>

#include "catalogs/catalogs.h"
#include "speech/kana.h"
#include "ui/controls.h"

namespace tintbook {

// The pick shared by every catalog family. An empty speech text says nothing. A click with
// Shift held drags the colour instead; the keyboard and a screen reader's action always pick.
bool Catalogs::Pick(Swatch* swatch, int markSlot, int index, const QString& name,
                    const std::string& speech, By by) {
    if (by == By::Click && window_.services.keyboard.current().shift) {
        window_.StartColorDrag(swatch);
        return false;
    }
    SetMarked(swatch);
    window_.ResetRA();
    window_.cIndex[std::size_t(markSlot)] = index;
    window_.PickColor(swatch->fill(), name, speech);
    return true;
}

// The name shown is the row's (the hidden lists PM0, PM1, PM2 of the pages); the speech text
// too (SpeakPM0, SpeakPM1), or on a phoneme page its phoneme string (JColorNameST).
bool Catalogs::PickFrom(const CatalogPage& page, int index, By by) {
    const PageControls& controls = ControlsOf(page);
    const CatalogRow& row = page.rows[std::size_t(index)];
    const std::string speech =
        page.speech == Speech::Words
            ? std::string(row.spoken)
            : std::string(kPhonemePrefix) +
                  controls.phonemes->section(QLatin1Char(','), index, index).toStdString();
    return Pick(controls.swatches->at(std::size_t(index)), page.markSlot, index,
                ToQString(row.nameShown), speech, by);
}

bool Catalogs::CRA_MouseDown(int index, int, int) {
    return PickFrom(kWebPage, index, By::Click);
}

bool Catalogs::ERA_MouseDown(int index, int, int) {
    return PickFrom(kJisEnglishPage, index, By::Click);
}

bool Catalogs::JRA_MouseDown(int index, int, int) {
    return PickFrom(kJisJapanesePage, index, By::Click);
}

bool Catalogs::WRA_MouseDown(int index, int, int) {
    return PickWebSafe(index, By::Click);
}

bool Catalogs::PickWebSafe(int index, By by) {
    return Pick(WRA.at(std::size_t(index)), kWebSafeMarkSlot, index, QStringLiteral("WebColor"), {},
                by);
}

bool Catalogs::PickSwatch(SwatchFamily family, int index) {
    switch (family) {
        case SwatchFamily::CRA:
            return CRA_MouseDown(index, 0, 0);
        case SwatchFamily::ERA:
            return ERA_MouseDown(index, 0, 0);
        case SwatchFamily::JRA:
            return JRA_MouseDown(index, 0, 0);
        case SwatchFamily::WRA:
            return WRA_MouseDown(index, 0, 0);
    }
    return false;
}

void Catalogs::ReleaseMarks() {
    const auto marked = [this](const std::vector<Swatch*>& family, int markSlot) {
        return family.at(std::size_t(window_.cIndex[std::size_t(markSlot)]));
    };
    for (const CatalogPage* page : kCatalogPages)
        SetRaised(marked(*ControlsOf(*page).swatches, page->markSlot));
    SetRaised(marked(WRA, kWebSafeMarkSlot));
}

void Catalogs::RB_Action(int index) {
    static constexpr std::array<const char*, 3> kWords{"BackGround", "Text", "Line"};
    window_.services.speech.speak(kWords[std::size_t(index)]);
}

void Catalogs::SelectTarget(int index) {
    RB[std::size_t(index)]->setChecked(true);
}

int Catalogs::chosenTarget() const {
    for (std::size_t i = 0; i < RB.size(); ++i) {
        if (RB[i]->isChecked())
            return int(i);
    }
    return -1;
}

bool Catalogs::SST_MouseDown(int, int, int) {
    SelectTarget(1);
    return true;
}

bool Catalogs::Ln_MouseDown(int, int, int) {
    SelectTarget(2);
    return true;
}

void Catalogs::BBPicker_Action() {
    if (window_.ScreenPickInstead())
        return;
    const std::optional<Color> chosen =
        window_.services.picker.pick(QStringLiteral("カラーの選択"), window_.selectColor);
    if (!chosen)
        return;
    window_.selectColor = *chosen;
    window_.ResetRA();
    SetPreviewColor(QStringLiteral("PikerSelectColor"));
}

}  // namespace tintbook
