#pragma once

// The one generator of user actions for every front end's random test. A seed draws one
// sequence, the model choosing from what its state allows, and gives the same actions on every
// machine: the numbers come from SplitMix64, a plain 64-bit mix, and nothing else is drawn.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "form/keys.h"
#include "tests/form/model/action.h"
#include "tests/form/model/window_model.h"

namespace vorwiderstand::model {

// SplitMix64: small, fast, and the same numbers everywhere.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}
  std::uint64_t next();
  // A number in [0, n).
  std::size_t below(std::size_t n) { return static_cast<std::size_t>(next() % n); }
  // An index drawn by weight; a weight of 0 is never drawn.
  std::size_t weighted(const std::vector<unsigned>& weights);

 private:
  std::uint64_t state_;
};

// Whether the action makes sense in the model's state. While a box is open, keys and typing go
// to the box, as they do for a person, so only answers and clicks on the window behind it are
// allowed then; a press in a field is released where it went down (selecting by dragging is
// not modelled); editing needs a caret the model knows. The model goes round the ends of the
// tab order as a native window does; for a window that hands a key past an end to its page
// (`ends` ToPage, the web page: form::TabEnds), the key that would leave the window is ruled
// out in that one state, so everything else is still compared.
bool Allowed(const Action& action, const Model& model, form::TabEnds ends = form::TabEnds::Wrap);

// The actions of the sequence of `seed`: between 1 and `longest` of them, each allowed in the
// state the ones before it leave (with `ends` as for Allowed), for a window whose error boxes
// are captioned `errorCaption`. With TabEnds::Wrap a seed draws what it always drew.
std::vector<Action> DrawSequence(std::uint64_t seed, const std::string& errorCaption,
                                 std::size_t longest, form::TabEnds ends = form::TabEnds::Wrap);

}  // namespace vorwiderstand::model
