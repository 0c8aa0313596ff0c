#pragma once

#include <QLabel>

namespace vorwiderstand::vcl {

// A one-line caption that paints its whole rectangle in its parent's colour before the text,
// so it hides whatever lies beneath it. Text sits at the top; drawing is clipped to the
// rectangle, so a centred text wider than the label loses both ends instead of wrapping.
// With auto-size on (the default) the label takes the size of its text in its font, keeping
// its top-left corner.
class Label : public QLabel {
  Q_OBJECT

 public:
  Label(const QString& caption, QWidget* parent);

  // Horizontal placement only; the text always starts at the top.
  void setHorizontalAlignment(Qt::Alignment horizontal);
  void setAutoSize(bool on);
  bool autoSize() const { return autoSize_; }

  // Changes the text and, with auto-size on, the size.
  void setCaption(const QString& caption);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void fitToText();

  bool autoSize_ = true;
};

}  // namespace vorwiderstand::vcl
