// The Windows window under Wine, driven through Windows' own input: its controls against the
// form's table, the keyboard focus, the boxes and what the handlers leave behind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/circuit/circuit_values.h"
#include "form/control_table.h"
#include "tests/win32/window_driver.h"
#include "win32/program.h"
#include "win32/wide_text.h"
#include "win32/window_font.h"

namespace vorwiderstand::win32 {
namespace {

using testing::Modifier;
using testing::Seen;
using testing::WindowDriver;

constexpr int kShift = static_cast<int>(Modifier::Shift);
constexpr int kControl = static_cast<int>(Modifier::Control);

std::string Title() {
  return Utf8(ProgramTitle());
}

// A control's rectangle in the client coordinates of its parent.
RECT PlaceOf(HWND control) {
  RECT r;
  GetWindowRect(control, &r);
  MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&r), 2);
  return r;
}

std::wstring ClassOf(HWND window) {
  wchar_t name[32] = {};
  GetClassNameW(window, name, 32);
  return name;
}

class WindowTest : public ::testing::Test {
 protected:
  WindowDriver window;
  TForm1& form = window.form();

  void tab(int modifiers = 0) { window.key(VK_TAB, modifiers); }
  // Puts the focus into a field as Tab would, so its whole text is selected for typing over.
  void enter(HWND field) {
    for (int i = 0; i < 6 && window.seen().focus != window.nameOf(field); ++i) tab();
  }
  void clickBerechnen() { window.click(window.centreOf(form.Berechnen)); }
  void answerBox() { window.key(VK_RETURN); }
};

