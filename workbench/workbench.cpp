// The workbench page: brings a colour to the sliders and the colour-space picture.
#include "app/main_window.h"

namespace tintbook {

// The slider panel hooks in here; until then nothing on page 4 shows the colour.
void MW::SetColorCV() {}

}  // namespace tintbook
