/*
 * Picks the first installed family from the form's list, creates the font for a given resolution
 * and measures text in it. Measuring borrows the screen's device context, so no window is needed.
 * The returned font stays alive until the caller deletes it.
 */
#include "win32/window_font.h"

#include <string>

#include "form/control_table.h"
#include "win32/wide_text.h"

namespace vorwiderstand::win32 {
namespace {

constexpr int kDesignDpi = 96;  // the resolution the layout was made at

int CALLBACK NoteFound(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
  *reinterpret_cast<bool*>(found) = true;
  // Zero stops the enumeration: one match is enough.
  return 0;
}

bool HasFamily(HDC dc, const std::wstring& family) {
  LOGFONTW wanted{};
  wanted.lfCharSet = DEFAULT_CHARSET;
  // copy writes no terminator; the zeroed struct supplies it, hence the limit one below
  // LF_FACESIZE.
  family.copy(wanted.lfFaceName, LF_FACESIZE - 1);
  bool found = false;
  EnumFontFamiliesExW(dc, &wanted, NoteFound, reinterpret_cast<LPARAM>(&found), 0);
  return found;
}

// Runs `use` with a screen device context that has `font` selected.
template <typename Use>
auto WithFont(HFONT font, Use use) {
  HDC dc = GetDC(nullptr);
  const HGDIOBJ old = SelectObject(dc, font);
  auto result = use(dc);
  // The font must not stay selected in a released context, or it could not be deleted properly
  // later.
  SelectObject(dc, old);
  ReleaseDC(nullptr, dc);
  return result;
}

}  // namespace

WindowFont CreateWindowFont(int dpi) {
  const form::WindowSettings& window = form::FormSettings();
  std::wstring family;
  HDC dc = GetDC(nullptr);
  for (const std::string_view candidate : form::FontFamilies()) {
    if (HasFamily(dc, Wide(candidate))) {
      family = Wide(candidate);
      break;
    }
  }
  ReleaseDC(nullptr, dc);
  WindowFont font;
  // Compared before the fallback below fills in the same name, which would make a substitute pass
  // as the design family.
  font.designFamily = family == Wide(window.fontFamily);
  // None of them: the system's own nearest match of the first.
  if (family.empty()) family = Wide(window.fontFamily);
  // A negative height asks for character height, not cell height: 11 pixels at 144 dpi give 16.5,
  // rounded to -17.
  const int height = -MulDiv(window.fontPixelHeight, dpi, kDesignDpi);
  font.font = CreateFontW(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                          OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                          DEFAULT_PITCH | FF_SWISS, family.c_str());
  font.layoutTextHeight = font.designFamily ? TextHeight(font.font)
                                            : MulDiv(window.designTextHeight, dpi, kDesignDpi);
  return font;
}

int TextHeight(HFONT font) {
  return TextExtent(font, L"0").cy;
}

SIZE TextExtent(HFONT font, std::wstring_view text) {
  return WithFont(font, [text](HDC dc) {
    SIZE size{};
    GetTextExtentPoint32W(dc, text.data(), static_cast<int>(text.size()), &size);
    return size;
  });
}

}  // namespace vorwiderstand::win32
