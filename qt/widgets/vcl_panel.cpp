/*
 * Draws a raised face in layers: fill, light edges, dark edges, then the caption. A new caption
 * only schedules a repaint; the size is left alone.
 */
#include "qt/widgets/vcl_panel.h"

#include <QPainter>

namespace vorwiderstand::vcl {

Panel::Panel(const QString& caption, QWidget* parent) : QWidget(parent), caption_(caption) {
  setFocusPolicy(Qt::NoFocus);
  // Label and Image read this role from their parent to fill their background, so on a panel they
  // match its face.
  setBackgroundRole(QPalette::Button);
}

void Panel::setCaption(const QString& caption) {
  caption_ = caption;
  update();
}

void Panel::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  const QRect all = rect();
  painter.fillRect(all, palette().color(QPalette::Button));

  // QRect::right() is the last pixel inside, 99 for a width of 100. The light lines stop at 98,
  // leaving the top-right and bottom-left corners to the dark ones.
  const int right = all.right();
  const int bottom = all.bottom();
  painter.setPen(palette().color(QPalette::Light));
  painter.drawLine(0, 0, right - 1, 0);
  painter.drawLine(0, 0, 0, bottom - 1);
  painter.setPen(palette().color(QPalette::Dark));
  painter.drawLine(0, bottom, right, bottom);
  painter.drawLine(right, 0, right, bottom);

  painter.setPen(palette().color(QPalette::WindowText));
  painter.drawText(all.adjusted(1, 1, -1, -1), Qt::AlignCenter | Qt::TextSingleLine, caption_);
}

}  // namespace vorwiderstand::vcl
