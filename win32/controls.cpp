/*
 * Paints what the system's own controls do not: a raised panel with a centred caption, the result
 * labels and the pictures. State stays with each window: a panel holds its font handle in its
 * extra bytes, a picture control holds a pointer to heap pixels in its user data. WM_DRAWITEM goes
 * to the parent of an owner-drawn control, so a label inside a panel is drawn through PanelProc,
 * while the form passes its pictures to DrawPicture. Nothing here frees a picture when its control
 * is destroyed, so ReleasePicture has to run first.
 */
#include "win32/controls.h"

#include <memory>
#include <string>
#include <vector>

#include "win32/wide_text.h"

namespace vorwiderstand::win32 {
namespace {

// The panel keeps its font in its extra window bytes.
constexpr int kFontSlot = 0;

HFONT FontOf(HWND window) {
  return reinterpret_cast<HFONT>(GetWindowLongPtrW(window, kFontSlot));
}

void PaintPanel(HWND panel) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(panel, &paint);
  RECT all;
  GetClientRect(panel, &all);
  FillRect(dc, &all, GetSysColorBrush(COLOR_BTNFACE));
  // Highlight on the top and left edges, shadow on the bottom and right ones.
  RECT frame = all;
  DrawEdge(dc, &frame, BDR_RAISEDINNER, BF_RECT);
  const std::wstring caption = WindowText(panel);
  const HGDIOBJ old = SelectObject(dc, FontOf(panel));
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
  RECT inside = all;
  // The edge is one pixel wide, so the caption is kept off it: a panel of 100 by 40 leaves 98 by
  // 38 for text.
  InflateRect(&inside, -1, -1);
  DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &inside,
            DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  SelectObject(dc, old);
  EndPaint(panel, &paint);
}

LRESULT CALLBACK PanelProc(HWND panel, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT:
      PaintPanel(panel);
      return 0;
    case WM_ERASEBKGND:
      return 1;  // painted whole in WM_PAINT
    case WM_SETFONT:
      // The handle is only borrowed: the panel never deletes it, so the font must outlive the
      // panel's last paint.
      SetWindowLongPtrW(panel, kFontSlot, static_cast<LONG_PTR>(wParam));
      if (LOWORD(lParam)) InvalidateRect(panel, nullptr, TRUE);
      return 0;
    case WM_GETFONT:
      return static_cast<LRESULT>(GetWindowLongPtrW(panel, kFontSlot));
    case WM_SETTEXT: {
      // The default procedure stores the new text first; PaintPanel reads it back from the window.
      const LRESULT result = DefWindowProcW(panel, message, wParam, lParam);
      InvalidateRect(panel, nullptr, TRUE);
      return result;
    }
    case WM_DRAWITEM:
      // The item is not checked, so each owner-drawn child of a panel is painted as a result
      // label.
      DrawResultLabel(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
      return TRUE;
    default:
      return DefWindowProcW(panel, message, wParam, lParam);
  }
}

// What a picture control holds: its own copy of the pixels, and the copy scaled to its frame.
struct Picture {
  form::Pixels pixels;
  form::Pixels scaled;
};

Picture* PictureOf(HWND control) {
  return reinterpret_cast<Picture*>(GetWindowLongPtrW(control, GWLP_USERDATA));
}

}  // namespace

void RegisterPanelClass(HINSTANCE instance) {
  WNDCLASSEXW panelClass{};
  if (GetClassInfoExW(instance, kPanelClass, &panelClass)) return;
  panelClass.cbSize = sizeof panelClass;
  panelClass.lpfnWndProc = PanelProc;
  // Room for the one handle at kFontSlot.
  panelClass.cbWndExtra = sizeof(LONG_PTR);
  panelClass.hInstance = instance;
  panelClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  panelClass.lpszClassName = kPanelClass;
  RegisterClassExW(&panelClass);
}

void DrawResultLabel(const DRAWITEMSTRUCT& item) {
  HDC dc = item.hDC;
  RECT area = item.rcItem;
  FillRect(dc, &area, GetSysColorBrush(COLOR_BTNFACE));
  const std::wstring text = WindowText(item.hwndItem);
  const HGDIOBJ old =
      SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(item.hwndItem, WM_GETFONT, 0, 0)));
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
  const int saved = SaveDC(dc);
  IntersectClipRect(dc, area.left, area.top, area.right, area.bottom);
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &area,
            DT_CENTER | DT_TOP | DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP);
  RestoreDC(dc, saved);
  // SaveDC ran with the label's font selected, so RestoreDC selects it again; the old font can
  // only go back afterwards.
  SelectObject(dc, old);
}

void SetPicture(HWND control, const form::Pixels& pixels) {
  // The former picture is freed before the copy is made, so `pixels` must not refer to the one
  // this control holds.
  ReleasePicture(control);
  auto picture = std::make_unique<Picture>();
  picture->pixels = pixels;
  SetWindowLongPtrW(control, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(picture.release()));
  InvalidateRect(control, nullptr, TRUE);
}

void ReleasePicture(HWND control) {
  delete PictureOf(control);
  // Clearing the slot makes a second release harmless and lets a later draw fall back to the plain
  // face colour.
  SetWindowLongPtrW(control, GWLP_USERDATA, 0);
}

void DrawPicture(const DRAWITEMSTRUCT& item) {
  const RECT& frame = item.rcItem;
  const int width = frame.right - frame.left;
  const int height = frame.bottom - frame.top;
  Picture* picture = PictureOf(item.hwndItem);
  if (!picture || picture->pixels.empty() || width <= 0 || height <= 0) {
    FillRect(item.hDC, &frame, GetSysColorBrush(COLOR_BTNFACE));
    return;
  }
  // Rescales only when the frame's size differs from the last one drawn; SetPicture starts a new
  // Picture, so no scaling of old pixels survives.
  if (picture->scaled.width != width || picture->scaled.height != height) {
    picture->scaled = form::Resampled(picture->pixels, width, height);
  }
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // rows from the top, as the pixels are kept
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  SetDIBitsToDevice(item.hDC, frame.left, frame.top, static_cast<DWORD>(width),
                    static_cast<DWORD>(height), 0, 0, 0, static_cast<UINT>(height),
                    picture->scaled.rgb.data(), &info, DIB_RGB_COLORS);
}

}  // namespace vorwiderstand::win32
