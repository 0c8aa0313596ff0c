#include "ui/form1.h"

#include <QEvent>
#include <QFocusEvent>
#include <QFont>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>
#include <limits>
#include <string_view>

#include "core/calculate.h"
#include "core/commit_field.h"
#include "core/input_field.h"
#include "ui/pictures.h"
#include "ui/run_handler.h"

namespace vorwiderstand {
namespace {

constexpr QPoint kOuterPosition(200, 108);
constexpr QSize kOuterSize(424, 480);
constexpr QSize kControlsExtent(369, 417);

}  // namespace

// The nearest free match of the classic 8-point dialog sans serif: its character height of
// 11 pixels, and metrics compatible with the common desktop sans serif, so the captions come
// within a few pixels of their intended widths.
QFont WindowFont() {
  QFont font;
  font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                    QStringLiteral("Arimo")});
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(11);
  font.setWeight(QFont::Normal);
  return font;
}

namespace {

template <typename Control>
Control* Place(Control* control, const char* name, const QRect& geometry) {
  control->setObjectName(QString::fromLatin1(name));
  control->setGeometry(geometry);
  return control;
}

vcl::Label* Caption(QWidget* parent, const char* name, const QPoint& at, std::string_view text) {
  auto* label = new vcl::Label(QString::fromUtf8(text), parent);
  label->setObjectName(QString::fromLatin1(name));
  label->move(at);
  return label;
}

vcl::Label* Result(vcl::Panel* panel, const char* name) {
  auto* label = new vcl::Label(QString(), panel);
  label->setAutoSize(false);
  Place(label, name, QRect(8, 8, 57, 17));
  label->setHorizontalAlignment(Qt::AlignHCenter);
  return label;
}

vcl::Image* Picture(QWidget* parent, const char* name, const QRect& frame, const QImage& picture) {
  auto* image = Place(new vcl::Image(parent), name, frame);
  // Each control holds its own picture; Qt shares the pixels until one of them would change.
  image->setPicture(picture);
  image->setStretch(true);
  return image;
}

// Field texts are 8-bit: a character beyond Latin-1 becomes '?', which fits no number.
QByteArray FieldBytes(const QString& text) {
  QByteArray bytes(text.size(), '?');
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t code = text.at(i).unicode();
    if (code <= 0xFF) bytes[i] = static_cast<char>(static_cast<unsigned char>(code));
  }
  return bytes;
}

QString FromCore(const std::string& text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

vcl::Edit* Field(QWidget* parent, const char* name, const QRect& geometry) {
  auto* edit = Place(new vcl::Edit(QString::fromLatin1(name), parent), name, geometry);
  edit->setMaxLength(std::numeric_limits<int>::max());  // no length limit
  return edit;
}

}  // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Vorwiderstand berechnen \u2013 \u00a9 die Autoren"));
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

  // Creation order; all places are client coordinates, R_V and WATT relative to their panel.
  Label1 = Caption(canvas, "Label1", {200, 32}, InputFieldCaption(InputField::V_F));
  Label2 = Caption(canvas, "Label2", {214, 64}, InputFieldCaption(InputField::I_F));
  Image1 = Picture(canvas, "Image1", {72, 113, 81, 65}, resistor);
  Image1->setCenter(true);
  Image2 = Picture(canvas, "Image2", {56, 225, 49, 41}, led);
  Image3 = Picture(canvas, "Image3", {112, 225, 49, 41}, led);
  Image4 = Picture(canvas, "Image4", {111, 305, 49, 41}, led);
  Image5 = Picture(canvas, "Image5", {111, 353, 49, 41}, led);
  Label3 = Caption(canvas, "Label3", {168, 105}, kResistanceCaption);
  Label4 = Caption(canvas, "Label4", {168, 209}, InputFieldCaption(InputField::D_P));
  Label5 = Caption(canvas, "Label5", {168, 313}, InputFieldCaption(InputField::D_R));
  Spannung = Caption(canvas, "Spannung", {72, 32}, InputFieldCaption(InputField::VOLT));
  Image6 = Picture(canvas, "Image6", {55, 305, 49, 41}, led);
  Image7 = Picture(canvas, "Image7", {55, 353, 49, 41}, led);
  Label6 = Caption(canvas, "Label6", {288, 105}, kPowerCaption);
  Panel1 = Place(new vcl::Panel(QStringLiteral("Panel1"), canvas), "Panel1", {176, 128, 73, 33});
  R_V = Result(Panel1, "R_V");
  V_F = Field(canvas, "V_F", {312, 29, 57, 21});
  I_F = Field(canvas, "I_F", {312, 61, 57, 21});
  D_P = Field(canvas, "D_P", {173, 233, 65, 21});
  D_R = Field(canvas, "D_R", {173, 337, 65, 21});
  VOLT = Field(canvas, "VOLT", {72, 56, 73, 21});
  Berechnen =
      Place(new vcl::Button(QStringLiteral("Berechnen"), canvas), "Berechnen", {272, 360, 97, 57});
  Panel2 = Place(new vcl::Panel(QStringLiteral("Panel2"), canvas), "Panel2", {291, 128, 73, 33});
  WATT = Result(Panel2, "WATT");

  // Each field is announced by its caption; no caption holds a mnemonic, so nothing shows.
  Spannung->setBuddy(VOLT);
  Label1->setBuddy(V_F);
  Label2->setBuddy(I_F);
  Label4->setBuddy(D_P);
  Label5->setBuddy(D_R);
  // A label's accessible name would replace its text, so the results get only a description.
  R_V->setAccessibleDescription(Label3->text());
  WATT->setAccessibleDescription(Label6->text());

  const auto stops = tabStops();
  for (std::size_t i = 1; i < stops.size(); ++i) setTabOrder(stops[i - 1], stops[i]);

  wireHandlers();
  // The last step of building the window: it is first shown already filled in.
  RunHandler(*this, &TForm1::FormCreate, this);
}

