/*
 * Runs text through ToUtf8 before it becomes a JSON string, because dump by default throws on
 * invalid UTF-8.
 */
#include "report/json_text.h"

#include "report/utf8_text.h"

namespace vorwiderstand::report {

Json TextJson(std::string_view text) {
  return Json(ToUtf8(text));
}

Json TextOrNull(const std::optional<std::string>& text) {
  return text ? TextJson(*text) : Json(nullptr);
}

std::string JsonText(const Json& json) {
  return json.dump();
}

}  // namespace vorwiderstand::report
