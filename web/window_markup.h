#pragma once

#include <string>

// The window of the control table as HTML and CSS. Every control keeps its
// place and size in units of --u (one pixel of the design at 96 dpi), so the
// window scales as a whole and nothing ever overlaps. The markup lists the
// controls in Tab order (each field after its caption, the results after the
// button they come from), which is the order the browser's Tab key follows
// and a screen reader reads; pictures come first and are decorative.
namespace vorwiderstand::web {

// The element with id "Form1": title bar, client area and every control.
// Fields start empty and the client area inert; the page's script writes the
// start-up texts and makes it live once its module has started.
std::string WindowMarkup();

// The CSS that places the controls: one rule per control, and the client
// area's size (the window's outer size less its frame and title bar).
std::string WindowPlacementCss();

}  // namespace vorwiderstand::web
