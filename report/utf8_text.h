#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Text for a person's terminal or a JSON string: UTF-8, whatever bytes came in.
namespace vorwiderstand::report {

// `bytes` with every byte that is not part of a well-formed UTF-8 sequence
// replaced by the Latin-1 character of the same code, so the result is always
// valid UTF-8 and ASCII and valid UTF-8 pass unchanged.
//   "5\xB0" -> "5°" (C2 B0);  "\xC3\xA4" -> "ä" (kept);  "\xC3" -> "Ã" (C3 83)
std::string ToUtf8(std::string_view bytes);

// Characters of `text`, not bytes: captions and tables hold umlauts. Counts
// the bytes that do not continue a UTF-8 sequence.
//   "Stränge" -> 7
std::size_t CodePoints(std::string_view text);

}  // namespace vorwiderstand::report
