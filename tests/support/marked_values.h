#pragma once

#include "core/circuit/circuit_values.h"
#include "core/number/real48.h"

namespace vorwiderstand::testing_support {

// A record in which every quantity differs from every default and from the
// others, the derived ones included, so a stray write shows. Images written
// out by hand.
inline CircuitValues MarkedCircuitValues() {
  CircuitValues v;
  v.SupplyVoltage = Real48{{0x83, 0x00, 0x00, 0x00, 0x00, 0x70}};   // 7.5
  v.ForwardVoltage = Real48{{0x82, 0x00, 0x00, 0x00, 0x00, 0x40}};  // 3.0
  v.ForwardCurrent = Real48{{0x84, 0x00, 0x00, 0x00, 0x00, 0x30}};  // 11.0
  v.ParallelCount = 7;
  v.SeriesCount = -5;
  v.TotalCurrent = Real48{{0x87, 0x00, 0x00, 0x00, 0x00, 0x1A}};  // 77.0
  v.Resistance = Real48{{0x84, 0x00, 0x00, 0x00, 0x00, 0x48}};    // 12.5
  v.Power = Real48{{0x80, 0x00, 0x00, 0x00, 0x00, 0x00}};         // 0.5
  return v;
}

}  // namespace vorwiderstand::testing_support
