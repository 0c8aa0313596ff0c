/*
 * Reads a resistor's value from plain ohms, a letter code, an SMD marking or colour bands.
 * ReadResistorCode trims the text and hands it to the reader of the named kind; without a kind,
 * ReadUnnamed tries the kinds that fit and compares their values. The readers check the form of
 * the text, rebuild it as a decimal with an exponent where needed and let ParseNumber make the
 * value, so that scaling adds no rounding of its own. Results start from Read or Refuse, and an
 * EMathError while parsing becomes a refusal. No state is kept between calls.
 */
#include "core/circuit/resistor_code_reading.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/circuit/band_colour_names.h"
#include "core/circuit/colour_bands.h"
#include "core/circuit/figure_texts.h"
#include "core/circuit/folded_name.h"
#include "core/circuit/german_texts.h"
#include "core/circuit/resistor_codes.h"
#include "core/circuit/standard_series.h"
#include "core/number/format_fixed.h"
#include "core/number/math_error.h"
#include "core/number/parse_number.h"

namespace vorwiderstand {

namespace {

// ResistorCodeKindFromName searches this list, so a kind left out here cannot be found by its
// name.
constexpr std::array<ResistorCodeKind, 4> kKinds = {ResistorCodeKind::Ohms, ResistorCodeKind::Rkm,
                                                    ResistorCodeKind::Smd, ResistorCodeKind::Bands};

// Compares with the ASCII digits, so the locale plays no part and the bytes of a UTF-8 sign, which
// may be negative as char, are just not digits.
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

// True for an empty text as well. ReadSmd relies on that for "R47", where nothing stands before
// the letter.
bool AllDigits(std::string_view text) {
  return std::all_of(text.begin(), text.end(), IsDigit);
}

// The list of readings stays empty here; only ReadUnnamed fills it, for an ambiguous text.
ResistorCodeReading Refuse(ResistorCodeRefusal refusal, std::string message) {
  return ResistorCodeReading{std::nullopt, refusal, std::move(message), {}};
}

ResistorCodeReading Refuse(ResistorCodeRefusal refusal) {
  return Refuse(refusal, std::string{ResistorCodeRefusalText(refusal)});
}

// Tolerance and temperature coefficient start empty; ReadBands adds them afterwards, as only bands
// carry them.
ResistorCodeReading Read(Extended80 ohms, ResistorCodeKind kind) {
  // -0 from "-0" is still no resistor with a sign.
  if (ohms.IsZero()) ohms = kExtendedZero;
  return ResistorCodeReading{
      ReadResistor{ohms, kind, std::nullopt, std::nullopt}, ResistorCodeRefusal::None, {}, {}};
}

// The number `digits` x 10^exponent, read by ParseNumber in one rounding.
ResistorCodeReading FromDecimal(std::string_view digits, int exponent, ResistorCodeKind kind) {
  // The callers pass at least one digit and nothing else, which is why the error position is not
  // looked at below. "47" with exponent -1 becomes "47e-1", that is 4.7.
  const std::string text = std::string{digits} + "e" + std::to_string(exponent);
  ParsedNumber parsed;
  try {
    parsed = ParseNumber(text);
  } catch (const EMathError&) {
    return Refuse(ResistorCodeRefusal::TooLarge);
  }
  if (parsed.value.IsInfinity()) return Refuse(ResistorCodeRefusal::TooLarge);
  return Read(parsed.value, kind);
}

// The letter's power of ten, either case.
std::optional<int> LetterExponent(char letter) {
  switch (letter) {
    case 'R':
    case 'r':
      return 0;
    case 'K':
    case 'k':
      return 3;
    case 'M':
    // A small m is mega as well, never milli: "4m7" is 4700000 ohms.
    case 'm':
      return 6;
    case 'G':
    case 'g':
      return 9;
    default:
      return std::nullopt;
  }
}

// The result is a view into the caller's characters, so it must not outlive them. Only spaces and
// tabs go; a line break stays.
std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

char Lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Only the text is folded, so the suffix must already be in lower case. Bytes outside A to Z stay
// as they are, which lets the UTF-8 signs be compared byte by byte.
bool EndsWithFolded(std::string_view text, std::string_view lowerSuffix) {
  if (text.size() < lowerSuffix.size()) return false;
  const std::string_view end = text.substr(text.size() - lowerSuffix.size());
  return std::equal(end.begin(), end.end(), lowerSuffix.begin(),
                    [](char a, char b) { return Lower(a) == b; });
}

// `text` without the unit at its end and the blanks before it: "ohm" or
// "ohms" in any case, or the capital omega or the ohm sign in UTF-8 (the
// command line's text; the page spells both as "Ohm", form/field_text.h).
std::string_view WithoutUnit(std::string_view text) {
  constexpr std::array<std::string_view, 4> kUnits = {"ohms", "ohm", "\xCE\xA9", "\xE2\x84\xA6"};
  for (const std::string_view unit : kUnits) {
    // At most one unit is removed. A text that is nothing but a unit becomes empty, and the
    // callers have to cope with that.
    if (EndsWithFolded(text, unit)) return Trimmed(text.substr(0, text.size() - unit.size()));
  }
  return text;
}

// Takes the text apart from its end: unit, then prefix, then decimal sign. "4,7 kOhm" loses the
// unit and gives "4,7 k", the k sets the prefix 3, the comma becomes a point, and "4.7e3" is
// parsed as 4700.
ResistorCodeReading ReadOhms(std::string_view text) {
  std::string_view number = WithoutUnit(text);
  std::optional<int> prefix;
  // A text of only a unit is empty by now, and back() on an empty view is undefined.
  if (!number.empty()) {
    const std::optional<int> exponent = LetterExponent(number.back());
    // R is the letter code's point, no prefix.
    if (exponent && *exponent != 0) {
      prefix = exponent;
      number = Trimmed(number.substr(0, number.size() - 1));
    }
  }
  std::string decimal{number};
  const std::size_t comma = decimal.find(',');
  if (comma != std::string::npos) {
    // One decimal sign, either of the two.
    if (decimal.find_first_of(".,", comma + 1) != std::string::npos ||
        decimal.find('.') != std::string::npos) {
      // "1.000,5" and "1,000,000" are refused instead of guessing at thousands separators. A
      // single comma is always the decimal sign, so "1,000" is 1.
      return Refuse(ResistorCodeRefusal::NotANumber);
    }
    decimal[comma] = '.';
  }
  if (prefix) {
    // The prefix stands for the exponent; a number before it has none of its own.
    if (decimal.empty() || decimal.find_first_of("eE") != std::string::npos) {
      // Without this check "1e3k" would turn into "1e3e3", and a lone "k" into "e3".
      return Refuse(ResistorCodeRefusal::NotANumber);
    }
    decimal += 'e';
    decimal += std::to_string(*prefix);
  }
  ParsedNumber parsed;
  try {
    parsed = ParseNumber(decimal);
  } catch (const EMathError&) {
    return Refuse(ResistorCodeRefusal::TooLarge);
  }
  // The empty text is refused here whatever ParseNumber makes of it. The form is judged before
  // size and sign, because the value counts only when the whole text was read.
  if (decimal.empty() || parsed.errorPosition != 0) return Refuse(ResistorCodeRefusal::NotANumber);
  if (parsed.value.IsInfinity()) return Refuse(ResistorCodeRefusal::TooLarge);
  if (IsLess(parsed.value, kExtendedZero)) return Refuse(ResistorCodeRefusal::Negative);
  return Read(parsed.value, ResistorCodeKind::Ohms);
}

// Digits with `letter` (one character, not a digit) at `at` standing for the
// decimal point and the power 10^letterExponent.
ResistorCodeReading WithPoint(std::string_view text, std::size_t at, int letterExponent,
                              ResistorCodeKind kind) {
  const std::string_view before = text.substr(0, at);
  const std::string_view after = text.substr(at + 1);
  // Each digit after the letter lowers the exponent by one. "4K7" gives the digits "47" and 3 - 1
  // = 2, so 4700; "R47" gives "47" and 0 - 2 = -2, so 0.47.
  return FromDecimal(std::string{before} + std::string{after},
                     letterExponent - static_cast<int>(after.size()), kind);
}

// Accepts digits with exactly one other character among them, at the start, inside or at the end.
// The unit has to go first, since its letters would count as further non-digits.
ResistorCodeReading ReadRkm(std::string_view text) {
  text = WithoutUnit(text);
  const auto notDigit = [](char c) { return !IsDigit(c); };
  const auto letter = std::find_if(text.begin(), text.end(), notDigit);
  // The length check rules out a lone letter, which would leave FromDecimal without digits. The
  // test for the end comes first because the last one steps past the letter.
  if (letter == text.end() || text.size() < 2 ||
      std::find_if(letter + 1, text.end(), notDigit) != text.end()) {
    return Refuse(ResistorCodeRefusal::NotALetterCode);
  }
  const std::optional<int> exponent = LetterExponent(*letter);
  if (!exponent) return Refuse(ResistorCodeRefusal::NotALetterCode);
  return WithPoint(text, static_cast<std::size_t>(letter - text.begin()), *exponent,
                   ResistorCodeKind::Rkm);
}

// Expects exactly three characters with digits in the first two places, which ReadSmd has checked;
// nothing here guards the indexing.
ResistorCodeReading ReadEia96(std::string_view text) {
  const char letter = text[2];
  const std::optional<int> exponent =
      Eia96MultiplierExponent(letter >= 'a' && letter <= 'z' ? letter - 'a' + 'A' : letter);
  // An unknown letter is reported before a bad index. ReadUnnamed counts only the index fault as a
  // near miss, so a text such as "99?" must not get that far.
  if (!exponent) return Refuse(ResistorCodeRefusal::NotAnSmdMarking);
  const int index = (text[0] - '0') * 10 + (text[1] - '0');
  const std::span<const std::uint16_t> e96 = StandardSeriesDecade(StandardSeries::E96);
  if (index < 1 || index > static_cast<int>(e96.size())) {
    return Refuse(ResistorCodeRefusal::Eia96IndexOutOfRange);
  }
  // The printed index counts from 1 and the table from 0: "01" takes the first E96 value, "96" the
  // last.
  return FromDecimal(std::to_string(e96[static_cast<std::size_t>(index - 1)]), *exponent,
                     ResistorCodeKind::Smd);
}

ResistorCodeReading ReadSmd(std::string_view text) {
  if (AllDigits(text)) {
    // "0" and "00" are too short for the digit rule below, so they are taken as zero ohms here.
    // "000" needs no special case: "00" with exponent 0 is 0 too.
    if (text.find_first_not_of('0') == std::string_view::npos && text.size() <= 2) {
      return Read(kExtendedZero, ResistorCodeKind::Smd);
    }
    if (text.size() != 3 && text.size() != 4) return Refuse(ResistorCodeRefusal::NotAnSmdMarking);
    // The last digit is the power of ten, the ones before it are the value: "472" is 47 x 10^2 =
    // 4700, "4702" is 470 x 10^2 = 47000.
    return FromDecimal(text.substr(0, text.size() - 1), text.back() - '0', ResistorCodeKind::Smd);
  }
  // Two digits and one other character are settled as EIA-96 here, so such a text does not reach
  // the R marking below, even when the third character is an R.
  if (text.size() == 3 && IsDigit(text[0]) && IsDigit(text[1])) return ReadEia96(text);
  const std::size_t r = text.find_first_of("Rr");
  // An R as the decimal point needs a digit after it: "4R7" is 4.7 and "R47" is 0.47. The npos
  // test must precede the substr calls, since substr throws for a start beyond the end.
  const bool rMarking = (text.size() == 3 || text.size() == 4) && r != std::string_view::npos &&
                        r + 1 < text.size() && AllDigits(text.substr(0, r)) &&
                        AllDigits(text.substr(r + 1));
  if (!rMarking) return Refuse(ResistorCodeRefusal::NotAnSmdMarking);
  return WithPoint(text, r, 0, ResistorCodeKind::Smd);
}

// Runs of separators collapse, so no word is empty; Bands depends on that to recognise a piece
// without any band. The words are views into `text`.
std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t end = text.find_first_of("-, \t", at);
    const std::size_t stop = end == std::string_view::npos ? text.size() : end;
    if (stop > at) words.push_back(text.substr(at, stop - at));
    at = stop + 1;
  }
  return words;
}

