#include "qt/form1.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QFont>
#include <QHash>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "core/circuit/input_field.h"
#include "form/control_table.h"
#include "form/field_text.h"
#include "form/focus.h"
#include "form/keys.h"
#include "form/window.h"
#include "qt/boxes/message_boxes.h"
#include "qt/boxes/run_handler.h"
#include "qt/program/application_title.h"
#include "qt/program/pictures.h"
#include "qt/widgets/form_key.h"

namespace vorwiderstand {
namespace {

const QPoint kOuterPosition(form::FormSettings().outerLeft, form::FormSettings().outerTop);
const QSize kOuterSize(form::FormSettings().outerWidth, form::FormSettings().outerHeight);
const QSize kControlsExtent(form::FormSettings().extentWidth, form::FormSettings().extentHeight);

}  // namespace

// The nearest free match of the classic 8-point dialog sans serif: its character height of
// 11 pixels, and metrics compatible with the common desktop sans serif, so the captions come
// within a few pixels of their intended widths.
QFont WindowFont() {
  QFont font;
  font.setFamilies(
      {QString::fromUtf8(form::FormSettings().fontFamily.data(),
                         static_cast<qsizetype>(form::FormSettings().fontFamily.size())),
       QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")});
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(form::FormSettings().fontPixelHeight);
  font.setWeight(QFont::Normal);
  return font;
}

namespace {

QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A field's text as the bytes the core reads, and the core's bytes as a field's text, by the
// form's one rule.
std::string ToCore(const QString& text) {
  return FieldBytes(text.toStdU16String());
}

QString FromCore(std::string_view bytes) {
  return QString::fromStdU16String(FieldText(bytes));
}

QRect ToQRect(const form::Rect& r) {
  return QRect(r.left, r.top, r.width, r.height);
}

// One control of the form's table, realised as a Qt widget.
QWidget* Realise(const form::ControlRow& entry, QWidget* parent, const QImage& resistor,
                 const QImage& led) {
  QWidget* widget = nullptr;
  switch (entry.kind) {
    case form::ControlKind::Label: {
      auto* label = new vcl::Label(FromUtf8(entry.caption), parent);
      if (entry.result != form::Result::None) {
        label->setAutoSize(false);
        label->setGeometry(ToQRect(entry.bounds));
      } else {
        // A caption takes the size of its text in the window's font.
        label->move(entry.bounds.left, entry.bounds.top);
      }
      if (entry.centred) label->setHorizontalAlignment(Qt::AlignHCenter);
      widget = label;
      break;
    }
    case form::ControlKind::Edit: {
      // A field carries its own name as text until start-up replaces it.
      auto* edit = new vcl::Edit(FromUtf8(entry.name), parent);
      edit->setMaxLength(std::numeric_limits<int>::max());  // no length limit
      widget = edit;
      break;
    }
    case form::ControlKind::Button:
      widget = new vcl::Button(FromUtf8(entry.caption), parent);
      break;
    case form::ControlKind::Panel:
      widget = new vcl::Panel(FromUtf8(entry.caption), parent);
      break;
    case form::ControlKind::Image: {
      auto* image = new vcl::Image(parent);
      // Each control holds its own picture; Qt shares the pixels until one of them would change.
      image->setPicture(entry.picture == form::Picture::Resistor ? resistor : led);
      image->setStretch(true);
      image->setCenter(entry.centred);
      widget = image;
      break;
    }
  }
  widget->setObjectName(FromUtf8(entry.name));
  if (entry.kind != form::ControlKind::Label || entry.result != form::Result::None) {
    widget->setGeometry(ToQRect(entry.bounds));
  }
  return widget;
}

}  // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent), window_(ApplicationTitle().toStdString()) {
  setObjectName(FromUtf8(form::FormSettings().name));
  setWindowTitle(FromUtf8(form::FormSettings().caption));
  setFont(WindowFont());
  setBackgroundRole(QPalette::Button);
  setAutoFillBackground(true);
  setGeometry(QRect(kOuterPosition, kOuterSize));

  clientArea_ = new QScrollArea(this);
  clientArea_->setObjectName(QStringLiteral("ClientArea"));
  clientArea_->setFrameShape(QFrame::NoFrame);
  clientArea_->setFocusPolicy(Qt::NoFocus);
  clientArea_->horizontalScrollBar()->setFocusPolicy(Qt::NoFocus);
  clientArea_->verticalScrollBar()->setFocusPolicy(Qt::NoFocus);
  clientArea_->setBackgroundRole(QPalette::Button);
  clientArea_->setGeometry(rect());
  auto* canvas = new QWidget;
  canvas->setObjectName(QStringLiteral("Canvas"));
  canvas->setMinimumSize(kControlsExtent);
  canvas->setBackgroundRole(QPalette::Button);
  canvas->setAutoFillBackground(true);
  canvas->setFocusPolicy(Qt::NoFocus);
  clientArea_->setWidget(canvas);
  clientArea_->setWidgetResizable(true);  // grows with the client area, never below the extent

  const QImage resistor = ResistorPicture();
  const QImage led = LedPicture();
  // The form's table in creation order; all places are client coordinates, R_V and WATT
  // relative to their panel, which is created before them.
  QHash<QString, QWidget*> created;
  for (const form::ControlRow& entry : form::Controls()) {
    QWidget* parentWidget = entry.parent.empty() ? canvas : created.value(FromUtf8(entry.parent));
    created.insert(FromUtf8(entry.name), Realise(entry, parentWidget, resistor, led));
  }
  const auto take = [&created](auto*& member, const char* name) {
    member = qobject_cast<std::remove_reference_t<decltype(member)>>(
        created.value(QString::fromLatin1(name)));
    Q_ASSERT(member);
  };
  take(V_F, "V_F");
  take(I_F, "I_F");
  take(Label1, "Label1");
  take(Label2, "Label2");
  take(D_P, "D_P");
  take(D_R, "D_R");
  take(Image1, "Image1");
  take(Image2, "Image2");
  take(Image3, "Image3");
  take(Image4, "Image4");
  take(Image5, "Image5");
  take(Label3, "Label3");
  take(Label4, "Label4");
  take(Label5, "Label5");
  take(VOLT, "VOLT");
  take(Spannung, "Spannung");
  take(Berechnen, "Berechnen");
  take(Panel1, "Panel1");
  take(R_V, "R_V");
  take(Image6, "Image6");
  take(Image7, "Image7");
  take(Panel2, "Panel2");
  take(WATT, "WATT");
  take(Label6, "Label6");
  for (const InputField field : kInputFields) {
    edits_[form::FieldIndex(field)] =
        qobject_cast<vcl::Edit*>(created.value(FromUtf8(form::FieldControl(field).name)));
  }
  for (const form::ControlRow* stop : form::TabStops()) {
    tabStops_[static_cast<std::size_t>(stop->tabOrder)] = created.value(FromUtf8(stop->name));
  }

  // Each field is announced by its caption; no caption holds a mnemonic, so nothing shows.
  // A label's accessible name would replace its text, so the results get only a description.
  for (const form::ControlRow& entry : form::Controls()) {
    if (entry.describes.empty()) continue;
    auto* caption = qobject_cast<vcl::Label*>(created.value(FromUtf8(entry.name)));
    QWidget* described = created.value(FromUtf8(entry.describes));
    if (qobject_cast<vcl::Edit*>(described)) {
      caption->setBuddy(described);
    } else {
      described->setAccessibleDescription(caption->text());
    }
  }

  const auto stops = tabStops();
  for (std::size_t i = 1; i < stops.size(); ++i) setTabOrder(stops[i - 1], stops[i]);

  wireHandlers();
  // The last step of building the window: it is first shown already filled in.
  RunHandler(*this, &TForm1::FormCreate, this);
}

void TForm1::wireHandlers() {
  connect(Berechnen, &vcl::Button::pushed, this,
          [this](QObject* sender) { RunHandler(*this, &TForm1::BerechnenClick, sender); });
  connect(VOLT, &vcl::Edit::exited, this,
          [this](QObject* sender) { RunHandler(*this, &TForm1::VOLTExit, sender); });
  connect(V_F, &vcl::Edit::exited, this,
          [this](QObject* sender) { RunHandler(*this, &TForm1::V_FExit, sender); });
  connect(I_F, &vcl::Edit::exited, this,
          [this](QObject* sender) { RunHandler(*this, &TForm1::I_FExit, sender); });
  connect(D_P, &vcl::Edit::exited, this,
          [this](QObject* sender) { RunHandler(*this, &TForm1::D_PExit, sender); });
  connect(D_R, &vcl::Edit::exited, this,
          [this](QObject* sender) { RunHandler(*this, &TForm1::D_RExit, sender); });
  for (QWidget* control : tabStops()) control->installEventFilter(this);
}

const form::ControlRow* TForm1::controlRow(const QWidget* control) const {
  return control ? form::FindControl(control->objectName().toStdString()) : nullptr;
}

QWidget* TForm1::widgetOf(const form::ControlRow& control) const {
  if (control.field) return editOf(*control.field);
  return control.kind == form::ControlKind::Button ? Berechnen : nullptr;
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  const form::ControlRow* row = controlRow(qobject_cast<QWidget*>(watched));
  if (!row) return QWidget::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::FocusOut:
      // A field's exit handler hands its leaving on (leave); the button has none.
      if (row->kind == form::ControlKind::Button) {
        const std::optional<form::FocusMove> move =
            vcl::FocusMoveOf(static_cast<QFocusEvent*>(event)->reason());
        if (move) {
          carryOut(window_.FocusLeaves(*row, {}, controlRow(QApplication::focusWidget()), *move));
        }
      }
      break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
      // Qt has moved the focus to the control already, and its field has been left.
      if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
          carryOut(window_.MousePress(*row))) {
        return true;
      }
      break;
    case QEvent::KeyPress: {
      const form::Answer answer =
          window_.KeyDown(*row, vcl::KeyStrokeOf(*static_cast<QKeyEvent*>(event)));
      if (answer.own) break;
      carryOut(answer);
      event->accept();
      return true;
    }
    default:
      break;
  }
  return QWidget::eventFilter(watched, event);
}

