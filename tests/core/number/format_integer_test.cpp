/*
 * Compares the decimal text of 32-bit integers, zero and both ends of the range included.
 */
#include "core/number/format_integer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace vorwiderstand {
namespace {

struct Case {
  std::int32_t value;
  const char* text;
};

TEST(FormatInteger, WritesDigitsAndMinusWithoutBlanks) {
  // The minimum needs care, since its magnitude 2147483648 does not fit in int32 and can't be had
  // by negating there.
  const Case cases[] = {
      {0, "0"},
      {1, "1"},
      {-1, "-1"},
      {10, "10"},
      {-1000, "-1000"},
      {std::numeric_limits<std::int32_t>::max(), "2147483647"},
      {std::numeric_limits<std::int32_t>::min(), "-2147483648"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(FormatInteger(c.value), c.text);
  }
}

}  // namespace
}  // namespace vorwiderstand
