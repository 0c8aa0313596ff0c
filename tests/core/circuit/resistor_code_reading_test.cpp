// Reading what a person reads off a resistor. Codes as IEC 60062 defines the
// letter-and-digit code and the colours, and as the SMD marking tables of
// resistor makers and the common EIA-96 table print them. Expected values are
// whole milliohms divided by 1000 in one rounding (StandardValueOhms), not
// the reader's own path through ParseNumber.
#include "core/circuit/resistor_code_reading.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "core/circuit/colour_bands.h"
#include "core/circuit/resistor_codes.h"
#include "core/circuit/standard_series.h"
#include "tests/support/extended80_images.h"
#include "tests/support/parsed_text.h"

namespace vorwiderstand {
namespace {

using Kind = ResistorCodeKind;
// Passed as the asked kind when the caller names none. The reader must then choose among its rules
// itself, and it gives a value only when the rules that fit the text agree on it.
constexpr std::optional<Kind> kAnyKind = std::nullopt;

// Expected values are counted in milliohms so that a fraction of an ohm needs no decimal literal:
// 0.47 ohm is 470. The comparisons are exact, so an expected value made by any other route could
// differ in its last bit and fail.
Extended80 Ohms(std::uint64_t milliohms) {
  return StandardValueOhms(StandardValue{milliohms});
}

// One text that must be read. `asked` goes in and `kind` must come out; in the tables here they
// differ only where `asked` is kAnyKind. A row that leaves out `tolerance` or `coefficient`
// demands that the reading reports none. It does not leave the field unchecked.
struct Read {
  const char* text;
  std::optional<Kind> asked;
  std::uint64_t milliohms;
  Kind kind;
  const char* tolerance = nullptr;  // percent; nullptr: none
  std::optional<std::int32_t> coefficient = std::nullopt;
};

// Checks one row in full: the value, its kind, both band extras, and that no refusal or message
// comes with it. A fatal failure returns from this helper only, so the caller's loop still goes on
// to its next row.
void ExpectRead(const Read& c) {
  SCOPED_TRACE(std::string{c.text} + " as " +
               (c.asked ? std::string{ResistorCodeKindName(*c.asked)} : "any"));
  const ResistorCodeReading reading = ReadResistorCode(c.text, c.asked);
  // Has to be fatal, because the lines below look inside the optional. On failure it prints the
  // reader's own refusal message.
  ASSERT_TRUE(reading.resistor) << reading.message;
  EXPECT_EQ(reading.refusal, ResistorCodeRefusal::None);
  EXPECT_EQ(reading.message, "");
  // Equality of the stored number, with no margin: a result one rounding step away fails.
  EXPECT_EQ(reading.resistor->ohms, Ohms(c.milliohms));
  // The names are compared, not the enumerators, so a mismatch prints the kinds as words.
  EXPECT_EQ(ResistorCodeKindName(reading.resistor->kind), ResistorCodeKindName(c.kind));
  EXPECT_EQ(reading.resistor->tolerancePercent,
            c.tolerance ? std::optional<Extended80>{Parsed(c.tolerance)} : std::nullopt);
  EXPECT_EQ(reading.resistor->temperatureCoefficient, c.coefficient);
}

TEST(ReadResistorCode, LetterCodesLetterFirstMiddleLastEitherCase) {
  // The kind is named in each row because some of these texts have a second reading. Without a
  // kind, 47R is refused as ambiguous, since it is also an EIA-96 marking.
  const Read cases[] = {
      {"R47", Kind::Rkm, 470, Kind::Rkm},
      {"r47", Kind::Rkm, 470, Kind::Rkm},
      {"R10", Kind::Rkm, 100, Kind::Rkm},
      {"R332", Kind::Rkm, 332, Kind::Rkm},
      {"K47", Kind::Rkm, 470'000, Kind::Rkm},
      {"0R22", Kind::Rkm, 220, Kind::Rkm},
      {"4R7", Kind::Rkm, 4'700, Kind::Rkm},
      {"4K7", Kind::Rkm, 4'700'000, Kind::Rkm},
      {"4k7", Kind::Rkm, 4'700'000, Kind::Rkm},
      {"4K99", Kind::Rkm, 4'990'000, Kind::Rkm},
      {"2M2", Kind::Rkm, 2'200'000'000, Kind::Rkm},
      {"2m2", Kind::Rkm, 2'200'000'000, Kind::Rkm},
      {"1G0", Kind::Rkm, 1'000'000'000'000, Kind::Rkm},
      {"47R", Kind::Rkm, 47'000, Kind::Rkm},
      {"470R", Kind::Rkm, 470'000, Kind::Rkm},
      {"470r", Kind::Rkm, 470'000, Kind::Rkm},
      {"47K", Kind::Rkm, 47'000'000, Kind::Rkm},
      {"10M", Kind::Rkm, 10'000'000'000, Kind::Rkm},
      {"0R", Kind::Rkm, 0, Kind::Rkm},
  };
  for (const Read& c : cases) ExpectRead(c);
}

// The last digit is a count of zeros, not part of the number: 100 is 10 * 10^0 = 10 ohms and 101
// is 10 * 10^1 = 100 ohms. A leading zero is an ordinary digit, so 047 is 4 * 10^7 = 40 megohms.
// In EIA-96 the two digits are a place in the E96 decade: 68 stands for 499, and B multiplies by
// 10, giving 4990 ohms. A text of zeros alone is 0 ohms.
TEST(ReadResistorCode, SmdMarkingsAroundTenOhmsBelowOneAndZero) {
  const Read cases[] = {
      // Three digits: two significant, then the power of ten.
      {"471", Kind::Smd, 470'000, Kind::Smd},
      {"101", Kind::Smd, 100'000, Kind::Smd},
      {"100", Kind::Smd, 10'000, Kind::Smd},
      {"220", Kind::Smd, 22'000, Kind::Smd},
      {"106", Kind::Smd, 10'000'000'000, Kind::Smd},
      {"047", Kind::Smd, 40'000'000'000, Kind::Smd},
      {"9R1", Kind::Smd, 9'100, Kind::Smd},
      {"4R7", Kind::Smd, 4'700, Kind::Smd},
      {"1R0", Kind::Smd, 1'000, Kind::Smd},
      {"R47", Kind::Smd, 470, Kind::Smd},
      {"0R22", Kind::Smd, 220, Kind::Smd},
      // Four digits.
      {"4701", Kind::Smd, 4'700'000, Kind::Smd},
      {"1000", Kind::Smd, 100'000, Kind::Smd},
      {"1005", Kind::Smd, 10'000'000'000, Kind::Smd},
      {"10R0", Kind::Smd, 10'000, Kind::Smd},
      {"49R9", Kind::Smd, 49'900, Kind::Smd},
      {"9R76", Kind::Smd, 9'760, Kind::Smd},
      {"R100", Kind::Smd, 100, Kind::Smd},
      {"R499", Kind::Smd, 499, Kind::Smd},
      // EIA-96: index, then the multiplier letter, either spelling and case.
      {"01C", Kind::Smd, 10'000'000, Kind::Smd},
      {"68B", Kind::Smd, 4'990'000, Kind::Smd},
      {"68H", Kind::Smd, 4'990'000, Kind::Smd},
      {"68b", Kind::Smd, 4'990'000, Kind::Smd},
      {"01Z", Kind::Smd, 100, Kind::Smd},
      {"47R", Kind::Smd, 3'010, Kind::Smd},
      {"47Y", Kind::Smd, 3'010, Kind::Smd},
      {"01S", Kind::Smd, 10'000, Kind::Smd},
      {"96F", Kind::Smd, 97'600'000'000, Kind::Smd},
      // The zero-ohm marks.
      {"0", Kind::Smd, 0, Kind::Smd},
      {"00", Kind::Smd, 0, Kind::Smd},
      {"000", Kind::Smd, 0, Kind::Smd},
      {"0000", Kind::Smd, 0, Kind::Smd},
  };
  for (const Read& c : cases) ExpectRead(c);
}

// The number of bands decides what each one means. With three or four bands the third is the
// multiplier; with five or six it is a digit and the fourth multiplies. Gold multiplies by 0.1,
// silver by 0.01 and pink by 0.001, so green blue gold is 56 * 0.1 = 5.6 ohms, and orange orange
// white silver is 339 * 0.01 = 3.39 ohms. The rows also mix German and English names, both
// spellings of umlaut and ß, and spaces, commas and hyphens as separators.
TEST(ReadResistorCode, BandsThreeToSixWithGoldSilverAndPinkMultipliers) {
  const Read cases[] = {
      // Three bands: no tolerance band, so 20 %.
      {"rot-rot-braun", Kind::Bands, 220'000, Kind::Bands, "20"},
      {"Rot-Rot-Silber", Kind::Bands, 220, Kind::Bands, "20"},
      // Four.
      {"gelb-violett-rot-gold", Kind::Bands, 4'700'000, Kind::Bands, "5"},
      {"yellow violet red gold", Kind::Bands, 4'700'000, Kind::Bands, "5"},
      {"GELB, VIOLETT, ROT, GOLD", Kind::Bands, 4'700'000, Kind::Bands, "5"},
      {"gelb - violett - schwarz - silber", Kind::Bands, 47'000, Kind::Bands, "10"},
      {"grün blau gold gold", Kind::Bands, 5'600, Kind::Bands, "5"},
      {"gruen-blau-silber-silber", Kind::Bands, 560, Kind::Bands, "10"},
      {"weiß-braun-schwarz-gold", Kind::Bands, 91'000, Kind::Bands, "5"},
      {"brown black green red", Kind::Bands, 1'000'000'000, Kind::Bands, "2"},
      {"braun schwarz weiss braun", Kind::Bands, 10'000'000'000'000, Kind::Bands, "1"},
      // Five: three digits.
      {"braun-schwarz-schwarz-braun-braun", Kind::Bands, 1'000'000, Kind::Bands, "1"},
      {"orange orange weiss silber braun", Kind::Bands, 3'390, Kind::Bands, "1"},
      {"braun schwarz schwarz rosa grün", Kind::Bands, 100, Kind::Bands, "0.5"},
      {"gelb violett violett braun blau", Kind::Bands, 4'770'000, Kind::Bands, "0.25"},
      {"rot rot schwarz schwarz violett", Kind::Bands, 220'000, Kind::Bands, "0.1"},
      // Six: the temperature coefficient read and reported.
      {"gelb-violett-schwarz-silber-braun-rot", Kind::Bands, 4'700, Kind::Bands, "1", 50},
      {"brown black black red brown brown", Kind::Bands, 10'000'000, Kind::Bands, "1", 100},
      {"braun schwarz schwarz rot braun orange", Kind::Bands, 10'000'000, Kind::Bands, "1", 15},
      {"braun schwarz schwarz rot braun gelb", Kind::Bands, 10'000'000, Kind::Bands, "1", 25},
      {"braun schwarz schwarz rot braun blau", Kind::Bands, 10'000'000, Kind::Bands, "1", 10},
      {"braun schwarz schwarz rot braun violett", Kind::Bands, 10'000'000, Kind::Bands, "1", 5},
  };
  for (const Read& c : cases) ExpectRead(c);
}

// With this kind named, the digits are the value itself: 470 is 470 ohms here, although the same
// text as a marking is 47 ohms. Blanks and tabs around the number are ignored.
TEST(ReadResistorCode, PlainOhms) {
  const Read cases[] = {
      {"470", Kind::Ohms, 470'000, Kind::Ohms}, {"4.7e3", Kind::Ohms, 4'700'000, Kind::Ohms},
      {"0.22", Kind::Ohms, 220, Kind::Ohms},    {"0", Kind::Ohms, 0, Kind::Ohms},
      {"-0", Kind::Ohms, 0, Kind::Ohms},        {"  470\t", Kind::Ohms, 470'000, Kind::Ohms},
  };
  for (const Read& c : cases) ExpectRead(c);
  // "-0" is read as +0: a resistor carries no sign.
  EXPECT_FALSE(ReadResistorCode("-0", Kind::Ohms).resistor->ohms.Sign());
}

// A number as people write it: a comma for the point, a prefix letter, a unit.
// Each reads as the same decimal written out would, so to the same bits.
TEST(ReadResistorCode, NumbersWithCommaPrefixAndUnit) {
  // The escaped bytes stand for a unit, read the same way as the word Ohm. They end each string
  // for a reason: a hex escape takes in every hex digit after it, so a digit or a letter from a to
  // f written next would become part of the byte. Among the rows with no kind named, 4.7k comes
  // back as a number because a letter code has no decimal point, while 47k fits both rules and is
  // reported as a letter code.
  const Read cases[] = {
      {"4.7k", kAnyKind, 4'700'000, Kind::Ohms},
      {"4,7k", kAnyKind, 4'700'000, Kind::Ohms},
      {"4,7 K", kAnyKind, 4'700'000, Kind::Ohms},
      {"4.7 kOhm", kAnyKind, 4'700'000, Kind::Ohms},
      {"4.7kohm", kAnyKind, 4'700'000, Kind::Ohms},
      {"4,7 k\xCE\xA9", kAnyKind, 4'700'000, Kind::Ohms},
      {"470 \xCE\xA9", kAnyKind, 470'000, Kind::Ohms},
      {"470\xE2\x84\xA6", kAnyKind, 470'000, Kind::Ohms},
      {"470 Ohm", kAnyKind, 470'000, Kind::Ohms},
      {"470 OHMS", kAnyKind, 470'000, Kind::Ohms},
      {"0,47", kAnyKind, 470, Kind::Ohms},
      {"0.47", kAnyKind, 470, Kind::Ohms},
      {"0,47 Ohm", kAnyKind, 470, Kind::Ohms},
      {",5", Kind::Ohms, 500, Kind::Ohms},
      {"2.2M", kAnyKind, 2'200'000'000, Kind::Ohms},
      {"2,2 m", kAnyKind, 2'200'000'000, Kind::Ohms},
      {"1G", Kind::Ohms, 1'000'000'000'000, Kind::Ohms},
      {"4.7k", Kind::Ohms, 4'700'000, Kind::Ohms},
      {"4700 Ohm", Kind::Ohms, 4'700'000, Kind::Ohms},
      {"1,5", Kind::Ohms, 1'500, Kind::Ohms},
      // With a prefix alone a number is a letter code too, of the same value.
      {"47k", kAnyKind, 47'000'000, Kind::Rkm},
      {"4k7\xCE\xA9", kAnyKind, 4'700'000, Kind::Rkm},
      {"4k7 Ohm", kAnyKind, 4'700'000, Kind::Rkm},
      {"2M2", kAnyKind, 2'200'000'000, Kind::Rkm},
      {"4k7 Ohm", Kind::Rkm, 4'700'000, Kind::Rkm},
      // A unit says it is a value, never a marking.
      {"471 Ohm", kAnyKind, 471'000, Kind::Ohms},
      {"100\xCE\xA9", kAnyKind, 100'000, Kind::Ohms},
  };
  for (const Read& c : cases) ExpectRead(c);
}

// A text that reads two ways is answered both ways, the letter code or the
// number first, then the marking.
TEST(ReadResistorCode, TwoReadingsBothKept) {
  // Both values of each row differ, which is what makes the text ambiguous. 390 is 390 ohms as a
  // number but 39 * 10^0 = 39 ohms as a marking; 001 is 1 ohm or 0 * 10^1 = 0 ohms. The order of
  // the two readings is part of what is checked.
  const struct {
    const char* text;
    std::uint64_t firstMilliohms;
    Kind first;
    std::uint64_t secondMilliohms;
    Kind second;
  } cases[] = {
      {"390", 390'000, Kind::Ohms, 39'000, Kind::Smd},
      {"470", 470'000, Kind::Ohms, 47'000, Kind::Smd},
      {"4700", 4'700'000, Kind::Ohms, 470'000, Kind::Smd},
      {"471", 471'000, Kind::Ohms, 470'000, Kind::Smd},
      {"47R", 47'000, Kind::Rkm, 3'010, Kind::Smd},
      {"001", 1'000, Kind::Ohms, 0, Kind::Smd},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const ResistorCodeReading reading = ReadResistorCode(c.text, kAnyKind);
    // An ambiguous text must not offer either value as the result. A caller that looks only at
    // `resistor` then gets nothing rather than a guess.
    EXPECT_FALSE(reading.resistor);
    EXPECT_EQ(ResistorCodeRefusalName(reading.refusal), "ambiguous");
    // Fatal, so that the indexing below stays within the list.
    ASSERT_EQ(reading.readings.size(), 2u);
    EXPECT_EQ(reading.readings[0].ohms, Ohms(c.firstMilliohms));
    EXPECT_EQ(ResistorCodeKindName(reading.readings[0].kind), ResistorCodeKindName(c.first));
    EXPECT_EQ(reading.readings[1].ohms, Ohms(c.secondMilliohms));
    EXPECT_EQ(ResistorCodeKindName(reading.readings[1].kind), ResistorCodeKindName(c.second));
  }
  // Named, the kind gives one reading and nothing else.
  EXPECT_TRUE(ReadResistorCode("470", Kind::Smd).readings.empty());
  // The list is filled for conflicts only. A text with a single meaning leaves it empty even when
  // no kind was named.
  EXPECT_TRUE(ReadResistorCode("4k7", kAnyKind).readings.empty());
}

// One black band is the zero-ohm link; no other single band is a resistor.
TEST(ReadResistorCode, OneBlackBandIsTheZeroOhmLink) {
  // No kind is named, so the link has to be recognised from the colour word alone, in either
  // language and any case.
  for (const char* text : {"schwarz", "Black", "SCHWARZ"}) {
    SCOPED_TRACE(text);
    const ResistorCodeReading reading = ReadResistorCode(text, kAnyKind);
    ASSERT_TRUE(reading.resistor);
    EXPECT_TRUE(reading.resistor->ohms.IsZero());
    EXPECT_EQ(reading.resistor->kind, Kind::Bands);
    // No tolerance is reported. This differs from a three-band code, where the missing tolerance
    // band is read as 20 %.
    EXPECT_FALSE(reading.resistor->tolerancePercent);
  }
  // The band count is still enforced for every other single colour: brown alone is refused for its
  // count even when bands were asked for.
  EXPECT_EQ(ResistorCodeReading(ReadResistorCode("braun", Kind::Bands)).refusal,
            ResistorCodeRefusal::BandCount);
}

// Without a kind only what one rule reads, or several alike.
TEST(ReadResistorCode, WithoutAKindOnlyTheUnambiguous) {
  // Several rules may fit as long as their values agree, and the kind reported then follows a
  // fixed preference: letter code or number before marking. So 4R7 comes back as a letter code,
  // and 000 as a number. Other rows escape the conflict by their shape: 47 has too few digits for
  // a marking, 12345 has too many, and +470 carries a sign.
  const Read cases[] = {
      {"4.7", kAnyKind, 4'700, Kind::Ohms},
      {"47", kAnyKind, 47'000, Kind::Ohms},
      {"12345", kAnyKind, 12'345'000, Kind::Ohms},
      {"+470", kAnyKind, 470'000, Kind::Ohms},
      {"1e3", kAnyKind, 1'000'000, Kind::Ohms},
      {"4k7", kAnyKind, 4'700'000, Kind::Rkm},
      {"470R", kAnyKind, 470'000, Kind::Rkm},
      {"2M2", kAnyKind, 2'200'000'000, Kind::Rkm},
      // R as the point reads alike as letter code and as marking.
      {"4R7", kAnyKind, 4'700, Kind::Rkm},
      {"R47", kAnyKind, 470, Kind::Rkm},
      {"0R22", kAnyKind, 220, Kind::Rkm},
      {"49R9", kAnyKind, 49'900, Kind::Rkm},
      // 01R: 1 ohm as letter code, index 01 x 0.01 = 1.00 as EIA-96.
      {"01R", kAnyKind, 1'000, Kind::Rkm},
      {"01C", kAnyKind, 10'000'000, Kind::Smd},
      {"68B", kAnyKind, 4'990'000, Kind::Smd},
      {"0", kAnyKind, 0, Kind::Ohms},
      {"000", kAnyKind, 0, Kind::Ohms},
      {" 4K7 ", kAnyKind, 4'700'000, Kind::Rkm},
      {"braun schwarz rot gold", kAnyKind, 1'000'000, Kind::Bands, "5"},
      {"Gelb-Lila-Braun", kAnyKind, 470'000, Kind::Bands, "20"},
  };
  for (const Read& c : cases) ExpectRead(c);
}

// With a kind named, the refusal speaks for that kind alone: 4k7 asked as ohms is simply not a
// number. Without one, a text that nearly fits a rule still gets that rule's refusal, so 97C is
// told about its index and a lone red band about the count. The general `unreadable` is for texts
// that resemble none of them. Blank text is `empty` whatever kind was asked.
TEST(ReadResistorCode, EveryRefusalWithItsMessage) {
  const struct {
    const char* text;
    std::optional<Kind> asked;
    const char* refusal;
    // Null where the exact wording is not pinned down. Such a row still requires some message.
    const char* message;
  } cases[] = {
      {"", kAnyKind, "empty", "Leer: bitte einen Wert, einen Code oder die Farbringe angeben."},
      {" \t ", Kind::Smd, "empty",
       "Leer: bitte einen Wert, einen Code oder die Farbringe angeben."},
      {"4k7", Kind::Ohms, "not_a_number", "Keine Zahl in Ohm."},
      {"1,5.2", Kind::Ohms, "not_a_number", "Keine Zahl in Ohm."},
      {"1,5,2", Kind::Ohms, "not_a_number", nullptr},
      {"1e3k", Kind::Ohms, "not_a_number", nullptr},
      {"k", Kind::Ohms, "not_a_number", nullptr},
      {"Ohm", Kind::Ohms, "not_a_number", nullptr},
      {"4.7 kk", Kind::Ohms, "not_a_number", nullptr},
      {"470R", Kind::Ohms, "not_a_number", nullptr},
      {"471 Ohm", Kind::Smd, "not_an_smd_marking", nullptr},
      {"-4,7k", kAnyKind, "negative", nullptr},
      {"-5", Kind::Ohms, "negative", "Negativ: ein Widerstand hat keinen negativen Wert."},
      {"-5", kAnyKind, "negative", "Negativ: ein Widerstand hat keinen negativen Wert."},
      {"1e6000", Kind::Ohms, "too_large", "Zu groß."},
      {"1e6000", kAnyKind, "too_large", "Zu groß."},
      {"4K7K", Kind::Rkm, "not_a_letter_code",
       "Kein Buchstabencode: Ziffern mit einem der Buchstaben R, K, M oder G an der Stelle des "
       "Kommas, etwa 4K7, 470R oder R47."},
      {"K", Kind::Rkm, "not_a_letter_code", nullptr},
      {"4.7K", Kind::Rkm, "not_a_letter_code", nullptr},
      {"470", Kind::Rkm, "not_a_letter_code", nullptr},
      {"4X7", Kind::Rkm, "not_a_letter_code", nullptr},
      {"4 K7", Kind::Rkm, "not_a_letter_code", nullptr},
      {"47", Kind::Smd, "not_an_smd_marking",
       "Kein SMD-Aufdruck: drei oder vier Ziffern (471, 4701), R als Komma (4R7, R47) oder "
       "EIA-96 (01C)."},
      {"12345", Kind::Smd, "not_an_smd_marking", nullptr},
      {"4K7", Kind::Smd, "not_an_smd_marking", nullptr},
      {"01K", Kind::Smd, "not_an_smd_marking", nullptr},
      {"4R", Kind::Smd, "not_an_smd_marking", nullptr},
      {"4R700", Kind::Smd, "not_an_smd_marking", nullptr},
      {"00A", Kind::Smd, "eia96_index_out_of_range",
       "Kein EIA-96-Aufdruck: die Kennziffer vor dem Buchstaben liegt nicht zwischen 01 und 96."},
      {"97C", kAnyKind, "eia96_index_out_of_range", nullptr},
      {"gelb türkis rot", Kind::Bands, "unknown_colour", "Ring 2: keine Farbe eines Farbrings."},
      {"gelb, blau, 3", Kind::Bands, "unknown_colour", "Ring 3: keine Farbe eines Farbrings."},
      {"rot rot", Kind::Bands, "band_count", "2 Farbringe gelesen: es braucht 3 bis 6."},
      {"rot", kAnyKind, "band_count", "1 Farbring gelesen: es braucht 3 bis 6."},
      {"schwarz schwarz", kAnyKind, "band_count", nullptr},
      // A band someone could not read is refused where it is, not skipped.
      {"braun-schwarz--schwarz", kAnyKind, "empty_band",
       "Ring 3 ist leer: ohne seine Farbe lässt sich der Wert nicht lesen."},
      {"braun, ,schwarz,rot", Kind::Bands, "empty_band",
       "Ring 2 ist leer: ohne seine Farbe lässt sich der Wert nicht lesen."},
      {"-braun-schwarz-rot", kAnyKind, "empty_band",
       "Ring 1 ist leer: ohne seine Farbe lässt sich der Wert nicht lesen."},
      {"braun-schwarz-rot-", kAnyKind, "empty_band",
       "Ring 4 ist leer: ohne seine Farbe lässt sich der Wert nicht lesen."},
      {"rot rot rot rot rot rot rot", Kind::Bands, "band_count",
       "7 Farbringe gelesen: es braucht 3 bis 6."},
      {"gold rot rot", kAnyKind, "band_not_a_digit", "Ring 1 (gold) steht für keine Ziffer."},
      {"rot rot silber schwarz braun", Kind::Bands, "band_not_a_digit",
       "Ring 3 (silber) steht für keine Ziffer."},
      {"rot rot rot grau", Kind::Bands, "band_not_a_tolerance",
       "Ring 4 (grau) ist kein Toleranzring: das sind braun, rot, grün, blau, violett, gold und "
       "silber."},
      {"rot rot schwarz rot schwarz", Kind::Bands, "band_not_a_tolerance",
       "Ring 5 (schwarz) ist kein Toleranzring: das sind braun, rot, grün, blau, violett, gold und "
       "silber."},
      {"rot rot schwarz braun braun grün", Kind::Bands, "band_not_a_temperature_coefficient",
       "Ring 6 (grün) gibt keinen Temperaturkoeffizienten an: das tun braun, rot, orange, gelb, "
       "blau und violett."},
      // Where the tables disagree, refused rather than read by one of them.
      {"rot rot schwarz braun braun schwarz", kAnyKind, "band_not_a_temperature_coefficient",
       nullptr},
      {"rot rot schwarz braun braun grau", kAnyKind, "band_not_a_temperature_coefficient", nullptr},
      {"rot rot schwarz braun grau", kAnyKind, "band_not_a_tolerance", nullptr},
      // Two readings, two values: the person must say which kind.
      {"471", kAnyKind, "ambiguous",
       "Mehrdeutig: als Zahl 471 Ohm, als SMD-Aufdruck 470 Ohm – bitte die Art wählen."},
      {"100", kAnyKind, "ambiguous",
       "Mehrdeutig: als Zahl 100 Ohm, als SMD-Aufdruck 10 Ohm – bitte die Art wählen."},
      {"4701", kAnyKind, "ambiguous",
       "Mehrdeutig: als Zahl 4701 Ohm, als SMD-Aufdruck 4700 Ohm – bitte die Art wählen."},
      {"001", kAnyKind, "ambiguous",
       "Mehrdeutig: als Zahl 1 Ohm, als SMD-Aufdruck 0 Ohm – bitte die Art wählen."},
      {"47R", kAnyKind, "ambiguous",
       "Mehrdeutig: als Buchstabencode 47 Ohm, als SMD-Aufdruck 3.01 Ohm – bitte die Art "
       "wählen."},
      {"abc", kAnyKind, "unreadable",
       "Weder Zahl noch Buchstabencode, SMD-Aufdruck oder Farbringe."},
      {"4x7", kAnyKind, "unreadable", nullptr},
      {"12 Volt", kAnyKind, "unreadable", nullptr},
      {"4.7 Ohm Ohm", kAnyKind, "unreadable", nullptr},
      {"4.7 k7", kAnyKind, "unreadable", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const ResistorCodeReading reading = ReadResistorCode(c.text, c.asked);
    EXPECT_FALSE(reading.resistor);
    // Compared by name, so these strings are fixed by the test too: renaming a refusal breaks the
    // rows that expect it.
    EXPECT_EQ(ResistorCodeRefusalName(reading.refusal), c.refusal);
    if (c.message) {
      EXPECT_EQ(reading.message, c.message);
    }
    // Runs for the null rows as well, so a refusal can never arrive without words to show.
    EXPECT_FALSE(reading.message.empty());
  }
}

// Texts far beyond any value: refused, never raised.
TEST(ReadResistorCode, HugeTextsAreRefusedNotRaised) {
  // 6000 nines are about 1e6000, far beyond the largest Extended80 of about 1.19e4932. As a
  // marking the same text fails on its shape, so its size never matters. With R in front the
  // number is just under 1, yet `too_large` is still expected, so that answer does not follow from
  // the value alone.
  const std::string digits(6000, '9');
  const struct {
    std::string text;
    std::optional<Kind> asked;
    const char* refusal;
  } cases[] = {
      {digits, Kind::Ohms, "too_large"},         {digits, kAnyKind, "too_large"},
      {digits + "K", Kind::Rkm, "too_large"},    {"R" + digits, Kind::Rkm, "too_large"},
      {digits, Kind::Smd, "not_an_smd_marking"},
  };
  for (const auto& c : cases) {
    // Only the first eight characters go into the trace; the whole text would flood a failure
    // report.
    SCOPED_TRACE(c.text.substr(0, 8));
    // Declared outside the macro, which wraps its statement in a block of its own, so that the
    // result is still there for the check that follows.
    ResistorCodeReading reading;
    EXPECT_NO_THROW(reading = ReadResistorCode(c.text, c.asked));
    EXPECT_EQ(ResistorCodeRefusalName(reading.refusal), c.refusal);
  }
}

// Random short texts from the characters codes are made of: never a raise,
// and a reading is either a finite value of 0 or more with no message, or a
// refusal with its message.
TEST(ReadResistorCode, AnyTextIsReadOrRefusedWithAMessage) {
  const std::string_view alphabet = "0123456789RrKkMmGgZYXSABHCDEF.eE+- ,\t";
  const std::optional<Kind> kinds[] = {kAnyKind, Kind::Ohms, Kind::Rkm, Kind::Smd, Kind::Bands};
  // A fixed seed, and plain remainders instead of a library distribution. The standard fixes the
  // engine's output but not a distribution's, so the same texts come up with every library and a
  // failure can be repeated.
  std::mt19937 random(24);
  for (int i = 0; i < 20'000; ++i) {
    std::string text;
    // Lengths run from 0 to 6, so the empty text is drawn too.
    const std::size_t length = random() % 7;
    for (std::size_t j = 0; j < length; ++j) text += alphabet[random() % alphabet.size()];
    // The alphabet lacks letters these colour names need, so random draws alone would not spell
    // them. About one text in eight gets four valid bands appended; behind an empty or blank start
    // they can be read, behind other characters they test how the band rule copes with rubbish.
    if (random() % 8 == 0) text += " gelb violett rot gold";
    const std::optional<Kind> kind = kinds[random() % std::size(kinds)];
    SCOPED_TRACE(text);
    ResistorCodeReading reading;
    // Fatal, like the checks below it, so the first bad text ends the test instead of being
    // followed by thousands of further reports.
    ASSERT_NO_THROW(reading = ReadResistorCode(text, kind));
    // Holds in both directions: a value means no refusal, and no value means there is one.
    ASSERT_EQ(reading.resistor.has_value(), reading.refusal == ResistorCodeRefusal::None);
    ASSERT_EQ(reading.message.empty(), reading.refusal == ResistorCodeRefusal::None);
    if (reading.resistor) {
      // Rules out infinity and NaN, which a sign check alone would let through.
      ASSERT_TRUE(reading.resistor->ohms.IsFinite());
      // Looks at the sign itself, so a negative zero fails here too.
      ASSERT_FALSE(reading.resistor->ohms.Sign());
    }
  }
}

// The whole name has to match: `band` without its s is no kind, and neither is the empty text.
TEST(ResistorCodeKindFromName, TheFourNamesInAnyCase) {
  EXPECT_EQ(ResistorCodeKindFromName("ohms"), Kind::Ohms);
  EXPECT_EQ(ResistorCodeKindFromName("RKM"), Kind::Rkm);
  EXPECT_EQ(ResistorCodeKindFromName("Smd"), Kind::Smd);
  EXPECT_EQ(ResistorCodeKindFromName("bands"), Kind::Bands);
  EXPECT_EQ(ResistorCodeKindFromName("band"), std::nullopt);
  EXPECT_EQ(ResistorCodeKindFromName(""), std::nullopt);
}

// Every value of every series in every decade, written in each code it has and
// read again as that kind, is the standard value itself; the bands give the
// series' tolerance back.
TEST(ReadResistorCode, ReadsBackEveryCodeOfEveryStandardValue) {
  for (const StandardSeries series : kStandardSeries) {
    const auto decade = StandardSeriesDecade(series);
    // Two-digit series start their decade at 10, three-digit ones at 100. The first scale evens
    // that out, so both begin at 100 milliohms: 10 * 10 or 100 * 1, which is 0.1 ohm.
    const std::uint64_t firstMilliohms = decade[0] < 100 ? 10 : 1;
    // Eia96Code may return nothing, and the loop then skips its check without a word. Counting the
    // codes per series is what exposes one that went missing.
    int eia96Codes = 0;
    // Eight decades, because the scale takes the factors 1 to 10'000'000 inclusive. In a two-digit
    // series the last one starts at 10 * 100'000'000 milliohms, which is 1 megohm.
    for (std::uint64_t scale = firstMilliohms; scale <= firstMilliohms * 10'000'000; scale *= 10) {
      // Runs one step past the decade on purpose. That extra index stands for the upper end of the
      // range and must never be used to index `decade`.
      for (std::size_t i = 0; i <= decade.size(); ++i) {
        // The last step of the last decade is 10 megohms itself.
        if (i == decade.size() && scale != firstMilliohms * 10'000'000) continue;
        // The condition is tested before `decade[i]` is touched, so the extra step takes the
        // largest value and reads nothing beyond the decade.
        const StandardValue value{i == decade.size() ? kLargestStandardValue.milliohms
                                                     : decade[i] * scale};
        const std::string name =
            std::string{StandardSeriesName(series)} + " " + StandardValueText(value);
        SCOPED_TRACE(name);
        const Extended80 ohms = StandardValueOhms(value);
        const std::optional<std::string> letter = LetterCode(value, series);
        const std::optional<std::string> smd = SmdMarking(value, series);
        // Both codes must exist for every value in the range. Fatal, since they are dereferenced
        // next.
        ASSERT_TRUE(letter && smd);
        EXPECT_EQ(ReadResistorCode(*letter, Kind::Rkm).resistor->ohms, ohms) << *letter;
        // The kind has to be named here. Read without one, a marking of digits alone would also be
        // a plain number and could be refused as ambiguous.
        EXPECT_EQ(ReadResistorCode(*smd, Kind::Smd).resistor->ohms, ohms) << *smd;
        if (const std::optional<std::string> eia = Eia96Code(value)) {
          ++eia96Codes;
          EXPECT_EQ(ReadResistorCode(*eia, Kind::Smd).resistor->ohms, ohms) << *eia;
        }
        // No tolerance is requested, so the bands carry the one that belongs to the series.
        const std::vector<BandColour> bands = ColourBands(value, series, std::nullopt);
        std::string bandText;
        // Leaves a blank after the last band. That is harmless with spaces, whereas a trailing
        // hyphen would count as an empty band and be refused.
        for (const BandColour band : bands) bandText += std::string{BandColourName(band)} + " ";
        const ResistorCodeReading read = ReadResistorCode(bandText, Kind::Bands);
        ASSERT_TRUE(read.resistor) << bandText << read.message;
        EXPECT_EQ(read.resistor->ohms, ohms) << bandText;
        const std::optional<BandColour> toleranceBand = SeriesToleranceBand(series);
        // A series without a tolerance band of its own is written with three bands, and the reader
        // reports 20 % for those. Otherwise the percentage must be the one its band stands for.
        EXPECT_EQ(read.resistor->tolerancePercent, toleranceBand
                                                       ? TolerancePercentOfBand(*toleranceBand)
                                                       : std::optional<Extended80>{FromInt32(20)});
      }
    }
    // Every value of E96 has its EIA-96 code: 96 per decade and 10 megohms.
    if (series == StandardSeries::E96) {
      // 96 values in each of 8 decades and the single top value make 769.
      EXPECT_EQ(eia96Codes, 96 * 8 + 1);
    }
  }
}

}  // namespace
}  // namespace vorwiderstand
