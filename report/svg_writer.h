#pragma once

#include <string>
#include <string_view>

#include "form/drawing.h"
#include "report/markup_text.h"

// The one writer of the pictures as SVG, for the command line's files and the page's card alike.
namespace vorwiderstand::report {

// A coordinate or a length as the SVG writes it: rounded half away from zero to two decimals,
// trailing zeros and a lone point dropped, never "-0", no exponent, whatever the locale.
//   12 -> "12";  12.5 -> "12.5";  0.125 -> "0.13";  -0.001 -> "0";  -3.25 -> "-3.25"
std::string SvgNumber(double x);

// `drawing` as a standalone SVG 1.1 document in UTF-8: an XML declaration, the <svg> element
// with its size and a viewBox of the same size, role="img", then <title> and <desc>, then the
// shapes in order, one element a line, a group's shapes indented under it. The same drawing
// always gives the same bytes.
std::string SvgDocument(const form::Drawing& drawing);

}  // namespace vorwiderstand::report
