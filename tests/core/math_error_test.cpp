/*
 * Builds an EMathError from each kind in a table and checks that the kind, its name and the German
 * what() text come back as listed.
 */
#include "core/math_error.h"

#include <gtest/gtest.h>

#include <string>

namespace vorwiderstand {
namespace {

struct MessageCase {
  MathErrorKind kind;
  const char* name;
  const char* message;
};

TEST(EMathError, CarriesKindNameAndFixedMessage) {
  const MessageCase cases[] = {
      {MathErrorKind::EInvalidOp, "EInvalidOp", "Fehler bei Fließkommaoperation"},
      {MathErrorKind::EZeroDivide, "EZeroDivide", "Fließkommadivision durch Null"},
      {MathErrorKind::EOverflow, "EOverflow", "Überlauf bei Fließkommaoperation"},
  };
  for (const auto& c : cases) {
    const EMathError error(c.kind);
    EXPECT_EQ(error.Kind(), c.kind);
    EXPECT_EQ(MathErrorKindName(c.kind), c.name);
    // The std::string makes this compare characters; two const char* would be compared as
    // pointers.
    EXPECT_EQ(std::string(error.what()), c.message);
  }
}

}  // namespace
}  // namespace vorwiderstand
