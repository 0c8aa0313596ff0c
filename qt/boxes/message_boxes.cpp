#include "qt/boxes/message_boxes.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

#include "qt/program/application_title.h"
#include "qt/widgets/vcl_message_box.h"

namespace vorwiderstand {
namespace {

// The window that the last box gave the activation back to. The desktop activates it a moment
// later; a second box that opens at once (the notice, then the error of the same calculation)
// finds no window active and must give the activation back to that one.
QPointer<QWidget>& Returning() {
  static QPointer<QWidget> window;
  return window;
}

// Gives the activation back to the window that had it, also when showing the box failed.
class Reactivation {
 public:
  explicit Reactivation(QWidget* window) : window_(window) {}
  ~Reactivation() {
    if (window_ && window_->isVisible()) {
      window_->activateWindow();
      Returning() = window_;
    }
  }
  Reactivation(const Reactivation&) = delete;
  Reactivation& operator=(const Reactivation&) = delete;

 private:
  QPointer<QWidget> window_;
};

}  // namespace

int ShowAppMessageBox(const QString& text, const QString& caption, BoxIcon icon) {
  QWidget* active = QApplication::activeWindow();
  if (!active) active = Returning();
  const Reactivation reactivation(active);
  vcl::MessageBox box(icon == BoxIcon::Stop ? QMessageBox::Critical : QMessageBox::NoIcon, caption,
                      text, QMessageBox::Ok, active);
  box.setWindowModality(Qt::ApplicationModal);  // every window of the program waits for it
  return box.exec();
}

void ShowErrorBox(const form::Box& box) noexcept {
  try {
    // A control that holds the mouse would otherwise go on waiting for a release that the
    // box receives instead.
    if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
    ShowAppMessageBox(QString::fromStdString(box.text), QString::fromStdString(box.caption),
                      box.icon == form::Box::Icon::Stop ? BoxIcon::Stop : BoxIcon::None);
  } catch (...) {
    // Nothing is left to show the failure with; the program goes on with the next event.
  }
}

void ReportEventError(const std::exception& error) noexcept {
  try {
    ShowErrorBox(form::ErrorBoxFor(error, ApplicationTitle().toStdString()));
  } catch (...) {
  }
}

}  // namespace vorwiderstand
