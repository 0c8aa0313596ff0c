#include "tests/win32/window_driver.h"

#include <exception>
#include <future>
#include <stdexcept>
#include <thread>
#include <vector>

#include "core/circuit/input_field.h"
#include "win32/program.h"
#include "win32/wide_text.h"

namespace vorwiderstand::win32::testing {
namespace {

constexpr UINT kCall = WM_APP + 1;

// How deep the test's own message loop is in dispatching a message. A call from the test's
// thread that arrives while it is not zero and no box is open came in while the window was
// still at work (Windows delivers sent messages whenever the thread waits), so the window is
// not idle yet.
thread_local int dispatching = 0;

LRESULT CALLBACK CallProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == kCall) {
    (*reinterpret_cast<const std::function<void()>*>(lParam))();
    return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

// The one thread every window of the test lives on, with its message loop. The application
// window that owns the boxes is made there once, as the program makes it at its start.
class GuiThread {
 public:
  static GuiThread& Instance() {
    static GuiThread gui;
    return gui;
  }

  void run(const std::function<void()>& work) {
    std::exception_ptr error;
    const std::function<void()> guarded = [&] {
      try {
        work();
      } catch (...) {
        error = std::current_exception();
      }
    };
    SendMessageW(callWindow_, kCall, 0, reinterpret_cast<LPARAM>(&guarded));
    if (error) std::rethrow_exception(error);
  }

 private:
  GuiThread() {
    std::promise<HWND> ready;
    std::thread([&ready] {
      HINSTANCE instance = GetModuleHandleW(nullptr);
      StartProgram(instance, ProgramTitle());
      WNDCLASSEXW callClass{};
      callClass.cbSize = sizeof callClass;
      callClass.lpfnWndProc = CallProc;
      callClass.hInstance = instance;
      callClass.lpszClassName = L"VwTestCalls";
      RegisterClassExW(&callClass);
      ready.set_value(CreateWindowExW(0, L"VwTestCalls", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                      instance, nullptr));
      MSG message;
      while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        ++dispatching;
        DispatchMessageW(&message);
        --dispatching;
      }
    }).detach();
    callWindow_ = ready.get_future().get();
    // Two clicks on the same spot are two clicks, not a double click.
    SystemParametersInfoW(SPI_SETDOUBLECLICKTIME, 1, nullptr, 0);
  }

  HWND callWindow_ = nullptr;
};

BOOL CALLBACK FindBox(HWND window, LPARAM found) {
  wchar_t name[16] = {};
  GetClassNameW(window, name, 16);
  if (IsWindowVisible(window) && std::wstring_view(name) == L"#32770") {
    *reinterpret_cast<HWND*>(found) = window;
    return FALSE;
  }
  return TRUE;
}

// The message box open on this thread, if any.
HWND OpenBox() {
  HWND box = nullptr;
  EnumThreadWindows(GetCurrentThreadId(), FindBox, reinterpret_cast<LPARAM>(&box));
  return box;
}

struct BoxParts {
  SeenBox seen;
  std::optional<POINT> ok;
};

BOOL CALLBACK ReadBoxPart(HWND child, LPARAM parts) {
  auto& out = *reinterpret_cast<BoxParts*>(parts);
  if (!IsWindowVisible(child)) return TRUE;
  wchar_t name[16] = {};
  GetClassNameW(child, name, 16);
  const std::wstring_view kind(name);
  if (kind == L"Button") {
    out.seen.buttons += Utf8(WindowText(child)) + ";";
    RECT r;
    GetWindowRect(child, &r);
    out.ok = POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  } else if (kind == L"Static") {
    const auto icon = reinterpret_cast<HICON>(SendMessageW(child, STM_GETICON, 0, 0));
    if (icon) {
      (icon == LoadIconW(nullptr, IDI_HAND) ? out.seen.stopIcon : out.seen.otherIcon) = true;
    } else if (!WindowText(child).empty()) {
      out.seen.text = Utf8(WindowText(child));
    }
  }
  return TRUE;
}

BoxParts ReadBox(HWND box) {
  BoxParts parts;
  parts.seen.caption = Utf8(WindowText(box));
  EnumChildWindows(box, ReadBoxPart, reinterpret_cast<LPARAM>(&parts));
  return parts;
}

INPUT KeyInput(WORD virtualKey, bool up, bool extended) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = virtualKey;
  input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(virtualKey, MAPVK_VK_TO_VSC));
  input.ki.dwFlags = (up ? KEYEVENTF_KEYUP : 0) | (extended ? KEYEVENTF_EXTENDEDKEY : 0);
  return input;
}

