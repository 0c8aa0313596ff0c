#pragma once

#include <array>
#include <string>

#include "core/circuit/circuit_values.h"
#include "core/circuit/input_field.h"
#include "form/control_table.h"
#include "form/keys.h"
#include "form/window.h"
#include "win32/scrolling.h"
#include "win32/windows_api.h"

namespace vorwiderstand::win32 {

// The main window "Form1" with Windows' own controls, built from the form's table: EDIT
// fields, a BUTTON, STATIC captions, panels holding the owner-drawn result labels, and
// owner-drawn pictures. Every control sits at its place in client coordinates (scaled when
// the window's font is not the one the layout was made for); resizing moves no control and
// only brings scroll bars while the client area is smaller than the controls' extent.
//
// Every event goes on to the window's state machine (form::Window), and the window carries
// out what it answers. Every move of the focus between its controls goes through moveFocus,
// which hands the control being left on (a field's exit handler) before the other control is
// entered; losing and regaining the activation moves nothing, and the focus comes back to the
// control the state machine holds.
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

  // Event handlers: each hands its event on to form::Window and carries out what it answers.
  // A fault is answered with its error box.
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
  HWND focused() const;
  // The text height the layout is scaled by: 13 as designed.
  int textHeight() const { return textHeight_; }
  // The controls' extent in client coordinates: scroll bars appear below it.
  SIZE extent() const { return extent_; }
  // The quantities the window holds, as committed and calculated so far.
  const CircuitValues& circuitValues() const { return behaviour_.values(); }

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

  // Moves the focus to `to`: the control being left is handed on first (a field's exit
  // handler), then `to` is entered.
  void moveFocus(HWND to, form::FocusMove how);
  // Carries out what the window answered, in order; a box is shown modally and what follows
  // it is carried out once it is closed. Returns whether a press is to go no further.
  bool carryOut(const form::Answer& answer);
  // The row of the form's table that `control` realises.
  const form::ControlRow& rowOf(HWND control) const;
  bool isField(HWND control) const;
  InputField fieldOf(HWND control) const;
  HWND editOf(InputField field) const;

  // Runs one handler; an error that escapes it is shown in the error box.
  void run(void (TForm1::*handler)(HWND), HWND sender) noexcept;
  void runExit(HWND field);
  // The focus leaves `field`.
  void leave(InputField field);

  form::Window behaviour_;
  HWND window_ = nullptr;
  HFONT font_ = nullptr;
  int textHeight_ = 0;
  SIZE extent_{};
  ClientScrolling scrolling_;
  std::array<HWND, 24> controls_{};  // in the order of the form's table
  std::array<HWND, 5> edits_{};      // by InputField
  std::array<HWND, 6> tabStops_{};   // in tab order
  // The focus move under way while an exit handler runs: where it goes and how it began.
  struct Leaving {
    HWND to = nullptr;
    form::FocusMove how = form::FocusMove::Keyboard;
  } leaving_;
};

}  // namespace vorwiderstand::win32
