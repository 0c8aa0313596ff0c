/*
 * Gathers UTF-8 output and hands it to the Windows console as UTF-16. Single characters and whole
 * runs are only appended to pending_; nothing is shown before a flush or the destructor. A flush
 * converts the complete characters and keeps an unfinished one for the next, while the destructor
 * writes whatever is left.
 */
#include "cli/console_output.h"

#ifdef _WIN32

namespace vorwiderstand::cli {

namespace {

// How many bytes at the end of `text` begin a UTF-8 character that is not complete yet.
std::size_t IncompleteTail(const std::string& text) {
  // Walks back to the last lead byte and compares its length with the bytes present. A text ending
  // in E2 82 finds E2 at back = 2; it announces 3 bytes, so 2 are held back.
  const std::size_t size = text.size();
  for (std::size_t back = 1; back <= 3 && back <= size; ++back) {
    const auto byte = static_cast<unsigned char>(text[size - back]);
    if ((byte & 0xC0) == 0x80) continue;  // a continuation byte: look further back
    std::size_t length = 1;
    if ((byte & 0xE0) == 0xC0) length = 2;
    if ((byte & 0xF0) == 0xE0) length = 3;
    if ((byte & 0xF8) == 0xF0) length = 4;
    return length > back ? back : 0;
  }
  return 0;
}

}  // namespace

ConsoleOutput::~ConsoleOutput() {
  Write(true);
}

bool ConsoleOutput::IsConsole(HANDLE handle) {
  DWORD mode = 0;
  return handle != nullptr && handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode);
}

ConsoleOutput::int_type ConsoleOutput::overflow(int_type c) {
  if (!traits_type::eq_int_type(c, traits_type::eof())) {
    pending_.push_back(traits_type::to_char_type(c));
  }
  return traits_type::not_eof(c);
}

std::streamsize ConsoleOutput::xsputn(const char* text, std::streamsize count) {
  pending_.append(text, static_cast<std::size_t>(count));
  return count;
}

int ConsoleOutput::sync() {
  return Write(false) ? 0 : -1;
}

bool ConsoleOutput::Write(bool all) {
  const std::size_t length = pending_.size() - (all ? 0 : IncompleteTail(pending_));
  if (length == 0) return true;
  const int size = static_cast<int>(length);
  const int wideSize = MultiByteToWideChar(CP_UTF8, 0, pending_.data(), size, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(wideSize), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, pending_.data(), size, wide.data(), wideSize);
  // Removed before the writing, so text whose write fails is not sent again by a later flush.
  pending_.erase(0, length);
  // The console may take less than all of it at once.
  const wchar_t* next = wide.data();
  DWORD left = static_cast<DWORD>(wide.size());
  while (left > 0) {
    DWORD written = 0;
    // A success that wrote nothing counts as a failure too, or the loop might not end.
    if (!WriteConsoleW(console_, next, left, &written, nullptr) || written == 0) return false;
    next += written;
    left -= written;
  }
  return true;
}

}  // namespace vorwiderstand::cli

#endif
