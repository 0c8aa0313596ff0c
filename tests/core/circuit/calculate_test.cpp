#include "core/circuit/calculate.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/circuit/circuit_values.h"
#include "core/number/extended80.h"
#include "core/number/math_error.h"
#include "core/number/parse_number.h"
#include "core/number/real48.h"
#include "tests/support/circuit_inputs.h"
#include "tests/support/outcome.h"
#include "tests/support/stored_text.h"
#include "tests/support/x87_oracle.h"

namespace vorwiderstand {
namespace {

using Inputs = CircuitInputs;

using Notices = std::vector<std::pair<std::string, std::string>>;

NoticeSink Recorder(Notices& notices) {
  return [&notices](std::string_view text, std::string_view caption) {
    notices.emplace_back(text, caption);
  };
}

const Notices kLowVoltage{{"Spannung zu klein", "Hinweis"}};

TEST(DefaultCircuitValues, AreTheStoredDecimalDefaults) {
  const CircuitValues values = DefaultCircuitValues();
  EXPECT_EQ(values.SupplyVoltage, (Real48{{0x84, 0, 0, 0, 0, 0x10}}));
  EXPECT_EQ(values.ForwardVoltage, (Real48{{0x81, 0xCD, 0xCC, 0xCC, 0xCC, 0x4C}}));
  EXPECT_EQ(values.ForwardCurrent, (Real48{{0x85, 0, 0, 0, 0, 0x20}}));
  // Typing a default into its field stores the same bits.
  EXPECT_EQ(values.SupplyVoltage, Stored("9.0"));
  EXPECT_EQ(values.ForwardVoltage, Stored("1.6"));
  EXPECT_EQ(values.ForwardCurrent, Stored("20.0"));
  EXPECT_EQ(values.ParallelCount, 1);
  EXPECT_EQ(values.SeriesCount, 1);
  EXPECT_EQ(values.TotalCurrent, Real48{});
  EXPECT_EQ(values.Resistance, Real48{});
  EXPECT_EQ(values.Power, Real48{});
}

TEST(Calculate, DefaultsGiveExactly370Ohms) {
  CircuitValues values = DefaultCircuitValues();
  Notices notices;
  const ResultTexts texts = Calculate(values, Recorder(notices));
  EXPECT_EQ(texts.Resistance, "370.0");
  EXPECT_EQ(texts.Power, "0.148");
  EXPECT_TRUE(notices.empty());
  EXPECT_EQ(values.TotalCurrent, (Real48{{0x85, 0, 0, 0, 0, 0x20}}));
  EXPECT_EQ(values.Resistance, (Real48{{0x89, 0, 0, 0, 0, 0x39}}));
  // 20 * 7.4000000000014552 / 1000 rounds one unit above the Real48 of 0.148
  // (image from the 80-bit unit).
  EXPECT_EQ(values.Power, (Real48{{0x7E, 0x3C, 0xDF, 0x4F, 0x8D, 0x17}}));
  // The inputs are only read.
  CircuitValues expected = DefaultCircuitValues();
  expected.TotalCurrent = values.TotalCurrent;
  expected.Resistance = values.Resistance;
  expected.Power = values.Power;
  EXPECT_EQ(values, expected);
}

struct TextCase {
  Inputs in;
  std::string_view resistance;
  std::string_view power;
  bool notice;
};

TEST(Calculate, ResultTextsAndNotice) {
  const TextCase cases[] = {
      {{"12", "3.3", "20", 2, 3}, " 52.5", "0.084", false},
      {{"5", "1.6", "20", 3, 1}, " 56.7", "0.204", false},
      // 3.2 is stored as exactly twice 1.6: a resistor voltage of 0 is no notice.
      {{"3.2", "1.6", "20", 1, 2}, "  0.0", "0.000", false},
      // The notice does not end the calculation; the width is only a minimum.
      {{"3.0", "1.6", "20", 1, 2}, "-10.0", "-0.004", true},
      // The minus sign follows the value even when every shown digit is 0.
      {{"1.599", "1.6", "20", 1, 1}, " -0.1", "-0.000", true},
      // Exact halves go away from zero: 6.25 ohms and 0.0625 watts.
      {{"2", "1", "160", 1, 1}, "  6.3", "0.160", false},
      {{"2", "1.5", "125", 1, 1}, "  4.0", "0.063", false},
      // Counts take part as they are, negative ones included.
      {{"9", "1.6", "20", -1, 1}, "-370.0", "-0.148", false},
      {{"9", "1.6", "20", 1, -2}, "610.0", "0.244", false},
      // A resistance too small for a Real48 is stored as 0 without a fault.
      {{"1e-30", "0", "1e30", 1, 1}, "  0.0", "0.001", false},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << c.in.supply << " V, " << c.in.forwardVoltage << " V, " << c.in.forwardCurrent
                 << " mA, " << c.in.parallel << " x " << c.in.series);
    CircuitValues values = ValuesOf(c.in);
    Notices notices;
    const ResultTexts texts = Calculate(values, Recorder(notices));
    EXPECT_EQ(texts.Resistance, c.resistance);
    EXPECT_EQ(texts.Power, c.power);
    EXPECT_EQ(notices, c.notice ? kLowVoltage : Notices{});
  }
}

TEST(Calculate, HugeResistanceSwitchesToExponentFormButPowerStaysFixed) {
  CircuitValues values = ValuesOf({"1e35", "1.6", "20", 1, 1});
  Notices notices;
  const ResultTexts texts = Calculate(values, Recorder(notices));
  EXPECT_EQ(texts.Resistance, " 5.0E+0036");
  // About 2e33 W: 34 integer digits, of which only the first 18 are significant.
  ASSERT_EQ(texts.Power.size(), 34u + 4u) << texts.Power;
  // The stored power is 1.99999999999929e33 (the Real48 of 1e35 lies below it).
  EXPECT_EQ(texts.Power.substr(0, 14), "19999999999992") << texts.Power;
  EXPECT_EQ(texts.Power.substr(18), std::string(16, '0') + ".000") << texts.Power;
  EXPECT_TRUE(notices.empty());
}

// Found by a search on the x86-64 80-bit unit (V_F 1.6, one LED, one string).
// Row 1: multiplying by 1000 before dividing, or dividing by 1000 instead of
// multiplying by the nearest thousandth, changes the last bit of the stored
// power. Row 2: the same holds for the order of the resistance's division and
// product.
struct StoredCase {
  Real48 supply;
  Real48 current;
  Real48 totalCurrent;
  Real48 resistance;
  Real48 power;
};

TEST(Calculate, StepsRoundInTheirOrder) {
  const StoredCase cases[] = {
      {{{0x82, 0x1B, 0x8B, 0x00, 0x86, 0x08}},
       {{0x84, 0x30, 0x36, 0x46, 0xEC, 0x43}},
       {{0x84, 0x30, 0x36, 0x46, 0xEC, 0x43}},
       {{0x86, 0x50, 0x55, 0xED, 0x2A, 0x2E}},
       {{0x79, 0x87, 0x30, 0x28, 0xF0, 0x55}}},  // divided by 1000: ... 0x88 ...
      {{{0x82, 0x30, 0x89, 0x17, 0x00, 0x22}},
       {{0x85, 0x90, 0x91, 0x6E, 0x03, 0x08}},
       {{0x85, 0x90, 0x91, 0x6E, 0x03, 0x08}},
       {{0x86, 0x86, 0x43, 0xED, 0x18, 0x5B}},  // multiplied first: ... 0x87 ...
       {{0x7B, 0xD4, 0xA5, 0x02, 0xB4, 0x01}}},
  };
  for (const StoredCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "supply byte 1 = " << int{c.supply.bytes[1]});
    CircuitValues values = DefaultCircuitValues();
    values.SupplyVoltage = c.supply;
    values.ForwardCurrent = c.current;
    Calculate(values, [](std::string_view, std::string_view) {});
    EXPECT_EQ(values.TotalCurrent, c.totalCurrent);
    EXPECT_EQ(values.Resistance, c.resistance);
    EXPECT_EQ(values.Power, c.power);
  }
}

