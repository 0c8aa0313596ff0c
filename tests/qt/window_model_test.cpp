// The window under random use: RapidCheck draws sequences of user actions (typing, keys,
// mouse presses and releases anywhere in the window, answers to the boxes), applies each to
// the real window through its platform window, as the desktop would deliver it, and to the
// model in tests/form/model/, and after every action compares what both show. A failing
// sequence is shrunk to the shortest that still fails and printed with a line to replay it:
//   RC_PARAMS="reproduce=..." build/tests/window_model_test
// Runs of any length:
//   RC_PARAMS="seed=7 max_success=200 max_size=100" build/tests/window_model_test
//
// The window lives on the main thread, whose event loop runs throughout; the checks run on a
// second thread and hand each action to the main thread. A box runs its own event loop in the
// middle of an action, so an action is finished when the window is idle again: either the
// whole action has run, or a box is open and waits for the user.
#include "tests/form/model/window_model.h"

#include <rapidcheck.h>
#include <rapidcheck/state.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QWindow>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <future>
#include <iostream>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>
#include <thread>
#include <vector>

#include "form/control_table.h"
#include "qt/form1.h"
#include "tests/form/model/action.h"
#include "tests/form/model/shown.h"

namespace form = vorwiderstand::form;
namespace model = vorwiderstand::model;
using model::Control;
using model::Key;
using model::Model;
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
class Window {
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

