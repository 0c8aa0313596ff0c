/*
 * Paints a one-line caption over its parent's colour and keeps its size in step with the text.
 * Changes of caption, font or the auto-size switch all lead to fitToText, which does nothing while
 * auto-size is off; paintEvent fills the rectangle before it writes.
 */
#include "qt/widgets/vcl_label.h"

#include <QEvent>
#include <QPainter>

namespace vorwiderstand::vcl {

Label::Label(const QString& caption, QWidget* parent) : QLabel(parent) {
  setTextFormat(Qt::PlainText);
  setWordWrap(false);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setFocusPolicy(Qt::NoFocus);
  setCaption(caption);
}

void Label::setHorizontalAlignment(Qt::Alignment horizontal) {
  // Vertical bits are masked out: AlignRight | AlignBottom becomes AlignRight | AlignTop.
  setAlignment((horizontal & Qt::AlignHorizontal_Mask) | Qt::AlignTop);
}

void Label::setAutoSize(bool on) {
  // Switching off leaves the last size in place.
  autoSize_ = on;
  fitToText();
}

void Label::setCaption(const QString& caption) {
  // The text must be set first, as fitToText measures text().
  setText(caption);
  fitToText();
}

void Label::fitToText() {
  if (!autoSize_) return;
  const QFontMetrics metrics(font());
  resize(metrics.horizontalAdvance(text()), metrics.height());
}

void Label::changeEvent(QEvent* event) {
  QLabel::changeEvent(event);
  if (event->type() == QEvent::FontChange) fitToText();
}

void Label::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  const QWidget* owner = parentWidget();
  const QColor face =
      owner ? owner->palette().color(owner->backgroundRole()) : palette().color(QPalette::Button);
  painter.fillRect(rect(), face);
  painter.setPen(palette().color(QPalette::WindowText));
  // A rectangle narrower than the text still centres it: both ends fall outside the clip.
  painter.drawText(rect(), static_cast<int>(alignment()) | Qt::TextSingleLine, text());
}

}  // namespace vorwiderstand::vcl
