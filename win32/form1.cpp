/*
 * Builds the main window from the form's table and turns Windows messages into calls on the state
 * machine `behaviour_`, whose answers it then applies to the real controls. The form's own
 * messages arrive in `handle`, those of the fields and the button in `handleControl`; `carryOut`
 * applies the effects of an answer one after the other, and an effect can lead to further calls
 * and answers. `controls_` runs parallel to the form's table, so an index found in one is valid in
 * the other. A focus change passes its target through `leaving_` to the exit handler, which reads
 * the field's text and hands both to the state machine.
 */
#include "win32/form1.h"

#include <commctrl.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <utility>

#include "form/focus.h"
#include "form/keys.h"
#include "form/window.h"
#include "win32/controls.h"
#include "win32/message_boxes.h"
#include "win32/surrogate_editing.h"
#include "win32/wide_text.h"
#include "win32/window_font.h"

namespace vorwiderstand::win32 {
namespace {

constexpr wchar_t kFormClass[] = L"TForm1";
// The control in row i gets the identifier 100 + i, so the 24 rows take 100 to 123, clear of the
// small standard ones such as IDOK (1) and IDCANCEL (2). Commands are told apart by window handle,
// not by this number.
constexpr int kFirstControlId = 100;

// Where each control of the form's table is kept in the window class.
constexpr std::pair<std::string_view, HWND TForm1::*> kMembers[] = {
    {"V_F", &TForm1::V_F},
    {"I_F", &TForm1::I_F},
    {"Label1", &TForm1::Label1},
    {"Label2", &TForm1::Label2},
    {"D_P", &TForm1::D_P},
    {"D_R", &TForm1::D_R},
    {"Image1", &TForm1::Image1},
    {"Image2", &TForm1::Image2},
    {"Image3", &TForm1::Image3},
    {"Image4", &TForm1::Image4},
    {"Image5", &TForm1::Image5},
    {"Label3", &TForm1::Label3},
    {"Label4", &TForm1::Label4},
    {"Label5", &TForm1::Label5},
    {"VOLT", &TForm1::VOLT},
    {"Spannung", &TForm1::Spannung},
    {"Berechnen", &TForm1::Berechnen},
    {"Panel1", &TForm1::Panel1},
    {"R_V", &TForm1::R_V},
    {"Image6", &TForm1::Image6},
    {"Image7", &TForm1::Image7},
    {"Panel2", &TForm1::Panel2},
    {"WATT", &TForm1::WATT},
    {"Label6", &TForm1::Label6},
};

// Gives the row of a name, which is also its place in `controls_`. A name missing from the table
// throws, so a mismatch between the table and `kMembers` stops the start-up instead of leaving a
// null handle.
std::size_t IndexOf(std::string_view name) {
  const auto controls = form::Controls();
  for (std::size_t i = 0; i < controls.size(); ++i) {
    if (controls[i].name == name) return i;
  }
  throw std::logic_error("no control of that name in the form's table");
}

void RegisterFormClass(HINSTANCE instance, WNDPROC procedure) {
  WNDCLASSEXW formClass{};
  if (GetClassInfoExW(instance, kFormClass, &formClass)) return;
  formClass.cbSize = sizeof formClass;
  formClass.lpfnWndProc = procedure;
  formClass.hInstance = instance;
  // The window has no icon of its own: it shows the program's.
  formClass.hIcon =
      static_cast<HICON>(LoadImageW(instance, L"MAINICON", IMAGE_ICON, GetSystemMetrics(SM_CXICON),
                                    GetSystemMetrics(SM_CYICON), 0));
  formClass.hIconSm = static_cast<HICON>(LoadImageW(instance, L"MAINICON", IMAGE_ICON,
                                                    GetSystemMetrics(SM_CXSMICON),
                                                    GetSystemMetrics(SM_CYSMICON), 0));
  formClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  // A system colour used as a class brush is passed as its index plus one: COLOR_BTNFACE is 15, so
  // the value is 16. Windows needs the offset to tell colour 0 from no brush at all.
  formClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  formClass.lpszClassName = kFormClass;
  RegisterClassExW(&formClass);
}

// The high bit of the 16-bit state means "down" and makes the value negative; the low bit is only
// the toggle. A result of 1 is therefore toggled but not held. The state is that of the message
// being handled, not of the keyboard at this instant.
bool KeyHeld(int key) {
  return GetKeyState(key) < 0;
}

// The key as the window takes it, with the modifiers held.
form::KeyStroke KeyStrokeOf(WPARAM key) {
  using N = form::KeyStroke::Name;
  form::KeyStroke stroke;
  switch (key) {
    case VK_RETURN:  // the keypad's Enter too
      stroke.name = N::Enter;
      break;
    case VK_ESCAPE:
      stroke.name = N::Escape;
      break;
    case VK_SPACE:
      stroke.name = N::Space;
      break;
    case VK_TAB:
      stroke.name = N::Tab;
      break;
    case VK_LEFT:
      stroke.name = N::Left;
      break;
    case VK_RIGHT:
      stroke.name = N::Right;
      break;
    case VK_UP:
      stroke.name = N::Up;
      break;
    case VK_DOWN:
      stroke.name = N::Down;
      break;
    // Other keys keep the name a fresh KeyStroke has, but the modifiers below are still filled in
    // for them.
    default:
      break;
  }
  stroke.shift = KeyHeld(VK_SHIFT);
  stroke.control = KeyHeld(VK_CONTROL);
  stroke.alt = KeyHeld(VK_MENU);
  return stroke;
}

// Writes a text from the program into a field: no handler runs, and the caret goes to the
// end of the text, as after typing it.
void SetFieldText(HWND edit, const std::wstring& text) {
  SetWindowTextW(edit, text.c_str());
  const auto end = static_cast<WPARAM>(text.size());
  // Equal start and end make an empty selection, which is just a caret: for "9.0" both are 3,
  // behind the last character. The length counts UTF-16 units, as the EDIT does.
  SendMessageW(edit, EM_SETSEL, end, static_cast<LPARAM>(end));
}

}  // namespace

// The order matters here. Font, text height and extent must be known before the window is created,
// because WM_NCCREATE arrives inside CreateWindowExW and passes them to `scrolling_`. FormCreate
// comes last, since its answer may write into controls that have to exist by then.
TForm1::TForm1(HINSTANCE instance, const std::wstring& title) : behaviour_(Utf8(title)) {
  RegisterFormClass(instance, WindowProc);
  RegisterPanelClass(instance);
  HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  const WindowFont font = CreateWindowFont(dpi);
  font_ = font.font;
  textHeight_ = font.layoutTextHeight;
  const form::WindowSettings& entry = form::FormSettings();
  const form::Rect extent =
      form::Scaled({0, 0, entry.extentWidth, entry.extentHeight}, textHeight_);
  extent_ = {extent.width, extent.height};

  // The window keeps its outer size at any resolution; only the controls are scaled.
  CreateWindowExW(0, kFormClass, Wide(entry.caption).c_str(), WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
                  entry.outerLeft, entry.outerTop, entry.outerWidth, entry.outerHeight, nullptr,
                  nullptr, instance, this);
  // `window_` is set by WindowProc during WM_NCCREATE and cleared again on WM_NCDESTROY, so it is
  // null here if creation failed at any stage.
  if (!window_) throw std::runtime_error("the window could not be created");
  createControls(instance);
  scrolling_.update();
  // The last step of building the window: it is first shown already filled in.
  run(&TForm1::FormCreate, window_);
}

// If the user has closed the window, WM_NCDESTROY has already cleared `window_` and only the font
// is left to delete.
TForm1::~TForm1() {
  if (window_) {
    // Destroying the controls must run no handler on a window that is half gone.
    for (HWND control : controls_) {
      if (control) RemoveWindowSubclass(control, ControlProc, 0);
    }
    for (std::size_t i = 0; i < controls_.size(); ++i) {
      if (form::Controls()[i].kind == form::ControlKind::Image) ReleasePicture(controls_[i]);
    }
    // With the pointer cleared, WindowProc sends the messages of the destruction to DefWindowProcW
    // and no longer reaches this object.
    SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
    DestroyWindow(window_);
  }
  // The controls were given this font by WM_SETFONT without owning it, so it must outlive them and
  // goes last.
  DeleteObject(font_);
}

// Walks the table once, creating row i as `controls_[i]`, then fills the named members, the fields
// and the tab stops from that array. Any failure throws out of the constructor.
void TForm1::createControls(HINSTANCE instance) {
  const form::Pixels resistor = form::ResistorPixels();
  const form::Pixels led = form::LedPixels();
  const auto controls = form::Controls();
  for (std::size_t i = 0; i < controls.size(); ++i) {
    const form::ControlRow& entry = controls[i];
    // The parent's handle is looked up among the controls made so far, so a panel must stand
    // before its children in the table. Otherwise the handle is still null, the child cannot be
    // created and the check below throws.
    HWND parent = entry.parent.empty() ? window_ : controls_[IndexOf(entry.parent)];
    form::Rect bounds = form::Scaled(entry.bounds, textHeight_);
    const wchar_t* windowClass = L"STATIC";
    std::wstring text = Wide(entry.caption);
    DWORD style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;
    DWORD exStyle = 0;
    switch (entry.kind) {
      case form::ControlKind::Label:
        if (entry.result != form::Result::None) {
          style |= SS_OWNERDRAW;  // centred on one line, cut at both ends
        } else {
          // A caption takes the size of its text in the window's font, on one line.
          style |= SS_LEFTNOWORDWRAP;
          // Only width and height are replaced; the caption keeps its scaled left and top.
          const SIZE size = TextExtent(font_, text);
          bounds.width = size.cx;
          bounds.height = size.cy;
        }
        break;
      case form::ControlKind::Edit:
        windowClass = L"EDIT";
        // A field carries its own name as text until start-up replaces it.
        text = Wide(entry.name);
        style |= WS_TABSTOP | ES_LEFT | ES_AUTOHSCROLL;
        exStyle = WS_EX_CLIENTEDGE;
        break;
      case form::ControlKind::Button:
        windowClass = L"BUTTON";
        style |= WS_TABSTOP | BS_PUSHBUTTON;
        break;
      case form::ControlKind::Panel:
        windowClass = kPanelClass;
        // Keeps the panel's own painting from running over the result label inside it.
        style |= WS_CLIPCHILDREN;
        break;
      case form::ControlKind::Image:
        style |= SS_OWNERDRAW;
        text.clear();
        break;
    }
    HWND control = CreateWindowExW(
        exStyle, windowClass, text.c_str(), style, bounds.left, bounds.top, bounds.width,
        bounds.height, parent,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(kFirstControlId + static_cast<int>(i))),
        instance, nullptr);
    if (!control) throw std::runtime_error("a control could not be created");
    controls_[i] = control;
    // Only direct children of the form are registered for scrolling. A control inside a panel has
    // coordinates relative to that panel and moves along with it.
    if (entry.parent.empty()) scrolling_.add(control, {bounds.left, bounds.top});
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
    switch (entry.kind) {
      case form::ControlKind::Edit:
        SendMessageW(control, EM_SETLIMITTEXT, 0, 0);  // no length limit
        // An Edit row must name its InputField, since the optional is read unchecked. The field's
        // value is the index, which `fieldOf` later turns back into the field.
        edits_[static_cast<std::size_t>(*entry.field)] = control;
        SetWindowSubclass(control, ControlProc, 0, reinterpret_cast<DWORD_PTR>(this));
        break;
      case form::ControlKind::Button:
        SetWindowSubclass(control, ControlProc, 0, reinterpret_cast<DWORD_PTR>(this));
        break;
      case form::ControlKind::Image:
        SetPicture(control, entry.picture == form::Picture::Resistor ? resistor : led);
        break;
      default:
        break;
    }
  }
  for (const auto& [name, member] : kMembers) this->*member = controls_[IndexOf(name)];
  for (const form::ControlRow* stop : form::TabStops()) {
    // The tab order is used directly as an index, so the stops must be numbered 0 to 5 to fit the
    // array.
    tabStops_[static_cast<std::size_t>(stop->tabOrder)] = controls_[IndexOf(stop->name)];
  }
}

