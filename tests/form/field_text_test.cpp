#include "form/field_text.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace vorwiderstand {
namespace {

// Each text in its UTF-16 and UTF-8 forms (written out by hand) with the bytes the core reads.
struct Case {
  const char* what;
  std::u16string utf16;
  std::string utf8;
  std::string bytes;
};

const Case kCases[] = {
    {"ASCII number", u"12.5", "12.5", "12.5"},
    {"empty", u"", "", ""},
    {"degree sign, Latin-1", u"5\u00B0", "5\xC2\xB0", "5\xB0"},
    {"last Latin-1 letter", u"\u00FF", "\xC3\xBF", "\xFF"},
    {"euro sign, beyond Latin-1", u"5\u20AC", "5\xE2\x82\xAC", "5?"},
    {"Omega", u"1k\u03A9", "1k\xCE\xA9", "1k?"},
    {"beyond the first plane: two units", u"\U0001F600x", "\xF0\x9F\x98\x80x", "??x"},
    {"NUL kept",
     std::u16string(u"1\0"
                    "2",
                    3),
     std::string("1\0"
                 "2",
                 3),
     std::string("1\0"
                 "2",
                 3)},
};

TEST(FieldBytes, EachUtf16UnitIsOneByteOrAQuestionMark) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(FieldBytes(c.utf16), c.bytes);
  }
}

TEST(FieldBytes, Utf8GivesTheSameBytesAsUtf16) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(FieldBytesFromUtf8(c.utf8), c.bytes);
  }
}

TEST(FieldBytes, BrokenUtf8IsOneQuestionMarkPerStrayByte) {
  struct Broken {
    std::string utf8;
    std::string bytes;
  };
  const Broken cases[] = {
      {"\xFF", "?"},  // never a lead byte
      {"\xC3", "?"},  // cut short
      {"\xC3"
       "A",
       "?A"},                        // continuation missing
      {"\xC0\xAF", "??"},            // overlong '/'
      {"\xED\xA0\x80", "???"},       // a surrogate written as UTF-8
      {"\xF4\x90\x80\x80", "????"},  // beyond U+10FFFF
      {"\x80"
       "1",
       "?1"},  // a lone continuation byte
  };
  for (const Broken& c : cases) {
    EXPECT_EQ(FieldBytesFromUtf8(c.utf8), c.bytes) << c.bytes;
  }
}

// The card spells the ohm's two signs as the unit's name; everything else as a field.
TEST(FieldBytes, TheCardSpellsOmegaAsOhm) {
  const struct {
    const char* utf8;
    const char* bytes;
  } cases[] = {
      {"4k7\xCE\xA9", "4k7Ohm"},        // U+03A9 capital omega
      {"470 \xE2\x84\xA6", "470 Ohm"},  // U+2126 ohm sign
      {"gr\xC3\xBCn", "gr\xFCn"},       // Latin-1 as a field has it
      {"5\xE2\x82\xAC", "5?"},          // the euro sign as a field has it
      {"\xCF\x89", "?"},                // small omega is no unit
  };
  for (const auto& c : cases) EXPECT_EQ(DesignerBytesFromUtf8(c.utf8), c.bytes) << c.utf8;
  for (const Case& c : kCases) {
    if (std::string_view{c.what} == "Omega") continue;  // the field's '?', the card's unit
    EXPECT_EQ(DesignerBytesFromUtf8(c.utf8), c.bytes) << c.what;
  }
}

// What the core writes back shows as the same characters in either form.
TEST(FieldText, CoreBytesShowAsLatin1) {
  for (const Case& c : kCases) {
    if (c.bytes.find('?') != std::string::npos) continue;  // not a round trip
    SCOPED_TRACE(c.what);
    EXPECT_EQ(FieldText(c.bytes), c.utf16);
    EXPECT_EQ(FieldTextUtf8(c.bytes), c.utf8);
  }
}

}  // namespace
}  // namespace vorwiderstand
