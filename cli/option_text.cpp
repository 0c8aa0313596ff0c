/*
 * Words the refusals of option texts in German. The core readers answer with a problem code;
 * Phrase turns it into a sentence, and ReadNumber and ReadRangeOption can put a name such as MIN
 * in front. An empty sentence means the text was accepted, which is what a CLI11 check built on
 * these readings expects.
 */
#include "cli/option_text.h"

#include "core/circuit/arrangement_plan.h"

namespace vorwiderstand::cli {

std::string Shown(std::string_view text) {
  std::string shown;
  for (const char c : text) {
    // Unsigned, because where char is signed a UTF-8 byte such as 0xC3 would be negative and so
    // less than 0x20, and the letter ß would come out escaped.
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) {
      constexpr char kHex[] = "0123456789ABCDEF";
      shown += "\\x";
      // High half first: the byte 0x1B becomes \x1B.
      shown += kHex[byte >> 4];
      shown += kHex[byte & 0xF];
    } else {
      shown += c;
    }
  }
  return shown;
}

std::string Quoted(std::string_view text) {
  return '"' + Shown(text) + '"';
}

// `named` must bring its own trailing space: "MIN " and "-1" give "MIN -1 ist negativ".
std::string Phrase(RequestTextProblem problem, std::string_view text, std::string_view named) {
  const std::string name{named};
  switch (problem) {
    case RequestTextProblem::None:
      break;
    case RequestTextProblem::NotANumber:
      return name + Quoted(text) + " ist keine Zahl";
    case RequestTextProblem::TooLarge:
      return name + Shown(text) + " ist zu groß";
    case RequestTextProblem::BelowOne:
      return name + Shown(text) + " ist kleiner als 1";
    case RequestTextProblem::AboveHundred:
      return name + Shown(text) + " ist größer als 100";
    case RequestTextProblem::Negative:
      return name + Shown(text) + " ist negativ";
    case RequestTextProblem::NotBelowHundred:
      return name + Shown(text) + " ist nicht kleiner als 100";
    case RequestTextProblem::UnknownSeries:
      return name + Quoted(text) + " ist keine der Reihen E3, E6, E12, E24, E48, E96, E192";
    case RequestTextProblem::NotWhole:
      return name + Shown(text) + " ist keine ganze Zahl";
    case RequestTextProblem::OutsideLedCount:
      return name + Shown(text) + " liegt nicht zwischen 1 und " + std::to_string(kMaxPlannedLeds);
    case RequestTextProblem::BelowAbsoluteZero:
      return name + Shown(text) + " liegt unter dem absoluten Nullpunkt (-273.15 °C)";
    // These leave the sentence empty, which reads as accepted, so a caller must word them before
    // coming here, as ReadRangeOption does for MinAboveMax.
    case RequestTextProblem::MinAboveMax:
    case RequestTextProblem::NominalOutside:
    case RequestTextProblem::UnknownPreset:
      break;  // name both ends, a field beside the range or the presets: see their checks
  }
  return {};
}

OptionReading<Extended80> ReadNumber(std::string_view text, std::string_view what) {
  const RequestTextReading<Extended80> reading = ReadNumberText(text);
  const std::string named = what.empty() ? std::string{} : std::string{what} + ' ';
  return OptionReading<Extended80>{reading.value, Phrase(reading.problem, text, named)};
}

OptionReading<Interval> ReadRangeOption(std::string_view text, RangeReader read) {
  const std::size_t colon = text.find(':');
  // Must come before the cuts: npos + 1 would wrap to 0 and pass the whole text on as MAX.
  if (colon == std::string_view::npos) {
    return Problem<Interval>(Quoted(text) + " hat nicht die Form MIN:MAX");
  }
  const std::string_view minText = text.substr(0, colon);
  const std::string_view maxText = text.substr(colon + 1);
  const RangeReading range = read(minText, maxText);
  if (range.problem == RequestTextProblem::MinAboveMax) {
    return Problem<Interval>("MIN " + Shown(minText) + " ist größer als MAX " + Shown(maxText));
  }
  // Picks the one end to name: with the fault at the upper end, "1:abc" gives MAX "abc" ist keine
  // Zahl. Without a problem the choice has no effect, as Phrase then returns an empty text.
  const bool atMin = range.end == RangeEnd::Min;
  return OptionReading<Interval>{
      range.value, Phrase(range.problem, atMin ? minText : maxText, atMin ? "MIN " : "MAX ")};
}

}  // namespace vorwiderstand::cli