void TForm1::wireHandlers() {
  connect(Berechnen, &vcl::Button::pushed, this,
          [this](QObject* sender) { RunHandler(*this, &TForm1::BerechnenClick, sender); });
  const auto exit = [this](vcl::Edit* field, void (TForm1::*handler)(QObject*)) {
    connect(field, &vcl::Edit::exited, this,
            [this, handler](QObject* sender) { runExit(handler, sender); });
  };
  for (const FieldControl& control : fieldControls()) exit(control.edit, control.exitHandler);
  for (QWidget* control : tabStops()) control->installEventFilter(this);
}

void TForm1::runExit(void (TForm1::*handler)(QObject*), QObject* sender) {
  const bool byMouse = focusMovedByMouse_;
  if (RunHandler(*this, handler, sender)) return;
  if (byMouse) {
    // An error box opened by a commit that a mouse press started takes that press: the user
    // releases the button on the box, so the press must not go on to the control afterwards.
    cancelPress_ = true;
  } else if (auto* entered = qobject_cast<vcl::Edit*>(focusWidget())) {
    // The box took the activation in the middle of the move, so the field being entered gets
    // the focus back only as the window is activated again, which selects nothing; entered
    // by the keyboard, it is selected all the same, ready to be typed over.
    entered->selectAll();
  }
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::FocusOut: {
      // Losing the activation (a box opening, another program) is no focus move.
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
        focusMovedByMouse_ = reason == Qt::MouseFocusReason;
        cancelPress_ = false;
      }
      break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
      if (cancelPress_) {
        cancelPress_ = false;
        return true;
      }
      break;
    default:
      break;
  }
  return QWidget::eventFilter(watched, event);
}

TForm1::~TForm1() {
  // Destroying the controls must not run a handler on a window that is half gone.
  for (QWidget* control : tabStops()) {
    disconnect(control, nullptr, this, nullptr);
    control->removeEventFilter(this);
  }
}

std::array<QWidget*, 6> TForm1::tabStops() const {
  return {VOLT, D_P, D_R, Berechnen, V_F, I_F};
}

bool TForm1::focusNextPrevChild(bool next) {
  const auto stops = tabStops();
  const auto n = static_cast<std::ptrdiff_t>(stops.size());
  const auto found = std::find(stops.begin(), stops.end(), focusWidget());
  std::ptrdiff_t index = found - stops.begin();
  if (found == stops.end()) {
    index = next ? 0 : n - 1;
  } else {
    index = (index + (next ? 1 : n - 1)) % n;
  }
  stops[static_cast<std::size_t>(index)]->setFocus(next ? Qt::TabFocusReason
                                                        : Qt::BacktabFocusReason);
  return true;
}

bool TForm1::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::WindowActivate:
      if (!activated_) {
        activated_ = true;
        fitOuterFrame();
        if (!focusWidget()) VOLT->setFocus(Qt::TabFocusReason);
      }
      break;
    default:
      break;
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
  values_ = DefaultCircuitValues();
  // Writing a text from the program runs no handler.
  for (const FieldControl& control : fieldControls()) {
    control.edit->setText(FromCore(InputFieldStartupText(control.field)));
  }
  BerechnenClick(this);
}

void TForm1::BerechnenClick(QObject* /*Sender*/) {
  const ResultTexts texts =
      Calculate(values_, [this](std::string_view text, std::string_view caption) {
        ShowNoticeBox(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())),
                      QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())));
      });
  R_V->setCaption(FromCore(texts.Resistance));
  WATT->setCaption(FromCore(texts.Power));
}

void TForm1::VOLTExit(QObject* /*Sender*/) {
  commit(VOLT);
}
void TForm1::V_FExit(QObject* /*Sender*/) {
  commit(V_F);
}
void TForm1::I_FExit(QObject* /*Sender*/) {
  commit(I_F);
}
void TForm1::D_PExit(QObject* /*Sender*/) {
  commit(D_P);
}
void TForm1::D_RExit(QObject* /*Sender*/) {
  commit(D_R);
}

std::array<TForm1::FieldControl, 5> TForm1::fieldControls() const {
  return {{{VOLT, InputField::VOLT, &TForm1::VOLTExit},
           {D_P, InputField::D_P, &TForm1::D_PExit},
           {D_R, InputField::D_R, &TForm1::D_RExit},
           {V_F, InputField::V_F, &TForm1::V_FExit},
           {I_F, InputField::I_F, &TForm1::I_FExit}}};
}

void TForm1::commit(vcl::Edit* edit) {
  const auto controls = fieldControls();
  const auto control = std::find_if(controls.begin(), controls.end(),
                                    [edit](const FieldControl& c) { return c.edit == edit; });
  const QByteArray text = FieldBytes(edit->text());
  // On an error the field keeps what was typed.
  edit->setText(FromCore(
      CommitField(values_, control->field,
                  std::string_view(text.constData(), static_cast<std::size_t>(text.size())))
          .Shown));
}

void TForm1::ShowNoticeBox(const QString& text, const QString& caption) {
  ShowAppMessageBox(text, caption, BoxIcon::None);
}

}  // namespace vorwiderstand
