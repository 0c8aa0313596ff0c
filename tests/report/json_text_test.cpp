#include "report/json_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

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

// JsonText writes what nlohmann's own dump() writes, number for number and refusal for
// refusal: the library is the reference here, so every kind of value and every way a text
// fails to be UTF-8 is checked against it.
TEST(JsonText, WritesWhatTheLibrarysDumpWrites) {
  const Json values[] = {
      Json(0.1),
      Json(3.0),
      Json(-0.0),
      Json(1e-5),
      Json(0.0001),
      Json(1e15),
      Json(1e16),
      Json(123456789012345680.0),
      Json(-2.5e-300),
      Json(1.7976931348623157e308),
      Json(5e-324),
      Json(std::nan("")),
      Json(-INFINITY),
      Json(std::int64_t{-9223372036854775807 - 1}),
      Json(std::uint64_t{18446744073709551615u}),
      Json(0),
      Json(false),
      Json::binary({1, 255}),
      Json::binary(std::vector<std::uint8_t>{}, 7),
      Json::parse(R"({"b":[{"x":[]},{}],"a":{"k":[1,2.5,"t",null,true]}})"),
      Json(std::string{"\x7F \x01 \xC3\xA4 \xE2\x82\xAC \xF0\x9F\x94\x8C \xF4\x8F\xBF\xBF"}),
  };
  for (const Json& value : values) {
    SCOPED_TRACE(value.dump(-1, ' ', false, Json::error_handler_t::replace));
    EXPECT_EQ(JsonText(value), value.dump());
  }
}

TEST(JsonText, RefusesWhatIsNotUtf8AsTheLibraryDoes) {
  const std::string texts[] = {
      "a\x80",             // a continuation byte alone
      "\xC0\xAF",          // an overlong form's lead
      "\xC3(",             // a lead without its continuation
      "\xE0\x9F\x80",      // overlong three bytes
      "\xED\xA0\x80",      // a surrogate
      "\xF0\x8F\xBF\xBF",  // overlong four bytes
      "\xF4\x90\x80\x80",  // past U+10FFFF
      "\xF5\x80",          // a lead no sequence has
      "\xE2\x82\x28",      // a bad second continuation
      "ok\xE2\x82",        // cut short at the end
      "\xF0",              // only a lead
  };
  for (const std::string& text : texts) {
    SCOPED_TRACE(Json(text).dump(-1, ' ', false, Json::error_handler_t::replace));
    std::string expected;
    try {
      Json(text).dump();
      ADD_FAILURE() << "the library took it";
    } catch (const nlohmann::json::type_error& error) {
      expected = error.what();
    }
    try {
      JsonText(Json::array({Json(text)}));
      ADD_FAILURE() << "JsonText took it";
    } catch (const nlohmann::json::type_error& error) {
      EXPECT_EQ(error.id, 316);
      EXPECT_EQ(error.what(), expected);
    }
  }
  // Its words as a reader of an error box sees them.
  EXPECT_THROW(
      {
        try {
          JsonText(Json::object({{"k\xC3(", 1}}));
        } catch (const nlohmann::json::type_error& error) {
          EXPECT_STREQ(error.what(),
                       "[json.exception.type_error.316] invalid UTF-8 byte at index 2: 0x28");
          throw;
        }
      },
      nlohmann::json::type_error);
}

}  // namespace
}  // namespace vorwiderstand::report
