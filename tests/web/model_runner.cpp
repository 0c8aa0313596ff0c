// The web page under random use, held to the model of what the window shows
// (tests/form/model): the shared runner draws the actions and checks what the page shows after
// each; the page itself is driven by tests/web/model.test.js, which starts this program and
// speaks with it in JSON lines. Each action goes out on stdout as one line, e.g.
//   {"do":"key","key":"Ctrl+A"}
//   {"do":"click","spot":{"control":"VOLT","at":"start"}}
// and the node side answers {} when the page has taken it ({"error":"..."} when it could not);
// {"do":"shown"} is answered with what the page shows, {"do":"open"} opens the page afresh.
// The report goes to stderr. Replay a seed with
//   VW_MODEL_SEED=<seed> VW_MODEL_ACTIONS=1 VW_MODEL_LONGEST=100 node --test
//   tests/web/model.test.js
#include <cstdint>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "core/circuit/input_field.h"
#include "form/control_table.h"
#include "form/keys.h"
#include "tests/form/model/driver.h"
#include "tests/form/model/random_run.h"
#include "tests/form/model/scenarios.h"
#include "tests/form/model/shown.h"
#include "tests/form/model/window_model.h"

namespace {

namespace model = vorwiderstand::model;
using nlohmann::json;

// The page has no executable whose name gives the title; its error boxes say this.
constexpr const char* kPageTitle = "Vorwiderstand";

// UTF-8 (as JSON carries it) as UTF-16, the model's text.
std::u16string FromUtf8(const std::string& text) {
  std::u16string out;
  for (std::size_t i = 0; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    const int extra = byte < 0x80 ? 0 : byte < 0xE0 ? 1 : byte < 0xF0 ? 2 : 3;
    char32_t c = extra == 0 ? byte : byte & (0x3F >> extra);
    for (int k = 1; k <= extra && i + static_cast<std::size_t>(k) < text.size(); ++k) {
      c = (c << 6) | (static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]) & 0x3F);
    }
    i += static_cast<std::size_t>(extra) + 1;
    if (c >= 0x10000) {
      c -= 0x10000;
      out += static_cast<char16_t>(0xD800 + (c >> 10));
      out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
    } else {
      out += static_cast<char16_t>(c);
    }
  }
  return out;
}

// Where the mouse goes, by the control's name (the page's element id): near the left or right
// end of a field, on a panel's frame beside its result, in the middle of anything else, or on
// the window's background below the controls.
json SpotJson(const model::Spot& spot) {
  if (!spot.control) return {{"control", nullptr}, {"at", "background"}};
  const std::string name(spot.control->name);
  switch (spot.kind) {
    case model::Spot::Kind::FieldStart:
      return {{"control", name}, {"at", "start"}};
    case model::Spot::Kind::FieldEnd:
      return {{"control", name}, {"at", "end"}};
    case model::Spot::Kind::Button:
    case model::Spot::Kind::Passive:
      break;
  }
  const bool panel = spot.control->kind == vorwiderstand::form::ControlKind::Panel;
  return {{"control", name}, {"at", panel ? "frame" : "centre"}};
}

class Page : public model::Driver {
 public:
  Page() { ask({{"do", "open"}}); }

  void type(const std::u16string& text) override {
    ask({{"do", "type"}, {"text", model::ToUtf8(text)}});
  }
  void key(model::Key key) override { ask({{"do", "key"}, {"key", model::KeyName(key)}}); }
  void click(const model::Spot& spot) override { ask({{"do", "click"}, {"spot", SpotJson(spot)}}); }
  void press(const model::Spot& spot) override { ask({{"do", "press"}, {"spot", SpotJson(spot)}}); }
  void release(const model::Spot& spot) override {
    ask({{"do", "release"}, {"spot", SpotJson(spot)}});
  }
  void answer(model::Answer how) override {
    static constexpr const char* kHow[] = {"ClickOk", "Enter", "Space", "Escape"};
    ask({{"do", "answer"}, {"how", kHow[static_cast<int>(how)]}});
  }
  void switchAwayAndBack() override { ask({{"do", "switch"}}); }

  model::Shown shown() override {
    const json said = ask({{"do", "shown"}});
    model::Shown s;
    for (const auto field : vorwiderstand::kInputFields) {
      s.texts[static_cast<std::size_t>(field)] =
          FromUtf8(said.at("texts").at(std::string(vorwiderstand::InputFieldName(field))));
    }
    s.resistance = said.at("R_V");
    s.power = said.at("WATT");
    // While a box is open the page does not tell which control gets the focus back.
    if (!said.at("focus").is_null()) s.focus = said.at("focus").get<std::string>();
    s.caret = said.at("caret");
    s.selected = FromUtf8(said.at("selected"));
    if (const json& box = said.at("box"); !box.is_null()) {
      s.box =
          vorwiderstand::form::Box{box.at("text"), box.at("caption"),
                                   box.at("icon") == "stop" ? vorwiderstand::form::Box::Icon::Stop
                                                            : vorwiderstand::form::Box::Icon::None};
      s.boxButtons = box.at("buttons");
      if (box.at("icon") != "stop" && box.at("icon") != "none") s.boxButtons += "(another icon)";
    }
    s.drawnAsDefault = said.at("drawnAsDefault");
    s.down = said.at("down");
    s.active = said.at("active");
    return s;
  }

 private:
  static json ask(const json& request) {
    std::cout << request.dump(-1, ' ', false, json::error_handler_t::replace) << '\n' << std::flush;
    std::string line;
    if (!std::getline(std::cin, line)) throw std::runtime_error("the page's driver has gone");
    json reply = json::parse(line);
    if (reply.contains("error")) throw std::runtime_error(reply.at("error").get<std::string>());
    return reply;
  }
};

}  // namespace

int main(int argc, char** argv) {
  const model::RunOptions options = model::ParseRunOptions(argc, argv, {1, 5000, 60});
  model::RandomUse use;
  use.errorCaption = kPageTitle;
  // The page is one region of a longer page: Tab from I_F and Shift+Tab from VOLT go on into
  // the page, as the browser moves the focus, where the model goes round.
  use.tabEnds = vorwiderstand::form::TabEnds::ToPage;
  use.open = [] { return std::make_unique<Page>(); };
  use.replay = [&options](std::uint64_t seed) {
    return "VW_MODEL_SEED=" + std::to_string(seed) +
           " VW_MODEL_ACTIONS=1 VW_MODEL_LONGEST=" + std::to_string(options.longest) +
           " node --test tests/web/model.test.js";
  };
  try {
    // --scenarios: the window's scripted scenarios (tests/form/model/scenarios.h) instead.
    if (argc > 1 && std::string(argv[1]) == "--scenarios") {
      return model::PlayScenarios(use.open, std::cerr, use.tabEnds);
    }
    return model::RunRandomUse(options, use, std::cerr);
  } catch (const std::exception& error) {
    std::cerr << "window model: stopped: " << error.what() << "\n";
    return 2;
  }
}
