/*
 * Adds up current, LED power and resistor power over the branches in one pass, then derives the
 * LEDs' percentage from the sums. The pass also gathers what both percentage formulas need,
 * because whether a branch brings its own LED voltage is known for certain only at its end.
 * TextsOf turns the finished figures into display texts.
 */
#include "core/circuit/power_balance.h"

#include <algorithm>

#include "core/circuit/figure_texts.h"

namespace vorwiderstand {

namespace {

Extended80 Count(std::int32_t n) {
  return FromInt32(n);
}

}  // namespace

std::optional<PowerBalance> BalancePower(Extended80 supply, Extended80 forwardVoltage,
                                         std::span<const ResistorBranch> branches) {
  if (branches.empty() || !IsLess(kExtendedZero, supply)) return std::nullopt;
  std::int32_t shortest = branches.front().length;
  for (const ResistorBranch& branch : branches) shortest = std::min(shortest, branch.length);

  PowerBalance balance{kExtendedZero, kExtendedZero, kExtendedZero, kExtendedZero};
  // Current-weighted LEDs beyond the shortest string: zero when all lengths agree.
  Extended80 extraLength = kExtendedZero;
  // One branch with its own voltage switches the whole share to the power formula; branches
  // without one still count at forwardVoltage.
  bool ownVoltages = false;
  for (const ResistorBranch& branch : branches) {
    ownVoltages = ownVoltages || branch.ledVolts.has_value();
    const Extended80 volts = branch.ledVolts.value_or(forwardVoltage);
    const Extended80 count = Count(branch.count);
    const Extended80 current = Multiply(count, branch.current);
    balance.supplyCurrent = Add(balance.supplyCurrent, current);
    const Extended80 leds = Multiply(count, Count(branch.length));
    // Volts times mA are milliwatts, hence the division by 1000.
    balance.ledPower = Add(
        balance.ledPower, Divide(Multiply(Multiply(volts, leds), branch.current), FromInt32(1000)));
    balance.resistorPower = Add(balance.resistorPower, Multiply(count, branch.resistorPower));
    extraLength = Add(extraLength, Multiply(Count(branch.length - shortest), current));
  }
  // Both formulas below divide by this sum.
  if (!IsLess(kExtendedZero, balance.supplyCurrent)) return std::nullopt;
  if (ownVoltages) {
    // Back to milliwatts to match volts times mA: one 2 V LED at 20 mA on 10 V gives 0.04 * 1000 *
    // 100 / (10 * 20) = 20 %.
    balance.percent = Divide(Multiply(Multiply(balance.ledPower, FromInt32(1000)), FromInt32(100)),
                             Multiply(supply, balance.supplyCurrent));
    return balance;
  }
  const Extended80 meanLength = Add(Count(shortest), Divide(extraLength, balance.supplyCurrent));
  balance.percent = Divide(Multiply(Multiply(forwardVoltage, meanLength), FromInt32(100)), supply);
  return balance;
}

PowerBalanceTexts TextsOf(const PowerBalance& balance) {
  return PowerBalanceTexts{CurrentText(balance.supplyCurrent), PowerText(balance.ledPower),
                           PowerText(balance.resistorPower), PercentText(balance.percent)};
}

}  // namespace vorwiderstand
