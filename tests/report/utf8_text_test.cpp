#include "report/utf8_text.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace vorwiderstand::report {
namespace {

TEST(ToUtf8, KeepsWellFormedUtf8AndReadsOtherBytesAsLatin1) {
  struct Case {
    std::string_view bytes;
    std::string_view utf8;
  };
  const Case cases[] = {
      {"12.5", "12.5"},
      {"", ""},
      {"5\xB0", "5\xC2\xB0"},                    // a lone Latin-1 degree sign
      {"\xC3\xA4", "\xC3\xA4"},                  // a well-formed two-byte "ä"
      {"\xE2\x82\xAC", "\xE2\x82\xAC"},          // three bytes
      {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},  // four bytes
      {"\xC3", "\xC3\x83"},                      // cut short at the end
      {"\xE2\x82"
       "5",
       "\xC3\xA2\xC2\x82"
       "5"},                                                     // cut short before an ASCII byte
      {"\xC0\x80", "\xC3\x80\xC2\x80"},                          // overlong NUL
      {"\xE0\x80\xAF", "\xC3\xA0\xC2\x80\xC2\xAF"},              // overlong "/"
      {"\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xC2\x80"},              // a surrogate
      {"\xF4\x90\x80\x80", "\xC3\xB4\xC2\x90\xC2\x80\xC2\x80"},  // above U+10FFFF
      {"\xFF\xFE", "\xC3\xBF\xC3\xBE"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(std::string{c.bytes}));
    EXPECT_EQ(ToUtf8(c.bytes), c.utf8);
  }
}

TEST(CodePoints, CountsCharactersNotBytes) {
  EXPECT_EQ(CodePoints("Str\xC3\xA4nge"), 7u);
  EXPECT_EQ(CodePoints("\xC3\x97\xE2\x82\xAC\xF0\x9F\x98\x80"), 3u);  // ×, €, an emoji
  EXPECT_EQ(CodePoints(""), 0u);
}

}  // namespace
}  // namespace vorwiderstand::report
