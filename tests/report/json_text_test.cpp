#include "report/json_text.h"

#include <gtest/gtest.h>

#include <string>

namespace vorwiderstand::report {
namespace {

// The escapes written out by hand: what a script reading the command line's
// or the page's JSON gets for each kind of character.
TEST(JsonText, EscapesQuotesBackslashesAndControlCharactersAndKeepsTheRest) {
  struct Case {
    const char* name;
    std::string text;
    std::string json;
  };
  const Case cases[] = {
      {"quote and backslash", R"(a"b\c)", R"("a\"b\\c")"},
      {"the five short escapes", "\b\f\n\r\t", R"("\b\f\n\r\t")"},
      {"other control characters in lower-case hex", std::string{"\x00\x01\x1F", 3},
       R"("\u0000\u0001\u001f")"},
      {"DEL and the slash as they are", "\x7F/", "\"\x7F/\""},
      {"UTF-8 as it is", "Überlauf × 5 €", "\"Überlauf × 5 €\""},
      {"a byte that is not UTF-8 read as Latin-1", "5\xB0", "\"5\xC2\xB0\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(JsonText(TextJson(c.text)), c.json);
  }
}

TEST(JsonText, OneLineKeysInTheOrderAdded) {
  Json json = Json::object();
  json["z"] = TextOrNull(std::nullopt);
  json["a"] = Json::array({1, TextJson("x")});
  json["m"] = true;
  json["e"] = Json::object();
  json["n"] = Json::array();
  json["t"] = TextOrNull("0.5");
  EXPECT_EQ(JsonText(json), R"({"z":null,"a":[1,"x"],"m":true,"e":{},"n":[],"t":"0.5"})");
}

}  // namespace
}  // namespace vorwiderstand::report
