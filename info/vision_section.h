// The section 色覚シミュレーション of the colour information window: the selected colour and the
// preview's background, text and line as viewers with a colour-vision deficiency see them, at a
// severity the user sets; for each viewer a sample of the text on its background, the simulated
// codes, the contrast of the simulated text on the simulated background, and the catalog name
// nearest the simulated selected colour, with a warning where text that passes AA for normal
// vision fails it for that viewer. It is given the colours; it knows nothing of where they live.
#pragma once

#include <array>

#include <QWidget>

#include "color/color.h"
#include "color/vision.h"

class QGridLayout;
class QLabel;
class QSlider;

namespace tintbook {

class Swatch;

// The colours the section shows.
struct PreviewColours {
    Color selected;
    Color back;
    Color text;
    Color line;
    friend bool operator==(const PreviewColours&, const PreviewColours&) = default;
};

// The preview's text on its background, with a line of the line colour under it.
class VisionSample : public QWidget {
public:
    explicit VisionSample(QWidget* parent);
    void setColours(Color back, Color text, Color line);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Color back_;
    Color text_;
    Color line_;
};

class VisionSection : public QWidget {
public:
    explicit VisionSection(QWidget* parent);

    // Shows the colours as each viewer sees them.
    void Show(const PreviewColours& colours);

    // One row a viewer, in kDeficiencies order: protan, deutan, tritan, achroma.
    static constexpr std::size_t kViewerCount = kDeficiencies.size();

    QSlider* severity = nullptr;  // 0..100 %, 100 at first
    QLabel* severityText = nullptr;
    std::array<VisionSample*, kViewerCount> sample{};
    // 選択色, 背景, 文字, ライン as the viewer sees them, on two lines.
    std::array<QLabel*, kViewerCount> codes{};
    // The contrast of the simulated text on the simulated background.
    std::array<QLabel*, kViewerCount> ratio{};
    // Shown where the text passes AA for normal vision and fails it for this viewer.
    std::array<QLabel*, kViewerCount> warning{};
    std::array<Swatch*, kViewerCount> nameChip{};
    // The catalog name nearest the simulated selected colour, cut with "…" where its cell is too
    // narrow; the tooltip says it in a sentence, with the whole name.
    std::array<QLabel*, kViewerCount> name{};

private:
    void BuildHeading(QGridLayout* grid);
    void BuildViewer(QGridLayout* grid, std::size_t k);
    void ShowViewer(std::size_t k, bool passesForNormalVision, const QString& selectedWords);
    void ShowAll();

    PreviewColours colours_;
};

}  // namespace tintbook
