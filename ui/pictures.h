#pragma once

#include <QIcon>
#include <QImage>

namespace vorwiderstand {

// The pictures built into the program, 24-bit bitmaps drawn by tools/draw_pictures.
QImage ResistorPicture();  // 133 x 110
QImage LedPicture();       // 123 x 82

// The program icon: the LED picture as it is, no transparent pixels.
QIcon MainIcon();

}  // namespace vorwiderstand
