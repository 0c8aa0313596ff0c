#include "cli/file_write.h"

#include <filesystem>

#include "cli/system_reason.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace vorwiderstand::cli {

namespace {

// A name as the person typed it: Windows would read a narrow name in its ANSI code page.
std::filesystem::path PathOf(const std::string& name) {
  return std::filesystem::path{std::u8string{name.begin(), name.end()}};
}

}  // namespace

// The system's own calls, not a stream: only they say why a file could not be written.
#ifdef _WIN32

std::optional<std::string> WriteWholeFile(const std::string& name, std::string_view bytes) {
  const std::filesystem::path path = PathOf(name);
  const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return WindowsErrorReason(GetLastError());
  DWORD error = 0;
  while (!bytes.empty() && error == 0) {
    constexpr std::size_t kChunk = 1 << 20;
    const DWORD size = static_cast<DWORD>(bytes.size() < kChunk ? bytes.size() : kChunk);
    DWORD written = 0;
    if (!WriteFile(file, bytes.data(), size, &written, nullptr)) {
      error = GetLastError();
    } else if (written == 0) {
      error = 29;  // ERROR_WRITE_FAULT: nothing taken, and nothing would be on trying again
    } else {
      bytes.remove_prefix(written);
    }
  }
  if (!CloseHandle(file) && error == 0) error = GetLastError();
  if (error != 0) return WindowsErrorReason(error);
  return std::nullopt;
}

#else

std::optional<std::string> WriteWholeFile(const std::string& name, std::string_view bytes) {
  const std::filesystem::path path = PathOf(name);
  const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (file < 0) return ErrnoReason(errno);
  int error = 0;
  while (!bytes.empty() && error == 0) {
    const ssize_t written = write(file, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno != EINTR) error = errno;
    } else if (written == 0) {
      error = EIO;  // nothing taken, and nothing would be on trying again
    } else {
      bytes.remove_prefix(static_cast<std::size_t>(written));
    }
  }
  if (close(file) != 0 && error == 0 && errno != EINTR) error = errno;
  if (error != 0) return ErrnoReason(error);
  return std::nullopt;
}

#endif

}  // namespace vorwiderstand::cli
