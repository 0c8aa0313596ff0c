#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/number/extended80.h"

namespace vorwiderstand {

// The standard resistor series (IEC 60063). E3 to E24 have two significant
// digits, E48 to E192 three. The tables follow the standard, not the rounded
// geometric formula round(10^(i/n)): E24 (and so E3, E6, E12) has 2.7, 3.0,
// 3.3, 3.6, 3.9, 4.3, 4.7 and 8.2 where the formula gives 2.6, 2.9, 3.2, 3.5,
// 3.8, 4.2, 4.6 and 8.3; E192 has 9.20 where it gives 9.19.
enum class StandardSeries { E3, E6, E12, E24, E48, E96, E192 };

inline constexpr std::array<StandardSeries, 7> kStandardSeries = {
    StandardSeries::E3,  StandardSeries::E6,  StandardSeries::E12, StandardSeries::E24,
    StandardSeries::E48, StandardSeries::E96, StandardSeries::E192};

// "E3", "E6", ... "E192".
std::string_view StandardSeriesName(StandardSeries series);

// The series of that name in any case ("e12", "E12"); empty for any other text.
std::optional<StandardSeries> StandardSeriesFromName(std::string_view name);

// One decade of the series as integers of two or three digits, ascending:
//   E12 -> 10 12 15 18 22 27 33 39 47 56 68 82;  E48 -> 100 105 110 ... 953
std::span<const std::uint16_t> StandardSeriesDecade(StandardSeries series);

// A standard value, held exactly as a whole number of milliohms.
struct StandardValue {
  std::uint64_t milliohms = 0;

  friend constexpr bool operator==(const StandardValue&, const StandardValue&) = default;
};

// The smallest and the largest standard value of every series: the decades run
// from 0.1 ohm up to 10 megohms, and 10 megohms itself is the last value.
inline constexpr StandardValue kSmallestStandardValue{100};
inline constexpr StandardValue kLargestStandardValue{10'000'000'000};

// The value in ohms as a plain decimal, without trailing zeros:
//   0.22 ohm -> "0.22";  4.70 -> "4.7";  390 -> "390";  10 megohms -> "10000000"
std::string StandardValueText(StandardValue value);

// The Extended80 nearest the decimal value (ties to even): the whole number of
// milliohms divided by 1000 in one rounded division. Exact for whole ohms.
//   0.22 ohm -> 3FFC:E147AE147AE147AE (just below 0.22);  390 -> 390 exactly
Extended80 StandardValueOhms(StandardValue value);

// The standard values next to `ohms`, comparing the exact binary value of
// `ohms` with the exact decimal standard values (0.22 is not rounded to binary
// for the comparison). `below` is the largest value <= ohms, `above` the
// smallest >= ohms; both are the same value when ohms is a standard value.
// Either is empty past the ends of the decades; both are empty for zero, a
// negative value, an infinity or a NaN.
//   E12, 370            -> 330, 390        E12, 390 -> 390, 390
//   E12, 999.99...      -> 820, 1000       E12, 1000 -> 1000, 1000
//   E12, 0.05           -> none, 0.1       E12, 2e7  -> 10000000, none
// Never raises.
struct StandardNeighbours {
  std::optional<StandardValue> below;
  std::optional<StandardValue> above;
};
StandardNeighbours FindStandardNeighbours(StandardSeries series, Extended80 ohms);

}  // namespace vorwiderstand
