// The two-colour difference panel: the first swatch stores the current colour and shows it as a
// grey star in the picture; the second compares the current colour with it.
#include <QLineEdit>

#include "color/difference.h"
#include "window/main_window.h"
#include "workbench/marker_points.h"
#include "workbench/workbench_layout.h"

namespace tintbook {

void MW::BuildComparison() {
    QWidget* page = PP->page(3);
    for (int i = 0; i < 2; ++i) {
        LabRA[i] = new Swatch(page);
        LabRA[i]->setBorders(RGB(0x40, 0x40, 0x40), RGB(0x40, 0x40, 0x40));
        PlaceAt(LabRA[i], kComparisonSwatches[std::size_t(i)]);
        LabRA[i]->onPress = [this, i](int x, int y) { return LabRA_MouseDown(i, x, y); };
    }
}

bool MW::LabRA_MouseDown(int index, int, int) {
    if (index == 0) {
        CST[26]->setText(QString());
        LABEF[3]->setText(QString());
        Lab = {LABS[0]->value(), LABS[1]->value(), LABS[2]->value()};
        LabRA[0]->setFill(selectColor);
        RGBRA[0]->setFill(selectColor);
        MPoint = !MPoint;
        const Color sliders = RgbSliderColor();
        const MarkerPoint at = RgbMarkerPoint(Red(sliders), Green(sliders), Blue(sliders));
        MakePicture(at.x, at.y);
        return false;
    }
    const LabTriple first{Lab[2], Lab[0], Lab[1]};
    LabRA[1]->setFill(selectColor);
    const int percent = DifferencePercent(first, LabSliderValues());
    LABEF[3]->setText(QString::fromStdString(PercentText(percent)));
    CST[26]->setText(ToQString(DifferenceRating(percent)));
    services_.speech.speak(CST[26]->text().toStdString());
    return false;
}

}  // namespace tintbook