// What a fault leaves behind: the derived fields start from a marker, so a
// field that was not reached still holds it.
struct FaultCase {
  Inputs in;
  MathErrorKind kind;
  // Stored before the fault, empty where not reached: the total current as a text (it is the
  // input current or 0), the resistance as its image.
  std::optional<std::string_view> totalCurrent;
  std::optional<Real48> resistance;
  bool notice;
};

TEST(Calculate, FaultEndsTheCalculationAndKeepsWhatWasStored) {
  const FaultCase cases[] = {
      {{"5", "1.6", "0", 1, 1}, MathErrorKind::EZeroDivide, "0", std::nullopt, false},
      {{"5", "1.6", "20", 0, 1}, MathErrorKind::EZeroDivide, "0", std::nullopt, false},
      // The notice comes before the division fails.
      {{"3", "1.6", "0", 1, 2}, MathErrorKind::EZeroDivide, "0", std::nullopt, true},
      {{"1.6", "1.6", "20", 0, 1}, MathErrorKind::EInvalidOp, "0", std::nullopt, false},
      {{"1.6", "1.6", "0", 1, 1}, MathErrorKind::EInvalidOp, "0", std::nullopt, false},
      // Step 1 and step 2 products beyond the Real48 range.
      {{"9", "1.6", "1e38", 2, 1}, MathErrorKind::EOverflow, std::nullopt, std::nullopt, false},
      {{"9", "1e38", "20", 1, -2}, MathErrorKind::EOverflow, "20", std::nullopt, false},
      // A tiny current makes the resistance overflow, a huge product the power.
      {{"9", "1.6", "1e-37", 1, 1}, MathErrorKind::EOverflow, "1e-37", std::nullopt, false},
      {{"1e38", "0", "1e38", 1, 1},
       MathErrorKind::EOverflow,
       "1e38",
       Real48{{0x8A, 0, 0, 0, 0, 0x7A}},  // 1000
       false},
  };
  const Real48 marker = Stored("7");
  for (const FaultCase& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << c.in.supply << " V, " << c.in.forwardVoltage << " V, " << c.in.forwardCurrent
                 << " mA, " << c.in.parallel << " x " << c.in.series);
    CircuitValues values = ValuesOf(c.in);
    values.TotalCurrent = values.Resistance = values.Power = marker;
    CircuitValues expected = values;
    if (c.totalCurrent) expected.TotalCurrent = Stored(*c.totalCurrent);
    if (c.resistance) expected.Resistance = *c.resistance;
    Notices notices;
    EXPECT_EQ(testing_support::RaisedBy([&] { Calculate(values, Recorder(notices)); }), c.kind);
    EXPECT_EQ(values, expected);
    EXPECT_EQ(notices, c.notice ? kLowVoltage : Notices{});
  }
}

