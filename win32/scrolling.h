#pragma once

#include <vector>

#include "win32/windows_api.h"

// Scrolling the window's client area: scroll bars come only while the client area is smaller
// than the controls' extent, and the controls of the client area move with them (a panel's
// controls move with their panel). Resizing never moves a control otherwise.
namespace vorwiderstand::win32 {

class ClientScrolling {
 public:
  // The window whose client area scrolls, the extent its controls occupy, and the step of one
  // line of the scroll bar's arrows.
  void attach(HWND window, SIZE extent, int line);
  // A control of the client area (not of a panel) at its place before any scrolling.
  void add(HWND control, POINT place);

  // Settles both scroll bars to the client area's size (after a resize); showing one narrows
  // the client area for the other.
  void update();
  // One request of a scroll bar (WM_HSCROLL with SB_HORZ, WM_VSCROLL with SB_VERT).
  void scroll(int bar, WORD request);

 private:
  // Puts the controls where the scroll bars say.
  void place();

  struct Placed {
    HWND control;
    POINT place;
  };
  HWND window_ = nullptr;
  SIZE extent_{};
  int line_ = 1;
  POINT scrolled_{};  // how far the client area is scrolled
  std::vector<Placed> controls_;
  bool updating_ = false;
};

}  // namespace vorwiderstand::win32
