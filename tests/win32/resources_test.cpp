// The window program's resources, read from Vorwiderstand.exe beside the tests: the icon with
// the sizes Windows asks for, the version of the project, and the manifest.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "win32/wide_text.h"
#include "win32/windows_api.h"

namespace vorwiderstand::win32 {
namespace {

// The window program, loaded as data only.
class ResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::wstring path(MAX_PATH, L'\0');
    path.resize(GetModuleFileNameW(nullptr, path.data(), MAX_PATH));
    path = path.substr(0, path.find_last_of(L"\\/"));
    program_ = path.substr(0, path.find_last_of(L"\\/")) + L"\\bin\\Vorwiderstand.exe";
    module_ = LoadLibraryExW(program_.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_TRUE(module_) << Utf8(program_);
  }
  void TearDown() override {
    if (module_) FreeLibrary(module_);
  }

  std::vector<std::uint8_t> resource(const wchar_t* name, const wchar_t* type) {
    HRSRC found = FindResourceW(module_, name, type);
    if (!found) return {};
    const auto* data = static_cast<const std::uint8_t*>(LockResource(LoadResource(module_, found)));
    return {data, data + SizeofResource(module_, found)};
  }

  std::wstring program_;
  HMODULE module_ = nullptr;
};

std::uint16_t U16(const std::vector<std::uint8_t>& b, std::size_t at) {
  return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}

// MAINICON: five 32-bit images, 16, 24, 32, 48 and 256 pixels square (256 is written as 0).
TEST_F(ResourcesTest, IconHasTheSizesWindowsAsksFor) {
  const std::vector<std::uint8_t> group = resource(L"MAINICON", RT_GROUP_ICON);
  ASSERT_GE(group.size(), 6u);
  ASSERT_EQ(U16(group, 4), 5);
  const int expected[] = {16, 24, 32, 48, 0};
  for (std::size_t i = 0; i < 5; ++i) {
    const std::size_t entry = 6 + i * 14;  // a directory entry in a resource is 14 bytes
    EXPECT_EQ(group[entry], expected[i]);
    EXPECT_EQ(group[entry + 1], expected[i]);
    EXPECT_EQ(U16(group, entry + 6), 32);  // bits per pixel
  }
}

// The version of the project, the product's name and what the file is.
TEST_F(ResourcesTest, VersionOfTheProject) {
  const DWORD size = GetFileVersionInfoSizeW(program_.c_str(), nullptr);
  ASSERT_GT(size, 0u);
  std::vector<std::uint8_t> info(size);
  ASSERT_TRUE(GetFileVersionInfoW(program_.c_str(), 0, size, info.data()));
  const auto text = [&info](const wchar_t* key) {
    wchar_t* value = nullptr;
    UINT length = 0;
    const std::wstring path = std::wstring(L"\\StringFileInfo\\040704B0\\") + key;
    if (!VerQueryValueW(info.data(), path.c_str(), reinterpret_cast<void**>(&value), &length)) {
      return std::string();
    }
    return Utf8(value);
  };
  EXPECT_EQ(text(L"ProductVersion"), VW_VERSION);
  EXPECT_EQ(text(L"FileVersion"), VW_VERSION);
  EXPECT_EQ(text(L"ProductName"), "Vorwiderstand");
  EXPECT_EQ(text(L"FileDescription"), "Vorwiderstand berechnen");
  EXPECT_EQ(text(L"OriginalFilename"), "Vorwiderstand.exe");
}

// The manifest: Windows' common controls 6, the resolution handled by the program, the
// Windows versions it is made for, and no request for more rights.
TEST_F(ResourcesTest, Manifest) {
  const std::vector<std::uint8_t> bytes =
      resource(MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));  // RT_MANIFEST
  const std::string manifest(bytes.begin(), bytes.end());
  for (const char* part :
       {"Microsoft.Windows.Common-Controls", "version=\"6.0.0.0\"", "6595b64144ccf1df",
        "level=\"asInvoker\"", ">true</dpiAware>", "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}",
        "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}"}) {
    EXPECT_NE(manifest.find(part), std::string::npos) << part;
  }
}

}  // namespace
}  // namespace vorwiderstand::win32
