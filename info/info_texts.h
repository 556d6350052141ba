// How the sections of the colour information window write a code, a contrast ratio and a
// catalog entry, so that every section writes them alike.
#pragma once

#include <QString>

#include "color/css.h"
#include "color/perceptual.h"
#include "names/nearest_names.h"
#include "ui/controls.h"

namespace tintbook {

// "#2F4F4F".
inline QString HexText(Color c) {
    return QString::fromStdString(CssHexUpper(c));
}

// "4.47:1": two decimals cut, as the verdicts beside it compare the ratio unrounded.
inline QString RatioText(double ratio) {
    return QString::number(ShownRatio(ratio), 'f', 2) + QStringLiteral(":1");
}

// An entry of a catalog as one line: names and code. A web-safe cell has no name, and says
// what it is.
inline QString EntryText(const NamedColor& e, std::string_view name, std::string_view alias) {
    QString text = e.family == SwatchFamily::WRA ? QStringLiteral("Webセーフ") : ToQString(name);
    if (!alias.empty())
        text += QStringLiteral("　") + ToQString(alias);
    return text + QStringLiteral("　") + HexText(e.color);
}

inline QString EntryText(const NamedColor& e) {
    return EntryText(e, e.name, e.alias);
}

// A line of the nearest lists, one a colour, under every name the catalog has for it.
inline QString ColorText(const NamedColor& e) {
    return EntryText(e, e.names, e.aliases);
}

}  // namespace tintbook