// The window's place, caption and font, and every control of the form's table at its place
// (in client coordinates, R_V and WATT in their panel) with its kind and its first text.
TEST_F(WindowTest, ControlsStandWhereTheTableSays) {
  window.call([this] {
    RECT outer;
    GetWindowRect(form.handle(), &outer);
    EXPECT_EQ(outer.left, 200);
    EXPECT_EQ(outer.top, 108);
    EXPECT_EQ(outer.right - outer.left, 424);
    EXPECT_EQ(outer.bottom - outer.top, 480);
    EXPECT_EQ(Utf8(WindowText(form.handle())).rfind("Vorwiderstand berechnen", 0), 0u);
    EXPECT_EQ(form.textHeight(), 13);  // at 96 dpi: the layout is not scaled
    const auto font = SendMessageW(form.VOLT, WM_GETFONT, 0, 0);

    const struct {
      const char* name;
      const wchar_t* windowClass;
      const char* parent;
      const wchar_t* text;
    } kExpected[] = {
        {"Label1", L"Static", "Form1", L"Diodenspannung [V]"},
        {"Label2", L"Static", "Form1", L"Diodenstrom [mA]"},
        {"Image1", L"Static", "Form1", L""},
        {"Image2", L"Static", "Form1", L""},
        {"Image3", L"Static", "Form1", L""},
        {"Image4", L"Static", "Form1", L""},
        {"Image5", L"Static", "Form1", L""},
        {"Label3", L"Static", "Form1", L"Vorwiderstand in Ohm"},
        {"Label4", L"Static", "Form1", L"Anzah LED parallel"},
        {"Label5", L"Static", "Form1", L"Anzahl LED in Reihe"},
        {"Spannung", L"Static", "Form1", L"Spannung in Volt"},
        {"Image6", L"Static", "Form1", L""},
        {"Image7", L"Static", "Form1", L""},
        {"Label6", L"Static", "Form1", L"Leistung in Watt"},
        {"Panel1", L"TPanel", "Form1", L"Panel1"},
        {"R_V", L"Static", "Panel1", L"370.0"},
        {"V_F", L"Edit", "Form1", L"1.6"},
        {"I_F", L"Edit", "Form1", L"20.0"},
        {"D_P", L"Edit", "Form1", L"1"},
        {"D_R", L"Edit", "Form1", L"1"},
        {"VOLT", L"Edit", "Form1", L"9.0"},
        {"Berechnen", L"Button", "Form1", L"Berechnen"},
        {"Panel2", L"TPanel", "Form1", L"Panel2"},
        {"WATT", L"Static", "Panel2", L"0.148"},
    };
    ASSERT_EQ(std::size(kExpected), form::Controls().size());
    for (std::size_t i = 0; i < std::size(kExpected); ++i) {
      const auto& expected = kExpected[i];
      const form::ControlRow& entry = form::Controls()[i];
      SCOPED_TRACE(expected.name);
      ASSERT_EQ(entry.name, expected.name);
      HWND control = form.control(expected.name);
      ASSERT_TRUE(control);
      EXPECT_EQ(ClassOf(control), expected.windowClass);
      EXPECT_EQ(window.nameOf(GetParent(control)), expected.parent);
      EXPECT_EQ(WindowText(control), expected.text);
      EXPECT_EQ(SendMessageW(control, WM_GETFONT, 0, 0), font);
      const RECT r = PlaceOf(control);
      EXPECT_EQ(r.left, entry.bounds.left);
      EXPECT_EQ(r.top, entry.bounds.top);
      const LONG style = GetWindowLongW(control, GWL_STYLE);
      if (entry.kind == form::ControlKind::Label && entry.result == form::Result::None) {
        // A caption takes the size of its text, near the width the table stores.
        const SIZE text = TextExtent(reinterpret_cast<HFONT>(font), WindowText(control));
        EXPECT_EQ(r.right - r.left, text.cx);
        EXPECT_EQ(r.bottom - r.top, text.cy);
        EXPECT_LE(std::abs(text.cx - entry.bounds.width), 6);
        EXPECT_EQ(style & SS_TYPEMASK, SS_LEFTNOWORDWRAP);
        continue;
      }
      EXPECT_EQ(r.right - r.left, entry.bounds.width);
      EXPECT_EQ(r.bottom - r.top, entry.bounds.height);
      EXPECT_EQ((style & WS_TABSTOP) != 0, entry.tabOrder >= 0);
      if (entry.kind == form::ControlKind::Edit) {
        EXPECT_EQ(style & (ES_READONLY | ES_PASSWORD | ES_MULTILINE), 0);
        EXPECT_TRUE(GetWindowLongW(control, GWL_EXSTYLE) & WS_EX_CLIENTEDGE);
        EXPECT_GE(SendMessageW(control, EM_GETLIMITTEXT, 0, 0), 0x7FFFFFFE);
      }
    }
  });
}