// Unlike `IndexOf`, an unknown name gives nullptr here, so callers outside can ask without
// catching anything.
HWND TForm1::control(std::string_view name) const {
  const auto controls = form::Controls();
  for (std::size_t i = 0; i < controls.size(); ++i) {
    if (controls[i].name == name) return controls_[i];
  }
  return nullptr;
}

// Only maximised and minimised without activation are taken over; any other request, SW_HIDE and
// SW_SHOWMINIMIZED included, shows the window in its normal state.
void TForm1::show(int showCommand) {
  int command = SW_SHOWNORMAL;
  if (showCommand == SW_SHOWMAXIMIZED) command = SW_SHOWMAXIMIZED;
  if (showCommand == SW_SHOWMINNOACTIVE) command = SW_SHOWMINNOACTIVE;
  ShowWindow(window_, command);
  UpdateWindow(window_);
}

// Ties the window to its object: the `this` given to CreateWindowExW arrives with WM_NCCREATE and
// is kept in the window's user data for later messages.
LRESULT CALLBACK TForm1::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* form = static_cast<TForm1*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    form->window_ = window;
    form->scrolling_.attach(window, form->extent_, form->textHeight_);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
  }
  auto* form = reinterpret_cast<TForm1*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  // Windows sends some messages, such as WM_GETMINMAXINFO, before WM_NCCREATE; there is no object
  // for them yet. The same path serves after the destructor has cleared the pointer.
  if (!form) return DefWindowProcW(window, message, wParam, lParam);
  // No error ever reaches Windows: whatever escapes is shown in the error box.
  try {
    return form->handle(message, wParam, lParam);
  } catch (const std::exception& error) {
    ReportEventError(error);
  } catch (...) {
    ReportUnknownError();
  }
  return 0;
}

