// The workbench page as a whole: its controls built in the order they stand in the window's
// focus chain, and what the rest of the window asks of its swatches.
#include "workbench/workbench.h"

#include <QLineEdit>

#include "ui/controls.h"
#include "ui/swatch_group.h"

namespace tintbook {

Workbench::Workbench(WindowContext& window, QWidget* page) : window_(window) {
    BuildSliderPanel(page);
    BuildColorSpace(page);
    BuildComparison(page);
    swatchGroup =
        std::make_unique<SwatchGroup>(std::vector<Swatch*>{RGBRA[0], RGBRA[1], LabRA[0], LabRA[1]});
}

Workbench::~Workbench() = default;

void Workbench::DescribeSwatch(Swatch* swatch, const char* what) {
    swatch->describe = [swatch, what] {
        return QString::fromUtf8(what) + QStringLiteral(", ") +
               QString::fromStdString(CodeText(swatch->fill()));
    };
    swatch->explain = [swatch] { return MarkText(swatch); };
}

void Workbench::FillSwatches(Color c) {
    RGBRA[0]->setFill(c);
    RGBRA[1]->setFill(c);
}

void Workbench::ReleaseSwatches() {
    SetRaised(RGBRA[0]);
    SetRaised(RGBRA[1]);
}

void Workbench::ResetToWhite() {
    const Color white = RGB(255, 255, 255);
    for (Swatch* s : {RGBRA[0], RGBRA[1], LabRA[0], LabRA[1]})
        s->setFill(white);
    CST[26]->setText(QString());
    LABEF[3]->setText(QString());
    // The sliders go to white and the panel follows, but the reset keeps the colour picked
    // last: "コピー" and the memory slots still take it.
    const Color picked = window_.selectColor;
    for (Slider* s : RGBS)
        s->setValue(255);
    window_.selectColor = picked;
}

}  // namespace tintbook
