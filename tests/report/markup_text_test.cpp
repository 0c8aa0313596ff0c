#include "report/markup_text.h"

#include <gtest/gtest.h>

namespace vorwiderstand::report {
namespace {

// The pictures' SVG and the page's HTML escape alike; a text from the page's fields may hold
// bytes that are not UTF-8.
TEST(XmlEscaped, EscapesMarkupDropsWhatXmlCannotHoldAndMendsBadBytes) {
  EXPECT_EQ(XmlEscaped("a&b<c>d\"e'f"), "a&amp;b&lt;c&gt;d&quot;e&apos;f");
  EXPECT_EQ(XmlEscaped("a\x01\x1F"
                       "b\tc\nd"),
            "ab\tc\nd");
  EXPECT_EQ(XmlEscaped("5\xB0"), "5\xC2\xB0");
  EXPECT_EQ(XmlEscaped("× Ω"), "× Ω");
}

}  // namespace
}  // namespace vorwiderstand::report
