// The window under random use: the shared runner (tests/form/model/random_run.h) draws
// sequences of user actions by seed (typing, keys, mouse presses and releases anywhere in the
// window, answers to the boxes), applies each to the real window through its platform window,
// as the desktop would deliver it, and to the model, and after every action compares what both
// show. A failing sequence is shrunk and printed with its seed, which replays it:
//   QT_QPA_PLATFORM=offscreen build/tests/window_model_test --seed 123457 --actions 1
// Runs of any length:
//   QT_QPA_PLATFORM=offscreen build/tests/window_model_test --seed 7 --actions 20000
//
// The window lives on the main thread, whose event loop runs throughout; the checks run on a
// second thread and hand each action to the main thread. A box runs its own event loop in the
// middle of an action, so an action is finished when the window is idle again: either the
// whole action has run, or a box is open and waits for the user.
#include "tests/form/model/window_model.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QWindow>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <future>
#include <iostream>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

#include "form/control_table.h"
#include "qt/form1.h"
#include "tests/form/model/driver.h"
#include "tests/form/model/random_run.h"
#include "tests/form/model/scenarios.h"
#include "tests/form/model/shown.h"

namespace form = vorwiderstand::form;
namespace model = vorwiderstand::model;
using model::Control;
using model::Key;

using model::Spot;
using vorwiderstand::TForm1;

namespace {

// The error boxes are captioned with the program's title, made from the executable's name.
const std::string kTitle = "window_model_test";

QMessageBox* OpenBox() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    auto* box = qobject_cast<QMessageBox*>(widget);
    if (box && box->isVisible()) return box;
  }
  return nullptr;
}

// Runs work on the main thread for the checking thread and tells it when the window is idle.
class Gui : public QObject {
 public:
  Gui() { qApp->installEventFilter(this); }

  // Runs `action` on the main thread and returns once the window is idle again.
  void act(std::function<void()> action) {
    std::unique_lock lock(mutex_);
    const std::uint64_t before = idle_;
    lock.unlock();
    QMetaObject::invokeMethod(
        this,
        [this, action] {
          ++depth_;
          action();
          --depth_;
          if (depth_ == 0) {
            settleWindow();
            markIdle();
          } else if (OpenBox()) {
            markIdle();  // an action lost on the window while a box is open
          }
        },
        Qt::QueuedConnection);
    lock.lock();
    if (!changed_.wait_for(lock, std::chrono::seconds(60), [&] { return idle_ != before; })) {
      throw std::runtime_error("the window did not become idle within a minute");
    }
  }

  // Runs `f` on the main thread and returns what it returns.
  template <typename F>
  auto call(F f) -> decltype(f()) {
    std::packaged_task<decltype(f())()> task(std::move(f));
    auto result = task.get_future();
    QMetaObject::invokeMethod(
        this, [&task] { task(); }, Qt::QueuedConnection);
    return result.get();
  }

  void setWindow(TForm1* form) { form_ = form; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && qobject_cast<QMessageBox*>(watched)) {
      // Runs in the box's own event loop, once the box is up and waits.
      QMetaObject::invokeMethod(
          this, [this] { markIdle(); }, Qt::QueuedConnection);
    }
    return false;
  }

 private:
  // After a box has closed, the window is activated again; wait for that before looking.
  void settleWindow() {
    QCoreApplication::processEvents();
    if (form_ && !OpenBox()) {
      static_cast<void>(
          QTest::qWaitFor([this] { return QApplication::activeWindow() == form_; }, 2000));
    }
  }

  void markIdle() {
    const std::lock_guard lock(mutex_);
    ++idle_;
    changed_.notify_all();
  }

  std::mutex mutex_;
  std::condition_variable changed_;
  std::uint64_t idle_ = 0;
  int depth_ = 0;  // actions under way on the main thread, nested by the boxes' loops
  QPointer<TForm1> form_;
};

std::u16string U16(const QString& s) {
  return std::u16string(reinterpret_cast<const char16_t*>(s.utf16()),
                        static_cast<std::size_t>(s.size()));
}

QString Q(std::u16string_view s) {
  return QString(reinterpret_cast<const QChar*>(s.data()), static_cast<qsizetype>(s.size()));
}

// The window's widget for a control of the form's table.
QWidget* WidgetOf(TForm1& form, const Control& control) {
  return form.findChild<QWidget*>(
      QString::fromUtf8(control.name.data(), static_cast<qsizetype>(control.name.size())));
}

// The window under test: a new one for every sequence.
class Window : public model::Driver {
 public:
  explicit Window(Gui& gui) : gui_(gui) {
    form_ = gui_.call([] {
      auto* form = new TForm1;
      form->show();
      if (!QTest::qWaitForWindowActive(form)) qWarning("the window was not activated");
      return form;
    });
    gui_.setWindow(form_);
  }

