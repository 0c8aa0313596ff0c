/*
 * Keeps the standard resistor series as one-decade integer tables and finds the standard values
 * around an arbitrary resistance. The coarser series are picked out of two base tables at compile
 * time. A position in a series is a single index running through eight decades plus one closing
 * value, which ValueAt turns into whole milliohms. FindStandardNeighbours searches over that
 * index, so no full list of values is stored.
 */
#include "core/circuit/standard_series.h"

#include <cstddef>

#include "core/number/compare_thousandths.h"

namespace vorwiderstand {

namespace {

// The two base tables as the standard lists them. E3, E6 and E12 are every
// 8th, 4th and 2nd value of E24; E48 and E96 every 4th and 2nd of E192.
constexpr std::array<std::uint16_t, 24> kE24 = {10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30,
                                                33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91};

// Order and position both matter: the search needs ascending entries, and the derived series pick
// theirs by index, so a shifted entry would change E48 and E96 too.
constexpr std::array<std::uint16_t, 192> kE192 = {
    100, 101, 102, 104, 105, 106, 107, 109, 110, 111, 113, 114, 115, 117, 118, 120, 121, 123,
    124, 126, 127, 129, 130, 132, 133, 135, 137, 138, 140, 142, 143, 145, 147, 149, 150, 152,
    154, 156, 158, 160, 162, 164, 165, 167, 169, 172, 174, 176, 178, 180, 182, 184, 187, 189,
    191, 193, 196, 198, 200, 203, 205, 208, 210, 213, 215, 218, 221, 223, 226, 229, 232, 234,
    237, 240, 243, 246, 249, 252, 255, 258, 261, 264, 267, 271, 274, 277, 280, 284, 287, 291,
    294, 298, 301, 305, 309, 312, 316, 320, 324, 328, 332, 336, 340, 344, 348, 352, 357, 361,
    365, 370, 374, 379, 383, 388, 392, 397, 402, 407, 412, 417, 422, 427, 432, 437, 442, 448,
    453, 459, 464, 470, 475, 481, 487, 493, 499, 505, 511, 517, 523, 530, 536, 542, 549, 556,
    562, 569, 576, 583, 590, 597, 604, 612, 619, 626, 634, 642, 649, 657, 665, 673, 681, 690,
    698, 706, 715, 723, 732, 741, 750, 759, 768, 777, 787, 796, 806, 816, 825, 835, 845, 856,
    866, 876, 887, 898, 909, 920, 931, 942, 953, 965, 976, 988};

// N must divide the size of the base table, or the stride would not be whole. For 48 out of 192
// the stride is 4, which takes entries 0, 4, 8: 100, 105, 110.
template <std::size_t N, std::size_t Base>
constexpr std::array<std::uint16_t, N> EveryNth(const std::array<std::uint16_t, Base>& base) {
  static_assert(Base % N == 0);
  std::array<std::uint16_t, N> out{};
  for (std::size_t i = 0; i < N; ++i) out[i] = base[i * (Base / N)];
  return out;
}

constexpr auto kE3 = EveryNth<3>(kE24);
constexpr auto kE6 = EveryNth<6>(kE24);
constexpr auto kE12 = EveryNth<12>(kE24);
constexpr auto kE48 = EveryNth<48>(kE192);
constexpr auto kE96 = EveryNth<96>(kE192);

// Decades 0.1-1, 1-10, ... 1M-10M, then 10 megohms alone.
constexpr int kDecadeCount = 8;

// Gives 1 for n = 0, which ValueAt needs for three-digit series in the first decade.
constexpr std::uint64_t PowerOfTen(int n) {
  std::uint64_t p = 1;
  while (n-- > 0) p *= 10;
  return p;
}

// The index-th value of the series, counted from 0.1 ohm.
StandardValue ValueAt(std::span<const std::uint16_t> decade, std::size_t index) {
  if (index == decade.size() * kDecadeCount) return kLargestStandardValue;
  // The first entry tells the two kinds of table apart: 10 for E3 to E24, 100 for E48 to E192.
  const int digits = decade[0] < 100 ? 2 : 3;
  // The first entry of the first decade (10 or 100) is 100 milliohms.
  const int decadeNumber = static_cast<int>(index / decade.size());
  // E12, index 30: decade 30 / 12 = 2, entry 30 % 12 = 6, which is 33, so 33 * 10^(2 + 3 - 2) =
  // 33000 milliohms, or 33 ohms.
  return StandardValue{decade[index % decade.size()] * PowerOfTen(decadeNumber + 3 - digits)};
}

}  // namespace

std::string_view StandardSeriesName(StandardSeries series) {
  switch (series) {
    case StandardSeries::E3:
      return "E3";
    case StandardSeries::E6:
      return "E6";
    case StandardSeries::E12:
      return "E12";
    case StandardSeries::E24:
      return "E24";
    case StandardSeries::E48:
      return "E48";
    case StandardSeries::E96:
      return "E96";
    case StandardSeries::E192:
      return "E192";
  }
  return "";
}

std::optional<StandardSeries> StandardSeriesFromName(std::string_view name) {
  for (const StandardSeries series : kStandardSeries) {
    const std::string_view candidate = StandardSeriesName(series);
    // The size comparison comes first and also keeps an empty name from being indexed. Past the
    // leading letter the digits must match exactly.
    if (name.size() == candidate.size() && (name[0] == 'E' || name[0] == 'e') &&
        name.substr(1) == candidate.substr(1)) {
      return series;
    }
  }
  return std::nullopt;
}

// The span points into constant tables with static lifetime, so callers may keep it.
std::span<const std::uint16_t> StandardSeriesDecade(StandardSeries series) {
  switch (series) {
    case StandardSeries::E3:
      return kE3;
    case StandardSeries::E6:
      return kE6;
    case StandardSeries::E12:
      return kE12;
    case StandardSeries::E24:
      return kE24;
    case StandardSeries::E48:
      return kE48;
    case StandardSeries::E96:
      return kE96;
    case StandardSeries::E192:
      return kE192;
  }
  return {};
}

std::string StandardValueText(StandardValue value) {
  std::string text = std::to_string(value.milliohms / 1000);
  std::uint64_t fraction = value.milliohms % 1000;
  if (fraction == 0) return text;
  int digits = 3;
  // Ends because the fraction is not zero here. digits counts the decimal places left: 700 becomes
  // 7 with one place, 220 becomes 22 with two.
  while (fraction % 10 == 0) {
    fraction /= 10;
    --digits;
  }
  std::string decimals = std::to_string(fraction);
  text += '.';
  // Restores zeros lost in the integer: 50 milliohms leaves 5 with two places, so one zero goes in
  // front and the text is "0.05".
  text.append(static_cast<std::size_t>(digits) - decimals.size(), '0');
  text += decimals;
  return text;
}

Extended80 StandardValueOhms(StandardValue value) {
  return Divide(FromUint64(value.milliohms), FromInt32(1000));
}

StandardNeighbours FindStandardNeighbours(StandardSeries series, Extended80 ohms) {
  // A NaN or an infinity fails IsFinite, so the comparisons below get ordinary positive numbers.
  const bool positiveFinite = !ohms.Sign() && !ohms.IsZero() && ohms.IsFinite();
  if (!positiveFinite) return {};
  const std::span<const std::uint16_t> decade = StandardSeriesDecade(series);
  // Binary search for the first value >= ohms among count ascending values.
  const std::size_t count = decade.size() * kDecadeCount + 1;
  std::size_t low = 0;
  std::size_t high = count;
  while (low < high) {
    const std::size_t middle = low + (high - low) / 2;
    // Values before low are below ohms, values from high on are not. For 370 in E12 the search
    // closes on the index of 390.
    if (CompareWithThousandths(ohms, ValueAt(decade, middle).milliohms) > 0) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  StandardNeighbours neighbours;
  // low equals count when ohms exceeds 10 megohms; above then stays empty and below becomes that
  // last value.
  if (low < count) {
    neighbours.above = ValueAt(decade, low);
    if (CompareWithThousandths(ohms, neighbours.above->milliohms) == 0) {
      neighbours.below = neighbours.above;
      return neighbours;
    }
  }
  // low is 0 when ohms lies under 0.1 ohm, where no value precedes it.
  if (low > 0) neighbours.below = ValueAt(decade, low - 1);
  return neighbours;
}

}  // namespace vorwiderstand
