/*
 * Runs WriteWholeFile against real files in a temporary directory and checks the bytes on disk or
 * the German reason it returns. The tables of system error codes are tested apart from the file
 * system, with codes passed in directly, so the Windows texts are checked on other platforms too.
 */
#include "cli/file_write.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "cli/system_reason.h"

namespace vorwiderstand::cli {
namespace {

namespace fs = std::filesystem;

// Gives each test a directory named after it, so that tests of this fixture running at the same
// time don't touch each other's files.
class WriteWholeFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = fs::temp_directory_path() / (std::string{"vw-file-write-"} + test->name());
    // Clears what an aborted earlier run may have left behind, as TearDown would not have run
    // then.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // The name as the program gets it: UTF-8.
  std::string Name(const std::u8string& leaf) const {
    // u8string() yields UTF-8 on each platform, but in char8_t, which std::string does not take
    // directly; hence the copy by iterators.
    const std::u8string name = (dir_ / leaf).u8string();
    return std::string{name.begin(), name.end()};
  }

  static std::string Contents(const fs::path& path) {
    // Binary mode keeps Windows from turning "\r\n" into "\n" while reading, which would hide a
    // difference.
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
  }

  fs::path dir_;
};

TEST_F(WriteWholeFileTest, ReplacesTheFileByteForByteUnderItsUtf8Name) {
  const fs::path path = dir_ / u8"stückliste.csv";
  // The temporary stream is closed at the end of this statement, so the 5000 bytes are on disk
  // before the file is replaced.
  std::ofstream(path, std::ios::binary) << std::string(5000, 'x');
  // The explicit length 7 carries the text past its embedded null byte; with the three 'y' it
  // makes 10 bytes.
  const std::string bytes = std::string{"a;b\r\n\0\xFF", 7} + std::string(3, 'y');
  EXPECT_EQ(WriteWholeFile(Name(u8"stückliste.csv"), bytes), std::nullopt);
  EXPECT_EQ(Contents(path), bytes);  // shorter than before: the old rest is gone
}

TEST_F(WriteWholeFileTest, SaysWhyInGerman) {
  // A missing parent directory is reported, not created.
  EXPECT_EQ(WriteWholeFile(Name(u8"fehlt/bild.svg"), "<svg/>"), "Verzeichnis nicht gefunden");
  fs::create_directory(dir_ / "ordner");
#ifdef _WIN32
  // Opening a directory for writing fails with a different system error on Windows than on POSIX
  // systems.
  const char* const onADirectory = "Zugriff verweigert";
#else
  const char* const onADirectory = "Ist ein Verzeichnis";
#endif
  EXPECT_EQ(WriteWholeFile(Name(u8"ordner"), "<svg/>"), onADirectory);
}

// The codes of winerror.h that a file name typed on a Windows command line meets.
TEST(SystemReason, WindowsCodesAndAnUnknownCode) {
  const struct {
    unsigned long code;
    const char* reason;
  } cases[] = {
      {3, "Verzeichnis nicht gefunden"},                        // ERROR_PATH_NOT_FOUND
      {5, "Zugriff verweigert"},                                // ERROR_ACCESS_DENIED
      {32, "Datei wird von einem anderen Programm verwendet"},  // ERROR_SHARING_VIOLATION
      {112, "Kein Platz mehr auf dem Datenträger"},             // ERROR_DISK_FULL
      {123, "Dateiname ungültig"},                              // ERROR_INVALID_NAME
      {4242, "Systemfehler 4242"},
  };
  for (const auto& c : cases) EXPECT_EQ(WindowsErrorReason(c.code), c.reason) << c.code;
  // A code without a text of its own falls back to its number, negative ones included.
  EXPECT_EQ(ErrnoReason(-7), "Systemfehler -7");
}

}  // namespace
}  // namespace vorwiderstand::cli
