// The window as the page's markup: filled in with the session's start-up texts,
// so that it is drawn and takes typing before the module has arrived, unless
// that start calls for a box, which only the module can show.
#include "web/window_markup.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "form/session.h"
#include "tests/web_page/markup_tag.h"

namespace vorwiderstand::web {
namespace {

// The text of the result label `id` (its one span).
std::string ResultText(const std::string& html, const std::string& id) {
  std::smatch match;
  const std::regex result("\\bid=\"" + id + "\"[^>]*><span>([^<]*)</span>");
  return std::regex_search(html, match, result) ? match.str(1) : std::string{"(none)"};
}

form::StartAnswer Start() {
  form::Session session{"Vorwiderstand"};
  return session.Start();
}

TEST(WindowMarkup, ShowsTheStartUpTextsAndTakesInput) {
  const std::string html = WindowMarkup(Start());
  struct Field {
    const char* id;
    const char* value;
    int index;  // InputField: VOLT, V_F, I_F, D_P, D_R
  };
  for (const Field& field : {Field{"VOLT", "9.0", 0}, Field{"V_F", "1.6", 1},
                             Field{"I_F", "20.0", 2}, Field{"D_P", "1", 3}, Field{"D_R", "1", 4}}) {
    SCOPED_TRACE(field.id);
    const std::string tag = TagWithId(html, field.id);
    EXPECT_NE(tag.find(std::string{"value=\""} + field.value + "\""), std::string::npos) << tag;
    EXPECT_NE(tag.find("data-field=\"" + std::to_string(field.index) + "\""), std::string::npos);
  }
  EXPECT_EQ(ResultText(html, "R_V"), "370.0");
  EXPECT_EQ(ResultText(html, "WATT"), "0.148");
  EXPECT_EQ(TagWithId(html, "client"), "<div class=\"client\" id=\"client\">");
}

TEST(WindowMarkup, AStartThatCallsForABoxWaitsForTheModule) {
  form::StartAnswer notice = Start();
  notice.press.notice = form::Box{"Spannung zu klein", "Hinweis"};
  form::StartAnswer error = Start();
  error.press = form::PressAnswer{};
  error.press.error = form::Box{"Fließkommadivision durch Null.", "Vorwiderstand"};
  for (const form::StartAnswer& start : {notice, error}) {
    const std::string html = WindowMarkup(start);
    EXPECT_EQ(TagWithId(html, "client"), "<div class=\"client\" id=\"client\" inert>");
    EXPECT_NE(TagWithId(html, "VOLT").find("value=\"\""), std::string::npos);
    EXPECT_EQ(ResultText(html, "R_V"), "");
  }
}

}  // namespace
}  // namespace vorwiderstand::web
