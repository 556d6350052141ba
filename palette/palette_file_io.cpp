#include "palette/palette_file_io.h"

#include <QFileInfo>

#include "app/safe_file.h"
#include "palette/palette_file.h"

namespace tintbook {
namespace {

constexpr qint64 kLargestPalette = 1 << 20;  // a palette of thousands of colours fits

QString KindText(FileKind kind) {
    switch (kind) {
        case FileKind::Missing:
            return QStringLiteral("ファイルがありません。");
        case FileKind::Directory:
            return QStringLiteral("ファイルではなく、フォルダです。");
        case FileKind::Fifo:
            return QStringLiteral("通常のファイルではなく、名前付きパイプ（FIFO）です。");
        case FileKind::Device:
            return QStringLiteral("通常のファイルではなく、デバイスです。");
        case FileKind::Socket:
            return QStringLiteral("通常のファイルではなく、ソケットです。");
        case FileKind::LinkToNothing:
            return QStringLiteral("行き先のないリンクです。");
        case FileKind::Regular:
            break;
    }
    return {};
}

QString FailureWords(const FileFailure& failure) {
    return failure.notAFile ? KindText(*failure.notAFile) : failure.reason;
}

QString ProblemText(const PaletteError& error) {
    switch (error.problem) {
        case PaletteProblem::NotAColor:
            return QStringLiteral("色として読めません");
        case PaletteProblem::OutOfRange:
            return QStringLiteral("0〜255 を超える数があります");
        case PaletteProblem::NoColors:
            return QStringLiteral("色が一つもありません");
    }
    return {};
}

// The start of a line that cannot be read, short enough for a message: the first 60 UTF-16
// units, less the first half of a character that would not fit whole.
QString LineStart(const std::string& line) {
    QString start = QString::fromUtf8(line.data(), qsizetype(line.size())).left(60);
    if (!start.isEmpty() && start.back().isHighSurrogate())
        start.chop(1);
    return start;
}

}  // namespace

QString QuotedFileName(const QString& path) {
    return QStringLiteral("「%1」").arg(QFileInfo(path).fileName());
}

std::variant<std::vector<Color>, QString> ReadPaletteFile(const QString& path) {
    // Read up to the limit and no further, so that a file of any size is refused at once.
    const auto file = ReadRegularFile(path, kLargestPalette + 1);
    if (const auto* failure = std::get_if<FileFailure>(&file))
        return QStringLiteral("%1を開けません: %2")
            .arg(QuotedFileName(path), FailureWords(*failure));
    const QByteArray& bytes = std::get<QByteArray>(file);
    if (bytes.size() > kLargestPalette)
        return QStringLiteral("%1はパレットとして大きすぎます（1 MiB まで）。")
            .arg(QuotedFileName(path));
    auto read = ReadPalette(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    if (auto* colors = std::get_if<std::vector<Color>>(&read))
        return std::move(*colors);
    const PaletteError& error = std::get<PaletteError>(read);
    if (error.line == 0)
        return QStringLiteral("%1: %2。").arg(QuotedFileName(path), ProblemText(error));
    return QStringLiteral("%1の %2 行目を読めません: %3。\n%4")
        .arg(QuotedFileName(path))
        .arg(error.line)
        .arg(ProblemText(error), LineStart(error.text));
}

std::optional<QString> WritePaletteFile(const QString& path, std::string_view text) {
    const std::optional<FileFailure> failure =
        ReplaceFile(path, QByteArrayView(text.data(), qsizetype(text.size())));
    if (!failure)
        return std::nullopt;
    return QStringLiteral("%1に書き出せません: %2")
        .arg(QuotedFileName(path), FailureWords(*failure));
}

}  // namespace tintbook
