#pragma once

// What a front end's random test gives the shared runner (random_run.h): one real window,
// driven as a person drives it, and read back in the model's terms.

#include <string>

#include "tests/form/model/action.h"
#include "tests/form/model/shown.h"
#include "tests/form/model/window_model.h"

namespace vorwiderstand::model {

class Driver {
 public:
  virtual ~Driver() = default;

  // Each action reaches the window through the platform's input and returns once the window is
  // idle again: the whole action has run, or a box is open and waits for the user. A window
  // that cannot take the action (no box to answer) throws std::exception.
  virtual void type(const std::u16string& text) = 0;
  virtual void key(Key key) = 0;
  virtual void click(const Spot& spot) = 0;
  virtual void press(const Spot& spot) = 0;
  virtual void release(const Spot& spot) = 0;
  virtual void answer(Answer how) = 0;
  virtual void switchAwayAndBack() = 0;

  // What the window shows now.
  virtual Shown shown() = 0;

  // The differences between the window and the model, one line each; a driver that sees more
  // of its window than Shown holds adds its own lines.
  virtual std::string differences(const Model& model) { return Differences(model, shown()); }
};

}  // namespace vorwiderstand::model
