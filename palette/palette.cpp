// The memory slots along the bottom edge and the mixing well in the bottom-left corner: their
// controls and their open handlers, which register them for drops. The well also creates the
// picture every colour drag carries.
#include "palette/palette.h"

#include <QAction>
#include <QMenu>

#include "ui/color_drag.h"
#include "ui/controls.h"
#include "ui/swatch_group.h"

namespace tintbook {

namespace {
QString CodeOf(const Swatch* s) {
    return QString::fromStdString(CodeText(s->fill()));
}
}  // namespace

Palette::Palette(WindowContext& window, QMenu& file, QAction* before, QMenu& edit)
    : window_(window) {
    BuildFileMenu(file, before);
    BuildSlotsAndWell();
    BuildEditMenu(edit);
}

Palette::~Palette() = default;

// The keyboard's way to the slots: Ctrl+M stores the selected colour in the slot the keyboard
// stands on (as a Ctrl-click does), Ctrl+R recalls it (as a plain click does). Neither key
// means anything else in the window.
void Palette::BuildEditMenu(QMenu& edit) {
    edit.addSeparator();
    EditStoreMemory = edit.addAction(QStringLiteral("メモリーカラーに記憶"));
    EditStoreMemory->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
    connect(EditStoreMemory, &QAction::triggered, this,
            [this] { StoreInSlot(int(slotGroup->currentIndex())); });
    EditRecallMemory = edit.addAction(QStringLiteral("メモリーカラーを呼び出し"));
    EditRecallMemory->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    connect(EditRecallMemory, &QAction::triggered, this,
            [this] { RecallSlot(int(slotGroup->currentIndex())); });
}

void Palette::BuildSlotsAndWell() {
    QWidget* content = window_.content;
    for (int k = 0; k < int(MRA.size()); ++k) {
        auto* slot = new Swatch(content, RGB(0xFF, 0xFF, 0xFF), 2);  // edges #EEEEEE / #777777
        PlaceAt(slot, {304 + 22 * k, 761, 21, 16});
        slot->onPress = [this, k](int x, int y) { return MRA_MouseDown(k, x, y); };
        slot->takesDrop = BringsColor;
        slot->onDrop = [this, k](const QMimeData& obj) { MRA_DropObject(k, obj); };
        slot->onActivate = [this, k] { RecallSlot(k); };
        slot->describe = [slot, k] {
            return QStringLiteral("メモリーカラー %1, %2").arg(k + 1).arg(CodeOf(slot));
        };
        slot->explain = [slot] {
            const QString action =
                QStringLiteral("クリックで呼び出し、Ctrl+クリックで記憶 (Ctrl+R, Ctrl+M)");
            return IsMarked(slot) ? MarkText(slot) + QStringLiteral("。") + action : action;
        };
        MRA[std::size_t(k)] = slot;
        MRA_Open(k);
    }
    slotGroup = std::make_unique<SwatchGroup>(std::vector<Swatch*>(MRA.begin(), MRA.end()));
    // The hint stands 8 pixels high in the layout; it gets the height of its text, down to the
    // window's bottom edge, so that the letters are not cut.
    ST[11] = new Label(content, QStringLiteral("+ Command"), UiFont(Face::Mono, 12));
    ST[11]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    PlaceAt(ST[11], {228, 771, 62, 14});

    MixRA = new Swatch(content, RGB(0x00, 0x80, 0xFF), 3);
    PlaceAt(MixRA, {100, 755, 50, 28});
    SetMarked(MixRA);
    MixRA->onPress = [this](int x, int y) { return MixRA_MouseDown(x, y); };
    MixRA->onRelease = [this] { MixRA_MouseUp(0, 0); };
    MixRA->takesDrop = BringsColor;
    MixRA->onDrop = [this](const QMimeData& obj) { MixRA_DropObject(obj); };
    MixRA->onActivate = [this] { PickWell(); };
    MixRA->describe = [this] { return QStringLiteral("色混合, ") + CodeOf(MixRA); };
    MixRA->explain = [] {
        return QStringLiteral("クリックで選ぶ。Shift+ドラッグで運んだ色が混ざる");
    };
    wellGroup = std::make_unique<SwatchGroup>(std::vector<Swatch*>{MixRA});

    ST[12] = new Label(content, QStringLiteral("色混合"), UiFont(Face::Mono, 12));
    PlaceAt(ST[12], {55, 755, 40, 16});
    ST[13] = new Label(content, QStringLiteral("+ Shift"), UiFont(Face::Mono, 12, true));
    PlaceAt(ST[13], {47, 769, 50, 12});
}

void Palette::MRA_Open(int index) {
    MRA.at(std::size_t(index))->setAcceptDrops(true);
}

void Palette::MixRA_Open() {
    MixRA->setAcceptDrops(true);
    window_.MixPicture = Picture::Make(50, 50);
}

}  // namespace tintbook
