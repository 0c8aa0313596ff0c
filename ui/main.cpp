#include <QApplication>

#include "ui/form1.h"
#include "ui/pictures.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  // The program's icon; the window has none of its own and shows this one.
  QApplication::setWindowIcon(vorwiderstand::MainIcon());
  vorwiderstand::TForm1 form;
  form.show();
  return QApplication::exec();
}
