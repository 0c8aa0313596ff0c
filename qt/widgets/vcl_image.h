#pragma once

#include <QImage>
#include <QWidget>

namespace vorwiderstand::vcl {

// Shows a picture. With stretch on, the picture fills the frame exactly, each axis scaled by
// its own factor (the aspect ratio is not kept); otherwise it is drawn at its own size, at the
// top-left corner or, with center on, in the middle. Not transparent: the rest of the frame
// shows the parent's colour. Never takes the focus.
class Image : public QWidget {
  Q_OBJECT

 public:
  explicit Image(QWidget* parent);

  void setPicture(const QImage& picture);
  const QImage& picture() const { return picture_; }
  void setStretch(bool on);
  bool stretch() const { return stretch_; }
  void setCenter(bool on);
  bool center() const { return center_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage picture_;
  QImage scaled_;  // the picture at the frame's size in device pixels, made when first needed
  bool stretch_ = false;
  bool center_ = false;
};

}  // namespace vorwiderstand::vcl
