/*
 * Carries out one user action on the model of the window, puts the same action into words, and
 * supplies the texts, keys and mouse spots that actions can be made of. Apply and Describe both
 * branch on the action's kind and read only the members which that kind uses, so a new kind needs
 * a case in each. The four lists are built on their first call and then stay unchanged for the
 * rest of the program, so a reference or pointer into them stays valid.
 */
#include "tests/form/model/action.h"

#include "form/control_table.h"

namespace vorwiderstand::model {

// Either end of a field's text counts; the background and the passive controls do not.
bool IsFieldSpot(const Spot& spot) {
  return spot.kind == Spot::Kind::FieldStart || spot.kind == Spot::Kind::FieldEnd;
}

void Apply(const Action& a, Model& m) {
  switch (a.kind) {
    case Action::Kind::Type:
      m.type(a.text);
      return;
    case Action::Kind::Key:
      m.key(a.key);
      return;
    // A click is a press and a release on the same spot. Separate Press and Release actions let
    // the two fall on different spots, or let other actions come between them.
    case Action::Kind::Click:
      m.press(a.spot);
      m.release(a.spot);
      return;
    case Action::Kind::Press:
      m.press(a.spot);
      return;
    case Action::Kind::Release:
      m.release(a.spot);
      return;
    // The model has one way to close a box, so the four answers Describe tells apart all lead to
    // this same call.
    case Action::Kind::Answer:
      m.answerBox();
      return;
    case Action::Kind::SwitchAway:
      m.switchAwayAndBack();
      return;
  }
}

std::string Describe(const Action& a) {
  // Indexed by the numeric value of the action's answer: the order must be that of the enum, and a
  // further answer needs an entry here, or the lookup reads past the end.
  static constexpr const char* kAnswers[] = {"click OK", "Enter", "Space", "Esc"};
  switch (a.kind) {
    case Action::Kind::Type:
      return "Type(\"" + ToUtf8(a.text) + "\")";
    case Action::Kind::Key:
      return "Key(" + std::string(KeyName(a.key)) + ")";
    case Action::Kind::Click:
      return "Click(" + SpotName(a.spot) + ")";
    case Action::Kind::Press:
      return "Press(" + SpotName(a.spot) + ")";
    case Action::Kind::Release:
      return "Release(" + SpotName(a.spot) + ")";
    case Action::Kind::Answer:
      return std::string("AnswerBox(") + kAnswers[static_cast<int>(a.answer)] + ")";
    case Action::Kind::SwitchAway:
      return "SwitchAwayAndBack()";
  }
  // Reached only by a value that is none of the listed kinds.
  return "?";
}

const std::vector<std::u16string>& InterestingTexts() {
  static const std::vector<std::u16string> texts = [] {
    // Mostly edges of number reading: signs, bare points, exponents, commas, blanks, and
    // neighbours on both sides of a limit, such as 2147483647, 2147483647.9 and 2147483648. The
    // last few hold characters beyond ASCII; U+1F600 takes two UTF-16 units, so "1" with it is
    // three units long.
    std::vector<std::u16string> t = {u"0",
                                     u"1",
                                     u"2",
                                     u"3",
                                     u"5",
                                     u"12",
                                     u"-1",
                                     u"1.6",
                                     u"1.66",
                                     u"20",
                                     u"0.001",
                                     u".5",
                                     u"5.",
                                     u".",
                                     u"-.",
                                     u"-0",
                                     u"E5",
                                     u"1e3",
                                     u"2.9",
                                     u"-2.9",
                                     u"3.2",
                                     u"1.599",
                                     u"160",
                                     u"125",
                                     u"1.5",
                                     u"0.35",
                                     u"0.25",
                                     u"+3",
                                     u"1E+2",
                                     u"1e35",
                                     u"1.7e38",
                                     u"1.70141e38",
                                     u"1.8e38",
                                     u"1e38",
                                     u"1e39",
                                     u"-1e39",
                                     u"1e-39",
                                     u"170141183460469231731687303715884105727",
                                     u"2147483647",
                                     u"2147483647.9",
                                     u"2147483648",
                                     u"-2147483648",
                                     u"-2147483649",
                                     u"1e10",
                                     u"4294967296",
                                     u"1,6",
                                     u" 5",
                                     u"5 ",
                                     u"",
                                     u" ",
                                     u"abc",
                                     u"1e",
                                     u"1..2",
                                     u"0x10",
                                     u"5\u00b5",
                                     u"\u00e9",
                                     u"\u20ac2",
                                     u"\u03a9",
                                     u"\u4e2d",
                                     u"\U0001F600",
                                     u"1\U0001F600"};
    // Long texts: a 1 with 39 zeros is 1e39 written out, and the x after it makes the whole no
    // number.
    t.push_back(u"1" + std::u16string(39, u'0') + u"x");
    t.push_back(std::u16string(60, u'9'));
    // 73 characters for a value of 1e-71, far below the smallest float.
    t.push_back(u"0." + std::u16string(70, u'0') + u"1");
    return t;
  }();
  return texts;
}

const std::vector<std::pair<unsigned, Key>>& WeightedKeys() {
  // The first of each pair is a relative weight, not a percentage. The weights add up to 55, so a
  // draw in proportion to them gives Tab 12 times in 55.
  static const std::vector<std::pair<unsigned, Key>> keys = {
      {12, Key::Tab},       {5, Key::ShiftTab},    {1, Key::CtrlTab},   {2, Key::Left},
      {2, Key::Right},      {2, Key::Up},          {2, Key::Down},      {1, Key::ShiftLeft},
      {1, Key::ShiftRight}, {2, Key::Home},        {2, Key::End},       {1, Key::ShiftHome},
      {1, Key::ShiftEnd},   {3, Key::SelectAll},   {3, Key::Backspace}, {2, Key::Delete},
      {4, Key::Enter},      {1, Key::KeypadEnter}, {4, Key::Space},     {2, Key::Escape},
      {1, Key::PageUp},     {1, Key::PageDown}};
  return keys;
}

const std::vector<Spot>& FieldSpots() {
  static const std::vector<Spot> spots = [] {
    std::vector<Spot> fields;
    for (const Control* stop : form::TabStops()) {
      // Tab stops that are not fields, such as the button, have no text with a start and an end to
      // click at.
      if (!IsField(*stop)) continue;
      fields.push_back(Spot{Spot::Kind::FieldStart, stop});
      fields.push_back(Spot{Spot::Kind::FieldEnd, stop});
    }
    return fields;
  }();
  return spots;
}

const std::vector<Spot>& PassiveSpots() {
  static const std::vector<Spot> spots = [] {
    // The background comes first and needs no control, so the list is never empty.
    std::vector<Spot> passive{Spot{}};  // the background
    // Taken by reference because the spot keeps the control's address; a copy would be gone after
    // its turn of the loop.
    for (const Control& control : form::Controls()) {
      // A negative tab order marks a control that Tab does not stop at.
      if (control.tabOrder < 0) passive.push_back(Spot{Spot::Kind::Passive, &control});
    }
    return passive;
  }();
  return spots;
}

}  // namespace vorwiderstand::model