LRESULT TForm1::handle(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ACTIVATE:
      // The high word is nonzero while the window is minimised. Returning without DefWindowProcW
      // matters, as the default would put the keyboard focus on the form itself.
      if (LOWORD(wParam) == WA_INACTIVE || HIWORD(wParam)) return 0;
      carryOut(behaviour_.Activate());
      return 0;
    case WM_SETFOCUS:
      // The form does not keep the keyboard focus; it passes it to the control the state machine
      // holds, or keeps it if there is none.
      if (HWND held = focused()) SetFocus(held);
      return 0;
    case WM_COMMAND:
      // Notifications of the fields, such as EN_CHANGE after SetWindowTextW, also arrive as
      // WM_COMMAND and end here without effect.
      if (reinterpret_cast<HWND>(lParam) == Berechnen && HIWORD(wParam) == BN_CLICKED) {
        run(&TForm1::BerechnenClick, Berechnen);
      }
      return 0;
    case WM_CTLCOLORSTATIC: {
      // Captions are opaque in the colour of the window's face.
      auto dc = reinterpret_cast<HDC>(wParam);
      SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
      SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
      return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
    }
    case WM_DRAWITEM:
      // Owner-drawn controls ask their direct parent to draw them. The result labels sit in
      // panels, so what arrives here are the pictures.
      DrawPicture(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
      return TRUE;
    case WM_SIZE:
      scrolling_.update();
      return 0;
    case WM_HSCROLL:
      scrolling_.scroll(SB_HORZ, LOWORD(wParam));
      return 0;
    case WM_VSCROLL:
      scrolling_.scroll(SB_VERT, LOWORD(wParam));
      return 0;
    // The last message a window gets. The handle is cleared so the destructor leaves it alone, but
    // DefWindowProcW still needs the old value.
    case WM_NCDESTROY: {
      HWND window = std::exchange(window_, nullptr);
      return DefWindowProcW(window, message, wParam, lParam);
    }
    default:
      return DefWindowProcW(window_, message, wParam, lParam);
  }
}

