/*
 * Checks that the exception keeps the kind it was built with and reports that kind's name.
 */
#include "core/number/math_error.h"

#include <gtest/gtest.h>

#include <string>

namespace vorwiderstand {
namespace {

struct MessageCase {
  MathErrorKind kind;
  const char* name;
};

TEST(EMathError, CarriesItsKindAndNamesIt) {
  const MessageCase cases[] = {
      {MathErrorKind::EInvalidOp, "EInvalidOp"},
      {MathErrorKind::EZeroDivide, "EZeroDivide"},
      {MathErrorKind::EOverflow, "EOverflow"},
  };
  for (const auto& c : cases) {
    const EMathError error(c.kind);
    EXPECT_EQ(error.Kind(), c.kind);
    EXPECT_EQ(MathErrorKindName(c.kind), c.name);
    // The conversion to std::string makes this compare characters; two char pointers would be
    // compared by address.
    EXPECT_EQ(std::string(error.what()), c.name);
  }
}

}  // namespace
}  // namespace vorwiderstand
