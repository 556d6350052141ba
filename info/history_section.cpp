/*
 * Builds a swatch and a flat button for every slot of the history once, in the constructor, and
 * afterwards only refills, shows or hides them. ShowEntries does this at the start and again at
 * each change notice of the PickHistory, which is held by reference and must outlive the section.
 * Presses on the swatch and clicks on the button meet in Pick, which looks the colour up by its
 * row at that moment, so the rows keep no colour of their own to fall out of step.
 */
#include "info/history_section.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "color/perceptual.h"
#include "names/nearest_names.h"
#include "ui/controls.h"

namespace tintbook {
namespace {

// The code, and the nearest name of any catalog; "≈" where the colour is not the named one.
QString EntryText(Color c) {
    QString text = ToQString(CodeText(c));
    // Entries without a name are passed over, so a nearer nameless colour cannot leave the text
    // blank; with no match at all the code stands alone.
    const std::optional<NearMatch> m = NameIndex::Catalogs().NearestWhere(
        CieLabFromColor(c), [](const NamedColor& e) { return !e.name.empty(); });
    if (m) {
        text += QStringLiteral("　") + (m->entry->color == c ? QString() : QStringLiteral("≈ ")) +
                ToQString(m->entry->name);
    }
    return text;
}

}  // namespace

HistorySection::HistorySection(WindowContext& window, PickHistory& history, QWidget* parent)
    : QWidget(parent), w_(window), history_(history) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    column->addWidget(SectionHeading(this, QStringLiteral("履歴")));

    auto* scroll = new QScrollArea(this);
    scroll->setAccessibleName(QStringLiteral("履歴"));
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setMinimumHeight(240);
    auto* list = new QWidget(scroll);
    auto* rows = new QVBoxLayout(list);
    rows->setContentsMargins(2, 2, 2, 2);
    rows->setSpacing(0);
    for (std::size_t k = 0; k < entries.size(); ++k) {
        auto* row = new QHBoxLayout;
        row->setSpacing(4);
        Entry& e = entries[k];
        e.swatch = new Swatch(list);
        e.swatch->setFixedSize(24, 16);
        e.swatch->onPress = [this, k](int, int) { return Press(k); };
        e.text = new QPushButton(list);
        e.text->setFlat(true);
        e.text->setCursor(Qt::PointingHandCursor);
        e.text->setStyleSheet(QStringLiteral("text-align: left; padding: 1px 4px;"));
        // A drag has to begin while the button is down, so Shift is handled at pressed; clicked
        // comes only with the release and looks at Shift again, or one gesture could both drag and
        // pick.
        connect(e.text, &QPushButton::pressed, this, [this, k] {
            if (!w_.services.keyboard.current().shift)
                return;
            w_.StartColorDrag(entries[k].swatch);
            entries[k].text->setDown(false);  // the drag took the release
        });
        connect(e.text, &QPushButton::clicked, this, [this, k] {
            if (!w_.services.keyboard.current().shift)
                Pick(k);
        });
        row->addWidget(e.swatch);
        row->addWidget(e.text, 1);
        rows->addLayout(row);
    }
    // Takes up the spare height, so that a short history stays at the top.
    rows->addStretch();
    scroll->setWidget(list);
    column->addWidget(scroll, 1);

    // With this as the context, Qt drops the connection when the section is destroyed, and a
    // history that lives longer does not call into it.
    connect(&history_.changed, &ChangeNotice::changed, this, [this] { ShowEntries(); });
    ShowEntries();
}

void HistorySection::ShowEntries() {
    const std::vector<Color>& colors = history_.colors();
    for (std::size_t k = 0; k < entries.size(); ++k) {
        const Entry& e = entries[k];
        const bool used = k < colors.size();
        e.swatch->setVisible(used);
        e.text->setVisible(used);
        if (!used)
            continue;
        const QString text = EntryText(colors[k]);
        e.swatch->setFill(colors[k]);
        e.swatch->setAccessibleName(QStringLiteral("履歴 %1: %2").arg(k + 1).arg(text));
        e.text->setText(text);
        e.text->setAccessibleName(QStringLiteral("履歴 %1: %2").arg(k + 1).arg(text));
    }
}

// As a memory slot takes a press: Shift drags the colour, a plain press picks it.
bool HistorySection::Press(std::size_t k) {
    if (w_.services.keyboard.current().shift)
        w_.StartColorDrag(entries[k].swatch);
    else
        Pick(k);
    return true;
}

// Recalled as a memory colour is: every mark released, no name to say.
void HistorySection::Pick(std::size_t k) {
    const std::vector<Color>& colors = history_.colors();
    // There can be fewer colours than rows, so the row number is checked before it is used.
    if (k >= colors.size())
        return;
    w_.ResetRA();
    w_.PickColor(colors[k], QStringLiteral("HistoryColor"));
}

}  // namespace tintbook
