#pragma once

#include <string>
#include <string_view>

#include "win32/windows_api.h"

// Texts crossing between Windows (UTF-16 in wchar_t) and the form: the form's own texts
// (captions, box texts) are UTF-8; a field's text crosses by the form's one rule for fields.
namespace vorwiderstand::win32 {

// UTF-8 as UTF-16; a byte that starts no valid UTF-8 becomes U+FFFD.
//   "Überlauf" -> L"\u00dcberlauf"
std::wstring Wide(std::string_view utf8);

// UTF-16 as UTF-8; a lone surrogate becomes U+FFFD.
std::string Utf8(std::wstring_view text);

// A field's text as the bytes the core reads (FieldBytes), and the core's bytes as the
// text a field shows (FieldText).
//   L"12\u20ac" -> "12?",  "12.0" -> L"12.0"
std::string FieldBytesOf(std::wstring_view text);
std::wstring FieldTextOf(std::string_view bytes);

// A window's text (GetWindowTextW), whole.
std::wstring WindowText(HWND window);

}  // namespace vorwiderstand::win32
