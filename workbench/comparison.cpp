// The two-colour difference panel: the first swatch stores the current colour and shows it as a
// grey star in the picture; the second compares the current colour with it.
#include <QLineEdit>

#include "color/difference.h"
#include "ui/controls.h"
#include "workbench/marker_points.h"
#include "workbench/workbench.h"
#include "workbench/workbench_layout.h"

namespace tintbook {

void Workbench::BuildComparison(QWidget* page) {
    for (int i = 0; i < 2; ++i) {
        LabRA[i] = new Swatch(page);
        LabRA[i]->setBorders(RGB(0x40, 0x40, 0x40), RGB(0x40, 0x40, 0x40));
        PlaceAt(LabRA[i], kComparisonSwatches[std::size_t(i)]);
        LabRA[i]->onPress = [this, i](int x, int y) { return LabRA_MouseDown(i, x, y); };
        LabRA[i]->onActivate = [this, i] { LabRA_MouseDown(i, 0, 0); };
        DescribeSwatch(LabRA[i], i == 0 ? "色差の一つ目の色" : "色差の二つ目の色");
        LabRA[i]->explain = [i] {
            return i == 0 ? QStringLiteral("クリックで今の色を一つ目として記憶")
                          : QStringLiteral("クリックで今の色を一つ目と比べる");
        };
    }
}

bool Workbench::LabRA_MouseDown(int index, int, int) {
    if (index == 0) {
        CST[26]->setText(QString());
        LABEF[3]->setText(QString());
        Lab = {LABS[0]->value(), LABS[1]->value(), LABS[2]->value()};
        LabRA[0]->setFill(window_.selectColor);
        RGBRA[0]->setFill(window_.selectColor);
        MPoint = !MPoint;
        const Color sliders = RgbSliderColor();
        const MarkerPoint at = RgbMarkerPoint(Red(sliders), Green(sliders), Blue(sliders));
        MakePicture(at.x, at.y);
        return false;
    }
    const LabTriple first{Lab[2], Lab[0], Lab[1]};
    LabRA[1]->setFill(window_.selectColor);
    const int percent = DifferencePercent(first, LabSliderValues());
    LABEF[3]->setText(QString::fromStdString(PercentText(percent)));
    CST[26]->setText(ToQString(DifferenceRating(percent)));
    window_.services.speech.speak(CST[26]->text().toStdString());
    return false;
}

}  // namespace tintbook
