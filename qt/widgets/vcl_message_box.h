#pragma once

#include <QMessageBox>

namespace vorwiderstand::vcl {

// A modal message box that is at least as wide as its title bar needs to show the whole
// caption: a window manager cuts a caption that does not fit beside its title-bar buttons,
// and a short text (a notice of three words) would otherwise make the box that narrow. It
// grows no wider than the screen. Text, buttons and icon are those of QMessageBox.
class MessageBox : public QMessageBox {
  Q_OBJECT

 public:
  MessageBox(Icon icon, const QString& caption, const QString& text, StandardButtons buttons,
             QWidget* parent);

  // The width a title bar needs for the caption: the caption in the title font, estimated as
  // the font in bold, beside four square pieces as high as a title bar (the window icon and
  // the buttons to minimise, maximise and close), with room at both ends of the caption.
  static int CaptionWidth(const QString& caption, const QFont& font);

 protected:
  bool event(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void fitCaption();
};

}  // namespace vorwiderstand::vcl
