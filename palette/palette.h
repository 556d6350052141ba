// The palette room: the twenty memory slots along the bottom edge, the mixing well in the
// bottom-left corner, and the palette files of the ファイル menu.
#pragma once

#include <array>

#include <QObject>

#include "ui/window_context.h"

class QAction;
class QMenu;
class QMimeData;

namespace tintbook {

class Label;
class Swatch;

class Palette : public QObject {
public:
    // Builds the slots and the well, and puts the palette file items into the file menu
    // before the item `before`.
    Palette(WindowContext& window, QMenu& file, QAction* before);

    // --- controls --------------------------------------------------------------------------
    std::array<Swatch*, 20> MRA{};  // the memory slots along the bottom edge
    Swatch* MixRA = nullptr;        // the mixing well
    std::array<Label*, 14> ST{};    // the hints and the well's caption, 11-13; 0-10 stand elsewhere
    QAction* FileOpenPalette = nullptr;
    std::array<QAction*, 3> FileSavePalette{};  // GIMP palette, CSS custom properties, JSON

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

private:
    void BuildFileMenu(QMenu& file, QAction* before);
    void BuildSlotsAndWell();

    WindowContext& window_;
};

}  // namespace tintbook
