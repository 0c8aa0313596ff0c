#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "core/number/extended80.h"
#include "core/number/parse_number.h"

namespace vorwiderstand {

// The Extended80 that ParseNumber reads from `text`; the text must be a number.
inline Extended80 Parsed(std::string_view text) {
  const ParsedNumber parsed = ParseNumber(text);
  EXPECT_EQ(parsed.errorPosition, 0) << text;
  return parsed.value;
}

}  // namespace vorwiderstand