LRESULT CALLBACK TForm1::ControlProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam,
                                     UINT_PTR /*id*/, DWORD_PTR data) {
  auto* form = reinterpret_cast<TForm1*>(data);
  try {
    return form->handleControl(control, message, wParam, lParam);
  } catch (const std::exception& error) {
    ReportEventError(error);
  } catch (...) {
    ReportUnknownError();
  }
  return 0;
}

// Sees messages before the control's own procedure. Returning 0 withholds a message from the
// control; DefSubclassProc passes it on. Only the fields and the button are subclassed, so
// whatever is not a field is the button.
LRESULT TForm1::handleControl(HWND control, UINT message, WPARAM wParam, LPARAM lParam) {
  const bool field = isField(control);
  switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      // The press moves the focus here first; then it reaches the control, unless the box of
      // the commit that move caused took it.
      if (control != focused()) moveFocus(control, form::FocusMove::Mouse);
      // A dropped press returns before the control sees it: the EDIT sets no caret and the BUTTON
      // does not go down, so no click follows.
      if (carryOut(behaviour_.MousePress(rowOf(control)))) return 0;
      break;
    case WM_KEYDOWN: {
      const form::Answer answer = behaviour_.KeyDown(rowOf(control), KeyStrokeOf(wParam));
      // When the key is not the control's own, the state machine has dealt with it and the control
      // never receives it.
      if (!answer.own) {
        carryOut(answer);
        return 0;
      }
      // The control's own key; the BUTTON presses on Space's release.
      if (field) return FieldKeyDown(control, wParam, lParam);
      break;
    }
    // The character message is separate from the key press and comes even when WM_KEYDOWN was
    // consumed. Passed on, Tab, Enter or Esc would make a single-line EDIT beep.
    case WM_CHAR:
      switch (wParam) {
        case L'\t':
        case L'\r':
        case L'\n':
        case 0x1B:  // Esc
          return 0;
        case 0x01:  // Ctrl+A
          if (field) SendMessageW(control, EM_SETSEL, 0, -1);
          return 0;
        default:
          break;
      }
      break;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      if (!field) {
        // The button is drawn as the default button only while it has the focus.
        const LRESULT result = DefSubclassProc(control, message, wParam, lParam);
        SendMessageW(control, BM_SETSTYLE,
                     message == WM_SETFOCUS ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
        return result;
      }
      break;
    default:
      break;
  }
  return DefSubclassProc(control, message, wParam, lParam);
}

