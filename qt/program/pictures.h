#pragma once

#include <QIcon>
#include <QImage>

#include "form/pictures.h"

namespace vorwiderstand {

// The form's pixels as an RGB32 image, keeping the bitmap's resolution; a null image for
// empty pixels.
QImage ToImage(const form::Pixels& pixels);

// The pictures built into the program, 24-bit bitmaps drawn by tools/draw_pictures.
QImage ResistorPicture();  // 133 x 110
QImage LedPicture();       // 123 x 82

// The program icon: the LED picture as it is, no transparent pixels.
QIcon MainIcon();

}  // namespace vorwiderstand
