// How failed comparisons show Qt's values: a text as the text it reads (GoogleTest would show a
// QString as an array of two-byte values), bytes as text with the rest escaped, a colour as
// its code, points, sizes and rectangles as their numbers. GoogleTest finds these next to the
// types they print, in the global namespace where Qt's types live.
#pragma once

#include <cstdio>
#include <ostream>
#include <string>

#include <QByteArray>
#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include "tests/printers.h"

namespace tintbook::testing {

// Quoted, with line breaks, tabs and other control characters escaped so that they show;
// everything else as it stands (UTF-8 for a text, \xNN for bytes that are not ASCII).
inline void PrintQuoted(const std::string& text, bool bytes, std::ostream* out) {
    *out << '"';
    for (const char ch : text) {
        const auto byte = static_cast<unsigned char>(ch);
        if (ch == '\n') {
            *out << "\\n";
        } else if (ch == '\r') {
            *out << "\\r";
        } else if (ch == '\t') {
            *out << "\\t";
        } else if (ch == '"' || ch == '\\') {
            *out << '\\' << ch;
        } else if (byte < 0x20 || byte == 0x7F || (bytes && byte >= 0x80)) {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            *out << escaped;
        } else {
            *out << ch;
        }
    }
    *out << '"';
}

}  // namespace tintbook::testing

inline void PrintTo(const QString& s, std::ostream* out) {
    tintbook::testing::PrintQuoted(s.toStdString(), false, out);
}

inline void PrintTo(const QByteArray& b, std::ostream* out) {
    tintbook::testing::PrintQuoted(b.toStdString(), true, out);
    *out << " (" << b.size() << " bytes)";
}

inline void PrintTo(const QColor& c, std::ostream* out) {
    if (!c.isValid()) {
        *out << "no colour";
        return;
    }
    *out << c.name(QColor::HexRgb).toUpper().toStdString();
    if (c.alpha() != 255)
        *out << " alpha " << c.alpha();
}

inline void PrintTo(const QPoint& p, std::ostream* out) {
    *out << "(" << p.x() << ", " << p.y() << ")";
}

inline void PrintTo(const QSize& s, std::ostream* out) {
    *out << s.width() << " x " << s.height();
}

inline void PrintTo(const QRect& r, std::ostream* out) {
    *out << "(" << r.x() << ", " << r.y() << ") " << r.width() << " x " << r.height();
}
