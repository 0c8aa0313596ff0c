#include "core/circuit_values.h"

namespace vorwiderstand {

namespace {

// Byte images, exponent byte first; each is what StoreReal48 makes of the
// decimal default, so typing the default into its field stores the same bits.
constexpr Real48 kDefaultSupplyVoltage{{0x84, 0x00, 0x00, 0x00, 0x00, 0x10}};   // 9.0
constexpr Real48 kDefaultForwardVoltage{{0x81, 0xCD, 0xCC, 0xCC, 0xCC, 0x4C}};  // 1.6 + 3.6e-13
constexpr Real48 kDefaultForwardCurrent{{0x85, 0x00, 0x00, 0x00, 0x00, 0x20}};  // 20.0

}  // namespace

CircuitValues DefaultCircuitValues() {
  CircuitValues values;
  values.SupplyVoltage = kDefaultSupplyVoltage;
  values.ForwardVoltage = kDefaultForwardVoltage;
  values.ForwardCurrent = kDefaultForwardCurrent;
  values.ParallelCount = 1;
  values.SeriesCount = 1;
  return values;
}

}  // namespace vorwiderstand
