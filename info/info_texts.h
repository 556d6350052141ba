// How the sections of the colour information window write a code, a contrast ratio and a
// catalog entry, so that every section writes them alike.
#pragma once

#include <QString>

#include "app/controls.h"
#include "catalogs/nearest_names.h"
#include "color/css.h"
#include "color/perceptual.h"

namespace tintbook {

// "#2F4F4F".
inline QString HexText(Color c) {
    return QString::fromStdString(CssHexUpper(c));
}

// "4.47:1": two decimals cut, as the verdicts beside it compare the ratio unrounded.
inline QString RatioText(double ratio) {
    return QString::number(ShownRatio(ratio), 'f', 2) + QStringLiteral(":1");
}

// An entry of a catalog as one line: its names and its code.
inline QString EntryText(const NamedColor& e) {
    QString text = ToQString(e.name);
    if (!e.alias.empty())
        text += QStringLiteral("　") + ToQString(e.alias);
    return text + QStringLiteral("　") + HexText(e.color);
}

}  // namespace tintbook
