#pragma once

#include "form/pictures.h"
#include "win32/windows_api.h"

// What the form's controls need beyond Windows' own: the panel, a window class of its own
// (a raised one-pixel frame on the button face, its caption centred), and the drawing of
// the owner-drawn result labels and pictures.
namespace vorwiderstand::win32 {

inline constexpr wchar_t kPanelClass[] = L"TPanel";

// Registers the panel's window class (once).
void RegisterPanelClass(HINSTANCE instance);

// A result label: the face colour, then its text on one line at the top, centred and cut
// at both ends by the label's rectangle; leading blanks are kept.
void DrawResultLabel(const DRAWITEMSTRUCT& item);

// A picture control shows `pixels` stretched to its frame, each axis by its own factor.
// The control keeps its own copy, scaled once per size.
void SetPicture(HWND control, const form::Pixels& pixels);
void DrawPicture(const DRAWITEMSTRUCT& item);
void ReleasePicture(HWND control);

}  // namespace vorwiderstand::win32
