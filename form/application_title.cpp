#include "form/application_title.h"

namespace vorwiderstand::form {
namespace {

char16_t ToLower(char16_t c) {
  if (c >= u'A' && c <= u'Z') return static_cast<char16_t>(c + 0x20);
  // Latin-1: À to Þ, but not ×.
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<char16_t>(c + 0x20);
  // Latin Extended-A pairs capital and small letter as even and odd code, but for
  // the ranges where the capital is odd.
  if (c >= 0x100 && c <= 0x137) return static_cast<char16_t>(c | 1);
  if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) {
    return (c & 1) ? static_cast<char16_t>(c + 1) : c;
  }
  if (c >= 0x14A && c <= 0x177) return static_cast<char16_t>(c | 1);
  if (c == 0x178) return 0xFF;
  // Greek capitals, Cyrillic capitals.
  if (c >= 0x391 && c <= 0x3AB && c != 0x3A2) return static_cast<char16_t>(c + 0x20);
  if (c >= 0x410 && c <= 0x42F) return static_cast<char16_t>(c + 0x20);
  if (c >= 0x400 && c <= 0x40F) return static_cast<char16_t>(c + 0x50);
  return c;
}

bool IsHighSurrogate(char16_t c) {
  return c >= 0xD800 && c <= 0xDBFF;
}

}  // namespace

std::u16string ApplicationTitleFromFileName(std::u16string_view fileName) {
  constexpr std::size_t kMaxFileName = 255;
  const std::u16string_view read = fileName.substr(0, kMaxFileName);
  const std::size_t separator = read.find_last_of(u"/\\");
  std::u16string_view title =
      separator == std::u16string_view::npos ? read : read.substr(separator + 1);
  title = title.substr(0, title.find(u'.'));
  if (title.empty()) return {};
  const std::size_t first = IsHighSurrogate(title[0]) && title.size() > 1 ? 2 : 1;
  std::u16string result{title.substr(0, first)};
  for (const char16_t c : title.substr(first)) result += ToLower(c);
  return result;
}

}  // namespace vorwiderstand::form
