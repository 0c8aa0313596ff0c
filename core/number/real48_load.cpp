#include "core/number/real48.h"

namespace vorwiderstand {

namespace {

// The 39 stored fraction bits sit right below the integer bit.
constexpr int kFractionShift = 63 - Real48::kFractionBits;

}  // namespace

Extended80 LoadReal48(Real48 r) {
  if (r.bytes[0] == 0) return kExtendedZero;
  std::uint64_t fraction = r.bytes[5] & ~Real48::kSignBit;
  for (int i = 4; i >= 1; --i) fraction = (fraction << 8) | r.bytes[i];
  const bool negative = (r.bytes[5] & Real48::kSignBit) != 0;
  const int exponent = r.bytes[0] - Real48::kExponentBias + Extended80::kExponentBias;
  return Extended80::Pack(negative, exponent,
                          Extended80::kIntegerBit | (fraction << kFractionShift));
}

}  // namespace vorwiderstand
