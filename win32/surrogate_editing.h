#pragma once

#include "win32/windows_api.h"

// Editing a field by whole characters. The EDIT control counts UTF-16 code units, so on its
// own a caret step or a deletion can end between the two halves of a pair of surrogates; these
// keep both halves together. Called from the field's subclass procedure only (they hand keys
// on with DefSubclassProc).
namespace vorwiderstand::win32 {

// Where the caret of `edit` is: the end of the selection it is drawn at.
DWORD CaretOf(HWND edit);

// A key going down in a field, handled as the field's own: an arrow key moves the caret by
// whole characters (a step that ends inside a pair is taken once more); Backspace and Delete
// with nothing selected remove a whole pair; every other key goes to the control unchanged.
//   "a\U0001F600" with the caret at the end, Left -> the caret before the emoji, not inside it
LRESULT FieldKeyDown(HWND edit, WPARAM key, LPARAM lParam);

}  // namespace vorwiderstand::win32
