// Palette files from the ファイル menu: the 20 memory colours written as a GIMP palette, as CSS
// custom properties or as JSON, and read back from a GIMP palette or a list of hex codes.
#include <QMenu>

#include "app/main_window.h"
#include "catalogs/nearest_names.h"
#include "palette/palette_file.h"
#include "palette/palette_file_io.h"

namespace tintbook {

namespace {

struct SaveFormat {
    const char* item;  // the menu item
    const char* filter;
    const char* fileName;  // suggested for a new file
    std::string (*write)(std::span<const PaletteEntry>, std::string_view title);
};

constexpr std::array<SaveFormat, 3> kSaveFormats{{
    {"GIMP パレットに書き出す…", "GIMP パレット (*.gpl)", "メモリーカラー.gpl", GimpPaletteText},
    {"CSS に書き出す…", "CSS カスタムプロパティ (*.css)", "メモリーカラー.css", CssPropertiesText},
    {"JSON に書き出す…", "JSON (*.json)", "メモリーカラー.json", JsonPaletteText},
}};

constexpr std::string_view kPaletteTitle = "Tintbook メモリーカラー";
const QString kReadTitle = QStringLiteral("メモリーカラーの読み込み");
const QString kWriteTitle = QStringLiteral("メモリーカラーの書き出し");

// The nearest name of a catalog row that passes the test, marked "~" where the colour is not
// that row's (not 一致 in the information panel's words).
std::string NearestName(const CieLab& lab, const std::function<bool(const NamedColor&)>& accept) {
    const std::optional<NearMatch> m = NameIndex::Catalogs().NearestWhere(lab, accept);
    if (!m)
        return {};
    return (ClosenessWord(m->distance) == "一致" ? "" : "~") + std::string(m->entry->name);
}

// A memory colour named in English by the nearest web colour name, which CSS takes as well,
// and in Japanese by the nearest traditional colour name: names that mean something in any
// program that shows the palette, where "MemoryColor 5" would not.
PaletteEntry NamedEntry(Color c) {
    const CieLab lab = CieLabFromColor(c);
    return {c,
            NearestName(lab,
                        [](const NamedColor& e) {
                            return e.catalog == NameCatalog::Web && e.family != SwatchFamily::WRA;
                        }),
            NearestName(lab,
                        [](const NamedColor& e) { return e.catalog == NameCatalog::JisJapanese; })};
}

std::vector<PaletteEntry> PaletteEntries(std::span<Swatch* const> memory) {
    std::vector<PaletteEntry> entries;
    for (const Swatch* slot : memory)
        entries.push_back(NamedEntry(slot->fill()));
    return entries;
}

}  // namespace

void MW::BuildPaletteFileMenu(QMenu* file) {
    FileOpenPalette = file->addAction(QStringLiteral("メモリーカラーを読み込む…"));
    FileOpenPalette->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    connect(FileOpenPalette, &QAction::triggered, this, [this] { FileOpenPalette_Action(); });
    for (std::size_t i = 0; i < kSaveFormats.size(); ++i) {
        FileSavePalette[i] = file->addAction(QString::fromUtf8(kSaveFormats[i].item));
        connect(FileSavePalette[i], &QAction::triggered, this,
                [this, i] { FileSavePalette_Action(int(i)); });
    }
    FileSavePalette[0]->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    file->addSeparator();
}

void MW::FileSavePalette_Action(int index) {
    const SaveFormat& format = kSaveFormats.at(std::size_t(index));
    const std::optional<QString> path = services_.dialogs.saveFile(
        kWriteTitle, QString::fromUtf8(format.filter), QString::fromUtf8(format.fileName));
    if (!path)
        return;
    const std::string text = format.write(PaletteEntries(MRA), kPaletteTitle);
    if (const std::optional<QString> problem = WritePaletteFile(*path, text))
        services_.dialogs.warn(kWriteTitle, *problem);
}

void MW::FileOpenPalette_Action() {
    const std::optional<QString> path = services_.dialogs.openFile(
        kReadTitle, QStringLiteral("パレット (*.gpl *.hex *.txt);;すべてのファイル (*)"));
    if (!path)
        return;
    const auto read = ReadPaletteFile(*path);
    if (const auto* problem = std::get_if<QString>(&read)) {
        services_.dialogs.warn(kReadTitle,
                               *problem + QStringLiteral("\nメモリーカラーは元のままです。"));
        return;
    }
    const std::vector<Color>& colors = std::get<std::vector<Color>>(read);
    const std::size_t taken = std::min(colors.size(), MRA.size());
    for (std::size_t k = 0; k < taken; ++k)
        MRA[k]->setFill(colors[k]);
    if (colors.size() > MRA.size()) {
        services_.dialogs.inform(
            kReadTitle, QStringLiteral("%1の %2 色のうち、はじめの %3 色を読み込みました。")
                            .arg(QuotedFileName(*path))
                            .arg(colors.size())
                            .arg(MRA.size()));
    } else if (colors.size() < MRA.size()) {
        services_.dialogs.inform(
            kReadTitle,
            QStringLiteral(
                "%1の %2 色をメモリーカラー 1〜%2 に読み込みました。ほかは元のままです。")
                .arg(QuotedFileName(*path))
                .arg(colors.size()));
    }
}

}  // namespace tintbook