  void type(const std::u16string& text) {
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

  void key(Key key) {
    struct Stroke {
      Qt::Key code;
      Qt::KeyboardModifiers modifiers;
    };
    static const std::map<Key, Stroke> kStrokes = {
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
    const Stroke stroke = kStrokes.at(key);
    act([this, stroke] { QTest::keyClick(form_->windowHandle(), stroke.code, stroke.modifiers); });
  }

  void press(const Spot& spot) {
    mouseHeld_ = true;
    act([this, spot] {
      QTest::mousePress(form_->windowHandle(), Qt::LeftButton, {}, pointOf(spot));
    });
  }

  void release(const Spot& spot) {
    mouseHeld_ = false;
    act([this, spot] {
      QTest::mouseRelease(form_->windowHandle(), Qt::LeftButton, {}, pointOf(spot));
    });
  }

  void click(const Spot& spot) {
    act([this, spot] {
      QTest::mouseClick(form_->windowHandle(), Qt::LeftButton, {}, pointOf(spot));
    });
  }

  // Another program's window takes the activation; then the user comes back to this one.
  void switchAwayAndBack() {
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
  void answer(Answer how) {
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
  model::Shown seen() {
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
      return {form::Window().extentWidth + 10, form::Window().extentHeight + 10};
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

std::atomic<long> actionsRun{0};
std::atomic<long> noticesShown{0};
std::atomic<long> errorBoxesShown{0};

// One user action, applied to the model and to the window alike.
struct Action : rc::state::Command<Model, Window>, model::Action {
  void checkPreconditions(const Model& m) const override {
    switch (kind) {
      case Kind::Answer:
        RC_PRE(m.box.has_value());
        RC_PRE(!(m.mouseHeld && answer == model::Answer::ClickOk));
        return;
      case Kind::Release:
        RC_PRE(m.mouseHeld && !m.box);
        // Selecting by dragging is not modelled: a press in a field is released where it was.
        RC_PRE(!model::IsFieldSpot(m.heldAt) || spot == m.heldAt);
        return;
      case Kind::Press:
        RC_PRE(!m.mouseHeld && !m.box);
        return;
      case Kind::Click:
        RC_PRE(!m.mouseHeld);
        return;
      case Kind::Type:
        RC_PRE(!m.mouseHeld);
        RC_PRE(m.box || (model::IsField(*m.focus) && m.caretKnown()));
        return;
      case Kind::Key:
        RC_PRE(!m.mouseHeld);
        RC_PRE(m.box || !model::NeedsCaret(key) || m.caretKnown());
        return;
      case Kind::SwitchAway:
        RC_PRE(!m.mouseHeld && !m.box);
        return;
    }
  }

  void apply(Model& m) const override { model::Apply(*this, m); }

  void run(const Model& m, Window& window) const override {
    model::Perform(*this, window);
    ++actionsRun;
    const Model next = nextState(m);
    if (next.box && (!m.box || m.box->icon != next.box->icon)) {
      ++(next.box->icon == vorwiderstand::form::Box::Icon::None ? noticesShown : errorBoxesShown);
    }
    const std::string differences = model::Differences(next, window.seen());
    if (!differences.empty()) RC_FAIL("the window and the model differ:\n" + differences);
  }

  void show(std::ostream& os) const override { os << model::Describe(*this); }
};

using ActionPtr = std::shared_ptr<const rc::state::Command<Model, Window>>;

rc::Gen<std::u16string> GenText() {
  return rc::gen::weightedOneOf<std::u16string>(
      {{4, rc::gen::elementOf(model::InterestingTexts())},
       {1, rc::gen::map(rc::gen::resize(6, rc::gen::container<std::vector<char16_t>>(
                                               rc::gen::elementOf(model::kTypedLetters))),
                        [](const std::vector<char16_t>& chars) {
                          return std::u16string(chars.begin(), chars.end());
                        })}});
}

// Texts for the focused field; now and then one that leaves the supply too low for the row of
// LEDs at the other fields' start-up values (a low supply, a long row, a high forward voltage),
// so that a short sequence meets the notice too.
rc::Gen<std::u16string> GenText(const Control& focus) {
  static const std::map<vorwiderstand::InputField, std::vector<std::u16string>> kTooLow = {
      {vorwiderstand::InputField::VOLT, {u"1", u"1.5", u"3", u"3.1"}},
      {vorwiderstand::InputField::D_R, {u"6", u"8", u"40"}},
      {vorwiderstand::InputField::V_F, {u"9.5", u"12"}}};
  const auto tooLow = kTooLow.find(model::FieldOf(focus));
  if (tooLow == kTooLow.end()) return GenText();
  return rc::gen::weightedOneOf<std::u16string>(
      {{1, GenText()}, {1, rc::gen::elementOf(tooLow->second)}});
}

// A key by its weight in the shared table, drawn as rc::gen::weightedElement draws (which
// takes its table only as a braced list).
rc::Gen<Key> GenKey() {
  return rc::Gen<Key>([](const rc::Random& random, int) {
    const auto& keys = model::WeightedKeys();
    std::uint64_t total = 0;
    for (const auto& k : keys) total += k.first;
    std::uint64_t pick = rc::Random(random).next() % total;
    for (const auto& [weight, key] : keys) {
      if (pick < weight) return rc::shrinkable::just(key);
      pick -= weight;
    }
    return rc::shrinkable::just(keys.back().second);
  });
}

// Spots in every field, on the button, and on every control that never takes the focus and
// the background, all from the form's table.
rc::Gen<Spot> GenSpot(std::size_t buttonWeight) {
  return rc::gen::weightedOneOf<Spot>(
      {{4, rc::gen::elementOf(model::FieldSpots())},
       {buttonWeight, rc::gen::just(Spot{Spot::Kind::Button, &model::ButtonControl()})},
       {2, rc::gen::elementOf(model::PassiveSpots())}});
}

template <typename Field>
rc::Gen<ActionPtr> Make(Action::Kind kind, rc::Gen<Field> gen, Field model::Action::*member) {
  return rc::gen::map(std::move(gen), [kind, member](Field value) -> ActionPtr {
    auto action = std::make_shared<Action>();
    action->kind = kind;
    (*action).*member = std::move(value);
    return action;
  });
}

ActionPtr SwitchAway() {
  auto action = std::make_shared<Action>();
  action->kind = Action::Kind::SwitchAway;
  return action;
}

// The actions that make sense in the model's state, weighted towards those that find faults.
rc::Gen<ActionPtr> GenAction(const Model& m) {
  using Kind = Action::Kind;
  const auto answer = [&m] {
    std::vector<Window::Answer> ways = {Window::Answer::Enter, Window::Answer::Space,
                                        Window::Answer::Escape};
    if (!m.mouseHeld) ways.push_back(Window::Answer::ClickOk);
    return Make(Kind::Answer, rc::gen::elementOf(ways), &Action::answer);
  };
  if (m.box && m.mouseHeld) return answer();
  if (m.box) {
    // Mostly the box is answered; now and then the user tries the window behind it.
    return rc::gen::weightedOneOf<ActionPtr>({{12, answer()},
                                              {1, Make(Kind::Key, GenKey(), &Action::key)},
                                              {1, Make(Kind::Type, GenText(), &Action::text)},
                                              {1, Make(Kind::Click, GenSpot(2), &Action::spot)}});
  }
  if (m.mouseHeld) {
    if (model::IsFieldSpot(m.heldAt))
      return Make(Kind::Release, rc::gen::just(m.heldAt), &Action::spot);
    return Make(Kind::Release, GenSpot(6), &Action::spot);
  }
  const bool typing = model::IsField(*m.focus) && m.caretKnown();
  return rc::gen::weightedOneOf<ActionPtr>(
      {{typing ? 14u : 0u, Make(Kind::Type, typing ? GenText(*m.focus) : GenText(), &Action::text)},
       {16, Make(Kind::Key, GenKey(), &Action::key)},  // a key the state rules out is drawn again
       {8, Make(Kind::Click, GenSpot(4), &Action::spot)},
       {4, Make(Kind::Press, GenSpot(6), &Action::spot)},
       {1, rc::gen::just(SwitchAway())}});
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);  // each sequence has a window of its own
  Gui gui;
  int status = 1;
  long sequences = 0;
  std::thread checks([&] {
    const bool passed = rc::check("the window agrees with its model under random use", [&] {
      ++sequences;
      Window window(gui);
      rc::state::check(Model::Start(kTitle), window, &GenAction);
    });
    status = passed ? 0 : 1;
    QMetaObject::invokeMethod(
        &app, [] { QCoreApplication::exit(); }, Qt::QueuedConnection);
  });
  QApplication::exec();
  checks.join();
  std::cout << "window model: " << actionsRun.load() << " actions in " << sequences
            << " sequences (" << noticesShown.load() << " notices, " << errorBoxesShown.load()
            << " error boxes), " << (status == 0 ? "no difference" : "DIFFERENCE FOUND") << "\n";
  return status;
}
