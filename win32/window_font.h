#pragma once

#include <string_view>

#include "win32/windows_api.h"

namespace vorwiderstand::win32 {

// The font of the window and of every control in it: 8 points at the display's resolution
// (11 pixels at 96 dpi), regular, in the first of the form's families this system has.
HFONT CreateWindowFont(int dpi);

// The height of "0" in `font`: 13 for the layout's design font at 96 dpi.
int TextHeight(HFONT font);

// The size of `text` on one line in `font`.
SIZE TextExtent(HFONT font, std::wstring_view text);

}  // namespace vorwiderstand::win32
