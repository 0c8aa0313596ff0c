#include "cli/render.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>

#include "cli/json_text.h"
#include "cli/render_extras.h"
#include "core/circuit/german_texts.h"

namespace vorwiderstand::cli {

namespace {

// Length of the well-formed UTF-8 sequence at the start of `s`, 0 if there is
// none. Overlong forms, surrogates and code points above U+10FFFF are not
// well-formed.
std::size_t Utf8SequenceLength(std::string_view s) {
  const auto byte = [&s](std::size_t i) { return static_cast<std::uint8_t>(s[i]); };
  const auto continuation = [&](std::size_t i) { return i < s.size() && (byte(i) & 0xC0) == 0x80; };
  const std::uint8_t lead = byte(0);
  if (lead < 0x80) {
    return 1;
  }
  // The allowed range of the second byte narrows for the leads that could
  // otherwise start an overlong form, a surrogate or a value past U+10FFFF.
  std::size_t length = 0;
  std::uint8_t low = 0x80;
  std::uint8_t high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (s.size() < length || byte(1) < low || byte(1) > high) {
    return 0;
  }
  for (std::size_t i = 2; i < length; ++i) {
    if (!continuation(i)) {
      return 0;
    }
  }
  return length;
}

void AppendLatin1(std::string& out, std::uint8_t code) {
  out += static_cast<char>(0xC0 | (code >> 6));
  out += static_cast<char>(0x80 | (code & 0x3F));
}

// "VOLT (Spannung in Volt)": how a message names a field.
std::string FieldLabel(InputField field) {
  return std::string{InputFieldName(field)} + " (" + std::string{InputFieldCaption(field)} + ')';
}

}  // namespace

std::size_t CodePoints(std::string_view text) {
  std::size_t count = 0;
  for (const char c : text) {
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
  }
  return count;
}

std::string ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  while (!bytes.empty()) {
    const std::size_t length = Utf8SequenceLength(bytes);
    if (length == 0) {
      AppendLatin1(out, static_cast<std::uint8_t>(bytes.front()));
      bytes.remove_prefix(1);
    } else {
      out += bytes.substr(0, length);
      bytes.remove_prefix(length);
    }
  }
  return out;
}

void AppendReportLine(std::string& out, std::string_view caption, std::string_view text,
                      std::size_t captionWidth) {
  out += caption;
  out += ':';
  const std::size_t width = CodePoints(caption);
  out.append(captionWidth > width ? captionWidth - width + 1 : 1, ' ');
  out += ToUtf8(text);
  out += '\n';
}

std::string RenderJson(const RunRecord& record, const std::optional<Recommendation>& recommendation,
                       const std::optional<DesignReport>& design) {
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  for (const InputField field : kInputFields) {
    json[std::string{InputFieldName(field)}] = ToUtf8(record.shown[form::FieldIndex(field)]);
  }
  std::optional<std::string> resistance;
  std::optional<std::string> power;
  if (record.results) {
    resistance = record.results->Resistance;
    power = record.results->Power;
  }
  json["R_V"] = TextOrNull(resistance);
  json["WATT"] = TextOrNull(power);
  json["notice"] = record.notice.has_value();
  if (record.error) {
    nlohmann::ordered_json error = nlohmann::ordered_json::object();
    error["field"] = record.error->field
                         ? nlohmann::ordered_json(std::string{InputFieldName(*record.error->field)})
                         : nlohmann::ordered_json(nullptr);
    error["kind"] = std::string{MathErrorKindName(record.error->kind)};
    error["message"] = record.error->box.text;
    json["error"] = std::move(error);
  } else {
    json["error"] = nullptr;
  }
  nlohmann::ordered_json defaulted = nlohmann::ordered_json::array();
  for (const InputField field : record.defaulted) {
    defaulted.push_back(std::string{InputFieldName(field)});
  }
  json["defaulted"] = std::move(defaulted);
  if (recommendation) {
    AppendRecommendationJson(json, *recommendation);
    if (design) AppendDesignJson(json, *design);
  }
  return json.dump();
}

std::size_t CaptionWidth(std::span<const std::string_view> captions) {
  std::size_t width = 0;
  for (const std::string_view caption : captions) width = std::max(width, CodePoints(caption));
  return width;
}

std::size_t ReportCaptionWidth() {
  std::array<std::string_view, kInputFields.size() + 2> captions;
  for (const InputField field : kInputFields) {
    captions[form::FieldIndex(field)] = InputFieldCaption(field);
  }
  captions[kInputFields.size()] = kResistanceCaption;
  captions[kInputFields.size() + 1] = kPowerCaption;
  return CaptionWidth(captions);
}

HumanText RenderHuman(const RunRecord& record, std::string_view program) {
  const std::size_t captionWidth = ReportCaptionWidth();

  HumanText text;
  for (const InputField field : kInputFields) {
    AppendReportLine(text.out, InputFieldCaption(field), record.shown[form::FieldIndex(field)],
                     captionWidth);
  }
  if (record.results) {
    AppendReportLine(text.out, kResistanceCaption, record.results->Resistance, captionWidth);
    AppendReportLine(text.out, kPowerCaption, record.results->Power, captionWidth);
  }

  const std::string prefix = std::string{program} + ": ";
  for (const InputField field : record.defaulted) {
    const std::optional<std::string>& given = record.given[form::FieldIndex(field)];
    text.err += prefix + "warning: " + FieldLabel(field) + ": \"" + ToUtf8(given.value_or("")) +
                "\" is not a number; using " + record.shown[form::FieldIndex(field)] + '\n';
  }
  if (record.notice) {
    text.err += prefix + record.notice->caption + ": " + record.notice->text + '\n';
  }
  if (record.error) {
    text.err += prefix;
    if (record.error->field) {
      text.err += FieldLabel(*record.error->field) + ": ";
    }
    text.err += record.error->box.text + '\n';
  }
  return text;
}

}  // namespace vorwiderstand::cli
