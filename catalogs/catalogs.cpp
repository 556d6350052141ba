// The catalog pages, built from their descriptors: label columns, captions and titles, and the
// swatches; and the web-safe grid that the tab panel builds when it opens.
#include "catalogs/catalogs.h"

#include <algorithm>

#include "ui/controls.h"
#include "ui/swatch_group.h"
#include "ui/tab_panel.h"

namespace tintbook {

namespace {

// Turns the page descriptors into widgets. For each entry of kCatalogPages the constructor adds
// titles, captions, label columns and one swatch per row, kept in the containers that pages_
// points to. A row's number is also its swatch index and the index handed to PickFrom. The
// web-safe grid comes in two steps: the constructor leaves only a hidden template in WRA, and
// PP_Open copies it 216 times, then builds the keyboard groups, which need the full grid.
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
    // Labels land at the index the descriptor names, not in the order they are made. The first web
    // column puts its code label at 1, which leaves slot 0 null until the name label fills it; the
    // max keeps a lower index from shrinking the vector.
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

// A swatch's name for a screen reader: the row's names, the reading after the kanji name on a
// page that speaks readings, the English name first elsewhere (its speech text where the row
// has no label), the label's footnote star left off; then the code.
QString SpokenName(const CatalogPage& page, const CatalogRow& row) {
    std::string_view label = row.label;
    if (label.ends_with('*'))
        label.remove_suffix(1);
    const std::string_view english = label.empty() ? row.spoken : label;
    const std::array<std::string_view, 2> names = page.speech == Speech::Phonemes
                                                      ? std::array{row.nameShown, label}
                                                      : std::array{english, row.nameShown};
    QStringList parts;
    for (const std::string_view name : names) {
        if (!name.empty())
            parts << ToQString(name);
    }
    parts << QString::fromStdString(CodeText(row.fill()));
    return parts.join(QStringLiteral(", "));
}

template <std::size_t N>
void AddCaptions(QWidget* page, std::span<const Caption> captions, std::array<Label*, N>& labels) {
    for (const Caption& c : captions) {
        auto* label = new Label(page, ToQString(c.text), UiFont(c.face, c.pixelSize, c.bold));
        PlaceAt(label, c.rect);
        // STTitle is shared by the three pages, so their title indexes must not collide; at()
        // throws on an index past the array.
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
    // The descriptor's place in kCatalogPages selects the entry of pages_, so both must list the
    // pages in the same order. The match is by address: a copy of a descriptor is not found, and
    // at() then throws.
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
        // The handlers outlive this call, which works because descriptor refers to a
        // namespace-scope constant and k is captured by value.
        s->onPress = [this, &descriptor, k](int, int) {
            return PickFrom(descriptor, k, By::Click);
        };
        s->onActivate = [this, &descriptor, k] { PickFrom(descriptor, k, By::Action); };
        s->describe = [&descriptor, k] {
            return SpokenName(descriptor, descriptor.rows[std::size_t(k)]);
        };
        s->explain = [s] { return MarkText(s); };
        controls.swatches->push_back(s);
    }
    // PickFrom cuts a row's phonemes out again by counting commas up to its index, so a speech
    // text here must hold no comma; an empty one still takes its place.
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
            // Taken before the push_back, so it is the slot this swatch will fill: (i - 1) * 36 +
            // j. Row 2, column 3 gets 39 and stands 48 right of and 10 below the template.
            const int index = int(WRA.size());
            s->onPress = [this, index](int x, int y) { return WRA_MouseDown(index, x, y); };
            s->onActivate = [this, index] { PickWebSafe(index, By::Action); };
            s->describe = [s] {
                return QStringLiteral("WebColor, ") + QString::fromStdString(CodeText(s->fill()));
            };
            s->explain = [s] { return MarkText(s); };
            // A child added to a parent that is already visible stays hidden until it is shown.
            s->show();
            WRA.push_back(s);
        }
    }
    for (int n = 1; n <= 216; ++n)
        WRA[std::size_t(n)]->setFill(WebSafeColor(n));
    // Slot 0 is the web page's mark slot, so ReleaseMarks takes row 141 as the marked swatch until
    // a pick on that page replaces the index.
    window_.cIndex[0] = 141;
    BuildKeyboardGroups();
}

// Defaulted here because unique_ptr needs the complete SwatchGroup to delete it, and the header
// only forward-declares that class.
Catalogs::~Catalogs() = default;

// Each page's swatches in the order a reader reads the page: the label columns, then (on the
// English JIS page) the web-safe grid, then the rows without labels beneath.
void Catalogs::BuildKeyboardGroups() {
    for (const CatalogPage* page : kCatalogPages) {
        const std::vector<Swatch*>& swatches = *ControlsOf(*page).swatches;
        std::vector<Swatch*> order;
        const auto take = [&](bool labelled) {
            for (std::size_t k = 0; k < swatches.size(); ++k) {
                if (page->rows[k].label.empty() != labelled)
                    order.push_back(swatches[k]);
            }
        };
        take(true);
        // Starts at 1 to leave out the hidden template.
        if (page == &kJisEnglishPage)
            order.insert(order.end(), WRA.begin() + 1, WRA.end());
        take(false);
        keyboardGroups.push_back(std::make_unique<SwatchGroup>(std::move(order)));
    }
}

}  // namespace tintbook
