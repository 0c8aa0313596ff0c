#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "core/circuit/input_field.h"

// The window as data: every control with its name, kind, place, caption and
// tab order, and the window's own settings. Each window front end builds its
// controls from this table and nothing else, and its tests check what it built
// against the table.
namespace vorwiderstand::form {

enum class ControlKind { Label, Edit, Button, Panel, Image };

// Left, top, width and height in pixels at 96 dpi, in the client coordinates
// of the window, or of the panel that holds the control.
struct Rect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  constexpr int right() const { return left + width; }
  constexpr int bottom() const { return top + height; }
  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

enum class Picture { None, Resistor, Led };

// Which result of the calculation a result label shows.
enum class Result { None, Resistance, Power };

struct ControlRow {
  std::string_view name;  // "VOLT", "Label1", ...: the control's name in code and tests
  ControlKind kind;
  std::string_view parent;  // "" for the window's client area, else the panel's name
  Rect bounds;
  // A label's or the button's caption (UTF-8); a panel's own caption, which its result
  // label covers; "" for fields, pictures and the result labels.
  std::string_view caption;
  int tabOrder = -1;                // the place in the Tab cycle (0 first), -1 for no tab stop
  std::optional<InputField> field;  // the quantity a field commits
  Result result = Result::None;
  Picture picture = Picture::None;
  bool centred = false;        // a label's text centred (the result labels); a picture's Center
  std::string_view describes;  // a caption label: the control it names or heads
};

// Every control in creation order (the order in which they are stacked).
std::span<const ControlRow> Controls();

// The control of that name; nullptr for an unknown name.
const ControlRow* FindControl(std::string_view name);

// The field that commits `field`.
const ControlRow& FieldControl(InputField field);

// The result label that shows `result` (R_V, WATT).
const ControlRow& ResultControl(Result result);

// The tab stops in tab order: VOLT, D_P, D_R, Berechnen, V_F, I_F.
std::span<const ControlRow* const> TabStops();

// The tab stop that Tab (forward) or Shift+Tab (backward) reaches from `from`, wrapping
// around; from a control that is no tab stop (or none), the first or the last.
//   VOLT, forward -> D_P;  I_F, forward -> VOLT;  VOLT, backward -> I_F
const ControlRow& NextTabStop(const ControlRow* from, bool forward);

// The five fields in the order start-up writes their texts: VOLT, D_P, D_R, V_F, I_F.
std::span<const InputField> StartupOrder();

// The window's own settings.
struct WindowSettings {
  std::string_view name;          // "Form1"
  std::string_view caption;       // "Vorwiderstand berechnen – © " and LICENSE's holder (UTF-8)
  int outerLeft, outerTop;        // the frame's top-left corner on the screen
  int outerWidth, outerHeight;    // frame and title bar included
  int extentWidth, extentHeight;  // the area the controls occupy: scroll bars below it
  std::string_view fontFamily;    // "MS Sans Serif"
  int fontPixelHeight;            // 11: 8 points at 96 dpi
  int designTextHeight;           // 13: the height of "0" the layout was made for
};
const WindowSettings& FormSettings();

// The families a front end asks for, in this order, for the window's font: the classic
// dialog sans serif where the system has it, then its nearest free match in metrics.
//   {"MS Sans Serif", "Liberation Sans", "Arimo"}
std::span<const std::string_view> FontFamilies();

// A control's rectangle scaled for a font whose text height is `textHeight`
// instead of the design's 13: each edge multiplied by textHeight / 13, rounded
// to the nearest pixel (halves away from zero).
//   (72, 56, 73 x 21) at 13 -> itself;  at 26 -> (144, 112, 146 x 42)
Rect Scaled(Rect bounds, int textHeight);

}  // namespace vorwiderstand::form
