#pragma once

#include <QFont>
#include <QWidget>
#include <array>

#include "core/circuit/circuit_values.h"
#include "core/circuit/input_field.h"
#include "form/control_table.h"
#include "form/window.h"
#include "qt/widgets/vcl_button.h"
#include "qt/widgets/vcl_edit.h"
#include "qt/widgets/vcl_image.h"
#include "qt/widgets/vcl_label.h"
#include "qt/widgets/vcl_panel.h"

class QScrollArea;

namespace vorwiderstand {

// The font of the window and of every control in it: the classic 8-point dialog sans serif,
// or its nearest free match.
QFont WindowFont();

// The main window "Form1". Every control sits at a fixed place in client coordinates on a
// canvas of at least 369 x 417 pixels inside a frameless scroll area: the window never moves
// or resizes a control, and scroll bars appear only while the client area is smaller than
// the canvas.
//
// The window's outer frame is placed at 200, 108 with an outer size of 424 x 480. The frame's
// size is known only once the window manager has framed the window, so the client size is
// fitted when the window is first activated; where there is no frame (the offscreen platform,
// or a manager that draws none) the client area is the whole 424 x 480.
class TForm1 : public QWidget {
  Q_OBJECT

 public:
  explicit TForm1(QWidget* parent = nullptr);
  ~TForm1() override;

  // The controls, in their declaration order. The window owns them through Qt's parentage.
  vcl::Edit* V_F;
  vcl::Edit* I_F;
  vcl::Label* Label1;
  vcl::Label* Label2;
  vcl::Edit* D_P;
  vcl::Edit* D_R;
  vcl::Image* Image1;
  vcl::Image* Image2;
  vcl::Image* Image3;
  vcl::Image* Image4;
  vcl::Image* Image5;
  vcl::Label* Label3;
  vcl::Label* Label4;
  vcl::Label* Label5;
  vcl::Edit* VOLT;
  vcl::Label* Spannung;
  vcl::Button* Berechnen;
  vcl::Panel* Panel1;
  vcl::Label* R_V;
  vcl::Image* Image6;
  vcl::Image* Image7;
  vcl::Panel* Panel2;
  vcl::Label* WATT;
  vcl::Label* Label6;

  // The controls the Tab key visits, in tab order.
  std::array<QWidget*, 6> tabStops() const;

  // The scroll area that fills the client area; its widget is the canvas of the controls.
  QScrollArea* clientArea() const { return clientArea_; }

  // Event handlers: each hands its event on to the window's state machine (form::Window) and
  // carries out what it answers. A fault is answered with its error box; anything else that
  // escapes is reported by RunHandler, so no error ever reaches Qt.
  void BerechnenClick(QObject* Sender);
  void I_FExit(QObject* Sender);
  void V_FExit(QObject* Sender);
  void FormCreate(QObject* Sender);
  void VOLTExit(QObject* Sender);
  void D_PExit(QObject* Sender);
  void D_RExit(QObject* Sender);

  // The low-voltage notice of the calculation: a box with one OK button and no icon.
  void ShowNoticeBox(const QString& text, const QString& caption);

  // The quantities the window holds, as committed and calculated so far.
  const CircuitValues& circuitValues() const { return window_.values(); }

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool focusNextPrevChild(bool next) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void fitOuterFrame();
  void wireHandlers();
  // The focus leaves `field` for the control that has it now.
  void leave(InputField field);
  // Carries out what the window answered, in order; a box is shown modally and what follows
  // it is carried out once it is closed. Returns whether a press is to go no further.
  bool carryOut(const form::Answer& answer);
  vcl::Edit* editOf(InputField field) const;
  QWidget* widgetOf(const form::ControlRow& control) const;
  // The row of the form's table that `control` realises; nullptr for none.
  const form::ControlRow* controlRow(const QWidget* control) const;

  form::Window window_;
  std::array<vcl::Edit*, 5> edits_{};   // by InputField
  std::array<QWidget*, 6> tabStops_{};  // in tab order
  QScrollArea* clientArea_ = nullptr;
  bool frameFitted_ = false;  // the outer frame is fitted once, when the window manager framed it
};

}  // namespace vorwiderstand
