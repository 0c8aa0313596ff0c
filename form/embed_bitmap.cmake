# cmake -DINPUT=<file.bmp> -DOUTPUT=<file.cpp> -DFUNCTION=<name> -P embed_bitmap.cmake
# Writes a source file whose function returns the bytes of INPUT, so the program carries its
# pictures without reading files and without a platform's resource system.
file(READ ${INPUT} hex HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "((0x..,){24})" "\\1\n    " bytes "${bytes}")
file(WRITE ${OUTPUT}
  "// Generated from ${INPUT} by form/embed_bitmap.cmake; do not edit.\n"
  "#include \"form/pictures.h\"\n\n"
  "namespace vorwiderstand::form {\n\n"
  "std::span<const std::uint8_t> ${FUNCTION}() {\n"
  "  static const std::uint8_t bytes[] = {\n    ${bytes}};\n"
  "  return bytes;\n}\n\n"
  "}  // namespace vorwiderstand::form\n")
