#pragma once

#include <string>
#include <string_view>

namespace vorwiderstand::form {

// The program's title, made from the full file name of its executable: only the
// first 255 UTF-16 code units of the name are read; of those, what follows the
// last path separator ('/' or '\') is kept and cut at its first '.'; every
// character after the first is turned to lower case, and the first keeps its
// case. Lower case covers the Latin, Greek and Cyrillic letters a file name of
// this program can hold.
//   u"C:\\PROGS\\ABCD.EXE"             -> u"Abcd"
//   u"/opt/bin/Vorwiderstand"          -> u"Vorwiderstand"
//   u"/opt/bin/vorwiderstand.x86_64"   -> u"vorwiderstand"
//   u"C:\\Ü\\ÄRGER.EXE"                -> u"Ärger"
std::u16string ApplicationTitleFromFileName(std::u16string_view fileName);

}  // namespace vorwiderstand::form