// Asks the state machine, not GetFocus, so the answer stays the same while another program is
// active.
HWND TForm1::focused() const {
  const form::ControlRow* held = behaviour_.focused();
  return held ? control(held->name) : nullptr;
}

// If `to` is already the held control, nothing is left and no exit handler runs; only the keyboard
// focus is restored when it is elsewhere.
void TForm1::moveFocus(HWND to, form::FocusMove how) {
  HWND from = focused();
  if (from && from != to) {
    if (isField(from)) {
      // A field the focus leaves shows no selection any more; its caret stays where it was.
      const DWORD caret = CaretOf(from);
      SendMessageW(from, EM_SETSEL, caret, static_cast<LPARAM>(caret));
      // Exit handlers receive only the sender, so target and manner of the move are left here for
      // `leave` to pick up. This must happen before `runExit`.
      leaving_ = {to, how};
      runExit(from);
    } else {
      carryOut(behaviour_.FocusLeaves(rowOf(from), {}, &rowOf(to), how));
    }
  }
  // `runExit` reports errors itself, so the move is completed even after a failed exit handler.
  // The test avoids a needless SetFocus.
  if (GetFocus() != to) SetFocus(to);
}

// Can call itself, through a closed box or through a focus move whose exit handler brings a new
// answer. The result is true if this answer, or one that followed a box in it, drops the press.
bool TForm1::carryOut(const form::Answer& answer) {
  bool dropPress = false;
  for (const form::Effect& effect : answer.effects) {
    switch (effect.kind) {
      case form::Effect::Kind::SetText:
        SetFieldText(editOf(*effect.control->field), FieldTextOf(effect.text));
        break;
      case form::Effect::Kind::Focus:
        moveFocus(control(effect.control->name), effect.move);
        break;
      case form::Effect::Kind::SelectAll:
        SendMessageW(editOf(*effect.control->field), EM_SETSEL, 0, -1);
        break;
      case form::Effect::Kind::KeepCaret:
        break;  // the EDIT keeps its caret where it was
      case form::Effect::Kind::ShowBox:
        ShowBox(effect.box);
        // The call stands left of || on purpose: the other way round, an earlier drop would skip
        // it and the effects after the box would be lost.
        dropPress = carryOut(behaviour_.BoxClosed()) || dropPress;
        break;
      case form::Effect::Kind::ShowResults:
        SetWindowTextW(R_V, FieldTextOf(effect.results.Resistance).c_str());
        SetWindowTextW(WATT, FieldTextOf(effect.results.Power).c_str());
        break;
      case form::Effect::Kind::DropPress:
        dropPress = true;
        break;
      case form::Effect::Kind::Push:
        run(&TForm1::BerechnenClick, Berechnen);
        break;
    }
  }
  return dropPress;
}

