#pragma once

#include <array>
#include <string>

#include "core/circuit/circuit_values.h"
#include "core/circuit/input_field.h"
#include "form/control_table.h"
#include "form/keys.h"
#include "form/session.h"
#include "win32/scrolling.h"
#include "win32/windows_api.h"

namespace vorwiderstand::win32 {

// The main window "Form1" with Windows' own controls, built from the form's table: EDIT
// fields, a BUTTON, STATIC captions, panels holding the owner-drawn result labels, and
// owner-drawn pictures. Every control sits at its place in client coordinates (scaled when
// the window's font is not the one the layout was made for); resizing moves no control and
// only brings scroll bars while the client area is smaller than the controls' extent.
//
// The window holds one control as focused. Every move of the focus between its controls
// goes through moveFocus, which runs the exit handler of the field being left before the
// other control is entered; losing and regaining the activation moves nothing, and the
// focus comes back to the control held.
class TForm1 {
 public:
  // Creates the window, hidden, with its controls and runs FormCreate. `title` captions the
  // error boxes.
  TForm1(HINSTANCE instance, const std::wstring& title);
  ~TForm1();
  TForm1(const TForm1&) = delete;
  TForm1& operator=(const TForm1&) = delete;

  HWND handle() const { return window_; }

  // The controls, in their declaration order.
  HWND V_F = nullptr;
  HWND I_F = nullptr;
  HWND Label1 = nullptr;
  HWND Label2 = nullptr;
  HWND D_P = nullptr;
  HWND D_R = nullptr;
  HWND Image1 = nullptr;
  HWND Image2 = nullptr;
  HWND Image3 = nullptr;
  HWND Image4 = nullptr;
  HWND Image5 = nullptr;
  HWND Label3 = nullptr;
  HWND Label4 = nullptr;
  HWND Label5 = nullptr;
  HWND VOLT = nullptr;
  HWND Spannung = nullptr;
  HWND Berechnen = nullptr;
  HWND Panel1 = nullptr;
  HWND R_V = nullptr;
  HWND Image6 = nullptr;
  HWND Image7 = nullptr;
  HWND Panel2 = nullptr;
  HWND WATT = nullptr;
  HWND Label6 = nullptr;

  // Event handlers; each takes the control that raised the event and ignores it, asks the
  // session and moves texts. A fault the session answers is shown in the error box.
  void BerechnenClick(HWND Sender);
  void I_FExit(HWND Sender);
  void V_FExit(HWND Sender);
  void FormCreate(HWND Sender);
  void VOLTExit(HWND Sender);
  void D_PExit(HWND Sender);
  void D_RExit(HWND Sender);

  // The control of that name in the form's table; nullptr for none.
  HWND control(std::string_view name) const;
  // The controls the Tab key visits, in tab order.
  const std::array<HWND, 6>& tabStops() const { return tabStops_; }
  // The control the window holds as focused.
  HWND focused() const { return focused_; }
  // The text height the layout is scaled by: 13 as designed.
  int textHeight() const { return textHeight_; }
  // The controls' extent in client coordinates: scroll bars appear below it.
  SIZE extent() const { return extent_; }
  // The quantities the window holds, as committed and calculated so far.
  const CircuitValues& circuitValues() const { return session_.values(); }

  // Shows the window as the program was asked to at its start (normal, maximised or
  // minimised without activation).
  void show(int showCommand);

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  static LRESULT CALLBACK ControlProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam,
                                      UINT_PTR id, DWORD_PTR form);
  LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT handleControl(HWND control, UINT message, WPARAM wParam, LPARAM lParam);

  void createControls(HINSTANCE instance);

  enum class How { Keyboard, Mouse };
  // Moves the focus to `to`: the field being left commits first, and a field entered has its
  // text selected as the form says. Returns false when the error box that commit opened took
  // the mouse press that began the move.
  bool moveFocus(HWND to, How how);
  // A key of effect NextStop or PreviousStop on `from`.
  void moveAlongTabOrder(HWND from, form::KeyEffect effect, How how);
  // The row of the form's table that `control` realises.
  const form::ControlRow& rowOf(HWND control) const;
  bool isField(HWND control) const;
  InputField fieldOf(HWND control) const;
  HWND editOf(InputField field) const;

  // Runs one handler; an error that escapes it is shown in the error box. Returns whether it
  // ran to its end without showing one.
  bool run(void (TForm1::*handler)(HWND), HWND sender) noexcept;
  void runExit(HWND field);
  // Commits the field the focus leaves and shows what the session answers.
  void leave(InputField field);
  // Shows a press of Berechnen: the notice first, then the results or the error box.
  void showPress(const form::PressAnswer& answer);

  form::Session session_;
  HWND window_ = nullptr;
  HFONT font_ = nullptr;
  int textHeight_ = 0;
  SIZE extent_{};
  ClientScrolling scrolling_;
  std::array<HWND, 24> controls_{};  // in the order of the form's table
  std::array<HWND, 5> edits_{};      // by InputField
  std::array<HWND, 6> tabStops_{};   // in tab order
  HWND focused_ = nullptr;
  bool activated_ = false;
  bool faulted_ = false;  // the handler that ran last showed an error box
};

}  // namespace vorwiderstand::win32
