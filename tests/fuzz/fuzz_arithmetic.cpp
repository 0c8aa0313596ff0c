// Any two 80-bit images through the four operations, the comparison and the
// truncation to a count. Only EMathError may escape; on x86-64 every result
// and every fault must be the 80-bit unit's, bit for bit.
//
// Input: one byte choosing the operation, then the two images, each as two
// little-endian bytes of sign and exponent followed by eight of significand.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "core/number/extended80.h"
#include "core/number/math_error.h"
#include "core/number/trunc_to_integer.h"
#include "fuzz_check.h"
#include "tests/support/x87_oracle.h"

namespace vorwiderstand::fuzz {
namespace {

constexpr std::size_t kImageSize = 10;

Extended80 ReadImage(const std::uint8_t* bytes) {
  Extended80 x;
  x.signExponent = static_cast<std::uint16_t>(bytes[0] | bytes[1] << 8);
  std::memcpy(&x.significand, bytes + 2, sizeof x.significand);
  return x;
}

using testing_support::Apply;
using testing_support::Operation;

constexpr const char* kSymbols[] = {" + ", " - ", " * ", " / "};

#if VW_HAVE_X87

using testing_support::HardwareApply;
using testing_support::ToHardware;

// The unit's truncation: whole part exact, then the 32-bit range; a NaN, an
// infinity or an encoding the unit refuses is invalid.
Outcome HardwareTrunc(Extended80 x, std::int32_t* count) {
  const long double h = ToHardware(x);
  const bool refused = x.BiasedExponent() != 0 && (x.significand & Extended80::kIntegerBit) == 0;
  if (refused || std::isnan(h) || std::isinf(h)) return Outcome::Fault(MathErrorKind::EInvalidOp);
  const long double whole = std::trunc(h);
  if (whole < -2147483648.0L || whole > 2147483647.0L) {
    return Outcome::Fault(MathErrorKind::EInvalidOp);
  }
  *count = static_cast<std::int32_t>(whole);
  return {};
}

#endif

}  // namespace
}  // namespace vorwiderstand::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vorwiderstand;
  using namespace vorwiderstand::fuzz;
  if (size < 1 + 2 * kImageSize) return -1;  // not added to the corpus
  const auto op = static_cast<Operation>(data[0] % 4);
  const Extended80 a = ReadImage(data + 1);
  const Extended80 b = ReadImage(data + 1 + kImageSize);
  const std::string operands = Describe(a) + kSymbols[static_cast<int>(op)] + Describe(b);

  const Outcome software = Apply(op, a, b);
  if (software.faulted && op != Operation::kDivide) {
    Require(software.kind != MathErrorKind::EZeroDivide, "only a division divides by zero",
            operands);
  }
  const bool less = IsLess(a, b);
  std::int32_t count = 0;
  const Outcome truncated = Capture([&] {
    count = TruncToInteger(a);
    return Extended80{};
  });
  Require(!truncated.faulted || truncated.kind == MathErrorKind::EInvalidOp,
          "TruncToInteger raises only EInvalidOp", Describe(a) + " gave " + Describe(truncated));

#if VW_HAVE_X87
  const Outcome hardware = HardwareApply(op, a, b);
  Require(software == hardware, "the arithmetic agrees with the 80-bit unit",
          operands + ": unit " + Describe(hardware) + ", software " + Describe(software));

  const volatile long double x = ToHardware(a);
  const volatile long double y = ToHardware(b);
  const bool unitLess = x < y;
  Require(less == unitLess, "IsLess agrees with the 80-bit unit",
          Describe(a) + " < " + Describe(b) + ": unit " + std::to_string(unitLess));

  std::int32_t unitCount = 0;
  const Outcome unitTruncated = HardwareTrunc(a, &unitCount);
  Require(truncated.faulted == unitTruncated.faulted && (truncated.faulted || count == unitCount),
          "TruncToInteger agrees with the 80-bit unit",
          Describe(a) + ": unit " +
              (unitTruncated.faulted ? Describe(unitTruncated) : std::to_string(unitCount)) +
              ", software " + (truncated.faulted ? Describe(truncated) : std::to_string(count)));
#else
  (void)less;
#endif
  return 0;
}
