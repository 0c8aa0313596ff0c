#pragma once

// The random run every window front end shares: sequences of user actions drawn by seed
// (random_actions.h), each played on a new window (a Driver) and on the model, what both show
// compared after every action. The first sequence that differs is shrunk to a shortest one that
// still differs and printed with its seed; the seed alone replays it, as the run draws the same
// sequence again and shrinks it the same way:
//   <test> --seed 123457 --actions 1
//   <test> --seed 1 --actions 20000      # seeds 1, 2, ... until 20,000 actions have run
//   <test> --seed 1 --actions 5000 --longest 200   # longer sequences

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "form/keys.h"
#include "tests/form/model/driver.h"

namespace vorwiderstand::model {

struct RunOptions {
  std::uint64_t firstSeed = 1;  // --seed
  long actions = 300;           // --actions: at least this many, in whole sequences
  std::size_t longest = 60;     // --longest: actions in a sequence at most
};

// The options on a command line (--seed N, --actions N, --longest N), `defaults` for the rest.
RunOptions ParseRunOptions(int argc, char** argv, RunOptions defaults = {});

struct RandomUse {
  std::string errorCaption;                       // the caption of the window's error boxes
  std::function<std::unique_ptr<Driver>()> open;  // a new window at start-up
  // What the window does with a focus-moving key at an end of the tab order: the native
  // windows go round, as the model does; the page hands the key to the browser, so the run
  // draws no such key there (Allowed).
  form::TabEnds tabEnds = form::TabEnds::Wrap;
  // The command that replays the sequence of a seed, for the report.
  std::function<std::string(std::uint64_t seed)> replay;
};

// Runs sequences from `options.firstSeed` on until `options.actions` have run or one differs.
// Writes the report to `out`: on a difference the seed, the differences, the shrunk sequence
// and the replay command; at the end one line
//   window model: <a> actions in <s> sequences (<n> notices, <e> error boxes), seeds <f> to <l>,
//   ...
// Returns 0 when the window agreed with the model throughout, 1 otherwise.
int RunRandomUse(const RunOptions& options, const RandomUse& use, std::ostream& out);

}  // namespace vorwiderstand::model