// The controls fit in 369 x 417, none covers another, and scroll bars come only while the
// client area is smaller; resizing moves no control.
TEST_F(WindowTest, ScrollBarsOnlyWhileSmaller) {
  window.call([this] {
    const auto controls = form::Controls();
    for (std::size_t i = 0; i < controls.size(); ++i) {
      if (!controls[i].parent.empty()) continue;
      const RECT a = PlaceOf(form.control(controls[i].name));
      EXPECT_LE(a.right, 369);
      EXPECT_LE(a.bottom, 417);
      for (std::size_t j = i + 1; j < controls.size(); ++j) {
        if (!controls[j].parent.empty()) continue;
        RECT b = PlaceOf(form.control(controls[j].name));
        RECT both;
        EXPECT_FALSE(IntersectRect(&both, &a, &b)) << controls[i].name << " / " << controls[j].name;
      }
    }
    const auto bars = [this] {
      const LONG style = GetWindowLongW(form.handle(), GWL_STYLE);
      return std::pair<bool, bool>((style & WS_HSCROLL) != 0, (style & WS_VSCROLL) != 0);
    };
    EXPECT_EQ(bars(), std::pair(false, false));
    const struct {
      int width, height;
      bool horizontal, vertical;
    } kSizes[] = {{300, 480, true, false},
                  {424, 300, false, true},
                  {250, 250, true, true},
                  {800, 700, false, false}};
    for (const auto& size : kSizes) {
      SetWindowPos(form.handle(), nullptr, 0, 0, size.width, size.height,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
      EXPECT_EQ(bars(), std::pair(size.horizontal, size.vertical))
          << size.width << "x" << size.height;
      EXPECT_EQ(PlaceOf(form.VOLT).left, 72);
      EXPECT_EQ(PlaceOf(form.Berechnen).top, 360);
    }
  });
}

// From VOLT around the window and past the wrap; a field entered by Tab has all its text
// selected, and the panels are never reached. Ctrl+Tab moves nothing.
TEST_F(WindowTest, TabCycle) {
  EXPECT_EQ(window.seen().focus, "VOLT");
  EXPECT_EQ(window.seen().selected, L"9.0");
  const std::vector<std::string> forward = {"D_P", "D_R", "Berechnen", "V_F", "I_F", "VOLT", "D_P"};
  for (const std::string& name : forward) {
    tab();
    const Seen seen = window.seen();
    EXPECT_EQ(seen.focus, name);
    if (name != "Berechnen") {
      EXPECT_EQ(seen.selected, WindowText(form.control(name)));
    }
  }
  for (const char* name : {"VOLT", "I_F", "V_F", "Berechnen"}) {
    tab(kShift);
    EXPECT_EQ(window.seen().focus, name);
  }
  tab(kControl);
  EXPECT_EQ(window.seen().focus, "Berechnen");
}

// While Berechnen has the focus, Right and Down go on to V_F and Left and Up back to D_R,
// selecting the field's text; it is drawn as the default button only then.
TEST_F(WindowTest, ArrowsOnTheButton) {
  const struct {
    WORD key;
    const char* reached;
  } kArrows[] = {{VK_RIGHT, "V_F"}, {VK_DOWN, "V_F"}, {VK_LEFT, "D_R"}, {VK_UP, "D_R"}};
  for (const auto& arrow : kArrows) {
    enter(form.Berechnen);
    EXPECT_TRUE(window.seen().drawnAsDefault);
    window.key(arrow.key, 0, true);
    const Seen seen = window.seen();
    EXPECT_EQ(seen.focus, arrow.reached);
    EXPECT_EQ(seen.selected, WindowText(form.control(arrow.reached)));
    EXPECT_FALSE(seen.drawnAsDefault);
  }
}

// Entered with the mouse, a field takes the caret at the click and selects nothing; the
// field left commits its text at once.
TEST_F(WindowTest, MouseEntersWithoutSelecting) {
  window.type(L"5");
  window.click(window.fieldEnd(form.I_F));
  Seen seen = window.seen();
  EXPECT_EQ(seen.focus, "I_F");
  EXPECT_EQ(seen.selected, L"");
  EXPECT_EQ(seen.caret, 4);
  EXPECT_EQ(seen.texts[form::FieldIndex(InputField::VOLT)], L"5.0");
  window.click(window.fieldStart(form.V_F));
  seen = window.seen();
  EXPECT_EQ(seen.caret, 0);
  EXPECT_EQ(seen.selected, L"");
  // Captions, pictures, panels and the background take no focus.
  for (HWND passive : {form.Label1, form.Image1, form.R_V, form.Spannung}) {
    window.click(window.centreOf(passive));
    EXPECT_EQ(window.seen().focus, "V_F");
  }
  window.click(window.background());
  EXPECT_EQ(window.seen().focus, "V_F");
}

// Enter and Esc in a field press no button and commit nothing; Enter and Space on the
// button calculate.
TEST_F(WindowTest, EnterAndEscStayInTheField) {
  window.type(L"12");
  window.key(VK_RETURN);
  window.key(VK_ESCAPE);
  window.key(VK_RETURN, 0, true);  // the keypad's Enter
  Seen seen = window.seen();
  EXPECT_EQ(seen.focus, "VOLT");
  EXPECT_EQ(seen.texts[form::FieldIndex(InputField::VOLT)], L"12");
  EXPECT_EQ(seen.resistance, L"370.0");
  EXPECT_FALSE(seen.box);
  EXPECT_EQ(seen.values.SupplyVoltage, DefaultCircuitValues().SupplyVoltage);
  enter(form.Berechnen);  // commits 12 on the way
  EXPECT_EQ(window.seen().resistance, L"370.0");
  window.key(VK_RETURN);
  EXPECT_EQ(window.seen().resistance, L"520.0");
  tab(kShift);
  window.type(L"2");
  tab();
  window.key(VK_SPACE);
  EXPECT_EQ(window.seen().resistance, L"440.0");
}

// A press on Berechnen commits the field at once; the click follows only at the release over
// the button, and a release elsewhere calculates nothing.
TEST_F(WindowTest, PressCommitsReleaseCalculates) {
  window.type(L"5");
  window.press(window.centreOf(form.Berechnen));
  Seen seen = window.seen();
  EXPECT_EQ(seen.texts[form::FieldIndex(InputField::VOLT)], L"5.0");
  EXPECT_EQ(seen.resistance, L"370.0");
  EXPECT_TRUE(seen.down);
  window.release(window.background());
  seen = window.seen();
  EXPECT_EQ(seen.resistance, L"370.0");
  EXPECT_EQ(seen.focus, "Berechnen");
  EXPECT_FALSE(seen.down);
  clickBerechnen();
  EXPECT_EQ(window.seen().resistance, L"170.0");
  EXPECT_EQ(window.seen().power, L"0.068");
}

// 3 V for two LEDs in a row: the notice opens in the middle of the calculation, the old
// results still shown and the window taking no input; after OK the new results appear and
// the window is active again with the focus on the button.
TEST_F(WindowTest, NoticeBox) {
  window.type(L"3");
  enter(form.D_R);
  window.type(L"2");
  clickBerechnen();
  Seen seen = window.seen();
  ASSERT_TRUE(seen.box);
  EXPECT_EQ(seen.box->text, "Spannung zu klein");
  EXPECT_EQ(seen.box->caption, "Hinweis");
  EXPECT_FALSE(seen.box->stopIcon);
  EXPECT_FALSE(seen.box->otherIcon);
  EXPECT_EQ(seen.box->buttons, "OK;");
  EXPECT_EQ(seen.resistance, L"370.0");
  EXPECT_FALSE(seen.enabled);
  EXPECT_FALSE(seen.active);
  // Clicks on the window are lost while the box is open.
  window.click(window.fieldStart(form.VOLT));
  EXPECT_EQ(window.seen().focus, "Berechnen");
  answerBox();
  seen = window.seen();
  EXPECT_FALSE(seen.box);
  EXPECT_EQ(seen.resistance, L"-10.0");
  EXPECT_EQ(seen.power, L"-0.004");
  EXPECT_EQ(seen.focus, "Berechnen");
  EXPECT_TRUE(seen.active);
  EXPECT_TRUE(seen.enabled);
}

struct ErrorCase {
  const char* name;
  InputField field;
  const wchar_t* typed;
  bool press;  // Berechnen pressed after leaving the field by Tab
  const char* text;
  const char* focusAfter;
};

class ErrorBoxTest : public WindowTest, public ::testing::WithParamInterface<ErrorCase> {};

// One error box per fault, captioned with the program's title, with the stop icon and one OK
// button. A failed commit leaves the typed text and the stored quantity; a failed
// calculation leaves the results; the focus ends where the move that raised it was going,
// a field entered by Tab with its text selected.
TEST_P(ErrorBoxTest, ShowsTheFaultAndGoesOn) {
  const ErrorCase& c = GetParam();
  HWND field = form.control(InputFieldName(c.field));
  enter(field);
  window.type(c.typed);
  const CircuitValues before = window.seen().values;
  if (c.press) {
    tab();
    clickBerechnen();
  } else {
    tab();
  }
  Seen seen = window.seen();
  ASSERT_TRUE(seen.box);
  EXPECT_EQ(seen.box->text, c.text);
  EXPECT_EQ(seen.box->caption, Title());
  EXPECT_TRUE(seen.box->stopIcon);
  EXPECT_EQ(seen.box->buttons, "OK;");
  EXPECT_FALSE(seen.enabled);
  window.click(*window.boxButton());
  seen = window.seen();
  EXPECT_FALSE(seen.box);
  EXPECT_TRUE(seen.active);
  EXPECT_EQ(seen.focus, c.focusAfter);
  EXPECT_EQ(seen.resistance, L"370.0");
  EXPECT_EQ(seen.power, L"0.148");
  if (!c.press) {
    EXPECT_EQ(seen.texts[form::FieldIndex(c.field)], c.typed);
    EXPECT_TRUE(seen.values == before);
  }
  if (std::string_view(c.focusAfter) != "Berechnen") {
    EXPECT_EQ(seen.selected, WindowText(form.control(c.focusAfter)));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Faults, ErrorBoxTest,
    ::testing::Values(ErrorCase{"Overflow", InputField::VOLT, L"1e39", false,
                                "Überlauf bei Fließkommaoperation.", "D_P"},
                      ErrorCase{"CountOutOfRange", InputField::D_R, L"1e10", false,
                                "Fehler bei Fließkommaoperation.", "Berechnen"},
                      ErrorCase{"BackwardsIntoAField", InputField::V_F, L"1e39", false,
                                "Überlauf bei Fließkommaoperation.", "I_F"},
                      ErrorCase{"ZeroDivide", InputField::D_P, L"0", true,
                                "Fließkommadivision durch Null.", "Berechnen"}),
    [](const auto& info) { return std::string(info.param.name); });

// The error box of a commit begun by a press on Berechnen takes that press: the button is
// not left pressed, and the release that follows calculates nothing.
TEST_F(WindowTest, ErrorBoxTakesThePress) {
  window.type(L"1e39");
  window.press(window.centreOf(form.Berechnen));
  ASSERT_TRUE(window.seen().box);
  window.key(VK_RETURN);
  window.release(window.centreOf(form.Berechnen));
  const Seen seen = window.seen();
  EXPECT_FALSE(seen.box);
  EXPECT_FALSE(seen.down);
  EXPECT_EQ(seen.focus, "Berechnen");
  EXPECT_EQ(seen.resistance, L"370.0");
}

// Switching to another program and back is no focus move: nothing is committed, and the
// focus and the selection come back as they were.
TEST_F(WindowTest, SwitchingAwayCommitsNothing) {
  const CircuitValues before = window.seen().values;
  window.type(L"12");
  window.key(VK_LEFT, kShift, true);
  window.switchAwayAndBack();
  const Seen seen = window.seen();
  EXPECT_EQ(seen.focus, "VOLT");
  EXPECT_EQ(seen.texts[form::FieldIndex(InputField::VOLT)], L"12");
  EXPECT_EQ(seen.selected, L"2");
  EXPECT_EQ(seen.caret, 1);
  EXPECT_TRUE(seen.values == before);
}

// Text beyond ASCII goes into a field as typed, and is committed by the form's rule: what
// is no number falls back to the field's default without a box.
TEST_F(WindowTest, UnicodeTypedIntoAField) {
  const std::wstring typed = L"5\u00b5\u03a9\u20ac\U0001F600";
  window.type(typed);
  EXPECT_EQ(window.seen().texts[form::FieldIndex(InputField::VOLT)], typed);
  window.key(VK_LEFT, 0, true);  // the caret steps over the pair of surrogates at once
  window.key(VK_BACK);
  EXPECT_EQ(window.seen().texts[form::FieldIndex(InputField::VOLT)], L"5\u00b5\u03a9\U0001F600");
  tab();
  Seen seen = window.seen();
  EXPECT_FALSE(seen.box);
  EXPECT_EQ(seen.texts[form::FieldIndex(InputField::VOLT)], L"9.0");
  enter(form.V_F);
  window.type(L"2\u00a0");
  tab();
  EXPECT_EQ(window.seen().texts[form::FieldIndex(InputField::V_F)], L"1.6");
}

}  // namespace
}  // namespace vorwiderstand::win32