// A temperature coefficient band, in ppm/K.
struct CoefficientColour {
  BandColour colour;
  std::int32_t ppm;
};

// The values do not follow the order of the colours: orange is 15 and yellow 25. A colour missing
// here is refused as a sixth band.
constexpr std::array<CoefficientColour, 6> kCoefficientColours = {{
    {BandColour::Brown, 100},
    {BandColour::Red, 50},
    {BandColour::Orange, 15},
    {BandColour::Yellow, 25},
    {BandColour::Blue, 10},
    {BandColour::Violet, 5},
}};

// Two digits and a multiplier are the least that gives a value; six bands are three digits,
// multiplier, tolerance and temperature coefficient.
constexpr std::size_t kFewestBands = 3;
constexpr std::size_t kMostBands = 6;
// Percent, for three bands, where no band states the tolerance.
constexpr std::int32_t kUnmarkedTolerancePercent = 20;

// Black 0 ... white 9, as a digit or a multiplier's power of ten.
int DigitOf(BandColour colour) {
  // Holds only while the enum lists black to white without a gap and in this order. A colour
  // placed before black would come out negative and still pass IsDigitColour.
  return static_cast<int>(colour) - static_cast<int>(BandColour::Black);
}

bool IsDigitColour(BandColour colour) {
  return DigitOf(colour) <= DigitOf(BandColour::White);
}