bool TForm1::carryOut(const form::Answer& answer) {
  bool dropPress = false;
  for (const form::Effect& effect : answer.effects) {
    switch (effect.kind) {
      case form::Effect::Kind::SetText:
        // Writing a text from the program runs no handler.
        editOf(*effect.control->field)->setText(FromCore(effect.text));
        break;
      case form::Effect::Kind::Focus: {
        QWidget* to = widgetOf(*effect.control);
        if (focusWidget() != to) {
          to->setFocus(effect.move == form::FocusMove::Mouse ? Qt::MouseFocusReason
                                                             : Qt::TabFocusReason);
        }
        break;
      }
      case form::Effect::Kind::SelectAll:
        editOf(*effect.control->field)->selectAll();
        break;
      case form::Effect::Kind::KeepCaret:
        break;  // a field given the focus back by the activation keeps its caret
      case form::Effect::Kind::ShowBox:
        if (effect.box.icon == form::Box::Icon::Stop) {
          ShowErrorBox(effect.box);
        } else {
          ShowNoticeBox(FromUtf8(effect.box.text), FromUtf8(effect.box.caption));
        }
        dropPress = carryOut(window_.BoxClosed()) || dropPress;
        break;
      case form::Effect::Kind::ShowResults:
        R_V->setCaption(FromCore(effect.results.Resistance));
        WATT->setCaption(FromCore(effect.results.Power));
        break;
      case form::Effect::Kind::DropPress:
        dropPress = true;
        break;
      case form::Effect::Kind::Push:
        Berechnen->click();
        break;
    }
  }
  return dropPress;
}

