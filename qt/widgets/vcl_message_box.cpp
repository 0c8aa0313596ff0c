#include "qt/widgets/vcl_message_box.h"

#include <QEvent>
#include <QFontMetrics>
#include <QScreen>
#include <algorithm>

namespace vorwiderstand::vcl {

MessageBox::MessageBox(Icon icon, const QString& caption, const QString& text,
                       StandardButtons buttons, QWidget* parent)
    : QMessageBox(icon, caption, text, buttons, parent) {}

int MessageBox::CaptionWidth(const QString& caption, const QFont& font) {
  QFont bold = font;
  bold.setBold(true);
  const QFontMetrics metrics(bold);
  // A title bar is about twice as high as a line of its font; each piece is as wide as high.
  const int piece = 2 * metrics.height();
  return metrics.horizontalAdvance(caption) + 2 * metrics.height() + 4 * piece;
}

// QMessageBox fixes its size to its contents whenever it lays itself out (when shown, and on
// any change of font, style or contents); each time, the width is raised to the caption's.
bool MessageBox::event(QEvent* event) {
  const bool handled = QMessageBox::event(event);
  if (event->type() == QEvent::LayoutRequest) fitCaption();
  return handled;
}

void MessageBox::showEvent(QShowEvent* event) {
  QMessageBox::showEvent(event);
  fitCaption();
}

void MessageBox::changeEvent(QEvent* event) {
  QMessageBox::changeEvent(event);
  switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::WindowTitleChange:
      fitCaption();
      break;
    default:
      break;
  }
}

void MessageBox::fitCaption() {
  if (!isVisible()) return;  // the size is settled when the box is shown
  int wanted = CaptionWidth(windowTitle(), font());
  // A caption too long for the screen is cut all the same; the box stays on the screen.
  if (const QScreen* shown = screen()) wanted = std::min(wanted, shown->availableSize().width());
  if (width() < wanted) setFixedWidth(wanted);
}

}  // namespace vorwiderstand::vcl
