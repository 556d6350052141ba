#include "ui/fonts.h"

#include <cstdio>

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>

namespace tintbook {

// The family is resolved through the substitution table here, so that Qt asks for the
// installed family at once: asking for a family the system lacks first makes Qt search the
// whole system for fallbacks, a third of the start-up time.
QFont UiFont(Face face, int pixelSize, bool bold) {
    QFont font;
    switch (face) {
        case Face::Mono:
            font.setFamily(QFont::substitute(QStringLiteral("Osaka−等幅")));
            break;
        case Face::Proportional:
            font.setFamily(QFont::substitute(QStringLiteral("Osaka")));
            break;
        case Face::System:  // the application's font
            break;
    }
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

void InstallFontSubstitutions() {
    struct Mapping {
        const char* name;
        const char* family;
    };
    static constexpr Mapping kMappings[] = {{"Osaka−等幅", "IPAGothic"}, {"Osaka", "IPAPGothic"}};
    // Fills the font database; until then hasFamily cannot resolve an alias.
    QFontDatabase::families();
    for (const Mapping& m : kMappings) {
        const QString family = QString::fromUtf8(m.family);
        QFont::insertSubstitution(QString::fromUtf8(m.name), family);
        // Asked by name, the way the substitution resolves it: fontconfig lists a family under
        // the name in the user's language (IPAゴシック in a Japanese locale) and knows the
        // English one as an alias, which hasFamily resolves and the family list does not show.
        if (!QFontDatabase::hasFamily(family)) {
            std::fprintf(stderr, "tintbook: font %s not installed; Japanese text may not show\n",
                         m.family);
        }
    }
    // The "System" font of the window is the proportional Japanese font: captions, menus and
    // buttons mix English and Japanese, and a font without Japanese would send Qt searching
    // for fallbacks on every first use.
    QFont system(QFont::substitute(QStringLiteral("Osaka")));
    system.setPixelSize(kSystemPixelSize);
    // Unhinted, as every font of the window takes it from here. IPA Gothic has no hinting of its
    // own, so FreeType's automatic hinter would measure some seventy sample glyphs per font and
    // script first, spread over the whole font file: 2.4 MB of it read into the process at
    // start, for text that looks the same at these sizes.
    system.setHintingPreference(QFont::PreferNoHinting);
    QGuiApplication::setFont(system);
}

}  // namespace tintbook
