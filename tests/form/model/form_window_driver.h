#pragma once

// A driver of form::Window with no platform at all: it does what a platform does and nothing
// more (edits the fields' texts as model::EditField does, moves its focus when the window says
// so and tells the window of the control the focus leaves, shows boxes, pushes the button when
// a press is let go over it), so that what it shows is the window's own doing.

#include <memory>
#include <string>

#include "tests/form/model/driver.h"

namespace vorwiderstand::model {

// A new window at start-up, activated; `title` captions its error boxes.
std::unique_ptr<Driver> OpenFormWindow(const std::string& title);

}  // namespace vorwiderstand::model
