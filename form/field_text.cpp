#include "form/field_text.h"

#include <cstdint>

namespace vorwiderstand {

std::string FieldBytes(std::u16string_view text) {
  std::string bytes;
  bytes.reserve(text.size());
  for (const char16_t unit : text) {
    bytes += unit <= 0xFF ? static_cast<char>(static_cast<unsigned char>(unit)) : '?';
  }
  return bytes;
}

namespace {

// One code point decoded from UTF-8, or nothing valid: then `length` bytes are
// skipped and `units` question marks stand for them.
struct Decoded {
  std::uint32_t codePoint = 0;
  std::size_t length = 1;
  bool valid = false;
};

// `at` must lie inside `text`, since the lead byte is read before any length check.
Decoded DecodeOne(std::string_view text, std::size_t at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return {lead, 1, true};
  std::size_t length = 0;
  std::uint32_t code = 0;
  std::uint32_t smallest = 0;
  if ((lead & 0xE0) == 0xC0) {
    length = 2, code = lead & 0x1F, smallest = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, code = lead & 0x0F, smallest = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, code = lead & 0x07, smallest = 0x10000;
  } else {
    return {};
  }
  if (at + length > text.size()) return {};
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return {};
    // Each following byte adds six bits: C2 B0 starts with 0x02 and gives 0x80 | 0x30 = 0xB0.
    code = code << 6 | (byte(i) & 0x3F);
  }
  // Overlong forms, surrogates and values beyond Unicode are not text.
  if (code < smallest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return {};
  return {code, length, true};
}

}  // namespace

namespace {

constexpr std::uint32_t kCapitalOmega = 0x03A9;
constexpr std::uint32_t kOhmSign = 0x2126;

std::string BytesFromUtf8(std::string_view text, bool spellOhm) {
  std::string bytes;
  bytes.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const Decoded decoded = DecodeOne(text, at);
    at += decoded.length;
    if (!decoded.valid) {
      bytes += '?';
    } else if (decoded.codePoint <= 0xFF) {
      bytes += static_cast<char>(static_cast<unsigned char>(decoded.codePoint));
    } else if (spellOhm && (decoded.codePoint == kCapitalOmega || decoded.codePoint == kOhmSign)) {
      bytes += "Ohm";
    } else {
      // A code point beyond the first plane takes two UTF-16 units.
      bytes.append(decoded.codePoint > 0xFFFF ? 2 : 1, '?');
    }
  }
  return bytes;
}

}  // namespace

std::string FieldBytesFromUtf8(std::string_view text) {
  return BytesFromUtf8(text, false);
}

std::string DesignerBytesFromUtf8(std::string_view text) {
  return BytesFromUtf8(text, true);
}

std::u16string FieldText(std::string_view bytes) {
  std::u16string text;
  text.reserve(bytes.size());
  // Without the step through unsigned char, a signed char would extend its sign and turn B0 into
  // U+FFB0.
  for (const char byte : bytes) text += static_cast<char16_t>(static_cast<unsigned char>(byte));
  return text;
}

std::string FieldTextUtf8(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size());
  for (const char byte : bytes) {
    const auto code = static_cast<unsigned char>(byte);
    if (code < 0x80) {
      text += byte;
    } else {
      // Two bytes are enough up to 0xFF: B0 becomes C2 B0, and FF becomes C3 BF.
      text += static_cast<char>(0xC0 | code >> 6);
      text += static_cast<char>(0x80 | (code & 0x3F));
    }
  }
  return text;
}

}  // namespace vorwiderstand
