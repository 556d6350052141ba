// The catalog pages, built from their descriptors: label columns, captions and titles, and the
// swatches; and the web-safe grid that the tab panel builds when it opens.
#include "catalogs/catalogs.h"

#include <algorithm>

#include "ui/controls.h"
#include "ui/tab_panel.h"

namespace tintbook {

namespace {

constexpr int kLinePitch = 12;

QString ColumnText(std::span<const CatalogRow> rows, int first, int last, bool code) {
    QStringList lines;
    for (int k = first; k <= last; ++k) {
        const std::string_view text = code ? rows[k].code : rows[k].label;
        lines << ToQString(text);
    }
    return lines.join(QLatin1Char('\r'));
}

std::vector<Label*> AddLabelColumns(QWidget* page, const CatalogPage& descriptor) {
    std::vector<Label*> labels;
    const auto put = [&labels](int index, Label* label) {
        labels.resize(std::max(labels.size(), std::size_t(index) + 1));
        labels[std::size_t(index)] = label;
    };
    const QFont font = UiFont(Face::Mono, 12);
    for (const LabelColumn& c : descriptor.columns) {
        auto* code = new LineColumn(page, ColumnText(descriptor.rows, c.first, c.last, true), font,
                                    kLinePitch);
        PlaceAt(code, c.codeRect);
        put(c.codeLabel, code);
        auto* name = new LineColumn(page, ColumnText(descriptor.rows, c.first, c.last, false), font,
                                    kLinePitch);
        PlaceAt(name, c.nameRect);
        put(c.nameLabel, name);
    }
    return labels;
}

template <std::size_t N>
void AddCaptions(QWidget* page, std::span<const Caption> captions, std::array<Label*, N>& labels) {
    for (const Caption& c : captions) {
        auto* label = new Label(page, ToQString(c.text), UiFont(c.face, c.pixelSize, c.bold));
        PlaceAt(label, c.rect);
        labels.at(std::size_t(c.index)) = label;
    }
}

}  // namespace

Catalogs::Catalogs(WindowContext& window, TabPanel& panel) : window_(window) {
    for (const CatalogPage* descriptor : kCatalogPages) {
        BuildPage(panel.page(descriptor->tab.page), *descriptor);
        if (descriptor == &kJisEnglishPage)
            BuildWebSafeTemplate(panel.page(descriptor->tab.page));
    }
    BuildPreview();
}

const Catalogs::PageControls& Catalogs::ControlsOf(const CatalogPage& page) const {
    const auto at = std::find(kCatalogPages.begin(), kCatalogPages.end(), &page);
    return pages_.at(std::size_t(at - kCatalogPages.begin()));
}

void Catalogs::BuildPage(QWidget* page, const CatalogPage& descriptor) {
    const PageControls& controls = ControlsOf(descriptor);
    AddCaptions(page, descriptor.titles, STTitle);
    AddCaptions(page, descriptor.captions, ST);
    *controls.labels = AddLabelColumns(page, descriptor);
    for (int k = 0; k < int(descriptor.rows.size()); ++k) {
        const CatalogRow& row = descriptor.rows[std::size_t(k)];
        auto* s = new Swatch(page, row.fill());
        PlaceAt(s, {row.left, row.top, row.width, row.height});
        const bool darker = descriptor.darkerEdge && descriptor.darkerEdge(k);
        s->setBorders(RGB(0xEE, 0xEE, 0xEE),
                      darker ? RGB(0x77, 0x77, 0x77) : RGB(0x88, 0x88, 0x88));
        s->onPress = [this, &descriptor, k](int, int) { return PickFrom(descriptor, k); };
        controls.swatches->push_back(s);
    }
    if (descriptor.speech == Speech::Phonemes) {
        QStringList phonemes;
        for (const CatalogRow& row : descriptor.rows)
            phonemes << ToQString(row.spoken);
        *controls.phonemes = phonemes.join(QLatin1Char(','));
    }
}

void Catalogs::BuildWebSafeTemplate(QWidget* page) {
    auto* webSafeTemplate = new Swatch(page, ColorFromCode("E8BDA5"));
    PlaceAt(webSafeTemplate, kWebSafeTemplate);
    SetRaised(webSafeTemplate);
    webSafeTemplate->hide();
    WRA = {webSafeTemplate};
}

void Catalogs::PP_Open() {
    Swatch* tmpl = WRA[0];
    for (int i = 1; i <= 6; ++i) {
        for (int j = 1; j <= 36; ++j) {
            auto* s = new Swatch(tmpl->parentWidget(), tmpl->fill());
            s->setBorders(tmpl->topLeftColor(), tmpl->bottomRightColor());
            s->setGeometry(tmpl->geometry().translated(16 * j, 10 * (i - 1)));
            const int index = int(WRA.size());
            s->onPress = [this, index](int x, int y) { return WRA_MouseDown(index, x, y); };
            s->show();
            WRA.push_back(s);
        }
    }
    for (int n = 1; n <= 216; ++n)
        WRA[std::size_t(n)]->setFill(WebSafeColor(n));
    window_.cIndex[0] = 141;
}

}  // namespace tintbook
