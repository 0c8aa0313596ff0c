// form::Window under random use, with no platform at all: the shared runner
// (tests/form/model/random_run.h) plays its sequences on the window through a driver that does
// what a platform does and nothing more (form_window_driver.h) and compares what that shows
// with the model after every action. Replays a seed as the front ends' runs do:
//   build/tests/window_random_test --seed 123457 --actions 1
#include <iostream>
#include <string>

#include "tests/form/model/form_window_driver.h"
#include "tests/form/model/random_run.h"

namespace model = vorwiderstand::model;

namespace {
const std::string kTitle = "window_random_test";
}  // namespace

int main(int argc, char** argv) {
  const model::RunOptions options = model::ParseRunOptions(argc, argv, {1, 20000, 60});
  model::RandomUse use;
  use.errorCaption = kTitle;
  use.open = [] { return model::OpenFormWindow(kTitle); };
  use.replay = [&options](std::uint64_t seed) {
    return "build/tests/window_random_test --seed " + std::to_string(seed) +
           " --actions 1 --longest " + std::to_string(options.longest);
  };
  try {
    return model::RunRandomUse(options, use, std::cout);
  } catch (const std::exception& error) {
    std::cout << "window model: stopped: " << error.what() << "\n";
    return 1;
  }
}
