// The palette room: the twenty memory slots along the bottom edge, the mixing well in the
// bottom-left corner, and the palette files of the ファイル menu.
#pragma once

#include <array>
#include <memory>

#include <QObject>

#include "ui/window_context.h"

class QAction;
class QMenu;
class QMimeData;

namespace tintbook {

class Label;
class Swatch;
class SwatchGroup;

class Palette : public QObject {
public:
    // Builds the slots and the well, puts the palette file items into the file menu before
    // the item `before`, and the keys of the memory slots into the edit menu.
    Palette(WindowContext& window, QMenu& file, QAction* before, QMenu& edit);
    ~Palette() override;

    // --- controls --------------------------------------------------------------------------
    std::array<Swatch*, 20> MRA{};  // the memory slots along the bottom edge
    Swatch* MixRA = nullptr;        // the mixing well
    std::array<Label*, 14> ST{};    // the hints and the well's caption, 11-13; 0-10 stand elsewhere
    QAction* FileOpenPalette = nullptr;
    std::array<QAction*, 3> FileSavePalette{};  // GIMP palette, CSS custom properties, JSON
    // The slots the keyboard reaches, and the well; the slot the keyboard stands on is the one
    // the edit menu's memory items store into and recall.
    std::unique_ptr<SwatchGroup> slotGroup;
    std::unique_ptr<SwatchGroup> wellGroup;
    QAction* EditStoreMemory = nullptr;
    QAction* EditRecallMemory = nullptr;

    // --- handlers --------------------------------------------------------------------------
    void MRA_Open(int index);
    bool MRA_MouseDown(int index, int x, int y);
    void MRA_DropObject(int index, const QMimeData& obj);
    void MixRA_Open();
    bool MixRA_MouseDown(int x, int y);
    void MixRA_MouseUp(int x, int y);
    void MixRA_DropObject(const QMimeData& obj);
    void FileOpenPalette_Action();
    void FileSavePalette_Action(int index);

    // Gives the marked memory slot the raised border.
    void ReleaseMark();
    // A Ctrl-click on a slot: the selected colour goes into it.
    void StoreInSlot(int index);
    // A plain click on a slot: its colour is picked.
    void RecallSlot(int index);
    // A plain click on the well: its colour is picked.
    void PickWell();

private:
    void BuildFileMenu(QMenu& file, QAction* before);
    void BuildEditMenu(QMenu& edit);
    void BuildSlotsAndWell();

    WindowContext& window_;
};

}  // namespace tintbook
