#pragma once

#include <QString>
#include <exception>

#include "form/box.h"

namespace vorwiderstand {

enum class BoxIcon { None, Stop };

// Shows a modal box with the text, the caption, one OK button and the icon, and returns the
// button that closed it once the user has closed it. While it is open no window of the
// program takes input; afterwards the window that was active is active again, with the
// control it held as focused.
int ShowAppMessageBox(const QString& text, const QString& caption, BoxIcon icon);

// Shows an error box the session answered (stop icon, captioned with the program's title).
// A mouse capture in progress is released first. Never throws.
void ShowErrorBox(const form::Box& box) noexcept;

// Shows the error box for an error that escaped an event handler: an EMathError as its
// fault, anything else with its message read as UTF-8. Never throws.
void ReportEventError(const std::exception& error) noexcept;

}  // namespace vorwiderstand
