#pragma once

#include <string_view>

#include "win32/windows_api.h"

namespace vorwiderstand::win32 {

// The font of the window and of every control in it: 8 points at the display's resolution
// (11 pixels at 96 dpi), regular, in the first of the form's families this system has.
struct WindowFont {
  HFONT font = nullptr;
  bool designFamily = false;  // the family the layout was made for, not a substitute
  // The text height the layout is scaled by (13 at 96 dpi): the height of "0" in the design
  // family. A substitute's own height says nothing of the display (Liberation Sans measures
  // 12 where the design font measures 13), so for it the height follows the resolution.
  int layoutTextHeight = 0;
};
WindowFont CreateWindowFont(int dpi);

// The height of "0" in `font`.
int TextHeight(HFONT font);

// The size of `text` on one line in `font`.
SIZE TextExtent(HFONT font, std::wstring_view text);

}  // namespace vorwiderstand::win32