// --- The same calculation on the x86-64 80-bit unit, as an independent oracle.

#if VW_HAVE_X87

using testing_support::HardwareLoad;
using testing_support::HardwareStore;

struct OracleOutcome {
  CircuitValues values;
  bool notice = false;
  std::optional<MathErrorKind> fault;
};

OracleOutcome OracleCalculate(CircuitValues values) {
  OracleOutcome out;
  const auto store = [&out](long double x, Real48& target) {
    const std::optional<Real48> r = HardwareStore(x);
    if (!r)
      out.fault = MathErrorKind::EOverflow;
    else
      target = *r;
    return r.has_value();
  };
  const auto done = [&] {
    out.values = values;
    return out;
  };
  if (!store(HardwareLoad(values.ForwardCurrent) * static_cast<long double>(values.ParallelCount),
             values.TotalCurrent))
    return done();
  Real48 resistorVoltage;
  if (!store(HardwareLoad(values.SupplyVoltage) -
                 HardwareLoad(values.ForwardVoltage) * static_cast<long double>(values.SeriesCount),
             resistorVoltage))
    return done();
  const long double voltage = HardwareLoad(resistorVoltage);
  const long double current = HardwareLoad(values.TotalCurrent);
  out.notice = voltage < 0.0L;
  if (current == 0.0L) {
    out.fault = voltage == 0.0L ? MathErrorKind::EInvalidOp : MathErrorKind::EZeroDivide;
    return done();
  }
  if (!store(voltage / current * 1000.0L, values.Resistance)) return done();
  store(current * voltage * 0.001L, values.Power);
  return done();
}

Real48 RandomReal48(std::mt19937_64& random) {
  // Exponents around 1, so that most cases compute and some overflow or vanish.
  Real48 r;
  std::uint64_t bits = random();
  r.bytes[0] = static_cast<std::uint8_t>(129 - 40 + static_cast<int>(random() % 80));
  for (int i = 1; i <= 5; ++i, bits >>= 8) r.bytes[i] = static_cast<std::uint8_t>(bits);
  if (random() % 16 == 0) r = Real48{};
  return r;
}

std::int32_t RandomCount(std::mt19937_64& random) {
  switch (random() % 4) {
    case 0:
      return static_cast<std::int32_t>(random() % 7) - 2;
    case 1:
      return static_cast<std::int32_t>(static_cast<std::uint32_t>(random()));
    default:
      return static_cast<std::int32_t>(random() % 100);
  }
}

TEST(Calculate, MatchesThe80BitUnit) {
  std::mt19937_64 random(20240601);
  for (int i = 0; i < 20000; ++i) {
    CircuitValues values;
    values.SupplyVoltage = RandomReal48(random);
    values.ForwardVoltage = RandomReal48(random);
    values.ForwardCurrent = RandomReal48(random);
    values.ParallelCount = RandomCount(random);
    values.SeriesCount = RandomCount(random);
    values.TotalCurrent = values.Resistance = values.Power = Real48{{0x83, 1, 2, 3, 4, 5}};
    const OracleOutcome expected = OracleCalculate(values);

    bool notice = false;
    const std::optional<MathErrorKind> fault = testing_support::RaisedBy([&] {
      Calculate(values, [&notice](std::string_view, std::string_view) { notice = true; });
    });
    ASSERT_EQ(values, expected.values) << "case " << i;
    ASSERT_EQ(notice, expected.notice) << "case " << i;
    ASSERT_EQ(fault, expected.fault) << "case " << i;
  }
}

#else

TEST(Calculate, MatchesThe80BitUnit) {
  GTEST_SKIP() << "needs the x86 80-bit long double";
}

#endif

}  // namespace
}  // namespace vorwiderstand
