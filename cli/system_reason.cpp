#include "cli/system_reason.h"

#include <cerrno>

namespace vorwiderstand::cli {

namespace {

constexpr const char* kNoDirectory = "Verzeichnis nicht gefunden";
constexpr const char* kDenied = "Zugriff verweigert";
constexpr const char* kDiskFull = "Kein Platz mehr auf dem Datenträger";
constexpr const char* kReadOnly = "Datenträger ist schreibgeschützt";
constexpr const char* kNameTooLong = "Name zu lang";
constexpr const char* kInUse = "Datei wird von einem anderen Programm verwendet";

}  // namespace

std::string ErrnoReason(int error) {
  switch (error) {
    // Creating a file, "not found" can only be a folder on its way.
    case ENOENT:
      return kNoDirectory;
    case EACCES:
    case EPERM:
      return kDenied;
    case EISDIR:
      return "Ist ein Verzeichnis";
    case ENOTDIR:
      return "Ein Teil des Pfades ist kein Verzeichnis";
    case ENOSPC:
      return kDiskFull;
    case EROFS:
      return kReadOnly;
    case ENAMETOOLONG:
      return kNameTooLong;
    case ELOOP:
      return "Zu viele symbolische Verknüpfungen";
    case ETXTBSY:
      return kInUse;
    case EIO:
      return "Ein-/Ausgabefehler";
    default:
      return "Systemfehler " + std::to_string(error);
  }
}

std::string WindowsErrorReason(unsigned long error) {
  // The values of winerror.h, which is not there to include on every system.
  switch (error) {
    case 2:  // ERROR_FILE_NOT_FOUND
    case 3:  // ERROR_PATH_NOT_FOUND
      return kNoDirectory;
    case 5:  // ERROR_ACCESS_DENIED
      return kDenied;
    case 15:  // ERROR_INVALID_DRIVE
      return "Laufwerk nicht gefunden";
    case 19:  // ERROR_WRITE_PROTECT
      return kReadOnly;
    case 21:  // ERROR_NOT_READY
      return "Gerät nicht bereit";
    case 29:  // ERROR_WRITE_FAULT
      return "Fehler beim Schreiben auf das Gerät";
    case 32:  // ERROR_SHARING_VIOLATION
    case 33:  // ERROR_LOCK_VIOLATION
      return kInUse;
    case 39:   // ERROR_HANDLE_DISK_FULL
    case 112:  // ERROR_DISK_FULL
      return kDiskFull;
    case 53:  // ERROR_BAD_NETPATH
    case 67:  // ERROR_BAD_NET_NAME
      return "Netzwerkpfad nicht gefunden";
    case 123:  // ERROR_INVALID_NAME
    case 161:  // ERROR_BAD_PATHNAME
      return "Dateiname ungültig";
    case 206:  // ERROR_FILENAME_EXCED_RANGE
      return kNameTooLong;
    default:
      return "Systemfehler " + std::to_string(error);
  }
}

}  // namespace vorwiderstand::cli
