#pragma once

#include <QString>
#include <QWidget>

namespace vorwiderstand::vcl {

// A raised face: a one-pixel frame (highlight on the top and left edges, shadow on the bottom
// and right), filled with the button face and carrying a centred caption. It never takes the
// focus. Child controls paint over the caption.
class Panel : public QWidget {
  Q_OBJECT

 public:
  Panel(const QString& caption, QWidget* parent);

  QString caption() const { return caption_; }
  void setCaption(const QString& caption);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString caption_;
};

}  // namespace vorwiderstand::vcl
