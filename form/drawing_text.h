#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "form/drawing.h"

// Text in the pictures: the sizes they write at, how much room a line of text takes, and lines
// broken to a width. Both pictures lay out their words with these, so that a label sized by one
// rule fits by the same estimate in either.
namespace vorwiderstand::form {

// The sizes of the pictures' texts in user units. The page never shows a picture narrower than
// its width in user units, so a unit is at least a CSS pixel there, and the smallest label at
// least the 12 CSS pixels of the page's smallest text.
inline constexpr double kLabelSize = 12;
inline constexpr double kHeadingSize = 14;
// From one baseline to the next, per unit of font size.
inline constexpr double kLineSpacing = 1.3;
// How far a line of text reaches above its baseline and below it, per unit of font size: the
// capitals and the descenders of the sans-serif face.
inline constexpr double kAscent = 0.76;
inline constexpr double kDescent = 0.24;

// The advance of `text` (UTF-8) at `size`, estimated from classes of characters of the
// sans-serif face (DejaVu Sans first, then Arial or Helvetica). It errs wide, by up to a fifth,
// so that what is laid out by it never runs into its neighbour or off the picture.
double TextWidth(std::string_view text, double size, Weight weight = Weight::Normal);

// `text` broken into lines no wider than `width` at `size`: at blanks, but never between a
// figure and the word after it (its unit), and after a hyphen where a word is too wide on its
// own (the names of colour bands: "violett-grün-schwarz-…"). A piece that fits nowhere keeps a
// line of its own.
std::vector<std::string> Wrapped(std::string_view text, double width, double size,
                                 Weight weight = Weight::Normal);

// One line of black text.
Text Label(Point at, std::string text, double size = kLabelSize, Anchor anchor = Anchor::Start,
           Weight weight = Weight::Normal);

}  // namespace vorwiderstand::form
