#pragma once

#include <QObject>
#include <exception>
#include <stdexcept>
#include <string>

#include "core/circuit/german_texts.h"
#include "qt/boxes/message_boxes.h"

namespace vorwiderstand {

// Runs one event handler of a window. An error that escapes it (an EMathError from the core,
// or anything else) abandons the handler where it was raised and is shown in the error box
// here, so no exception ever reaches Qt. Returns whether the handler ran to its end.
template <typename Window>
bool RunHandler(Window& window, void (Window::*handler)(QObject*), QObject* sender) noexcept {
  try {
    (window.*handler)(sender);
    return true;
  } catch (const std::exception& error) {
    ReportEventError(error);
  } catch (...) {
    try {
      ReportEventError(std::runtime_error(std::string(kUnknownFaultMessage)));
    } catch (...) {
    }
  }
  return false;
}

}  // namespace vorwiderstand
