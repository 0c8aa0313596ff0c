#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/number/extended80.h"

// Reading the value of a resistor a person holds, from what they read off it.
// A code is turned into a decimal number (digits and a power of ten) and read
// by ParseNumber, so a value is rounded once, exactly as the same value typed
// as a number: "4K7", "4701" (Smd) and "4700" give the same bits, and every
// code written by resistor_codes.h reads back as StandardValueOhms of its value.
namespace vorwiderstand {

// What kind of text it is.
//   Ohms:  a number in ohms as people write it: as every number is read
//          ("470", "4.7e3"), or with a comma for the point ("4,7"), a prefix
//          letter after it as the letter code has them, k or K x10^3, m or M
//          x10^6, g or G x10^9 ("4.7k", "4,7 M"; then without an exponent),
//          and a unit at its end ("470 Ohm", "470Ω", "4.7 kOhm", "1 ohms");
//   Rkm:   the letter-and-digit code, either case, one letter R, K, M or G at
//          the decimal point ("4k7", "470R", "R47", "2M2", "1G0");
//   Smd:   an SMD marking: three or four digits, the last the power of ten
//          ("471", "4701", "047" = 40 megohms); three or four characters with
//          R as the decimal point, R not last ("4R7", "R47", "0R22", "49R9");
//          EIA-96, two digits 01 to 96 and a multiplier letter in either case
//          ("01C", "68b", "47R" = 3.01 ohms); the zero-ohm marks "0", "00", "000".
//          A marking carries no unit, so "471 Ohm" is 471 ohms, never 470;
//   Bands: 3 to 6 colour names (BandColourFromName) separated by '-', ',' or
//          blanks, read from the first digit: 3 bands = 2 digits and the
//          multiplier (no tolerance band, so 20 %); 4 = 2 digits, multiplier,
//          tolerance; 5 = 3 digits, multiplier, tolerance; 6 = 5 and the
//          temperature coefficient. Multipliers black x1 ... white x10^9, gold
//          x0.1, silver x0.01, pink x0.001. One black band alone is the zero-ohm
//          link, 0 ohms without a tolerance. With '-' or ',' between the bands,
//          nothing between two of them is a band that could not be read
//          ("braun-schwarz--schwarz"), refused, never skipped.
enum class ResistorCodeKind { Ohms, Rkm, Smd, Bands };

// "ohms", "rkm", "smd", "bands", and back from these names in any case.
std::string_view ResistorCodeKindName(ResistorCodeKind kind);
std::optional<ResistorCodeKind> ResistorCodeKindFromName(std::string_view name);

// Why a text was not read. Each has a stable snake_case name
// (ResistorCodeRefusalName) beside its German message.
enum class ResistorCodeRefusal {
  None,
  Empty,                 // "empty": nothing but blanks
  NotANumber,            // "not_a_number": Ohms asked, the text is no number
  Negative,              // "negative": a number below 0
  TooLarge,              // "too_large": infinite, or overflows while read
  NotALetterCode,        // "not_a_letter_code": Rkm asked, the text is none
  NotAnSmdMarking,       // "not_an_smd_marking": Smd asked, the text is none
  Eia96IndexOutOfRange,  // "eia96_index_out_of_range": two digits and a letter, 00 or 97-99
  UnknownColour,         // "unknown_colour": a word that is no colour of a band
  BandCount,             // "band_count": fewer than 3 or more than 6 bands (one black: 0 ohms)
  EmptyBand,             // "empty_band": nothing between two separators
  BandNotADigit,         // "band_not_a_digit": gold, silver or pink in a digit's place
  BandNotATolerance,     // "band_not_a_tolerance": a colour with no agreed tolerance
  BandNotATemperatureCoefficient,  // "band_not_a_temperature_coefficient"
  // "ambiguous": without a kind, two readings give two values. No refusal of
  // the text: `readings` holds both, for answering each until the kind is said.
  Ambiguous,
  Unreadable,  // "unreadable": without a kind, no kind reads the text
};

std::string_view ResistorCodeRefusalName(ResistorCodeRefusal refusal);

// A resistor as read. `tolerancePercent` only where bands carry it (3 bands:
// 20; 4 to 6: the tolerance band's, TolerancePercentOfBand: brown 1, red 2,
// green 0.5, blue 0.25, violet 0.1, gold 5, silver 10); the temperature
// coefficient in ppm/K from a sixth band (brown 100, red 50, orange 15,
// yellow 25, blue 10, violet 5), reported and used for nothing. Where the
// published tables disagree the band is refused, not read by one of them:
// grey as a tolerance (0.05 % in some, 0.01 % in others, none in most) and a
// sixth band black, green or grey (given as 250 or 200, 20, and 1 ppm/K, or
// not at all); the message names the colours that are read.
struct ReadResistor {
  Extended80 ohms;  // 0 or more, finite
  ResistorCodeKind kind = ResistorCodeKind::Ohms;
  std::optional<Extended80> tolerancePercent;
  std::optional<std::int32_t> temperatureCoefficient;
};

struct ResistorCodeReading {
  std::optional<ReadResistor> resistor;  // set exactly when `refusal` is None
  ResistorCodeRefusal refusal = ResistorCodeRefusal::None;
  std::string message;  // the German sentence of a refusal; empty when read
  // Ambiguous only: the readings, each a different value, in the order of
  // their kinds Rkm, Ohms, Smd ("471": 471 ohms as Ohms, then 470 as Smd).
  std::vector<ReadResistor> readings;
};

// Reads `text` (blanks around it ignored) as `kind`, or, with no kind, by the
// rules that cannot mislead:
//   - a text without digits is read as bands when one of its words names a
//     colour ("gelb violett rot gold"); otherwise it is Unreadable;
//   - a text with digits is tried as a letter code, a number and an SMD
//     marking. One reading, or several giving the same value, is the answer
//     (the kind reported is the first of Rkm, Ohms, Smd that reads it: "4R7"
//     and "47k" are Rkm, "0" is Ohms). Readings with different values are
//     Ambiguous, with both in `readings` and a message naming both ("471":
//     471 ohms as a number, 470 as a marking; "47R": 47 ohms as a letter code,
//     3.01 as EIA-96). A number and a letter code never differ, so there are
//     never more than two. Where nothing reads it, a refusal that shows the
//     text is almost that kind ("-5": Negative, "00A": Eia96IndexOutOfRange)
//     is given, else Unreadable.
// So every three- and four-digit number but 000 and 0000 reads two ways until
// its kind is said, and decimals ("4.7"), numbers with a unit or a prefix,
// one, two or five digits and signed numbers are numbers.
//   ("4k7", none) -> 4700 Rkm            ("0R22", none) -> 0.22 Rkm
//   ("471", Smd) -> 470 Smd              ("471", none) -> Ambiguous, 471 Ohms and 470 Smd
//   ("4,7 kOhm", none) -> 4700 Ohms      ("470 Ω", none) -> 470 Ohms
//   ("schwarz", none) -> 0 Bands         ("braun-schwarz--schwarz", none) -> EmptyBand
//   ("01C", none) -> 10000 Smd           ("4.7", none) -> 4.7 Ohms
//   ("braun schwarz rot gold", none) -> 1000 Bands, 5 %
//   ("gelb-violett-schwarz-silber-braun-rot", Bands) -> 4.7, 1 %, 50 ppm/K
//   ("Rot-Rot-Silber", none) -> 0.22 Bands, 20 %
//   ("4K7K", Rkm) -> NotALetterCode      ("gold-rot-rot", none) -> BandNotADigit
// Never raises; nothing is read by a rule that only guesses.
ResistorCodeReading ReadResistorCode(std::string_view text, std::optional<ResistorCodeKind> kind);

}  // namespace vorwiderstand