// Gold, silver and pink divide: red violet gold is 27 x 10^-1 = 2.7. Another colour that is no
// digit would need its own case, as the default would return its mere distance from black.
int MultiplierExponent(BandColour colour) {
  switch (colour) {
    case BandColour::Gold:
      return -1;
    case BandColour::Silver:
      return -2;
    case BandColour::Pink:
      return -3;
    default:
      return DigitOf(colour);
  }
}

// The bands as written: between '-' or ',', each piece split again at
// blanks; a piece of nothing but blanks between two of them, or before the
// first or after the last, is an empty band, kept as an empty word.
std::vector<std::string_view> Bands(std::string_view text) {
  std::vector<std::string_view> bands;
  // With blanks alone as separators there is no way to write an empty band, so a piece without
  // words adds nothing.
  const bool separated = text.find_first_of("-,") != std::string_view::npos;
  std::size_t at = 0;
  // The loop also runs with `at` equal to the size, so that the piece after a trailing separator
  // counts: "red-violet-" yields a third, empty band. It then ends because `at` moves one past the
  // size.
  while (at <= text.size()) {
    const std::size_t end = text.find_first_of("-,", at);
    const std::size_t stop = end == std::string_view::npos ? text.size() : end;
    const std::vector<std::string_view> words = Words(text.substr(at, stop - at));
    if (words.empty() && separated) bands.emplace_back();
    bands.insert(bands.end(), words.begin(), words.end());
    at = stop + 1;
  }
  return bands;
}

