/*
 * Turns the text of a SPICE diode model into a DiodeModel in a single pass. ReadSpiceModelText
 * starts from the defaults, cuts the text into tokens at blanks, commas, parentheses and line
 * ends, and overwrites a field when a token names a parameter it knows. SpiceNumber turns the part
 * after the equals sign into a value, scale suffix included. If it returns nothing for a known
 * parameter, the whole result is empty.
 */
#include "core/circuit/spice_model_text.h"

#include <array>
#include <cctype>
#include <string>

#include "core/number/math_error.h"
#include "core/number/parse_number.h"
#include "core/number/scale_by_power_of_ten.h"

namespace vorwiderstand {

namespace {

std::string Upper(std::string_view text) {
  std::string out;
  // The cast to unsigned char comes first because toupper is undefined for negative values other
  // than EOF, which a plain char beyond ASCII can be.
  for (const char c : text) out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

bool IsSeparator(char c) {
  return c == ' ' || c == '\t' || c == ',' || c == '(' || c == ')' || c == '\r' || c == '\n';
}

// SPICE's scale suffixes, the longest first so MEG is not read as M.
struct Suffix {
  std::string_view letters;
  std::int32_t power;
};
constexpr std::array<Suffix, 9> kSuffixes = {{{"MEG", 6},
                                              {"T", 12},
                                              {"G", 9},
                                              {"K", 3},
                                              {"M", -3},
                                              {"U", -6},
                                              {"N", -9},
                                              {"P", -12},
                                              {"F", -15}}};

// A SPICE number: "0.27n" -> 0.27e-9, "5.65" -> 5.65, "1e-12" -> 1e-12.
std::optional<Extended80> SpiceNumber(std::string_view text) {
  std::size_t end = 0;
  if (end < text.size() && (text[end] == '+' || text[end] == '-')) ++end;
  const std::size_t digitsFrom = end;
  // Any run of digits and points is taken, so "1.2.3" passes here and is left to ParseNumber to
  // judge.
  while (end < text.size() &&
         (std::isdigit(static_cast<unsigned char>(text[end])) != 0 || text[end] == '.')) {
    ++end;
  }
  // Covers an empty value ("IS="), a lone sign and text that starts with a letter.
  if (end == digitsFrom) return std::nullopt;
  // An exponent only when digits follow it: "1e-12", not the "E" of nothing.
  if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
    std::size_t exponent = end + 1;
    if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) ++exponent;
    if (exponent < text.size() && std::isdigit(static_cast<unsigned char>(text[exponent])) != 0) {
      end = exponent;
      while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end])) != 0) ++end;
    }
  }
  try {
    const ParsedNumber number = ParseNumber(text.substr(0, end));
    if (number.errorPosition != 0 || !number.value.IsFinite()) return std::nullopt;
    const std::string rest = Upper(text.substr(end));
    // Must come before the table, where "MIL" would match M: "5mil" gives 5, not 0.005.
    if (rest.starts_with("MIL")) return number.value;
    for (const Suffix& suffix : kSuffixes) {
      if (rest.starts_with(suffix.letters)) return ScaleByPowerOfTen(number.value, suffix.power);
    }
    return number.value;
  } catch (const EMathError&) {
    return std::nullopt;
  }
}

}  // namespace

std::optional<DiodeModel> ReadSpiceModelText(std::string_view text) {
  // The values are positional: is, n, rs, eg, xti, tnom. A parameter given twice keeps its last
  // value, since each match overwrites the field.
  DiodeModel model{ParseNumber("1e-14").value, kExtendedOne, kExtendedZero,
                   ParseNumber("1.11").value,  FromInt32(3), FromInt32(27)};
  bool any = false;
  std::size_t at = 0;
  while (at < text.size()) {
    while (at < text.size() && IsSeparator(text[at])) ++at;
    std::size_t end = at;
    while (end < text.size() && !IsSeparator(text[end])) ++end;
    const std::string_view token = text.substr(at, end - at);
    at = end;
    const std::size_t equals = token.find('=');
    if (equals == std::string_view::npos) continue;  // ".model", the name, "D"
    const std::string name = Upper(token.substr(0, equals));
    Extended80* field = name == "IS"     ? &model.is
                        : name == "N"    ? &model.n
                        : name == "RS"   ? &model.rs
                        : name == "EG"   ? &model.eg
                        : name == "XTI"  ? &model.xti
                        : name == "TNOM" ? &model.tnom
                                         : nullptr;
    // Unknown names are dropped before their value is parsed, so "mfg=Nichia" does not count as a
    // bad number.
    if (field == nullptr) continue;
    const std::optional<Extended80> value = SpiceNumber(token.substr(equals + 1));
    if (!value) return std::nullopt;
    *field = *value;
    // Without this flag a text with no known parameter would pass as a model made of defaults
    // alone.
    any = true;
  }
  // RS may be exactly 0, its default, while IS and N must lie strictly above 0.
  if (!any || !IsLess(kExtendedZero, model.is) || !IsLess(kExtendedZero, model.n) ||
      IsLess(model.rs, kExtendedZero)) {
    return std::nullopt;
  }
  return model;
}

}  // namespace vorwiderstand
