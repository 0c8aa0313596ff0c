// Prints a program's version resource and its manifest, as Windows reads them, one value a
// line in UTF-8 (for scripts/check-windows):
//   version_info.exe PROGRAM.exe
//   Fixed=1.2.3.0
//   Language=0407
//   ProductVersion=1.2.3
//   ...
//   Manifest=<assembly ...> (on one line)
// Exits 1 when the program has no version resource.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "win32/wide_text.h"
#include "win32/windows_api.h"

// Queries one version block held in memory, then loads the program as a data file for its
// manifest. The order matters: the translation read first names the string table in which the
// texts are looked up. The values found are pointers into that block, so it must outlive the
// printing. A wrong argument count exits 2 without output; a missing string or manifest only
// leaves out its line.
int wmain(int argc, wchar_t** argv) {
  if (argc != 2) return 2;
  using vorwiderstand::win32::Utf8;
  const wchar_t* program = argv[1];
  const DWORD size = GetFileVersionInfoSizeW(program, nullptr);
  std::vector<std::uint8_t> info(size);
  if (size == 0 || !GetFileVersionInfoW(program, 0, size, info.data())) {
    std::printf("no version resource\n");
    return 1;
  }
  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  if (VerQueryValueW(info.data(), L"\\", reinterpret_cast<void**>(&fixed), &length)) {
    // Each 32-bit half packs two 16-bit numbers, high word first: 0x00010002 and 0x00030000 print
    // as 1.2.3.0.
    std::printf("Fixed=%lu.%lu.%lu.%lu\n", fixed->dwFileVersionMS >> 16,
                fixed->dwFileVersionMS & 0xFFFF, fixed->dwFileVersionLS >> 16,
                fixed->dwFileVersionLS & 0xFFFF);
  }
  struct Translation {
    WORD language;
    WORD codePage;
  }* translation = nullptr;
  // Only the first language and code page pair is used, even if the program lists more.
  if (!VerQueryValueW(info.data(), L"\\VarFileInfo\\Translation",
                      reinterpret_cast<void**>(&translation), &length) ||
      length < sizeof(Translation)) {
    std::printf("no translation\n");
    return 1;
  }
  std::printf("Language=%04X\n", translation->language);
  wchar_t block[64];
  // Four padded hex digits each: 0x0407 and 0x04B0 give the table name 040704B0.
  swprintf(block, 64, L"\\StringFileInfo\\%04X%04X\\", translation->language,
           translation->codePage);
  for (const wchar_t* key :
       {L"CompanyName", L"FileDescription", L"FileVersion", L"InternalName", L"LegalCopyright",
        L"OriginalFilename", L"ProductName", L"ProductVersion"}) {
    wchar_t* value = nullptr;
    const std::wstring path = std::wstring(block) + key;
    if (VerQueryValueW(info.data(), path.c_str(), reinterpret_cast<void**>(&value), &length)) {
      std::printf("%s=%s\n", Utf8(key).c_str(), Utf8(value).c_str());
    }
  }
  if (HMODULE module = LoadLibraryExW(program, nullptr, LOAD_LIBRARY_AS_DATAFILE)) {
    if (HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24))) {
      const auto* data = static_cast<const char*>(LockResource(LoadResource(module, found)));
      // The length comes from the resource, as its bytes need not end in a zero.
      std::string manifest(data, SizeofResource(module, found));
      for (char& c : manifest) {
        // A CR LF pair becomes two spaces, which keeps the manifest on one line.
        if (c == '\r' || c == '\n') c = ' ';
      }
      std::printf("Manifest=%s\n", manifest.c_str());
    }
    FreeLibrary(module);
  }
  return 0;
}