// Checks the bands from the first to the last role and refuses at the first fault, naming its
// position counted from 1. The multiplier needs no check, as MultiplierExponent has an answer for
// each colour.
ResistorCodeReading ReadBands(std::string_view text) {
  std::vector<BandColour> bands;
  for (const std::string_view word : Bands(text)) {
    if (word.empty()) {
      // The words before this one have all been stored, so the size plus 1 is this band's
      // position.
      return Refuse(ResistorCodeRefusal::EmptyBand, EmptyBandText(bands.size() + 1));
    }
    const std::optional<BandColour> colour = BandColourFromName(word);
    if (!colour) {
      return Refuse(ResistorCodeRefusal::UnknownColour, UnknownColourText(bands.size() + 1));
    }
    bands.push_back(*colour);
  }
  // A single black band is a zero-ohm link. This has to come before the count check, which would
  // refuse one band.
  if (bands.size() == 1 && bands.front() == BandColour::Black) {
    return Read(kExtendedZero, ResistorCodeKind::Bands);
  }
  if (bands.size() < kFewestBands || bands.size() > kMostBands) {
    return Refuse(ResistorCodeRefusal::BandCount, BandCountText(bands.size()));
  }
  // Three or four bands carry two digits, five or six carry three; the multiplier follows
  // directly.
  const std::size_t digitCount = bands.size() <= 4 ? 2 : 3;
  std::string digits;
  for (std::size_t i = 0; i < digitCount; ++i) {
    if (!IsDigitColour(bands[i])) {
      return Refuse(ResistorCodeRefusal::BandNotADigit,
                    MisplacedBandText(ResistorCodeRefusal::BandNotADigit, i + 1, bands[i]));
    }
    digits += static_cast<char>('0' + DigitOf(bands[i]));
  }
  std::optional<Extended80> tolerance = FromInt32(kUnmarkedTolerancePercent);
  // With three bands this is index 3, past the end, so the 20 percent stay. With four it is index
  // 3, with five or six index 4.
  const std::size_t toleranceAt = digitCount + 1;
  if (toleranceAt < bands.size()) {
    tolerance = TolerancePercentOfBand(bands[toleranceAt]);
    if (!tolerance) {
      return Refuse(ResistorCodeRefusal::BandNotATolerance,
                    MisplacedBandText(ResistorCodeRefusal::BandNotATolerance, toleranceAt + 1,
                                      bands[toleranceAt]));
    }
  }
  std::optional<std::int32_t> coefficient;
  if (bands.size() == kMostBands) {
    const BandColour band = bands.back();
    for (const CoefficientColour& entry : kCoefficientColours) {
      if (entry.colour == band) coefficient = entry.ppm;
    }
    if (!coefficient) {
      return Refuse(
          ResistorCodeRefusal::BandNotATemperatureCoefficient,
          MisplacedBandText(ResistorCodeRefusal::BandNotATemperatureCoefficient, kMostBands, band));
    }
  }
  // Yellow violet red gold gives "47" and exponent 2, so 4700 ohms.
  ResistorCodeReading reading =
      FromDecimal(digits, MultiplierExponent(bands[digitCount]), ResistorCodeKind::Bands);
  // A refused value has no resistor to write the tolerance into.
  if (!reading.resistor) return reading;
  reading.resistor->tolerancePercent = tolerance;
  reading.resistor->temperatureCoefficient = coefficient;
  return reading;
}

