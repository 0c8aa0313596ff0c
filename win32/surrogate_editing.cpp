#include "win32/surrogate_editing.h"

#include <commctrl.h>

#include <string>

#include "win32/wide_text.h"

namespace vorwiderstand::win32 {
namespace {

bool HighSurrogate(wchar_t c) {
  return c >= 0xD800 && c <= 0xDBFF;
}
bool LowSurrogate(wchar_t c) {
  return c >= 0xDC00 && c <= 0xDFFF;
}

// Whether position `at` of the field's text lies inside a pair of surrogates: between the
// two halves of one character.
bool InsidePair(HWND edit, DWORD at) {
  const std::wstring text = WindowText(edit);
  return at > 0 && at < text.size() && HighSurrogate(text[at - 1]) && LowSurrogate(text[at]);
}

// Before Backspace or Delete with nothing selected: selects the whole character that the key
// removes when it is a pair of surrogates, so that both halves go.
void SelectPairToRemove(HWND edit, WPARAM key) {
  DWORD start = 0;
  DWORD end = 0;
  SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  if (start != end) return;
  const std::wstring text = WindowText(edit);
  if (key == VK_BACK && start >= 2 && HighSurrogate(text[start - 2]) &&
      LowSurrogate(text[start - 1])) {
    SendMessageW(edit, EM_SETSEL, start - 2, start);
  } else if (key == VK_DELETE && start + 2 <= text.size() && HighSurrogate(text[start]) &&
             LowSurrogate(text[start + 1])) {
    SendMessageW(edit, EM_SETSEL, start, start + 2);
  }
}

}  // namespace

DWORD CaretOf(HWND edit) {
  DWORD start = 0;
  DWORD end = 0;
  SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  if (start == end) return start;
  // The caret is at whichever end of the selection it is drawn at.
  POINT caret{};
  GetCaretPos(&caret);
  const LRESULT at = SendMessageW(edit, EM_POSFROMCHAR, start, 0);
  return static_cast<short>(LOWORD(at)) == caret.x ? start : end;
}

LRESULT FieldKeyDown(HWND edit, WPARAM key, LPARAM lParam) {
  switch (key) {
    case VK_RIGHT:
    case VK_DOWN:
    case VK_LEFT:
    case VK_UP: {
      const LRESULT result = DefSubclassProc(edit, WM_KEYDOWN, key, lParam);
      if (InsidePair(edit, CaretOf(edit))) DefSubclassProc(edit, WM_KEYDOWN, key, lParam);
      return result;
    }
    case VK_BACK:
    case VK_DELETE:
      SelectPairToRemove(edit, key);
      break;
    default:
      break;
  }
  return DefSubclassProc(edit, WM_KEYDOWN, key, lParam);
}

}  // namespace vorwiderstand::win32
