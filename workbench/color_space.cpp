// The colour-space picture of the workbench (an oblique drawing of the RGB cube with a marker
// at the current colour), the scale strips beside the sliders, and the two workbench swatches.
#include <QPainter>

#include "resources/resources.h"
#include "ui/controls.h"
#include "workbench/marker_points.h"
#include "workbench/workbench.h"
#include "workbench/workbench_layout.h"

namespace tintbook {

namespace {
constexpr int kPenWidth = 5;
const QString kMarker = QStringLiteral("★");
}  // namespace

void Workbench::BuildColorSpace(QWidget* page) {
    ColorCV = new Canvas(page);
    PlaceAt(ColorCV, kColorSpaceCanvas);
    ColorCV->setAccessibleName(QStringLiteral("色空間の図"));
    ColorCV->setAccessibleDescription(
        QStringLiteral("RGB の立方体に、選んだ色の位置を★で示す。地の色が選んだ色"));
    for (std::size_t i = 0; i < ScaleCV.size(); ++i) {
        ScaleCV[i] = new Canvas(page);
        PlaceAt(ScaleCV[i], kScales[i].rect);
        ScaleCV[i]->setBackdrop(&ResourcePicture(kScales[i].picture));
        ScaleCV[i]->setAccessibleName(QStringLiteral("目盛り"));
    }
    for (int i = 0; i < 2; ++i) {
        RGBRA[i] = new Swatch(page);
        PlaceAt(RGBRA[i], kWorkbenchSwatches[std::size_t(i)]);
        RGBRA[i]->onPress = [this, i](int x, int y) { return RGBRA_MouseDown(i, x, y); };
        RGBRA[i]->onActivate = [this, i] { RGBRA_MouseDown(i, 0, 0); };
        DescribeSwatch(RGBRA[i], i == 0 ? "作業の色" : "スライダーの色");
    }
}

void Workbench::ColorCV_Open() {
    BackPict = Picture::Make(350, 300);
    BackPict.penWidth = kPenWidth;
    ColorCV->setBackdrop(&BackPict.image);
    const MarkerPoint black = RgbMarkerPoint(0, 0, 0);
    MakePicture(black.x, black.y);
}

void Workbench::MakePicture(int x, int y) {
    QPainter p(&BackPict.image);
    p.setFont(UiFont(Face::System, 12));
    const auto pen = [&](int r, int g, int b) {
        BackPict.penColor = RGB(r, g, b);
        p.setPen(QPen(ToQColor(BackPict.penColor), BackPict.penWidth));
    };
    const auto line = [&](int x1, int y1, int x2, int y2) { p.drawLine(x1, y1, x2, y2); };
    const auto oval = [&](int left, int top) {
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(ToQColor(BackPict.penColor));
        p.drawEllipse(left, top, 10, 10);
        p.restore();
    };

    p.fillRect(0, 0, 350, 300, ToQColor(window_.selectColor));
    pen(255, 0, 0);
    line(100, 200, 300, 200);  // red axis
    pen(0, 255, 0);
    line(100, 200, 100, 0);  // green axis
    pen(0, 0, 150);
    line(100, 200, 0, 250);  // blue axis
    pen(200, 200, 200);
    line(100, 200, 200, 50);  // grey diagonal
    pen(0, 0, 0);
    oval(97, 196);  // black corner
    p.drawText(x, y, kMarker);
    if (MPoint) {
        pen(200, 200, 200);
        p.drawText(MPointX, MPointY, kMarker);
        BackPict.penWidth = 1;
        pen(100, 100, 100);
        line(x + 5, y - 5, MPointX + 5, MPointY - 5);
        BackPict.penWidth = kPenWidth;
    } else {
        MPointX = x;
        MPointY = y;
    }
    pen(255, 255, 0);
    line(200, 50, 300, 0);  // yellow axis
    pen(255, 0, 255);
    line(200, 50, 200, 250);  // magenta axis
    pen(0, 255, 255);
    line(0, 50, 200, 50);  // cyan axis
    pen(240, 240, 240);
    oval(197, 45);  // white corner
    p.end();

    ColorCV->setBackdrop(&BackPict.image);
    RGBRA[1]->setFill(window_.selectColor);
}

void Workbench::SetColorCV() {
    ChangeColorCV(window_.selectColor);
    RGBRA[0]->setFill(window_.selectColor);
    RGBRA[1]->setFill(window_.selectColor);
    MPoint = false;
}

bool Workbench::RGBRA_MouseDown(int index, int, int) {
    Swatch* swatch = RGBRA[std::size_t(index)];
    window_.ResetRA();
    SetMarked(swatch);
    window_.selectColor = swatch->fill();
    window_.FillWell(window_.selectColor);
    RGBRA[0]->setFill(swatch->fill());
    // The Line target's name has no trailing space.
    window_.SetPreviewColor(window_.chosenTarget() == 2 ? QStringLiteral("RGBColor")
                                                        : QStringLiteral("RGBColor "));
    return true;
}

}  // namespace tintbook
