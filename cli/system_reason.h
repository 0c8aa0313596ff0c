#pragma once

#include <string>

namespace vorwiderstand::cli {

// Why the system refused a file, in German, for a file error on stderr. Both tables exist on
// every system, so each can be read and tested anywhere; a code without its own words is named
// by its number.
//   ENOENT -> "Verzeichnis nicht gefunden";  EACCES -> "Zugriff verweigert"
std::string ErrnoReason(int error);

// The same for the codes of GetLastError() on Windows.
//   3 (ERROR_PATH_NOT_FOUND) -> "Verzeichnis nicht gefunden";  5 -> "Zugriff verweigert"
std::string WindowsErrorReason(unsigned long error);

}  // namespace vorwiderstand::cli
