#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/circuit/request_texts.h"
#include "core/number/extended80.h"

namespace vorwiderstand::cli {

// What one option's text says: its value, or what is wrong with it (one
// German phrase naming the text, without the option's name).
template <typename T>
struct OptionReading {
  std::optional<T> value;
  std::string problem;
};

template <typename T>
OptionReading<T> Problem(std::string problem) {
  OptionReading<T> reading;
  reading.problem = std::move(problem);
  return reading;
}

// The text as typed, with control characters written as \xHH so a usage
// error stays on one line.
//   "5\n" -> "5\x0A"
std::string Shown(std::string_view text);

// Shown in double quotes: "\"zwei\"".
std::string Quoted(std::string_view text);

// One German phrase for a problem with `text`, which `named` names in front
// ("MIN " for one end of a range, empty for a whole option); empty for None
// and for MinAboveMax, whose phrase names both ends.
//   (NotANumber, "zwei") -> "\"zwei\" ist keine Zahl";  (Negative, "-1", "MAX ") -> "MAX -1 ist
//   negativ"
std::string Phrase(RequestTextProblem problem, std::string_view text, std::string_view named = {});

// A reading of the core with its problem put in words.
template <typename T>
OptionReading<T> Reading(const RequestTextReading<T>& reading, std::string_view text) {
  return OptionReading<T>{reading.value, Phrase(reading.problem, text)};
}

// A finite number, or why the text is not one. `what` names the text in the
// problem ("MIN" for one end of a range, empty for a whole option).
//   "2.5" -> 2.5;  "zwei" -> "\"zwei\" ist keine Zahl";  "1e5000" -> "1e5000 ist zu groß"
OptionReading<Extended80> ReadNumber(std::string_view text, std::string_view what);

// "MIN:MAX" read by `read`, one of the core's range readers, or why it is not a range.
//   "11.5:12.5" -> [11.5, 12.5];  "12" -> "\"12\" hat nicht die Form MIN:MAX"
using RangeReader = RangeReading (*)(std::string_view min, std::string_view max);
OptionReading<Interval> ReadRangeOption(std::string_view text, RangeReader read);

}  // namespace vorwiderstand::cli
