#include "win32/form1.h"
#include "win32/program.h"

// The program takes no arguments: its command line is not read. It ends with exit code 0
// when its window is closed.
int WINAPI wWinMain(HINSTANCE instance, HINSTANCE /*previous*/, PWSTR /*commandLine*/,
                    int showCommand) {
  using namespace vorwiderstand::win32;
  const std::wstring title = ProgramTitle();
  StartProgram(instance, title);
  TForm1 form(instance, title);
  form.show(showCommand);
  RunMessageLoop(form.handle());
  return 0;
}
