/*
 * Converts between UTF-16 and UTF-8 with the Windows converters, passes field text through the
 * form's own functions, and reads window texts.
 */
#include "win32/wide_text.h"

#include "form/field_text.h"

namespace vorwiderstand::win32 {

static_assert(sizeof(wchar_t) == sizeof(char16_t), "Windows holds text as UTF-16 in wchar_t");

std::wstring Wide(std::string_view utf8) {
  // The converter treats a length of 0 as an error, so empty text is answered here.
  if (utf8.empty()) return {};
  const int size = static_cast<int>(utf8.size());
  // Without a buffer this call only measures. The explicit size means that no terminator is
  // counted or written.
  const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
  std::wstring text(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, text.data(), length);
  return text;
}

std::string Utf8(std::wstring_view text) {
  if (text.empty()) return {};
  const int size = static_cast<int>(text.size());
  const int length = WideCharToMultiByte(CP_UTF8, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
  std::string bytes(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), size, bytes.data(), length, nullptr, nullptr);
  return bytes;
}

std::string FieldBytesOf(std::wstring_view text) {
  return FieldBytes(std::u16string(text.begin(), text.end()));
}

std::wstring FieldTextOf(std::string_view bytes) {
  const std::u16string text = FieldText(bytes);
  return std::wstring(text.begin(), text.end());
}

std::wstring WindowText(HWND hwnd) {
  // The buffer size includes the terminator, so 5 units need room for 6. The reported length can
  // exceed what is copied, hence the resize below.
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(hwnd)) + 1, L'\0');
  const int length = GetWindowTextW(hwnd, text.data(), static_cast<int>(text.size()));
  text.resize(static_cast<std::size_t>(length > 0 ? length : 0));
  return text;
}

}  // namespace vorwiderstand::win32