// A button going down or up at a point of the screen, the point carried in the input itself.
// Moving the cursor first (SetCursorPos) and sending the button alone is not enough: under Wine
// on a loaded machine the button can reach the window before the move, at the old point.
// Absolute coordinates run from 0 to 65536 across the screen and the system maps them back by
// dropping the fraction, so each is rounded up to land on its pixel.
INPUT MouseInput(DWORD button, POINT at) {
  const auto scale = [](LONG pixel, int pixels) {
    return static_cast<LONG>((static_cast<long long>(pixel) * 65536 + pixels - 1) / pixels);
  };
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi.dx = scale(at.x, GetSystemMetrics(SM_CXSCREEN));
  input.mi.dy = scale(at.y, GetSystemMetrics(SM_CYSCREEN));
  input.mi.dwFlags = button | MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
  return input;
}

}  // namespace

WindowDriver::WindowDriver() {
  form_ = call([] {
    auto* form = new TForm1(GetModuleHandleW(nullptr), ProgramTitle());
    form->show(SW_SHOWNORMAL);
    SetForegroundWindow(form->handle());
    return form;
  });
  settle();
  // The window manager frames the window a moment after it is shown, and the window may move
  // by a few pixels then: wait until it stands still, so that clicks land where aimed.
  const auto place = [this] {
    return call([this] {
      RECT r;
      GetWindowRect(form_->handle(), &r);
      return std::array<LONG, 4>{r.left, r.top, r.right, r.bottom};
    });
  };
  auto last = place();
  for (int still = 0, i = 0; still < 6 && i < 500; ++i) {
    Sleep(10);
    const auto now = place();
    still = now == last ? still + 1 : 0;
    last = now;
  }
  settle();
}

WindowDriver::~WindowDriver() {
  try {
    if (mouseHeld_) release(background());
    for (int i = 0; i < 10; ++i) {
      const bool closed = call([] {
        HWND box = OpenBox();
        if (box) EndDialog(box, IDOK);
        return box != nullptr;
      });
      if (!closed) break;
      settle();
    }
    call([this] { delete form_; });
  } catch (...) {
  }
}

void WindowDriver::run(const std::function<void()>& work) {
  GuiThread::Instance().run(work);
}

void WindowDriver::send(const std::vector<INPUT>& inputs) {
  std::vector<INPUT> copy = inputs;
  SendInput(static_cast<UINT>(copy.size()), copy.data(), sizeof(INPUT));
  settle();
}

void WindowDriver::key(WORD virtualKey, int modifiers, bool extended) {
  static constexpr std::pair<Modifier, WORD> kModifierKeys[] = {
      {Modifier::Control, VK_CONTROL}, {Modifier::Shift, VK_SHIFT}, {Modifier::Alt, VK_MENU}};
  std::vector<INPUT> inputs;
  for (const auto& [modifier, held] : kModifierKeys) {
    if (modifiers & static_cast<int>(modifier)) inputs.push_back(KeyInput(held, false, false));
  }
  inputs.push_back(KeyInput(virtualKey, false, extended));
  inputs.push_back(KeyInput(virtualKey, true, extended));
  for (auto it = std::rbegin(kModifierKeys); it != std::rend(kModifierKeys); ++it) {
    if (modifiers & static_cast<int>(it->first))
      inputs.push_back(KeyInput(it->second, true, false));
  }
  send(inputs);
}

void WindowDriver::type(const std::wstring& text) {
  std::vector<INPUT> inputs;
  for (const wchar_t unit : text) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wScan = static_cast<WORD>(unit);
    input.ki.dwFlags = KEYEVENTF_UNICODE;
    inputs.push_back(input);
    input.ki.dwFlags |= KEYEVENTF_KEYUP;
    inputs.push_back(input);
  }
  send(inputs);
}

void WindowDriver::press(POINT at) {
  mouseHeld_ = true;
  send({MouseInput(MOUSEEVENTF_LEFTDOWN, at)});
}

void WindowDriver::release(POINT at) {
  mouseHeld_ = false;
  send({MouseInput(MOUSEEVENTF_LEFTUP, at)});
}

void WindowDriver::click(POINT at) {
  press(at);
  release(at);
}

