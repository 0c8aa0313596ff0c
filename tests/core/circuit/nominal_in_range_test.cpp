#include "core/circuit/nominal_in_range.h"

#include <gtest/gtest.h>

#include "tests/support/parsed_text.h"
#include "tests/support/stored_text.h"

namespace vorwiderstand {
namespace {

TEST(NominalInRange, EndsCompareAsTheFieldWouldStoreThem) {
  const struct {
    const char* nominal;  // as typed into the field
    const char* min;
    const char* max;
    bool inside;
  } cases[] = {
      {"9", "11", "13", false},  // the trap: the default supply outside the range
      {"12", "11", "13", true},
      {"11", "11", "13", true},  // both ends belong to the range
      {"13", "11", "13", true},
      {"13.000001", "11", "13", false},
      {"10.99999", "11", "13", false},
      // The stored 3.3 lies below the Extended80 nearest 3.3, the stored 1.6
      // above the nearest 1.6 (see StoredValuesMissTheirRangeEnds).
      {"3.3", "3.3", "3.6", true},
      {"1.6", "1.2", "1.6", true},
      {"1.6", "1.6", "1.6", true},
      {"3.2", "2.8", "3.6", true},
      {"3.2", "1.8", "2.2", false},
      {"0", "0", "0", true},
      {"12", "0", "1e4000", true},  // an end beyond the Real48 range
      {"12", "1e4000", "1e4001", false},
      {"1e-39", "0", "1", true},  // stored as 0
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string{c.nominal} + " in " + c.min + ":" + c.max);
    EXPECT_EQ(NominalInRange(Stored(c.nominal), Interval{Parsed(c.min), Parsed(c.max)}), c.inside);
  }
}

// Why the ends are rounded first: compared as they are, these would lie outside.
TEST(NominalInRange, StoredValuesMissTheirRangeEnds) {
  EXPECT_TRUE(IsLess(LoadReal48(Stored("3.3")), Parsed("3.3")));
  EXPECT_TRUE(IsLess(Parsed("1.6"), LoadReal48(Stored("1.6"))));
}

TEST(NominalInRange, ANaNEndHoldsNothing) {
  const Extended80 nan = Extended80::FromBits(0x7FFF, 0xC000'0000'0000'0000);
  EXPECT_FALSE(NominalInRange(Stored("1"), Interval{kExtendedZero, nan}));
  EXPECT_FALSE(NominalInRange(Stored("1"), Interval{nan, Parsed("2")}));
}

}  // namespace
}  // namespace vorwiderstand
