#include "core/circuit/calculate.h"

#include "core/circuit/german_texts.h"
#include "core/circuit/resistor_voltage.h"
#include "core/number/extended80.h"
#include "core/number/format_fixed.h"
#include "core/number/powers_of_ten.h"
#include "core/number/real48.h"

namespace vorwiderstand {

namespace {

// The Extended80 value nearest 1/1000: 2^73 / 1000 = 9444732965739290427.392
// rounds down to the significand 0x83126E978D4FDF3B, exponent -10. The power
// is multiplied by this rather than divided by 1000, and the two differ in the
// last bit for some products, so the constant is part of the result.
constexpr Extended80 kThousandth = Extended80::FromBits(0x3FF5, 0x8312'6E97'8D4F'DF3B);

constexpr int kResultWidth = 5;
constexpr int kResistanceDecimals = 1;
constexpr int kPowerDecimals = 3;

}  // namespace

ResultTexts Calculate(CircuitValues& values, const NoticeSink& notice) {
  // Each quantity is stored as soon as it is computed and loaded again for the
  // next step, so every later step sees the Real48 rounding. A fault leaves
  // the fields assigned so far in place.
  values.TotalCurrent =
      StoreReal48(Multiply(LoadReal48(values.ForwardCurrent), FromInt32(values.ParallelCount)));

  const Extended80 voltage = LoadReal48(ResistorVoltage(values));
  if (IsLess(voltage, kExtendedZero)) {
    notice(kNoticeText, kNoticeCaption);
  }

  const Extended80 current = LoadReal48(values.TotalCurrent);
  const Extended80 thousand = kPowersOfTenUnits[3];  // exact
  values.Resistance = StoreReal48(Multiply(Divide(voltage, current), thousand));
  values.Power = StoreReal48(Multiply(Multiply(current, voltage), kThousandth));

  return ResultTexts{FormatFixed(LoadReal48(values.Resistance), kResultWidth, kResistanceDecimals),
                     FormatFixed(LoadReal48(values.Power), kResultWidth, kPowerDecimals)};
}

}  // namespace vorwiderstand
