/*
 * Derives the list of parts to buy from a calculated circuit and writes it as CSV or JSON.
 * PartsListOf takes the plan's recommended arrangement if there is one, else the single calculated
 * circuit, and numbers the rows last. Both sources build their rows through ResistorRow and
 * LedRow, with the resistors before the LEDs. Figures stay texts with a decimal point in the rows;
 * only the CSV turns it into a comma.
 */
#include "report/parts_list.h"

#include <algorithm>

#include "core/circuit/figure_texts.h"
#include "core/circuit/german_texts.h"
#include "core/circuit/supply_sweep.h"
#include "core/circuit/units.h"
#include "core/number/real48.h"
#include "report/part_json.h"

namespace vorwiderstand::report {

namespace {

// The tolerance a resistor of `series` is bought with: the request's, else
// the one its bands show.
std::optional<std::string> ToleranceText(const RecommendationRequest& request,
                                         std::optional<StandardSeries> series) {
  // A tolerance in the request wins over the series. Otherwise the series' tolerance band is
  // translated into a percentage, and the result is empty if there is no series, no such band or
  // no percentage for it.
  if (request.tolerancePercent) return PlainText(*request.tolerancePercent);
  if (!series) return std::nullopt;
  const std::optional<BandColour> band = SeriesToleranceBand(*series);
  if (!band) return std::nullopt;
  const std::optional<Extended80> percent = TolerancePercentOfBand(*band);
  return percent ? std::optional{PlainText(*percent)} : std::nullopt;
}

PartsRow ResistorRow(std::int64_t count, const std::optional<StandardChoice>& choice,
                     const std::string& exact, StandardSeries series,
                     const RecommendationRequest& request,
                     const std::optional<std::string>& rating) {
  PartsRow row;
  row.count = count;
  row.kind = PartKind::Resistor;
  if (choice) {
    row.value = choice->ohms;
    row.series = std::string{StandardSeriesName(series)};
    row.tolerance = ToleranceText(request, series);
    row.bands = choice->bands;
  } else {
    // Without a standard value the exact resistance is listed. The row then has no series or
    // bands, and a tolerance only if the request names one.
    row.value = exact;
    row.tolerance = ToleranceText(request, std::nullopt);
  }
  row.rating = rating;
  return row;
}

PartsRow LedRow(std::int64_t count, const CircuitValues& values,
                const std::optional<LedPreset>& preset) {
  PartsRow row;
  row.count = count;
  row.kind = PartKind::Led;
  // An LED row's value is its forward voltage, which is why both writers give it the unit volt.
  row.value = PlainText(LoadReal48(values.ForwardVoltage));
  row.current = PlainText(LoadReal48(values.ForwardCurrent));
  if (preset) row.preset = std::string{preset->name};
  return row;
}

// Compares what makes two resistors the same purchase. The count is left out because it is what
// gets added up, and the position because it is not assigned yet.
bool SamePart(const PartsRow& a, const PartsRow& b) {
  return a.kind == b.kind && a.value == b.value && a.series == b.series &&
         a.tolerance == b.tolerance && a.rating == b.rating && a.bands == b.bands;
}

// Needs source.values and plan.recommended to be set, as both are dereferenced unchecked;
// PartsListOf tests them before calling.
std::vector<PartsRow> ArrangementRows(const PartsSource& source, const ArrangementPlan& plan) {
  const Arrangement& arrangement = plan.arrangements[*plan.recommended];
  std::vector<PartsRow> rows;
  for (const PlannedGroup& group : arrangement.groups) {
    // Each string has its own resistor, so a group needs as many as it has strings.
    PartsRow row = ResistorRow(group.strings.count, group.resistor, group.exact, plan.series,
                               source.request, group.rating);
    const auto same =
        std::find_if(rows.begin(), rows.end(), [&](const PartsRow& r) { return SamePart(r, row); });
    // Groups with equal resistors share the row of the first one: 2 strings and 1 string, both
    // with 150 Ohm and otherwise alike, give one row with count 3.
    if (same != rows.end()) {
      same->count += row.count;
    } else {
      rows.push_back(std::move(row));
    }
  }
  rows.push_back(LedRow(plan.leds, *source.values, source.preset));
  return rows;
}

std::vector<PartsRow> CalculationRows(const PartsSource& source) {
  const CircuitValues& values = *source.values;
  // If there is no resistor to fit, the list is empty altogether, without a row for the LEDs
  // either.
  if (!ResistorToFit(values, source.request, source.recommendation)) return {};
  std::optional<StandardChoice> choice;
  std::optional<StandardSeries> series;
  if (source.recommendation.standard) {
    choice = source.recommendation.standard->above;
    series = source.recommendation.standard->series;
  }
  std::vector<PartsRow> rows;
  // The E12 fallback never shows: with no series there is no choice either, and ResistorRow reads
  // the series only beside a choice.
  rows.push_back(ResistorRow(1, choice, OhmsText(LoadReal48(values.Resistance)),
                             series.value_or(StandardSeries::E12), source.request,
                             source.recommendation.rating));
  rows.push_back(
      LedRow(std::int64_t{values.ParallelCount} * values.SeriesCount, values, source.preset));
  return rows;
}

// Quotes a field only if it holds the separator, a quote or a line break, and doubles quotes
// inside it: a;b becomes "a;b". A decimal comma needs no quoting because fields are separated by
// semicolons.
std::string CsvField(std::string text) {
  if (text.find_first_of(";\"\r\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + '"';
}

// A figure as a German spreadsheet reads a number: ',' for the decimal mark.
std::string GermanFigure(const std::optional<std::string>& figure) {
  if (!figure) return "";
  std::string text = *figure;
  std::replace(text.begin(), text.end(), '.', ',');
  return text;
}

}  // namespace

std::vector<PartsRow> PartsListOf(const PartsSource& source) {
  // Without calculated values there is no list, even if a plan is present, since the LED row takes
  // its voltage and current from them.
  if (!source.values) return {};
  std::vector<PartsRow> rows = source.plan && source.plan->recommended
                                   ? ArrangementRows(source, *source.plan)
                                   : CalculationRows(source);
  // Numbered only now, after equal resistors were merged, so positions run from 1 without gaps.
  for (std::size_t i = 0; i < rows.size(); ++i) rows[i].position = static_cast<std::int32_t>(i + 1);
  return rows;
}

std::string PartsListCsv(const std::vector<PartsRow>& rows) {
  // The UTF-8 byte order mark, by which spreadsheet programs recognise the encoding and show
  // umlauts and "Ω"-like characters correctly.
  std::string csv = "\xEF\xBB\xBF";
  const auto endRow = [&](std::vector<std::string> fields) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
      if (i > 0) csv += ';';
      csv += CsvField(std::move(fields[i]));
    }
    csv += "\r\n";
  };
  endRow({kPartsListColumns.begin(), kPartsListColumns.end()});
  for (const PartsRow& row : rows) {
    const bool resistor = row.kind == PartKind::Resistor;
    // The fields must stand in the order of kPartsListColumns, which supplies the header. What a
    // kind of part lacks becomes an empty field, so every row keeps the same number of fields.
    endRow({std::to_string(row.position), std::to_string(row.count),
            std::string{resistor ? kResistorPart : kLedPart}, GermanFigure(row.value),
            std::string{resistor ? kOhmUnit : kVoltUnit}, row.series.value_or(""),
            GermanFigure(row.tolerance), GermanFigure(row.rating), ColourBandsText(row.bands),
            row.preset.value_or(""), GermanFigure(row.current)});
  }
  return csv;
}

Json PartsListJson(const std::vector<PartsRow>& rows, JsonFlavour flavour) {
  // Starts as an array, so an empty list is written as [] and not as null.
  Json json = Json::array();
  for (const PartsRow& row : rows) {
    const bool resistor = row.kind == PartKind::Resistor;
    Json object = Json::object();
    // The object keeps its keys in the order of these assignments, so moving one changes the
    // output.
    object["position"] = row.position;
    object["count"] = row.count;
    object["part"] = resistor ? "resistor" : "led";
    object["value"] = TextJson(row.value);
    object["unit"] = TextJson(resistor ? kOhmUnit : kVoltUnit);
    object["series"] = TextOrNull(row.series);
    object["tolerance"] = TextOrNull(row.tolerance);
    object["rating"] = TextOrNull(row.rating);
    // A part without bands gets null rather than an empty array.
    object["bands"] = row.bands.empty() ? Json(nullptr) : BandsJson(row.bands);
    if (flavour == JsonFlavour::Page) {
      object["bands_text"] =
          row.bands.empty() ? Json(nullptr) : TextJson(ColourBandsText(row.bands));
    }
    object["led"] = TextOrNull(row.preset);
    object["current"] = TextOrNull(row.current);
    json.push_back(std::move(object));
  }
  return json;
}

}  // namespace vorwiderstand::report
