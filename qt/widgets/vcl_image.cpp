#include "qt/widgets/vcl_image.h"

#include <QPainter>

namespace vorwiderstand::vcl {

Image::Image(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::NoFocus);
}

void Image::setPicture(const QImage& picture) {
  picture_ = picture;
  scaled_ = QImage();
  update();
}

void Image::setStretch(bool on) {
  stretch_ = on;
  update();
}

void Image::setCenter(bool on) {
  center_ = on;
  update();
}

void Image::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  const QWidget* owner = parentWidget();
  if (owner) painter.fillRect(rect(), owner->palette().color(owner->backgroundRole()));
  if (picture_.isNull()) return;

  if (!stretch_) {
    const QPoint at = center_ ? rect().center() - picture_.rect().center() : QPoint(0, 0);
    painter.drawImage(at, picture_);
    return;
  }
  // Scale once per size with area averaging, which keeps a strong reduction free of
  // the jagged look of sampling in the paint engine.
  const qreal ratio = devicePixelRatioF();
  const QSize target = (QSizeF(size()) * ratio).toSize();
  if (scaled_.size() != target) {
    scaled_ = picture_.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    scaled_.setDevicePixelRatio(ratio);
  }
  painter.drawImage(QPoint(0, 0), scaled_);
}

}  // namespace vorwiderstand::vcl