void WindowDriver::switchAwayAndBack() {
  HWND other = call([] {
    HWND window =
        CreateWindowExW(0, L"STATIC", L"another program", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 700,
                        100, 200, 100, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    SetForegroundWindow(window);
    return window;
  });
  for (int i = 0; i < 1000 && call([other] { return GetForegroundWindow() != other; }); ++i) {
    Sleep(2);
  }
  // The other program ends; the activation comes back to the window, as the system and the
  // window manager give it to the next window.
  call([other] { DestroyWindow(other); });
  settle();
}

POINT WindowDriver::centreOf(HWND control) {
  return call([control] {
    RECT r;
    GetWindowRect(control, &r);
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  });
}

POINT WindowDriver::fieldStart(HWND edit) {
  return call([edit] {
    RECT r;
    GetWindowRect(edit, &r);
    return POINT{r.left + 3, (r.top + r.bottom) / 2};
  });
}

POINT WindowDriver::fieldEnd(HWND edit) {
  return call([edit] {
    RECT r;
    GetWindowRect(edit, &r);
    return POINT{r.right - 4, (r.top + r.bottom) / 2};
  });
}

POINT WindowDriver::background() {
  return call([this] {
    // Right of the button, above the bottom of the controls' extent.
    POINT at{form_->extent().cx + 8, form_->extent().cy - 20};
    ClientToScreen(form_->handle(), &at);
    return at;
  });
}

std::optional<POINT> WindowDriver::boxButton() {
  const auto find = [this] {
    return call([]() -> std::optional<POINT> {
      HWND box = OpenBox();
      if (!box) return std::nullopt;
      return ReadBox(box).ok;
    });
  };
  // The window manager frames a box a moment after it is shown, and the box may move then:
  // the button is where it stays.
  std::optional<POINT> last = find();
  for (int still = 0, i = 0; last && still < 6 && i < 500; ++i) {
    Sleep(10);
    const std::optional<POINT> now = find();
    still = now && now->x == last->x && now->y == last->y ? still + 1 : 0;
    last = now;
  }
  return last;
}

bool WindowDriver::clickBoxOk() {
  const HWND box = call([] { return OpenBox(); });
  for (int attempt = 0; attempt < 5; ++attempt) {
    const std::optional<POINT> ok = boxButton();
    if (!ok) return attempt > 0;
    click(*ok);
    if (call([box] { return OpenBox() != box; })) return true;
  }
  return true;
}

std::string WindowDriver::nameOf(HWND control) {
  if (!control) return "(none)";
  for (const form::ControlRow& entry : form::Controls()) {
    if (form_->control(entry.name) == control) return std::string(entry.name);
  }
  return control == form_->handle() ? "Form1" : "(other)";
}

Seen WindowDriver::seen() {
  return call([this] {
    Seen s;
    TForm1& form = *form_;
    for (const InputField field : kInputFields) {
      s.texts[form::FieldIndex(field)] = WindowText(form.control(InputFieldName(field)));
    }
    s.resistance = WindowText(form.R_V);
    s.power = WindowText(form.WATT);
    HWND box = OpenBox();
    HWND focus = box ? form.focused() : GetFocus();
    s.focus = nameOf(focus);
    wchar_t name[16] = {};
    GetClassNameW(focus, name, 16);
    if (focus && std::wstring_view(name) == L"Edit") {
      DWORD start = 0;
      DWORD end = 0;
      SendMessageW(focus, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                   reinterpret_cast<LPARAM>(&end));
      s.caret = static_cast<int>(start);
      if (start != end) {
        // The caret is at whichever end of the selection it is drawn at.
        POINT caret{};
        GetCaretPos(&caret);
        const LRESULT at = SendMessageW(focus, EM_POSFROMCHAR, start, 0);
        if (static_cast<short>(LOWORD(at)) != caret.x) s.caret = static_cast<int>(end);
      }
      const std::wstring text = WindowText(focus);
      s.selected = text.substr(start, end - start);
    }
    if (box) s.box = ReadBox(box).seen;
    s.values = form.circuitValues();
    s.drawnAsDefault =
        (GetWindowLongW(form.Berechnen, GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
    s.down = (SendMessageW(form.Berechnen, BM_GETSTATE, 0, 0) & BST_PUSHED) != 0;
    s.active = GetForegroundWindow() == form.handle();
    s.enabled = IsWindowEnabled(form.handle()) != FALSE;
    return s;
  });
}

void WindowDriver::settle() {
  HWND window = form_ ? form_->handle() : nullptr;
  int quiet = 0;
  for (int i = 0; i < 5000; ++i) {
    const bool idle = call([window] {
      const DWORD pending = HIWORD(GetQueueStatus(QS_INPUT | QS_POSTMESSAGE));
      if (pending != 0) return false;
      // A box waits in its own loop, inside the dispatch of the action that opened it.
      if (OpenBox()) return true;
      return dispatching == 0 && GetForegroundWindow() == window;
    });
    if (idle && ++quiet >= 2) return;
    if (!idle) quiet = 0;
    Sleep(0);
  }
  throw std::runtime_error("the window did not become idle within ten seconds");
}

}  // namespace vorwiderstand::win32::testing