TForm1::~TForm1() {
  // Destroying the controls must not run a handler on a window that is half gone.
  for (QWidget* control : tabStops()) {
    disconnect(control, nullptr, this, nullptr);
    control->removeEventFilter(this);
  }
}

std::array<QWidget*, 6> TForm1::tabStops() const {
  return tabStops_;
}

bool TForm1::focusNextPrevChild(bool next) {
  // Tab and Shift+Tab reach the filter first; this is Qt moving the focus on its own.
  const form::ControlRow* from = controlRow(focusWidget());
  if (from) {
    form::KeyStroke stroke;
    stroke.name = form::KeyStroke::Name::Tab;
    stroke.shift = !next;
    carryOut(window_.KeyDown(*from, stroke));
  }
  return true;
}

bool TForm1::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) {
    if (!std::exchange(frameFitted_, true)) fitOuterFrame();
    carryOut(window_.Activate());
  }
  return QWidget::event(event);
}

void TForm1::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  clientArea_->setGeometry(rect());
}

void TForm1::fitOuterFrame() {
  const QSize frame = frameGeometry().size() - geometry().size();
  if (frame.width() <= 0 && frame.height() <= 0) return;
  if (isMaximized() || isMinimized() || isFullScreen()) return;
  resize(kOuterSize - frame);
  move(kOuterPosition);  // a window's position is that of its frame
}

void TForm1::FormCreate(QObject* /*Sender*/) {
  carryOut(window_.FormCreate());
}

void TForm1::BerechnenClick(QObject* /*Sender*/) {
  // A press that a box took never reaches the button, so no click of the mouse follows one.
  carryOut(window_.BerechnenClick(false));
}

void TForm1::VOLTExit(QObject* /*Sender*/) {
  leave(InputField::VOLT);
}
void TForm1::V_FExit(QObject* /*Sender*/) {
  leave(InputField::V_F);
}
void TForm1::I_FExit(QObject* /*Sender*/) {
  leave(InputField::I_F);
}
void TForm1::D_PExit(QObject* /*Sender*/) {
  leave(InputField::D_P);
}
void TForm1::D_RExit(QObject* /*Sender*/) {
  leave(InputField::D_R);
}

void TForm1::leave(InputField field) {
  vcl::Edit* edit = editOf(field);
  carryOut(window_.FocusLeaves(form::FieldControl(field), ToCore(edit->text()),
                               controlRow(QApplication::focusWidget()), edit->leftBy()));
}

vcl::Edit* TForm1::editOf(InputField field) const {
  return edits_[form::FieldIndex(field)];
}

void TForm1::ShowNoticeBox(const QString& text, const QString& caption) {
  ShowAppMessageBox(text, caption, BoxIcon::None);
}

}  // namespace vorwiderstand
