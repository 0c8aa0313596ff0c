#pragma once

#include <string>

#include "form/session.h"

// The window of the control table as HTML and CSS. Every control keeps its
// place and size in units of --u (one pixel of the design at 96 dpi), so the
// window scales as a whole and nothing ever overlaps. The markup lists the
// controls in Tab order (each field after its caption, the results after the
// button they come from), which is the order the browser's Tab key follows
// and a screen reader reads; pictures come first and are decorative.
namespace vorwiderstand::web {

// The element with id "Form1": title bar, client area and every control.
// The fields and result labels show the texts of `start` (the session's own
// start-up answer), so the window is drawn filled in and takes typing before
// the page's module has arrived; each field names its InputField value
// (data-field). A start whose press calls for a box cannot be shown without
// the module: then the fields and results start empty and the client area
// inert until the page's script has shown that start.
//   VOLT -> <input class="edit" id="VOLT" type="text" value="9.0" data-field="0" ...>
std::string WindowMarkup(const form::StartAnswer& start);

// The CSS that places the controls: one rule per control, and the client
// area's size (the window's outer size less its frame and title bar).
std::string WindowPlacementCss();

}  // namespace vorwiderstand::web
