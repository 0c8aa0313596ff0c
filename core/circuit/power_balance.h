#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "core/number/extended80.h"

namespace vorwiderstand {

// Where the power drawn from the supply goes: into the LEDs (as light and
// their own heat) or into the series resistors (as heat only).

// What hangs on one resistor, `count` times over: strings of `length` LEDs in
// series, together drawing `current` through the resistor, which dissipates
// `resistorPower`. The window's circuit is one branch of SeriesCount LEDs
// carrying the total current of all its strings; the planner's arrangement is
// one branch per string length, each string with its own resistor.
// `ledVolts`, when given, is the voltage of each LED at that current (on the
// LED's curve it differs from branch to branch); else the common forward voltage.
struct ResistorBranch {
  std::int32_t count = 1;
  std::int32_t length = 1;
  Extended80 current;        // mA through the resistor
  Extended80 resistorPower;  // W
  std::optional<Extended80> ledVolts{};
};

struct PowerBalance {
  Extended80 supplyCurrent;  // mA: the sum of count * current
  Extended80 ledPower;       // W: the sum of count * length * forwardVoltage * current / 1000
  Extended80 resistorPower;  // W: the sum of count * resistorPower
  Extended80 percent;        // the LEDs' share of supply * supplyCurrent, in percent
};

// The balance of `branches` on a supply of `supply` volts with LEDs of
// `forwardVoltage` volts, each term rounded after every operation and summed
// in the order given. The share is worked out as
//   100 * forwardVoltage * meanLength / supply,
// where meanLength, the LEDs per string weighted by current, is the shortest
// length plus sum(count * (length - shortest) * current) / supplyCurrent:
// exactly the length when all branches have one length, so a share that is a
// short decimal comes out exactly (16 V, one LED of 1 V: 6.25 %). When a
// branch gives its own LED voltage, each branch's LEDs count with theirs and
// the share is 100 * ledPower * 1000 / (supply * supplyCurrent).
//   9 V, 1.6 V, one branch of 1 LED at 20 mA, 0.148 W
//     -> 20 mA, 0.032 W, 0.148 W, 17.777... %
//   12 V, 3.0 V, 2 branches of 3 LEDs at 10 mA (0.03 W) and 1 of 2 at 12 mA (0.072 W)
//     -> 32 mA, 0.252 W, 0.132 W, 100 * 3 * (2 + 20/32) / 12 = 65.625 %
// Empty when there is no branch, the supply is not above 0 or no current
// flows. Raises EMathError as the operations do (only for figures near the
// end of the Extended80 range).
std::optional<PowerBalance> BalancePower(Extended80 supply, Extended80 forwardVoltage,
                                         std::span<const ResistorBranch> branches);

// The balance as shown: current with 2 decimals, powers with 3, the share
// with 1 (see figure_texts.h).
struct PowerBalanceTexts {
  std::string supplyCurrent;
  std::string ledPower;
  std::string resistorPower;
  std::string percent;
};
PowerBalanceTexts TextsOf(const PowerBalance& balance);

}  // namespace vorwiderstand
