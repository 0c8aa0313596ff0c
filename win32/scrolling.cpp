/*
 * Keeps the controls in step with the window's scroll bars. update() and scroll() write to the
 * bars and then call place(), which reads the positions back and moves the controls. scrolled_ is
 * the offset last applied. attach() has to come first, since the rest works on its window and
 * extent.
 */
#include "win32/scrolling.h"

#include <algorithm>

namespace vorwiderstand::win32 {

void ClientScrolling::attach(HWND window, SIZE extent, int line) {
  window_ = window;
  extent_ = extent;
  line_ = line;
}

void ClientScrolling::add(HWND control, POINT place) {
  controls_.push_back({control, place});
}

// Scroll bars come only while the client area is smaller than the controls' extent; showing
// one narrows the client area for the other, so the two are settled together.
void ClientScrolling::update() {
  // Showing or hiding a bar resizes the client area, and the resulting WM_SIZE may lead back here;
  // the flag cuts that recursion off.
  if (updating_) return;
  updating_ = true;
  for (int pass = 0; pass < 3; ++pass) {
    RECT client;
    GetClientRect(window_, &client);
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    // nMax is inclusive: an extent of 300 gives 0 to 299. A page of 200 then allows positions up
    // to 100, and a page of 300 or more hides the bar.
    info.nMax = extent_.cx - 1;
    info.nPage = static_cast<UINT>(std::max<LONG>(client.right, 0));
    info.nPos = scrolled_.x;
    SetScrollInfo(window_, SB_HORZ, &info, TRUE);
    info.nMax = extent_.cy - 1;
    info.nPage = static_cast<UINT>(std::max<LONG>(client.bottom, 0));
    info.nPos = scrolled_.y;
    SetScrollInfo(window_, SB_VERT, &info, TRUE);
  }
  updating_ = false;
  place();
}

void ClientScrolling::scroll(int bar, WORD request) {
  SCROLLINFO info{};
  info.cbSize = sizeof info;
  info.fMask = SIF_ALL;
  GetScrollInfo(window_, bar, &info);
  int position = info.nPos;
  switch (request) {
    case SB_LINEUP:
      position -= line_;
      break;
    case SB_LINEDOWN:
      position += line_;
      break;
    case SB_PAGEUP:
      position -= static_cast<int>(info.nPage);
      break;
    case SB_PAGEDOWN:
      position += static_cast<int>(info.nPage);
      break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
      position = info.nTrackPos;
      break;
    case SB_TOP:
      position = info.nMin;
      break;
    case SB_BOTTOM:
      position = info.nMax;
      break;
    default:
      return;
  }
  // Windows clamps the position to the valid range, so steps past either end need no check;
  // place() reads the clamped value.
  info.fMask = SIF_POS;
  info.nPos = position;
  SetScrollInfo(window_, bar, &info, TRUE);
  place();
}

void ClientScrolling::place() {
  SCROLLINFO info{};
  info.cbSize = sizeof info;
  info.fMask = SIF_POS;
  POINT scrolled{};
  // A hidden bar counts as offset 0, which brings the controls back once the window is large
  // enough.
  if (GetWindowLongW(window_, GWL_STYLE) & WS_HSCROLL && GetScrollInfo(window_, SB_HORZ, &info)) {
    scrolled.x = info.nPos;
  }
  if (GetWindowLongW(window_, GWL_STYLE) & WS_VSCROLL && GetScrollInfo(window_, SB_VERT, &info)) {
    scrolled.y = info.nPos;
  }
  if (scrolled.x == scrolled_.x && scrolled.y == scrolled_.y) return;
  scrolled_ = scrolled;
  // Each position is computed from the unscrolled place, so repeated scrolling adds up no error:
  // 40 scrolled by 30 lands at 10.
  for (const Placed& placed : controls_) {
    SetWindowPos(placed.control, nullptr, placed.place.x - scrolled_.x,
                 placed.place.y - scrolled_.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  InvalidateRect(window_, nullptr, TRUE);
}

}  // namespace vorwiderstand::win32
