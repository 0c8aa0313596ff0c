#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "core/number/extended80.h"

namespace vorwiderstand {

// A resistor's power rating as sold, in watts, with the text it is shown as.
struct PowerRating {
  Extended80 watts;
  std::string_view text;
};

// The ratings offered, ascending: 1/8, 1/4, 1/2, 1, 2, 3, 5 and 10 W. Each is
// exact in binary.
extern const std::array<PowerRating, 8> kPowerRatings;

// The smallest rating that is at least margin * power (one rounded product),
// or empty when even 10 W is too small. A rating exactly equal to the product
// is enough.
//   0.148 W, margin 2 -> 0.296 -> "0.5";   0.0625 W, margin 2 -> 0.125 -> "0.125"
//   5 W, margin 2 -> 10 -> "10";           5.0001 W, margin 2 -> empty
//   0 W -> "0.125"
// `power` and `margin` are meant to be finite and not negative; a product too
// large for Extended80 gives empty. Never raises.
std::optional<PowerRating> PowerRatingFor(Extended80 power, Extended80 margin);

}  // namespace vorwiderstand
