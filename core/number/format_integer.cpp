#include "core/number/format_integer.h"

namespace vorwiderstand {

std::string FormatInteger(std::int32_t n) {
  // The magnitude in unsigned arithmetic, so -2147483648 needs no special case.
  std::uint32_t magnitude = static_cast<std::uint32_t>(n);
  if (n < 0) magnitude = 0u - magnitude;

  char digits[10];
  int count = 0;
  do {
    digits[count++] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);

  std::string text;
  text.reserve(static_cast<std::size_t>(count) + 1);
  if (n < 0) text.push_back('-');
  while (count > 0) text.push_back(digits[--count]);
  return text;
}

}  // namespace vorwiderstand