ResistorCodeReading ReadAs(std::string_view text, ResistorCodeKind kind) {
  switch (kind) {
    case ResistorCodeKind::Ohms:
      return ReadOhms(text);
    case ResistorCodeKind::Rkm:
      return ReadRkm(text);
    case ResistorCodeKind::Smd:
      return ReadSmd(text);
    case ResistorCodeKind::Bands:
      return ReadBands(text);
  }
  // Reached only with a value outside the enum.
  return Refuse(ResistorCodeRefusal::Unreadable);
}

// A refusal that shows the text is almost of the kind it was read as.
bool IsNearMiss(ResistorCodeRefusal refusal) {
  // These refusals mean that the form fitted and only the value did not. Others, such as a missing
  // letter, merely say that the text is of another kind and would mislead as an answer.
  return refusal == ResistorCodeRefusal::Negative || refusal == ResistorCodeRefusal::TooLarge ||
         refusal == ResistorCodeRefusal::Eia96IndexOutOfRange;
}

bool SameValue(Extended80 a, Extended80 b) {
  return !IsLess(a, b) && !IsLess(b, a);
}

// Keeps one reading for each distinct value. "470k" is 470000 both as a letter code and as ohms,
// hence clear; "472" is 472 as ohms but 4700 as an SMD marking, hence ambiguous.
ResistorCodeReading ReadUnnamed(std::string_view text) {
  if (std::none_of(text.begin(), text.end(), IsDigit)) {
    const std::vector<std::string_view> words = Words(text);
    const bool namesAColour = std::any_of(words.begin(), words.end(), [](std::string_view word) {
      return BandColourFromName(word).has_value();
    });
    // One known colour among the words is enough to read bands, so a misspelt neighbour is
    // reported with its position instead of as unreadable text.
    return namesAColour ? ReadBands(text) : Refuse(ResistorCodeRefusal::Unreadable);
  }
  std::vector<ReadResistor> readings;
  std::optional<ResistorCodeRefusal> nearMiss;
  // The order decides: of several kinds with the same value the first gives its name to the
  // result, and the first near miss becomes the refusal.
  for (const ResistorCodeKind kind :
       {ResistorCodeKind::Rkm, ResistorCodeKind::Ohms, ResistorCodeKind::Smd}) {
    ResistorCodeReading reading = ReadAs(text, kind);
    if (!reading.resistor) {
      if (!nearMiss && IsNearMiss(reading.refusal)) nearMiss = reading.refusal;
      continue;
    }
    const bool known = std::any_of(readings.begin(), readings.end(), [&](const ReadResistor& r) {
      return SameValue(r.ohms, reading.resistor->ohms);
    });
    if (!known) readings.push_back(*reading.resistor);
  }
  // "-5" fits no kind, but as ohms it fails only for its sign, so the answer is Negative and not
  // Unreadable.
  if (readings.empty()) return Refuse(nearMiss.value_or(ResistorCodeRefusal::Unreadable));
  if (readings.size() == 1) return Read(readings.front().ohms, readings.front().kind);
  // The message names the first two readings; the list handed back holds them all.
  ResistorCodeReading ambiguous =
      Refuse(ResistorCodeRefusal::Ambiguous,
             AmbiguousCodeText(readings[0].kind, PlainText(readings[0].ohms), readings[1].kind,
                               PlainText(readings[1].ohms)));
  // Moved only now, because the message above still reads from the list.
  ambiguous.readings = std::move(readings);
  return ambiguous;
}

}  // namespace

