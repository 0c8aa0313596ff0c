/*
 * Makes JSON strings from program texts and writes a JSON tree as compact text. TextJson converts
 * bytes to UTF-8 on the way in; Append walks the tree recursively on the way out, and AppendString
 * checks every key and string again, since a tree may hold text that did not come through
 * TextJson. One output string is handed down through all the calls and only ever appended to.
 */
#include "report/json_text.h"

#include <cmath>

#include "report/utf8_text.h"

namespace vorwiderstand::report {

Json TextJson(std::string_view text) {
  return Json(ToUtf8(text));
}

Json TextOrNull(const std::optional<std::string>& text) {
  return text ? TextJson(*text) : Json(nullptr);
}

// The text is written here rather than by Json::dump(): its serializer formats one escape
// with snprintf, which brings printf's whole formatter into the page's module, and together
// they cost the module 6 KB compressed. The output and the errors are dump()'s own, the
// numbers through the library's same shortest round-trip digits.
namespace {

// Only the low four bits count, so callers pass byte >> 4 and then the byte itself: 0xB0 gives
// "B", then "0".
void AppendHexDigit(std::string& out, unsigned value, const char* digits) {
  out += digits[value & 0xF];
}

[[noreturn]] void RefuseUtf8(const std::string& what, unsigned byte) {
  std::string message = what + "0x";
  AppendHexDigit(message, byte >> 4, "0123456789ABCDEF");
  AppendHexDigit(message, byte, "0123456789ABCDEF");
  throw Json::type_error::create(316, message, nullptr);
}

// How many bytes continue the sequence `lead` starts, and the range its first continuation
// byte must lie in (the later ones are 80..BF): no overlong forms, no surrogates, nothing
// past U+10FFFF; -1 following for a byte that starts no sequence.
struct Lead {
  int following;
  unsigned low;
  unsigned high;
};

Lead LeadOf(unsigned byte) {
  if (byte < 0x80) return {0, 0, 0};
  // 80..BF can only continue a sequence, and C0 and C1 could only start overlong forms of ASCII
  // characters.
  if (byte < 0xC2) return {-1, 0, 0};
  if (byte < 0xE0) return {1, 0x80, 0xBF};
  // After E0, a byte below A0 would be an overlong form; after ED, one above 9F would be a
  // surrogate. F0 and F4 below are narrowed likewise, against overlong forms and values past
  // U+10FFFF.
  if (byte == 0xE0) return {2, 0xA0, 0xBF};
  if (byte == 0xED) return {2, 0x80, 0x9F};
  if (byte < 0xF0) return {2, 0x80, 0xBF};
  if (byte == 0xF0) return {3, 0x90, 0xBF};
  if (byte < 0xF4) return {3, 0x80, 0xBF};
  if (byte == 0xF4) return {3, 0x80, 0x8F};
  return {-1, 0, 0};
}

void AppendString(std::string& out, const std::string& text) {
  out += '"';
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Where char is signed, a byte such as 0xC3 would be negative and match none of LeadOf's
    // ranges properly, hence the cast.
    const auto byte = static_cast<unsigned char>(text[i]);
    const Lead lead = LeadOf(byte);
    if (lead.following < 0) {
      RefuseUtf8("invalid UTF-8 byte at index " + std::to_string(i) + ": ", byte);
    }
    if (lead.following > 0) {
      const std::size_t start = i;
      for (int k = 0; k < lead.following; ++k) {
        // Moves i along the sequence, so a bad continuation byte is reported at its own index, not
        // at the lead's. If the text ends first, its last byte is named instead.
        if (++i == text.size()) {
          RefuseUtf8("incomplete UTF-8 string; last byte: ",
                     static_cast<unsigned char>(text.back()));
        }
        const auto next = static_cast<unsigned char>(text[i]);
        const unsigned low = k == 0 ? lead.low : 0x80;
        const unsigned high = k == 0 ? lead.high : 0xBF;
        if (next < low || next > high) {
          RefuseUtf8("invalid UTF-8 byte at index " + std::to_string(i) + ": ", next);
        }
      }
      // The sequence is copied only once all its bytes have passed: "ü" (C3 BC) goes out as the
      // same two bytes. i stays on the last of them and the loop's ++i steps past it.
      out.append(text, start, i + 1 - start);
      continue;
    }
    switch (byte) {
      case '\b':
        out += "\\b";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\f':
        out += "\\f";
        break;
      case '\r':
        out += "\\r";
        break;
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      default:
        if (byte <= 0x1F) {
          out += "\\u00";
          AppendHexDigit(out, byte >> 4, "0123456789abcdef");
          AppendHexDigit(out, byte, "0123456789abcdef");
        } else {
          out += static_cast<char>(byte);
        }
    }
  }
  out += '"';
}

void AppendNumber(std::string& out, double value) {
  // JSON has no form for NaN or the infinities, and the library's to_chars takes finite values
  // only.
  if (!std::isfinite(value)) {
    out += "null";
    return;
  }
  char digits[64];
  char* end = nlohmann::detail::to_chars(digits, digits + sizeof digits, value);
  // to_chars writes no terminating zero, so the length comes from the end pointer it returns.
  out.append(digits, static_cast<std::size_t>(end - digits));
}

// get_ptr gives access to the stored value without copying it; each case asks for exactly the type
// that json.type() has just named. Nested containers recurse, so the call depth follows the
// nesting of the tree.
void Append(std::string& out, const Json& json) {
  using Type = Json::value_t;
  switch (json.type()) {
    case Type::object: {
      out += '{';
      bool first = true;
      for (const auto& [key, value] : *json.get_ptr<const Json::object_t*>()) {
        if (!first) out += ',';
        first = false;
        AppendString(out, key);
        out += ':';
        Append(out, value);
      }
      out += '}';
      return;
    }
    case Type::array: {
      out += '[';
      bool first = true;
      for (const Json& value : *json.get_ptr<const Json::array_t*>()) {
        if (!first) out += ',';
        first = false;
        Append(out, value);
      }
      out += ']';
      return;
    }
    case Type::string:
      AppendString(out, *json.get_ptr<const Json::string_t*>());
      return;
    // JSON has no binary type, so the bytes become decimal numbers in an object: 1 and 200 without
    // a subtype give {"bytes":[1,200],"subtype":null}.
    case Type::binary: {
      const Json::binary_t& binary = *json.get_ptr<const Json::binary_t*>();
      out += "{\"bytes\":[";
      for (std::size_t i = 0; i < binary.size(); ++i) {
        if (i > 0) out += ',';
        out += std::to_string(binary[i]);
      }
      out += "],\"subtype\":";
      out += binary.has_subtype() ? std::to_string(binary.subtype()) : "null";
      out += '}';
      return;
    }
    case Type::boolean:
      out += *json.get_ptr<const Json::boolean_t*>() ? "true" : "false";
      return;
    case Type::number_integer:
      out += std::to_string(*json.get_ptr<const Json::number_integer_t*>());
      return;
    case Type::number_unsigned:
      out += std::to_string(*json.get_ptr<const Json::number_unsigned_t*>());
      return;
    case Type::number_float:
      AppendNumber(out, *json.get_ptr<const Json::number_float_t*>());
      return;
    case Type::discarded:
      out += "<discarded>";
      return;
    case Type::null:
      out += "null";
      return;
  }
}

}  // namespace

// When a text is refused, the exception leaves here and the part written so far is dropped; the
// caller never gets half a document.
std::string JsonText(const Json& json) {
  std::string out;
  Append(out, json);
  return out;
}

}  // namespace vorwiderstand::report