// Works because `controls_` and the table share their indices; a handle found at place 3 belongs
// to row 3. A foreign handle throws.
const form::ControlRow& TForm1::rowOf(HWND control) const {
  const auto found = std::find(controls_.begin(), controls_.end(), control);
  if (found == controls_.end()) throw std::logic_error("no control of the form's table");
  return form::Controls()[static_cast<std::size_t>(found - controls_.begin())];
}

bool TForm1::isField(HWND control) const {
  // The null test is needed because `edits_` holds null handles until the fields are created, and
  // a null would match one of them.
  return control && std::find(edits_.begin(), edits_.end(), control) != edits_.end();
}

// Expects a handle for which `isField` holds; any other would give 5, one past the last field.
InputField TForm1::fieldOf(HWND control) const {
  return static_cast<InputField>(std::find(edits_.begin(), edits_.end(), control) - edits_.begin());
}

HWND TForm1::editOf(InputField field) const {
  return edits_[form::FieldIndex(field)];
}

// Ends errors at the handler, so callers such as the constructor and `carryOut` go on with their
// next step after the error box.
void TForm1::run(void (TForm1::*handler)(HWND), HWND sender) noexcept {
  try {
    (this->*handler)(sender);
  } catch (const std::exception& error) {
    ReportEventError(error);
  } catch (...) {
    ReportUnknownError();
  }
}

void TForm1::runExit(HWND field) {
  // The order must be that of FieldIndex: index 0 runs VOLTExit, index 4 D_RExit.
  static constexpr void (TForm1::*kExits[])(HWND) = {
      &TForm1::VOLTExit, &TForm1::V_FExit, &TForm1::I_FExit, &TForm1::D_PExit, &TForm1::D_RExit};
  run(kExits[form::FieldIndex(fieldOf(field))], field);
}

void TForm1::FormCreate(HWND /*Sender*/) {
  carryOut(behaviour_.FormCreate());
}

// Reached both from a click of the BUTTON and from a Push effect, for instance one answering a
// key.
void TForm1::BerechnenClick(HWND /*Sender*/) {
  // A press that a box took never reaches the BUTTON, so no click of the mouse follows one.
  carryOut(behaviour_.BerechnenClick(false));
}

void TForm1::VOLTExit(HWND /*Sender*/) {
  leave(InputField::VOLT);
}
void TForm1::V_FExit(HWND /*Sender*/) {
  leave(InputField::V_F);
}
void TForm1::I_FExit(HWND /*Sender*/) {
  leave(InputField::I_F);
}
void TForm1::D_PExit(HWND /*Sender*/) {
  leave(InputField::D_P);
}
void TForm1::D_RExit(HWND /*Sender*/) {
  leave(InputField::D_R);
}

void TForm1::leave(InputField field) {
  HWND edit = editOf(field);
  // The target is taken out, so it serves one move only; a handler run without a move finds
  // nullptr and reports no destination.
  HWND to = std::exchange(leaving_.to, nullptr);
  carryOut(behaviour_.FocusLeaves(form::FieldControl(field), FieldBytesOf(WindowText(edit)),
                                  to ? &rowOf(to) : nullptr, leaving_.how));
}

}  // namespace vorwiderstand::win32
