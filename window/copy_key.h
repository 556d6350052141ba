// Ctrl+C in the window's text fields: a field with a selection copies the selection; a field
// without one lets the key through to the window's "コピー", which copies the selected colour.
#pragma once

class QWidget;

namespace tintbook {

// Applies the rule to every line edit inside window, those created later included, for as
// long as the window lives. A line edit takes Ctrl+C for itself even with nothing selected,
// and would then copy nothing.
void PassCopyKeyFromFieldsWithoutSelection(QWidget* window);

}  // namespace tintbook
