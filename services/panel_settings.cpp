/*
 * Keeps a window's settings in an INI file of the kind QSettings writes, held in memory as a map
 * from "section/name" to text. Construction decodes the file; the getters read the map, and the
 * setters change it and note the key in set_. The disk is written only by save, which reads the
 * file afresh, lays the noted keys over it and replaces it. Decode undoes what Encode writes, so a
 * change to one escaping function needs the matching change in its counterpart.
 */
#include "services/panel_settings.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include <QDir>

#include "services/safe_file.h"

namespace tintbook {
namespace {

constexpr qint64 kSettingsReadLimit = 64 * 1024;  // the window's settings take a few hundred bytes
const QString kGeneral = QStringLiteral("General");
const QString kBytesStart = QStringLiteral("@ByteArray(");

bool IsHexDigit(char16_t ch) {
    return (ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'f') || (ch >= 'A' && ch <= 'F');
}

int HexValue(char ch) {
    // The character must be a hex digit already. Setting bit 0x20 turns a capital into its small
    // letter, so 'F' and 'f' both give 15.
    return ch <= '9' ? ch - '0' : (ch | 0x20) - 'a' + 10;
}

// A section or key name: letters, digits and "_-." as they are, "/" as "\", other characters
// as %XX or %UXXXX.
QByteArray EscapedName(const QString& name) {
    // A space becomes %20 and U+30AB becomes %U30AB. The padding to two or four digits matters,
    // because the reader takes a fixed number of them.
    QByteArray out;
    for (const QChar c : name) {
        const char16_t ch = c.unicode();
        if (ch == '/')
            out += '\\';
        else if ((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') ||
                 ch == '_' || ch == '-' || ch == '.')
            out += char(ch);
        else if (ch <= 0xFF)
            out += '%' + QByteArray::number(ch, 16).toUpper().rightJustified(2, '0');
        else
            out += "%U" + QByteArray::number(ch, 16).toUpper().rightJustified(4, '0');
    }
    return out;
}

QString UnescapedName(QByteArrayView text) {
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        // "U" is not a hex digit, so it can tell the four-digit form from the two-digit one
        // without doubt.
        const qsizetype digits = i + 1 < text.size() && text[i + 1] == 'U' ? 4 : 2;
        const qsizetype first = i + 1 + (digits == 4 ? 1 : 0);
        // A "%" with too few characters after it, or with ones that are not a number, is no escape
        // and stays as it is: "100%" comes back unchanged.
        bool ok = ch == '%' && first + digits <= text.size();
        const uint code = ok ? text.sliced(first, digits).toByteArray().toUInt(&ok, 16) : 0;
        if (ok) {
            out += QChar(char16_t(code));
            // This leaves i on the last digit, and the loop then steps past it; for "%20" at the
            // start, i becomes 2.
            i = first + digits - 1;
        } else {
            out += ch == '\\' ? QChar('/') : QChar::fromLatin1(ch);
        }
    }
    return out;
}

// A value: control and non-ASCII characters as \xHH (and a hex digit right after one escaped
// too, so that it is not read as part of it), quotes and backslashes escaped, and the whole
// in quotes when it holds ";", "," or "=" or starts or ends with a space.
QByteArray EscapedValue(const QString& value) {
    static constexpr char kNamed[][2] = {{'\a', 'a'}, {'\b', 'b'}, {'\f', 'f'}, {'\n', 'n'},
                                         {'\r', 'r'}, {'\t', 't'}, {'\v', 'v'}};
    QByteArray out;
    bool quoted = false;
    bool escapeDigit = false;
    for (const QChar c : value) {
        const char16_t ch = c.unicode();
        quoted = quoted || ch == ';' || ch == ',' || ch == '=';
        // The reader takes as many hex digits as follow, so U+0001 before a "2" must not give
        // "\x12"; it is written "\x1\x32".
        const bool hex = escapeDigit && IsHexDigit(ch);
        escapeDigit = false;
        const auto named = std::find_if(std::begin(kNamed), std::end(kNamed),
                                        [ch](const char(&pair)[2]) { return pair[0] == ch; });
        if (named != std::end(kNamed)) {
            out += '\\';
            out += (*named)[1];
        } else if (ch == '"' || ch == '\\') {
            out += '\\';
            out += char(ch);
        } else if (hex || ch <= 0x1F || ch >= 0x7F) {
            // The loop goes by UTF-16 units, so a character outside the basic plane becomes two
            // escapes, which the reader appends as the same two halves.
            out += "\\x" + QByteArray::number(ch, 16);
            escapeDigit = true;
        } else {
            out += char(ch);
        }
    }
    // The reader strips outer spaces from a value that has no quotes, so without them such spaces
    // would be lost.
    if (quoted || out.startsWith(' ') || out.endsWith(' '))
        return '"' + out + '"';
    return out;
}

// A value with its quotes and escapes undone; a ";" outside quotes starts a comment.
QString UnescapedValue(QByteArrayView text) {
    // The pairs run the other way from those in EscapedValue: the letter after the backslash comes
    // first, then the character it stands for.
    static constexpr char kNamed[][2] = {{'a', '\a'}, {'b', '\b'},  {'f', '\f'}, {'n', '\n'},
                                         {'r', '\r'}, {'t', '\t'},  {'v', '\v'}, {'"', '"'},
                                         {'?', '?'},  {'\'', '\''}, {'\\', '\\'}};
    QString out;
    bool inQuotes = false;
    // Stays set once a quote has been seen, so that spaces kept inside the quotes are not trimmed
    // at the end.
    bool wasQuoted = false;
    qsizetype i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    while (i < text.size()) {
        const char ch = text[i++];
        if (ch == '"') {
            inQuotes = !inQuotes;
            wasQuoted = true;
        } else if (ch == ';' && !inQuotes) {
            break;
        } else if (ch != '\\') {
            // A plain run is decoded as a whole, since a UTF-8 character may take several bytes
            // and would be spoilt if they were converted one by one. It starts at i - 1 because ch
            // has been read already.
            qsizetype end = i;
            while (end < text.size() && text[end] != '\\' && text[end] != '"' &&
                   (inQuotes || text[end] != ';'))
                ++end;
            out += QString::fromUtf8(text.sliced(i - 1, end - i + 1));
            i = end;
        } else if (i < text.size()) {
            const char escaped = text[i++];
            const auto named =
                std::find_if(std::begin(kNamed), std::end(kNamed),
                             [escaped](const char(&pair)[2]) { return pair[0] == escaped; });
            const bool octal = escaped >= '0' && escaped <= '7';
            // An escape that is neither named nor numeric adds nothing and its letter is dropped
            // too; a backslash at the very end also vanishes.
            if (named != std::end(kNamed)) {
                out += QChar::fromLatin1((*named)[1]);
            } else if (escaped == 'x' || octal) {
                // As many digits as follow; "\x" without one stands for nothing.
                uint code = octal ? uint(escaped - '0') : 0;
                // An octal escape has no prefix, so its first digit has been read already and
                // counts: "\101" goes through 1 and 8 to 65, the letter A.
                int digits = octal ? 1 : 0;
                for (; i < text.size(); ++i, ++digits) {
                    const char digit = text[i];
                    if (octal ? digit < '0' || digit > '7' : !IsHexDigit(char16_t(digit)))
                        break;
                    code = code * (octal ? 8 : 16) + uint(HexValue(digit));
                }
                if (digits > 0)
                    out += QChar(char16_t(code));
            }
        }
    }
    if (!wasQuoted) {
        while (out.endsWith(' ') || out.endsWith('\t'))
            out.chop(1);
    }
    return out;
}

}  // namespace

PanelSettings::PanelSettings(QString path) : path_(std::move(path)) {
    // Any result other than the file's bytes leaves the map empty, and the getters then give false
    // or empty values.
    const auto read = ReadRegularFile(path_, kSettingsReadLimit);
    if (const auto* text = std::get_if<QByteArray>(&read))
        values_ = Decode(*text);
}

bool PanelSettings::flag(const QString& key) const {
    const auto found = values_.find(key);
    if (found == values_.end())
        return false;
    // An empty value, "0" and "false" in any case mean off; all other text, even "no", means on.
    const QString value = found->second.toLower();
    return !value.isEmpty() && value != QStringLiteral("false") && value != QStringLiteral("0");
}

QByteArray PanelSettings::bytes(const QString& key) const {
    const auto found = values_.find(key);
    if (found == values_.end() || !found->second.startsWith(kBytesStart) ||
        !found->second.endsWith(')'))
        return {};
    // For "@ByteArray(ab)", 14 characters long, this takes 2 from position 11, which leaves out
    // the prefix and the closing bracket.
    return found->second.sliced(kBytesStart.size(), found->second.size() - kBytesStart.size() - 1)
        .toLatin1();
}

QString PanelSettings::text(const QString& key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? QString() : found->second;
}

void PanelSettings::setFlag(const QString& key, bool on) {
    setText(key, on ? QStringLiteral("true") : QStringLiteral("false"));
}

void PanelSettings::setBytes(const QString& key, const QByteArray& bytes) {
    // Latin-1 gives each byte a character of the same number, so any bytes survive the way to text
    // and back.
    setText(key, kBytesStart + QString::fromLatin1(bytes) + ')');
}

void PanelSettings::setText(const QString& key, const QString& text) {
    values_[key] = text;
    // The key is noted even when the text is the same as before, so save writes it over whatever
    // the file holds by then.
    set_.insert(key);
}

bool PanelSettings::save() const {
    // The file is read again so that keys changed there since construction, and not set here, keep
    // their newer values. The lookup with at() cannot fail, because setText fills both containers.
    std::map<QString, QString> values = PanelSettings(path_).values_;
    for (const QString& key : set_)
        values[key] = values_.at(key);
    const std::optional<FileFailure> failure = ReplaceFile(path_, Encode(values));
    if (!failure)
        return true;
    std::fprintf(stderr, "tintbook: cannot save the information window's settings to %s: %s\n",
                 qPrintable(QDir::toNativeSeparators(path_)), qPrintable(FailureText(*failure)));
    return false;
}

// The grouped entries point into values, which must therefore stay unchanged until the text is
// built.
QByteArray PanelSettings::Encode(const std::map<QString, QString>& values) {
    // Each section once, its keys below it; keys without a section go under [General].
    std::map<QString, std::vector<std::pair<QString, const QString*>>> sections;
    for (const auto& [key, value] : values) {
        // Only the first slash separates the section: "a/b/c" goes under [a] as "b\c", the second
        // slash being escaped with the name.
        const qsizetype slash = key.indexOf('/');
        if (slash < 0)
            sections[kGeneral].emplace_back(key, &value);
        else
            sections[key.left(slash)].emplace_back(key.mid(slash + 1), &value);
    }
    QByteArray out;
    for (const auto& [section, entries] : sections) {
        if (!out.isEmpty())
            out += '\n';
        out += '[' + EscapedName(section) + "]\n";
        for (const auto& [name, value] : entries)
            out += EscapedName(name) + '=' + EscapedValue(*value) + '\n';
    }
    return out;
}

std::map<QString, QString> PanelSettings::Decode(QByteArrayView text) {
    std::map<QString, QString> values;
    QString section;
    // Both kinds of line end become '\n', and the empty lines that CRLF then leaves are skipped.
    // This cannot cut a value written by Encode, where line breaks are escaped.
    for (const QByteArray& raw : text.toByteArray().replace('\r', '\n').split('\n')) {
        const QByteArray line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(';') || line.startsWith('#'))
            continue;
        if (line.startsWith('[')) {
            // Without a closing bracket the rest of the line is the name, so "[abc" and "[abc]"
            // mean the same section.
            const qsizetype end = line.indexOf(']');
            section =
                UnescapedName(QByteArrayView(line).sliced(1, (end < 0 ? line.size() : end) - 1));
            // Keys under this heading get no prefix, which undoes the grouping done by Encode.
            if (section.compare(kGeneral, Qt::CaseInsensitive) == 0)
                section.clear();
            continue;
        }
        // The first "=" ends the name, since one inside a name is written as %3D; a line without
        // "=" or without a name is skipped.
        const qsizetype equals = line.indexOf('=');
        if (equals <= 0)
            continue;
        const QString name = UnescapedName(QByteArrayView(line).first(equals).trimmed());
        // When a key occurs twice, the later line wins.
        values[section.isEmpty() ? name : section + '/' + name] =
            UnescapedValue(QByteArrayView(line).sliced(equals + 1));
    }
    return values;
}

}  // namespace tintbook
