// "Bauteile wählen" as the page's markup: an input for every row of the
// designer's table, in its order, with what the script needs to pass its text
// and show its message; and the escape that keeps a text a text.
#include "web/designer_markup.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "form/designer_input.h"
#include "report/markup_text.h"
#include "tests/web_page/markup_tag.h"
#include "web/window_markup.h"

namespace vorwiderstand::web {
namespace {

std::size_t Count(const std::string& html, const std::string& text) {
  std::size_t count = 0;
  for (std::size_t at = html.find(text); at != std::string::npos; at = html.find(text, at + 1)) {
    ++count;
  }
  return count;
}

TEST(DesignerMarkup, HasAnInputForEveryRowInTheTablesOrder) {
  const std::string html = DesignerMarkup();
  std::size_t previous = 0;
  for (const form::DesignerInputRow& row : form::DesignerInputs()) {
    const std::string id{row.id};
    SCOPED_TRACE(id);
    const std::string tag = TagWithId(html, id);
    ASSERT_TRUE(tag.starts_with("<input ") || tag.starts_with("<select ")) << tag;
    EXPECT_EQ(Count(html, "id=\"" + id + "\""), 1u);
    EXPECT_NE(tag.find("data-input=\"" + std::to_string(form::DesignerIndex(row.input)) + "\""),
              std::string::npos);
    // The message place exists and describes the input.
    EXPECT_EQ(Count(html, "id=\"" + id + "-message\""), 1u);
    EXPECT_NE(tag.find("aria-describedby=\"" + id + "-message"), std::string::npos);
    EXPECT_NE(html.find("<label for=\"" + id + "\">"), std::string::npos);
    // Its caption heads it: a range's caption once, before its lower end.
    const std::size_t caption = html.rfind(report::XmlEscaped(row.caption), html.find(tag));
    ASSERT_NE(caption, std::string::npos);
    const std::size_t at = html.find(tag);
    EXPECT_GT(at, previous);
    previous = at;
  }
  // Only the table's inputs carry data-input.
  EXPECT_EQ(Count(html, "data-input=\""), form::kDesignerInputs);
}

TEST(DesignerMarkup, StartsWithTheInitialTexts) {
  const std::string html = DesignerMarkup();
  EXPECT_NE(TagWithId(html, "margin").find("value=\"2\""), std::string::npos);
  EXPECT_NE(TagWithId(html, "tolerance").find("value=\"\""), std::string::npos);
  EXPECT_NE(html.find("<option value=\"E12\" selected>"), std::string::npos);
  // E12, no preset, the code read automatically, the LEDs on their curve
  EXPECT_EQ(Count(html, " selected"), 4u);
}

}  // namespace
}  // namespace vorwiderstand::web