  // Leaves nothing behind for the next sequence: every box answered, the mouse released.
  ~Window() {
    try {
      for (int i = 0; i < 10 && gui_.call([] { return OpenBox() != nullptr; }); ++i) {
        act([this] { QTest::keyClick(OpenBox()->windowHandle(), Qt::Key_Escape); });
      }
      if (mouseHeld_) release(Spot{});  // on the background
      gui_.setWindow(nullptr);
      gui_.call([this] { delete form_; });
    } catch (...) {
    }
  }
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  void act(std::function<void()> action) { gui_.act(std::move(action)); }

  void type(const std::u16string& text) override {
    act([this, text] {
      QWindow* window = form_->windowHandle();
      for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (c >= 0x20 && c < 0x7F) {
          QTest::keyClick(window, static_cast<char>(c));
          continue;
        }
        std::size_t units = 1;
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size()) units = 2;
        QTest::sendKeyEvent(QTest::Click, window, Qt::Key_unknown,
                            Q(std::u16string_view(text).substr(i, units)), Qt::NoModifier);
        i += units - 1;
      }
    });
  }

  void key(Key key) override {
    struct KeyStroke {
      Qt::Key code;
      Qt::KeyboardModifiers modifiers;
    };
    static const std::map<Key, KeyStroke> kStrokes = {
        {Key::Tab, {Qt::Key_Tab, Qt::NoModifier}},
        {Key::ShiftTab, {Qt::Key_Backtab, Qt::ShiftModifier}},
        {Key::CtrlTab, {Qt::Key_Tab, Qt::ControlModifier}},
        {Key::Left, {Qt::Key_Left, Qt::NoModifier}},
        {Key::Right, {Qt::Key_Right, Qt::NoModifier}},
        {Key::Up, {Qt::Key_Up, Qt::NoModifier}},
        {Key::Down, {Qt::Key_Down, Qt::NoModifier}},
        {Key::ShiftLeft, {Qt::Key_Left, Qt::ShiftModifier}},
        {Key::ShiftRight, {Qt::Key_Right, Qt::ShiftModifier}},
        {Key::Home, {Qt::Key_Home, Qt::NoModifier}},
        {Key::End, {Qt::Key_End, Qt::NoModifier}},
        {Key::ShiftHome, {Qt::Key_Home, Qt::ShiftModifier}},
        {Key::ShiftEnd, {Qt::Key_End, Qt::ShiftModifier}},
        {Key::SelectAll, {Qt::Key_A, Qt::ControlModifier}},
        {Key::Backspace, {Qt::Key_Backspace, Qt::NoModifier}},
        {Key::Delete, {Qt::Key_Delete, Qt::NoModifier}},
        {Key::Enter, {Qt::Key_Return, Qt::NoModifier}},
        {Key::KeypadEnter, {Qt::Key_Enter, Qt::KeypadModifier}},
        {Key::Space, {Qt::Key_Space, Qt::NoModifier}},
        {Key::Escape, {Qt::Key_Escape, Qt::NoModifier}},
        {Key::PageUp, {Qt::Key_PageUp, Qt::NoModifier}},
        {Key::PageDown, {Qt::Key_PageDown, Qt::NoModifier}},
    };
    const KeyStroke stroke = kStrokes.at(key);
    act([this, stroke] { QTest::keyClick(form_->windowHandle(), stroke.code, stroke.modifiers); });
  }

  void press(const Spot& spot) override {
    mouseHeld_ = true;
    act([this, spot] {
      QTest::mousePress(form_->windowHandle(), Qt::LeftButton, {}, pointOf(spot));
    });
  }

  void release(const Spot& spot) override {
    mouseHeld_ = false;
    act([this, spot] {
      QTest::mouseRelease(form_->windowHandle(), Qt::LeftButton, {}, pointOf(spot));
    });
  }

  void click(const Spot& spot) override {
    act([this, spot] {
      QTest::mouseClick(form_->windowHandle(), Qt::LeftButton, {}, pointOf(spot));
    });
  }

  // Another program's window takes the activation; then the user comes back to this one.
  void switchAwayAndBack() override {
    act([this] {
      QWidget other;
      other.setWindowTitle(QStringLiteral("another program"));
      other.setGeometry(700, 100, 200, 100);
      other.show();
      other.activateWindow();
      static_cast<void>(
          QTest::qWaitFor([&other] { return QApplication::activeWindow() == &other; }, 2000));
      form_->activateWindow();
    });
  }

  using Answer = model::Answer;
  void answer(Answer how) override {
    act([how] {
      QMessageBox* box = OpenBox();
      if (!box) return;
      QWindow* window = box->windowHandle();
      switch (how) {
        case Answer::ClickOk: {
          QAbstractButton* ok = box->button(QMessageBox::Ok);
          const QPoint at = ok ? ok->mapTo(box, ok->rect().center()) : QPoint(1, 1);
          QTest::mouseClick(window, Qt::LeftButton, {}, at);
          break;
        }
        case Answer::Enter:
          QTest::keyClick(window, Qt::Key_Return);
          break;
        case Answer::Space:
          QTest::keyClick(window, Qt::Key_Space);
          break;
        case Answer::Escape:
          QTest::keyClick(window, Qt::Key_Escape);
          break;
      }
    });
  }

  // What the window shows, read on the main thread.
  model::Shown shown() override {
    return gui_.call([this] {
      model::Shown s;
      for (const auto field : vorwiderstand::kInputFields) {
        s.texts[static_cast<std::size_t>(field)] =
            U16(static_cast<QLineEdit*>(WidgetOf(*form_, form::FieldControl(field)))->text());
      }
      s.resistance = form_->R_V->text().toStdString();
      s.power = form_->WATT->text().toStdString();
      QWidget* focus = form_->focusWidget();
      s.focus = focus ? focus->objectName().toStdString() : "(none)";
      if (auto* edit = qobject_cast<QLineEdit*>(focus)) {
        s.caret = edit->cursorPosition();
        s.selected = U16(edit->selectedText());
      }
      if (QMessageBox* box = OpenBox()) {
        s.box = form::Box{
            box->text().toStdString(), box->windowTitle().toStdString(),
            box->icon() == QMessageBox::Critical ? form::Box::Icon::Stop : form::Box::Icon::None};
        for (QAbstractButton* b : box->buttons()) s.boxButtons += b->text().toStdString() + ";";
        if (box->icon() != QMessageBox::Critical && box->icon() != QMessageBox::NoIcon) {
          s.boxButtons += "(unexpected icon)";
        }
      }
      s.values = form_->circuitValues();
      s.drawnAsDefault =
          form_->Berechnen->styleOption().features & QStyleOptionButton::DefaultButton;
      s.down = form_->Berechnen->isDown();
      s.active = QApplication::activeWindow() == form_;
      return s;
    });
  }

  // Where a spot lies in the window's own coordinates.
  QPoint pointOf(const Spot& spot) const {
    if (!spot.control) {
      // The background, beyond the controls.
      return {form::FormSettings().extentWidth + 10, form::FormSettings().extentHeight + 10};
    }
    QWidget* widget = WidgetOf(*form_, *spot.control);
    switch (spot.kind) {
      case Spot::Kind::FieldStart:
      case Spot::Kind::FieldEnd: {
        const int x = spot.kind == Spot::Kind::FieldStart ? 3 : widget->width() - 4;
        return widget->mapTo(form_, QPoint(x, widget->height() / 2));
      }
      case Spot::Kind::Button:
      case Spot::Kind::Passive:
        break;
    }
    // A panel's frame, beside the result label that covers the rest of it.
    if (spot.control->kind == form::ControlKind::Panel) return widget->mapTo(form_, QPoint(3, 3));
    return widget->mapTo(form_, widget->rect().center());
  }

 private:
  Gui& gui_;
  TForm1* form_ = nullptr;
  bool mouseHeld_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);  // each sequence has a window of its own
  const model::RunOptions options = model::ParseRunOptions(argc, argv);
  Gui gui;
  model::RandomUse use;
  use.errorCaption = kTitle;
  use.open = [&gui] { return std::make_unique<Window>(gui); };
  use.replay = [&options](std::uint64_t seed) {
    return "QT_QPA_PLATFORM=offscreen build/tests/window_model_test --seed " +
           std::to_string(seed) + " --actions 1 --longest " + std::to_string(options.longest);
  };
  // --scenarios: the window's scripted scenarios (tests/form/model/scenarios.h) instead.
  const bool scenarios = argc > 1 && std::string(argv[1]) == "--scenarios";
  int status = 1;
  std::thread checks([&] {
    try {
      if (scenarios) {
        status = model::PlayScenarios(use.open, std::cout);
      } else {
        status = model::RunRandomUse(options, use, std::cout);
      }
    } catch (const std::exception& error) {
      std::cout << "window model: stopped: " << error.what() << "\n";
    }
    QMetaObject::invokeMethod(
        &app, [] { QCoreApplication::exit(); }, Qt::QueuedConnection);
  });
  QApplication::exec();
  checks.join();
  return status;
}
