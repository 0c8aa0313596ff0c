#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "core/number/parse_number.h"
#include "core/number/real48.h"

namespace vorwiderstand {

// The Real48 that committing `text` to a real field stores; the text must be a number.
// For a test's inputs: it takes the very path of the commit, so a value that decides a
// case is written out as its image instead.
inline Real48 Stored(std::string_view text) {
  const ParsedNumber parsed = ParseNumber(text);
  EXPECT_EQ(parsed.errorPosition, 0) << text;
  return StoreReal48(parsed.value);
}

}  // namespace vorwiderstand
