/*
 * Decodes the built-in bitmap afresh on each call and keeps no copy.
 */
#include "form/pictures.h"

namespace vorwiderstand::form {

Pixels ResistorPixels() {
  return DecodeBitmap(ResistorBitmap());
}

Pixels LedPixels() {
  return DecodeBitmap(LedBitmap());
}

}  // namespace vorwiderstand::form
