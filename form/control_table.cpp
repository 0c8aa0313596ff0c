/*
 * Holds the window's controls as one constant table and answers lookups on it. Small constexpr
 * builders fill the rows that share a shape. Lookups by name, field or result end in one scan of
 * the table and hand out pointers or references into it, which stay valid while the program runs.
 * The tab cycle is drawn from the same rows through their tabOrder.
 */
#include "form/control_table.h"

#include <array>

#include "core/circuit/german_texts.h"

namespace vorwiderstand::form {
namespace {

using K = ControlKind;

constexpr std::string_view kWindowFontFamily = "MS Sans Serif";

constexpr ControlRow Caption(std::string_view name, int left, int top, int width,
                             std::string_view caption, std::string_view describes) {
  return {name,          K::Label, "",       {left, top, width, 13}, caption, -1, {}, Result::None,
          Picture::None, false,    describes};
}

constexpr ControlRow Led(std::string_view name, int left, int top) {
  return {name,         K::Image, "", {left, top, 49, 41}, "", -1, {}, Result::None,
          Picture::Led, false,    ""};
}

constexpr ControlRow Field(std::string_view name, Rect bounds, int tabOrder, InputField field) {
  return {name, K::Edit, "", bounds, "", tabOrder, field, Result::None, Picture::None, false, ""};
}

// The panels come after the six stops in tab order, but are no tab stop themselves.
constexpr ControlRow Panel(std::string_view name, int left) {
  return {name,          K::Panel, "", {left, 128, 73, 33}, name, -1, {}, Result::None,
          Picture::None, false,    ""};
}

constexpr ControlRow ResultLabel(std::string_view name, std::string_view panel, Result result) {
  // The bounds count from the panel's corner and centre the label in it: 8 + 57 + 8 is the panel's
  // width of 73, and 8 + 17 + 8 its height of 33.
  return {name, K::Label, panel, {8, 8, 57, 17}, "", -1, {}, result, Picture::None, true, ""};
}

// The stored widths of the caption labels are what their texts measure in the window's font.
const std::array<ControlRow, 24> kControls{{
    Caption("Label1", 200, 32, 97, InputFieldCaption(InputField::V_F), "V_F"),
    Caption("Label2", 214, 64, 83, InputFieldCaption(InputField::I_F), "I_F"),
    {"Image1",
     K::Image,
     "",
     {72, 113, 81, 65},
     "",
     -1,
     {},
     Result::None,
     Picture::Resistor,
     true,
     ""},
    Led("Image2", 56, 225),
    Led("Image3", 112, 225),
    Led("Image4", 111, 305),
    Led("Image5", 111, 353),
    Caption("Label3", 168, 105, 103, kResistanceCaption, "R_V"),
    Caption("Label4", 168, 209, 90, InputFieldCaption(InputField::D_P), "D_P"),
    Caption("Label5", 168, 313, 98, InputFieldCaption(InputField::D_R), "D_R"),
    Caption("Spannung", 72, 32, 81, InputFieldCaption(InputField::VOLT), "VOLT"),
    Led("Image6", 55, 305),
    Led("Image7", 55, 353),
    Caption("Label6", 288, 105, 77, kPowerCaption, "WATT"),
    Panel("Panel1", 176),
    ResultLabel("R_V", "Panel1", Result::Resistance),
    Field("V_F", {312, 29, 57, 21}, 4, InputField::V_F),
    Field("I_F", {312, 61, 57, 21}, 5, InputField::I_F),
    Field("D_P", {173, 233, 65, 21}, 1, InputField::D_P),
    Field("D_R", {173, 337, 65, 21}, 2, InputField::D_R),
    Field("VOLT", {72, 56, 73, 21}, 0, InputField::VOLT),
    {"Berechnen",
     K::Button,
     "",
     {272, 360, 97, 57},
     "Berechnen",
     3,
     {},
     Result::None,
     Picture::None,
     false,
     ""},
    Panel("Panel2", 291),
    ResultLabel("WATT", "Panel2", Result::Power),
}};

const ControlRow& Named(std::string_view name) {
  // Turns the pointer into a reference, so the name has to be one that stands in kControls.
  return *FindControl(name);
}

}  // namespace

std::span<const ControlRow> Controls() {
  return kControls;
}

const ControlRow* FindControl(std::string_view name) {
  for (const ControlRow& control : kControls) {
    if (control.name == name) return &control;
  }
  return nullptr;
}

const ControlRow& FieldControl(InputField field) {
  // Works by equal names: what InputFieldName gives for a quantity has to be the name of its edit
  // row.
  return Named(InputFieldName(field));
}

const ControlRow& ResultControl(Result result) {
  return Named(result == Result::Resistance ? "R_V" : "WATT");
}

std::span<const ControlRow* const> TabStops() {
  // Built on the first call and kept. tabOrder serves as the index, so the six stops need the
  // numbers 0 to 5, each once: a gap would leave a null pointer, a higher number would write past
  // the end.
  static const std::array<const ControlRow*, 6> stops = [] {
    std::array<const ControlRow*, 6> ordered{};
    for (const ControlRow& control : kControls) {
      if (control.tabOrder >= 0) ordered[static_cast<std::size_t>(control.tabOrder)] = &control;
    }
    return ordered;
  }();
  return stops;
}

const ControlRow& NextTabStop(const ControlRow* from, bool forward) {
  const auto stops = TabStops();
  const auto n = stops.size();
  if (!from || from->tabOrder < 0) return *stops[forward ? 0 : n - 1];
  const auto at = static_cast<std::size_t>(from->tabOrder);
  // Adding n - 1 steps back by one without an unsigned value below zero: from 0 backward (0 + 5) %
  // 6 = 5, from 5 forward (5 + 1) % 6 = 0.
  return *stops[(at + (forward ? 1 : n - 1)) % n];
}

std::span<const InputField> StartupOrder() {
  static constexpr std::array<InputField, 5> order{
      InputField::VOLT, InputField::D_P, InputField::D_R, InputField::V_F, InputField::I_F};
  return order;
}

const WindowSettings& FormSettings() {
  // The extent 369 x 417 is the right and bottom edge of the button (272 + 97, 360 + 57); no
  // control reaches further, and one that did would need a larger extent.
  static constexpr WindowSettings window{
      "Form1",
      "Vorwiderstand berechnen \u2013 \u00a9 The Vorwiderstand authors",
      200,
      108,
      424,
      480,
      369,
      417,
      kWindowFontFamily,
      11,
      13};
  return window;
}

std::span<const std::string_view> FontFamilies() {
  static constexpr std::array<std::string_view, 3> families{kWindowFontFamily, "Liberation Sans",
                                                            "Arimo"};
  return families;
}

// Scales the edges and takes the size as their difference, so controls that share an edge still
// share it afterwards. At height 14, left 72 becomes 78 and right 145 becomes 156, a width of 78,
// where scaling the width 73 by itself would give 79.
Rect Scaled(Rect bounds, int textHeight) {
  const auto scale = [textHeight](int edge) {
    const long long product = static_cast<long long>(edge) * textHeight;
    // Division cuts toward zero, so the half takes the product's sign: (-20 - 6) / 13 = -2, while
    // adding 6 would give -1.
    const long long half = product >= 0 ? 6 : -6;  // 13 / 2, rounded toward the sign
    return static_cast<int>((product + half) / 13);
  };
  const int left = scale(bounds.left);
  const int top = scale(bounds.top);
  return {left, top, scale(bounds.right()) - left, scale(bounds.bottom()) - top};
}

}  // namespace vorwiderstand::form