// ResistorCodeKindFromName compares folded input with these names, so each must be spelt the way
// FoldedName would return it.
std::string_view ResistorCodeKindName(ResistorCodeKind kind) {
  switch (kind) {
    case ResistorCodeKind::Ohms:
      return "ohms";
    case ResistorCodeKind::Rkm:
      return "rkm";
    case ResistorCodeKind::Smd:
      return "smd";
    case ResistorCodeKind::Bands:
      return "bands";
  }
  return "";
}

std::optional<ResistorCodeKind> ResistorCodeKindFromName(std::string_view name) {
  const std::string folded = FoldedName(name);
  for (const ResistorCodeKind kind : kKinds) {
    if (folded == ResistorCodeKindName(kind)) return kind;
  }
  return std::nullopt;
}

// The switch has no default, which lets a compiler warn about a refusal without a name.
std::string_view ResistorCodeRefusalName(ResistorCodeRefusal refusal) {
  switch (refusal) {
    case ResistorCodeRefusal::None:
      return "none";
    case ResistorCodeRefusal::Empty:
      return "empty";
    case ResistorCodeRefusal::NotANumber:
      return "not_a_number";
    case ResistorCodeRefusal::Negative:
      return "negative";
    case ResistorCodeRefusal::TooLarge:
      return "too_large";
    case ResistorCodeRefusal::NotALetterCode:
      return "not_a_letter_code";
    case ResistorCodeRefusal::NotAnSmdMarking:
      return "not_an_smd_marking";
    case ResistorCodeRefusal::Eia96IndexOutOfRange:
      return "eia96_index_out_of_range";
    case ResistorCodeRefusal::UnknownColour:
      return "unknown_colour";
    case ResistorCodeRefusal::BandCount:
      return "band_count";
    case ResistorCodeRefusal::EmptyBand:
      return "empty_band";
    case ResistorCodeRefusal::BandNotADigit:
      return "band_not_a_digit";
    case ResistorCodeRefusal::BandNotATolerance:
      return "band_not_a_tolerance";
    case ResistorCodeRefusal::BandNotATemperatureCoefficient:
      return "band_not_a_temperature_coefficient";
    case ResistorCodeRefusal::Ambiguous:
      return "ambiguous";
    case ResistorCodeRefusal::Unreadable:
      return "unreadable";
  }
  return "unknown";
}

ResistorCodeReading ReadResistorCode(std::string_view text, std::optional<ResistorCodeKind> kind) {
  text = Trimmed(text);
  // Must precede the readers: ReadSmd would take an empty text for all zeros and return a zero-ohm
  // resistor.
  if (text.empty()) return Refuse(ResistorCodeRefusal::Empty);
  // A named kind is final: "472" named as SMD is 4700, with no look at other readings. ReadSmd
  // goes by the length of the text and strips nothing, so it depends on the trimming above.
  return kind ? ReadAs(text, *kind) : ReadUnnamed(text);
}

}  // namespace vorwiderstand
