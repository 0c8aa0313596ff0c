#include "form/drawing_text.h"

#include <cctype>
#include <cstdint>
#include <utility>

namespace vorwiderstand::form {
namespace {

// The advance of one character per unit of font size, in classes a little wider than the
// widest of each class in DejaVu Sans (where Arial is narrower still).
double Advance(char32_t c) {
  switch (c) {
    case U'i':
    case U'j':
    case U'l':
    case U'I':
    case U'.':
    case U',':
    case U':':
    case U';':
    case U'\'':
    case U'!':
    case U'|':
      return 0.32;
    case U' ':
    case U'-':
      return 0.38;
    case U'f':
    case U'r':
    case U't':
    case U'(':
    case U')':
    case U'[':
    case U']':
    case U'/':
      return 0.44;
    case U'm':
    case U'w':
    case U'%':
    case U'&':
    case U'@':
    case U'M':
    case U'W':
    case U'\u2026':  // …
    case U'\u00D7':  // ×
      return 1.0;
    case U'+':
    case U'=':
    case U'<':
    case U'>':
    case U'~':
    case U'#':
      return 0.84;
    default:
      break;
  }
  if ((c >= U'A' && c <= U'Z') || c == U'\u00C4' || c == U'\u00D6' || c == U'\u00DC') return 0.8;
  return 0.64;
}

// The code points of `text`; a stray byte counts as a character of its own.
std::vector<char32_t> CodePoints(std::string_view text) {
  std::vector<char32_t> points;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const std::size_t length = lead < 0x80    ? 1
                               : lead >= 0xF0 ? 4
                               : lead >= 0xE0 ? 3
                               : lead >= 0xC0 ? 2
                                              : 1;
    char32_t point = length == 1 ? lead : lead & (0x3F >> (length - 1));
    for (std::size_t k = 1; k < length && i + k < text.size(); ++k) {
      point = (point << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    }
    points.push_back(point);
    i += length;
  }
  return points;
}

// A word too wide for `width` broken after its hyphens; the pieces keep their hyphens.
std::vector<std::string_view> HyphenPieces(std::string_view word, double width, double size,
                                           Weight weight) {
  std::vector<std::string_view> pieces;
  while (TextWidth(word, size, weight) > width) {
    // The longest head up to a hyphen that fits, else the shortest one.
    std::size_t cut = std::string_view::npos;
    for (std::size_t at = word.find('-'); at != std::string_view::npos && at + 1 < word.size();
         at = word.find('-', at + 1)) {
      if (cut != std::string_view::npos &&
          TextWidth(word.substr(0, at + 1), size, weight) > width) {
        break;
      }
      cut = at + 1;
    }
    if (cut == std::string_view::npos) break;
    pieces.push_back(word.substr(0, cut));
    word.remove_prefix(cut);
  }
  pieces.push_back(word);
  return pieces;
}

}  // namespace

double TextWidth(std::string_view text, double size, Weight weight) {
  double ems = 0;
  for (const char32_t c : CodePoints(text)) ems += Advance(c);
  return ems * size * (weight == Weight::Bold ? 1.1 : 1.0);
}

std::vector<std::string> Wrapped(std::string_view text, double width, double size, Weight weight) {
  std::vector<std::string> lines;
  std::string line;
  const auto fits = [&](const std::string& candidate) {
    return TextWidth(candidate, size, weight) <= width;
  };
  while (!text.empty()) {
    // A figure keeps the word after it, its unit: "200.00 Ohm" is never parted.
    std::size_t blank = text.find(' ');
    if (blank != std::string_view::npos && blank > 0 &&
        std::isdigit(static_cast<unsigned char>(text[blank - 1]))) {
      blank = text.find(' ', blank + 1);
    }
    const std::string_view word = text.substr(0, blank);
    text = blank == std::string_view::npos ? std::string_view{} : text.substr(blank + 1);
    for (const std::string_view piece : HyphenPieces(word, width, size, weight)) {
      // A piece after a hyphen joins its line without a blank.
      const bool afterHyphen = !line.empty() && line.back() == '-' && piece.data() != word.data();
      std::string joined = line.empty() || afterHyphen ? line : line + ' ';
      joined += piece;
      if (!line.empty() && !fits(joined)) {
        lines.push_back(std::move(line));
        line = std::string{piece};
      } else {
        line = std::move(joined);
      }
    }
  }
  if (!line.empty()) lines.push_back(std::move(line));
  return lines;
}

Text Label(Point at, std::string text, double size, Anchor anchor, Weight weight) {
  return Text{at, std::move(text), size, anchor, weight, "#000"};
}

}  // namespace vorwiderstand::form
