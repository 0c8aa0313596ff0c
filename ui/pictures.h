#pragma once

#include <QIcon>
#include <QImage>

namespace vorwiderstand {

// The pictures built into the program, 24-bit bitmaps drawn by tools/draw_pictures.
QImage ResistorPicture();  // 133 x 110
QImage LedPicture();       // 123 x 82

// An uncompressed 24-bit bitmap file in memory as an RGB32 image, the same image the general
// reader gives; a null image for any other kind of file or a file cut short.
QImage DecodeBitmap(const uchar* data, qint64 size);

// The program icon: the LED picture as it is, no transparent pixels.
QIcon MainIcon();

}  // namespace vorwiderstand
