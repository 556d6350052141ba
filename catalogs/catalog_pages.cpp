// Pages 1 to 3 of the tab panel: the catalog swatches, their label columns and titles, and
// the web-safe grid that the tab panel builds when it opens.
#include <span>

#include "catalogs/catalog_layout.h"
#include "window/main_window.h"

namespace tintbook {

namespace {

constexpr int kLinePitch = 12;

// Page-1 swatches start with a #777777 bottom-right edge except row 21 and rows 33-72.
constexpr bool StartsWithDarkerEdge(int row) {
    return row != 21 && (row < 33 || row > 72);
}

QString ColumnText(std::span<const CatalogRow> rows, int first, int last, bool code) {
    QStringList lines;
    for (int k = first; k <= last; ++k) {
        const std::string_view text = code ? rows[k].code : rows[k].label;
        lines << ToQString(text);
    }
    return lines.join(QLatin1Char('\r'));
}

template <std::size_t N, std::size_t M>
void AddLabelColumns(QWidget* page, std::span<const CatalogRow> rows,
                     const std::array<LabelColumn, N>& columns, std::array<Label*, M>& labels) {
    const QFont font = UiFont(Face::Mono, 12);
    for (const LabelColumn& c : columns) {
        auto* code =
            new LineColumn(page, ColumnText(rows, c.first, c.last, true), font, kLinePitch);
        PlaceAt(code, c.codeRect);
        labels[std::size_t(c.codeLabel)] = code;
        auto* name =
            new LineColumn(page, ColumnText(rows, c.first, c.last, false), font, kLinePitch);
        PlaceAt(name, c.nameRect);
        labels[std::size_t(c.nameLabel)] = name;
    }
}

template <std::size_t N, std::size_t M>
void AddCaptions(QWidget* page, const std::array<Caption, N>& captions,
                 std::array<Label*, M>& labels, Face face) {
    for (const Caption& c : captions) {
        auto* label = new Label(page, ToQString(c.text), UiFont(face, c.pixelSize, c.bold));
        PlaceAt(label, c.rect);
        labels[std::size_t(c.index)] = label;
    }
}

template <typename Handler>
std::vector<Swatch*> AddSwatches(QWidget* page, std::span<const CatalogRow> rows, Handler handler,
                                 bool darkerEdges) {
    std::vector<Swatch*> swatches;
    for (int k = 0; k < int(rows.size()); ++k) {
        const CatalogRow& row = rows[std::size_t(k)];
        auto* s = new Swatch(page, row.fill());
        PlaceAt(s, {row.left, row.top, row.width, row.height});
        const bool darker = darkerEdges && StartsWithDarkerEdge(k);
        s->setBorders(RGB(0xEE, 0xEE, 0xEE),
                      darker ? RGB(0x77, 0x77, 0x77) : RGB(0x88, 0x88, 0x88));
        s->onPress = [handler, k](int x, int y) { return handler(k, x, y); };
        swatches.push_back(s);
    }
    return swatches;
}

}  // namespace

void MW::BuildCatalogPages() {
    QWidget* web = PP->page(0);
    AddCaptions(web, kWebTitles, STTitle, Face::System);
    AddCaptions(web, kWebGroupCaptions, ST, Face::Mono);
    AddCaptions(web, std::array<Caption, 1>{kWebFootnote}, ST, Face::System);
    AddLabelColumns(web, kWebColorRows, kWebColumns, CST);
    CRA = AddSwatches(
        web, kWebColorRows, [this](int k, int x, int y) { return CRA_MouseDown(k, x, y); }, true);

    QWidget* english = PP->page(1);
    AddCaptions(english, kJisEnglishTitles, STTitle, Face::System);
    AddLabelColumns(english, kJisEnglishRows, kJisEnglishColumns, EST);
    ERA = AddSwatches(
        english, kJisEnglishRows, [this](int k, int x, int y) { return ERA_MouseDown(k, x, y); },
        false);
    auto* webSafeTemplate = new Swatch(english, ColorFromCode("E8BDA5"));
    PlaceAt(webSafeTemplate, kWebSafeTemplate);
    SetRaised(webSafeTemplate);
    webSafeTemplate->hide();
    WRA = {webSafeTemplate};

    QWidget* japanese = PP->page(2);
    AddCaptions(japanese, kJisJapaneseTitles, STTitle, Face::System);
    AddLabelColumns(japanese, kJisJapaneseRows, kJisJapaneseColumns, JST);
    JRA = AddSwatches(
        japanese, kJisJapaneseRows, [this](int k, int x, int y) { return JRA_MouseDown(k, x, y); },
        false);
    QStringList phonemes;
    for (const CatalogRow& row : kJisJapaneseRows) {
        phonemes << ToQString(row.spoken);
    }
    JColorNameST = phonemes.join(QLatin1Char(','));
}

void MW::PP_Open() {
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
    cIndex[0] = 141;
}

QString MW::PM0(int k) const {
    return ToQString(kWebColorRows.at(std::size_t(k)).nameShown);
}
QString MW::PM1(int k) const {
    return ToQString(kJisEnglishRows.at(std::size_t(k)).nameShown);
}
QString MW::PM2(int k) const {
    return ToQString(kJisJapaneseRows.at(std::size_t(k)).nameShown);
}
QString MW::SpeakPM0(int k) const {
    return ToQString(kWebColorRows.at(std::size_t(k)).spoken);
}
QString MW::SpeakPM1(int k) const {
    return ToQString(kJisEnglishRows.at(std::size_t(k)).spoken);
}

}  // namespace tintbook
