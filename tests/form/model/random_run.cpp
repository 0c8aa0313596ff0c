/*
 * Plays seeded action sequences on a real window and on the model in step, until enough actions
 * have run or the two disagree. RunRandomUse draws a sequence per seed and passes it to Play,
 * which opens a new window and starts a new model, so neither carries state over. A sequence that
 * differs goes to Shrink, which replays shorter candidates through Play. The counts cover the
 * drawn sequences only, not those replays.
 */
#include "tests/form/model/random_run.h"

#include <cstdlib>
#include <exception>
#include <optional>
#include <vector>

#include "tests/form/model/random_actions.h"

namespace vorwiderstand::model {
namespace {

struct Counts {
  long actions = 0;
  long notices = 0;
  long errorBoxes = 0;
};

struct Played {
  std::vector<Action> actions;  // those run, up to and with the first that differed
  std::string differences;      // empty: none
};

// Runs the actions the model allows, in order, on a new window; stops at the first difference.
Played Play(const std::vector<Action>& actions, const RandomUse& use, Counts* counts) {
  const std::unique_ptr<Driver> window = use.open();
  Model m = Model::Start(use.errorCaption);
  Played played;
  // Compared before any action too, so a window that starts up differently is reported with no
  // actions.
  played.differences = window->differences(m);
  for (const Action& a : actions) {
    if (!played.differences.empty()) break;
    // Matters when shrinking: once a Press is left out, its Release is no longer allowed and is
    // skipped here.
    if (!Allowed(a, m, use.tabEnds)) continue;
    played.actions.push_back(a);
    // Kept so that a box still open after a click behind it is not counted again, while an error
    // box that follows an answered notice is.
    const std::optional<form::Box> had = m.box;
    Apply(a, m);
    try {
      Perform(a, *window);
    } catch (const std::exception& error) {
      played.differences =
          std::string("  the window did not take the action: ") + error.what() + "\n";
      break;
    }
    if (counts) {
      ++counts->actions;
      if (m.box && m.box != had) {
        ++(m.box->icon == form::Box::Icon::None ? counts->notices : counts->errorBoxes);
      }
    }
    played.differences = window->differences(m);
  }
  return played;
}

// A shortest sequence found that still fails: pieces of halving length are left out while the
// rest still fails, down to single actions. Leaving out an action may rule out later ones in
// the model's state; those are dropped as the shorter sequence is played.
std::vector<Action> Shrink(std::vector<Action> failing, const RandomUse& use) {
  // Ten actions are tried in pieces of 5, 2 and 1.
  for (std::size_t piece = failing.size() / 2; piece >= 1; piece /= 2) {
    for (std::size_t from = 0; from + piece <= failing.size();) {
      std::vector<Action> candidate(failing.begin(), failing.begin() + static_cast<long>(from));
      candidate.insert(candidate.end(), failing.begin() + static_cast<long>(from + piece),
                       failing.end());
      Played played = Play(candidate, use, nullptr);
      // Any difference will do, not just the first one found. `from` then stays, as the actions
      // after the piece have moved up to it.
      if (!played.differences.empty()) {
        failing = std::move(played.actions);
      } else {
        from += piece;
      }
    }
    if (piece == 1) break;
  }
  return failing;
}

std::optional<std::uint64_t> Argument(int argc, char** argv, const std::string& name) {
  for (int i = 1; i + 1 < argc; ++i) {
    if (argv[i] == name) return std::strtoull(argv[i + 1], nullptr, 10);
  }
  return std::nullopt;
}

}  // namespace

RunOptions ParseRunOptions(int argc, char** argv, RunOptions defaults) {
  RunOptions options = defaults;
  if (const auto seed = Argument(argc, argv, "--seed")) options.firstSeed = *seed;
  if (const auto actions = Argument(argc, argv, "--actions"))
    options.actions = static_cast<long>(*actions);
  // A length of 0 would make the draw divide by zero; strtoull also gives 0 for text that is no
  // number.
  if (const auto longest = Argument(argc, argv, "--longest"); longest && *longest > 0)
    options.longest = static_cast<std::size_t>(*longest);
  return options;
}

int RunRandomUse(const RunOptions& options, const RandomUse& use, std::ostream& out) {
  Counts counts;
  long sequences = 0;
  std::uint64_t seed = options.firstSeed;
  int status = 0;
  // The total is checked between sequences, so the last one may exceed it; even `--actions 0`
  // plays one.
  for (; counts.actions < options.actions || sequences == 0; ++seed) {
    ++sequences;
    const std::vector<Action> actions =
        DrawSequence(seed, use.errorCaption, options.longest, use.tabEnds);
    const Played played = Play(actions, use, &counts);
    if (played.differences.empty()) continue;
    out << "DIFFERENCE FOUND with seed " << seed << " after " << played.actions.size()
        << " actions:\n"
        << played.differences;
    const std::vector<Action> shrunk = Shrink(played.actions, use);
    out << "Shrunk to " << shrunk.size() << " actions:\n";
    for (const Action& a : shrunk) out << "  " << Describe(a) << "\n";
    out << "which gives:\n"
        << Play(shrunk, use, nullptr).differences << "Replay: " << use.replay(seed) << "\n";
    status = 1;
    break;
  }
  // After a run without differences the loop has stepped past the last seed: playing 1 to 3 leaves
  // 4. A difference breaks out before that step.
  out << "window model: " << counts.actions << " actions in " << sequences << " sequences ("
      << counts.notices << " notices, " << counts.errorBoxes << " error boxes), seeds "
      << options.firstSeed << " to " << (status == 0 ? seed - 1 : seed) << ", "
      << (status == 0 ? "no difference" : "DIFFERENCE FOUND") << "\n";
  return status;
}

}  // namespace vorwiderstand::model
