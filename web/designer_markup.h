#pragma once

#include <string>

// "Bauteile wählen" below the window as HTML: one input for every row of
// form::DesignerInputs(), in its order, with its id and caption; each carries
// data-input (the DesignerInput value the module knows it by), starts with the
// row's initial text, and has a place "<id>-message" in the line under its row
// for what the session says of it. Then the places the recommendation's parts
// are shown in: each place that shows a text carries data-json with the key
// path of that text in the command line's JSON ("standard.above.ohms",
// "rating"), so the page can be held to the command line's output; the series
// asked for is shown in the place with data-asked="series".
namespace vorwiderstand::web {

std::string DesignerMarkup();

}  // namespace vorwiderstand::web
