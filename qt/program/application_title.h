#pragma once

#include <QString>

namespace vorwiderstand {

// The program's title, made from the full file name of its executable: only the first 255
// characters of the name are read; of those, what follows the last path separator ('/' or
// '\') is kept and cut at its first '.'; every character after the first is turned to lower
// case, and the first keeps its case.
//   "C:\PROGS\ABCD.EXE"            -> "Abcd"
//   "/opt/bin/Vorwiderstand"       -> "Vorwiderstand"
//   "/opt/bin/vorwiderstand.x86_64" -> "vorwiderstand"
QString ApplicationTitleFromFileName(const QString& fileName);

// The title of this program, from the file name of the running executable (needs the
// application object). The box of an error is captioned with it.
QString ApplicationTitle();

}  // namespace vorwiderstand
