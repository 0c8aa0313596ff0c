/*
 * Checks the table of power ratings and the choice made from it for a given power and margin. Many
 * cases sit exactly on a rating or a single representable step above it, so a wrong comparison at
 * the boundary shows.
 */
#include "core/circuit/power_rating.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "core/number/extended80.h"
#include "tests/support/extended80_images.h"
#include "tests/support/parsed_text.h"

namespace vorwiderstand {
namespace {

// Gives the next larger Extended80 by adding one to the significand. It needs a positive finite x
// whose significand is not all ones, as nothing carries into the exponent; 0.125, 1, 3 and 10 meet
// this.
Extended80 NextUp(Extended80 x) {
  return Bits(x.signExponent, x.significand + 1);
}

TEST(PowerRating, TheTableHoldsTheExactWatts) {
  const char* const texts[] = {"0.125", "0.25", "0.5", "1", "2", "3", "5", "10"};
  ASSERT_EQ(kPowerRatings.size(), std::size(texts));
  for (std::size_t i = 0; i < kPowerRatings.size(); ++i) {
    EXPECT_EQ(kPowerRatings[i].text, texts[i]);
    // Every rating is exact in binary, so the text read back is the same value.
    EXPECT_EQ(kPowerRatings[i].watts, Parsed(texts[i])) << texts[i];
  }
}

TEST(PowerRatingFor, SmallestRatingAtLeastMarginTimesPower) {
  const Extended80 one = kExtendedOne;
  const Extended80 two = FromInt32(2);
  // 0.148 * 2 = 0.296 is above 0.25, so 0.5 is chosen, and zero power still gets the smallest
  // rating. 1e4000 * 1e4000 exceeds the range of Extended80 and must yield no rating.
  const struct {
    const char* name;
    Extended80 power;
    Extended80 margin;
    const char* rating;  // nullptr: none
  } cases[] = {
      {"no power", kExtendedZero, two, "0.125"},
      {"on 0.125", Parsed("0.125"), one, "0.125"},
      {"just above 0.125", NextUp(Parsed("0.125")), one, "0.25"},
      {"0.0625 times 2", Parsed("0.0625"), two, "0.125"},
      {"the defaults, 0.148 times 2", Parsed("0.148"), two, "0.5"},
      {"on 0.5", Parsed("0.25"), two, "0.5"},
      {"just above 1", NextUp(kExtendedOne), one, "2"},
      {"on 3", Parsed("1.5"), two, "3"},
      {"just above 3", NextUp(FromInt32(3)), one, "5"},
      {"on 10", FromInt32(5), two, "10"},
      {"just above 10", NextUp(FromInt32(10)), one, nullptr},
      {"5.0001 times 2", Parsed("5.0001"), two, nullptr},
      {"margin 3", Parsed("0.1"), FromInt32(3), "0.5"},
      {"a product beyond Extended80", Parsed("1e4000"), Parsed("1e4000"), nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<PowerRating> rating = PowerRatingFor(c.power, c.margin);
    // Both sides turn a missing rating into "none", so a nullptr is never compared as a string.
    EXPECT_EQ(rating ? std::string{rating->text} : std::string{"none"},
              c.rating ? c.rating : "none");
  }
}

}  // namespace
}  // namespace vorwiderstand
