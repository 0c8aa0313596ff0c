#pragma once

#include <string>

// "Bauteile wählen" below the window as HTML: the inputs of a recommendation
// (ids from DesignerInputId) and the places its parts are shown in. Each place
// that shows a text of the recommendation carries data-json with the key path
// of that text in the command line's JSON ("standard.above.ohms", "rating"),
// so the page can be held to the command line's output; the series asked for
// is shown in the place with data-asked="series".
namespace vorwiderstand::web {

std::string DesignerMarkup();

}  // namespace vorwiderstand::web
