/*
 * Carries one command line from its arguments to an exit code. RunCommandLine binds the options to
 * local texts, parses the arguments that ReversedArguments has put in order, and hands the typed
 * fields to RunFields together with a designer session. The session's answer is taken after that
 * run, and RunCommandLine then checks it for problems. The checks come before the first write of
 * the report, so a refused run puts nothing on `out`. After them the report is rendered as text or
 * JSON, and the pictures are written last.
 */
#include "cli/app.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/design_options.h"
#include "cli/designer_texts.h"
#include "cli/extras_options.h"
#include "cli/field_run.h"
#include "cli/picture_options.h"
#include "cli/range_check.h"
#include "cli/render.h"
#include "cli/usage_error.h"
#include "core/circuit/commit_field.h"
#include "core/circuit/recommendation.h"
#include "form/designer_session.h"
#include "report/design_json.h"
#include "report/design_text.h"
#include "report/recommendation_text.h"
#include "report/resistor_check.h"
#include "report/utf8_text.h"

#ifndef VW_VERSION
#error "VW_VERSION must be defined by the build"
#endif

namespace vorwiderstand::cli {

namespace {

struct OptionSpec {
  InputField field;
  const char* name;
  const char* help;  // followed by ", Vorgabe <the field's start-up text>)"
};

// Each help text leaves its parenthesis open for HelpText to close. Each field in kInputFields
// needs a row here: after the parse, RunCommandLine follows the option pointer of each of them,
// and only this table fills those pointers. ReversedArguments reads the same rows to recognise an
// empty "--supply=".
constexpr OptionSpec kOptions[] = {
    {InputField::VOLT, "--supply", "Versorgungsspannung in Volt (Feld VOLT"},
    {InputField::V_F, "--forward-voltage", "Durchlassspannung einer LED in Volt (V_F"},
    {InputField::I_F, "--current", "Durchlassstrom einer LED in mA (I_F"},
    {InputField::D_P, "--parallel", "Zahl der LED-Stränge parallel (D_P"},
    {InputField::D_R, "--series", "Zahl der LEDs in Reihe je Strang (D_R"},
};

// For VOLT the pieces join to "Versorgungsspannung in Volt (Feld VOLT, Vorgabe ...)", with the
// field's start-up text at the end, so the help follows a changed default by itself.
std::string HelpText(const OptionSpec& option) {
  return std::string{option.help} + ", Vorgabe " + InputFieldStartupText(option.field) + ")";
}

// What Windows people type for help, on every system alike.
bool AsksForHelp(std::string_view argument) {
  return argument == "/?" || argument == "-?";
}

// The parser's own words in --help, in German.
void GermanHelpWords(CLI::App& app) {
  app.get_formatter()->label("Usage", "Aufruf");
  app.get_formatter()->label("OPTIONS", "OPTIONEN");
  // An option copies these defaults when it is added, so the group has to be set before the flags
  // below and before the options that RunCommandLine adds.
  app.option_defaults()->group("Optionen");
  app.set_help_flag("-h,--help", "diese Hilfe zeigen und beenden");
  app.set_version_flag("--version", std::string{kProgram} + " " + VW_VERSION,
                       "die Version zeigen und beenden");
}

// The hint after every usage error.
constexpr std::string_view kUsageHint = " (Hilfe: --help)";

// The arguments in the reversed order that CLI::App::parse takes. "--supply="
// becomes "--supply" and an empty text: the parser would otherwise drop the
// empty value and take the next argument in its place.
std::vector<std::string> ReversedArguments(int argc, const char* const* argv) {
  std::vector<std::string> args;
  // Stops at 1 because argv[0] is the program's name; with argc 0 or 1 the list stays empty.
  for (int i = argc - 1; i >= 1; --i) {
    const std::string_view arg = argv[i];
    // The length test lets only a bare "=" through: "--supply=" has 9 characters, one more than
    // the name. "--supply=12" has 11 and goes to the parser unchanged.
    const auto emptyTextOf = [arg](std::string_view name) {
      return arg.size() == name.size() + 1 && arg.back() == '=' && arg.starts_with(name);
    };
    const bool emptyText =
        std::any_of(std::begin(kOptions), std::end(kOptions),
                    [&](const OptionSpec& option) { return emptyTextOf(option.name); }) ||
        std::any_of(kExtrasOptionNames.begin(), kExtrasOptionNames.end(), emptyTextOf) ||
        std::any_of(kDesignOptionNames.begin(), kDesignOptionNames.end(), emptyTextOf) ||
        std::any_of(kPictureOptionNames.begin(), kPictureOptionNames.end(), emptyTextOf);
    if (emptyText) {
      // The value goes in before its name because the list is reversed. "--supply= --json" becomes
      // "--json", "", "--supply", and the parser, reading from the back, meets the name first and
      // then its empty text.
      args.emplace_back();
      args.emplace_back(arg.substr(0, arg.size() - 1));
    } else if (AsksForHelp(arg)) {
      args.emplace_back("--help");
    } else {
      args.emplace_back(arg);
    }
  }
  return args;
}

}  // namespace

int RunCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
  CLI::App app{
      "Berechnet den Vorwiderstand von LEDs und die Leistung, die er aufnimmt, genau wie das "
      "Fenster von Vorwiderstand. Jeder TEXT wird wie ein Feld des Fensters übernommen: Text, "
      "der keine Zahl ist, ergibt die Vorgabe des Feldes.",
      std::string{kProgram}};
  // The same options on every system: without this, Windows would also take
  // "/supply" for "--supply". Only "/?" is taken, as "-?" is, for --help.
  app.allow_windows_style_options(false);
  GermanHelpWords(app);

  // The parser keeps references to these texts, and to the extras, design, picture and JSON
  // variables below, and fills them during the parse. They have to live in this scope beside
  // `app`.
  form::PerField<std::string> texts;
  form::PerField<CLI::Option*> options{};
  for (const OptionSpec& option : kOptions) {
    options[form::FieldIndex(option.field)] =
        app.add_option(option.name, texts[form::FieldIndex(option.field)], HelpText(option))
            ->option_text("TEXT");
  }
  ExtrasTexts extras;
  AddExtrasOptions(app, extras);
  DesignTexts design;
  AddDesignOptions(app, design);
  PictureFiles pictures;
  AddPictureOptions(app, pictures);
  bool json = false;
  app.add_flag("--json", json, "ein JSON-Objekt statt des Berichts ausgeben");

  try {
    std::vector<std::string> args = ReversedArguments(argc, argv);
    // Help and version requests arrive as exceptions derived from CLI::ParseError. Their handlers
    // must stand before the general one, or --help would end as a usage error.
    app.parse(args);
  } catch (const CLI::CallForHelp&) {
    out << app.help();
    return kExitComputed;
  } catch (const CLI::CallForVersion& version) {
    out << version.what() << '\n';
    return kExitComputed;
  } catch (const CLI::ParseError& e) {
    // std::min keeps the range valid when argc is 0: it is then empty instead of starting behind
    // its own end.
    const std::vector<std::string> typed(argv + std::min(argc, 1), argv + argc);
    err << kProgram << ": " << report::ToUtf8(UsageErrorText(e, app, typed)) << kUsageHint << '\n';
    return kExitUsageError;
  }

  form::PerField<std::optional<std::string>> given;
  for (const InputField field : kInputFields) {
    // An option typed with an empty text and one not typed at all both leave "" in `texts`; only
    // the count tells them apart.
    if (options[form::FieldIndex(field)]->count() > 0) {
      given[form::FieldIndex(field)] = texts[form::FieldIndex(field)];
    }
  }
  // The options beyond the fields are the designer's inputs; the designer
  // hears of the run's press and answers for it.
  form::DesignerSession designer{DesignerTextsFrom(extras, design)};
  // A preset's typical forward voltage is committed exactly as if typed.
  const std::optional<std::string_view> presetVoltage = designer.PresetForwardVoltage();
  // A typed --forward-voltage wins over the preset, even when its text is empty. RangeProblem is
  // told which of the two supplied the voltage.
  const bool forwardVoltageFromPreset = presetVoltage && !given[form::FieldIndex(InputField::V_F)];
  if (forwardVoltageFromPreset) {
    given[form::FieldIndex(InputField::V_F)] = std::string{*presetVoltage};
  }

  // The preset's voltage has to be in `given` by now, because the fields are committed here.
  // Answer() comes afterwards, when the designer has heard of the press.
  const RunRecord record = RunFields(given, &designer);
  const form::DesignerAnswer answer = designer.Answer();
  if (const std::optional<std::string> problem =
          RangeProblem(record, answer.reading, extras, forwardVoltageFromPreset)) {
    err << kProgram << ": " << report::ToUtf8(*problem) << kUsageHint << '\n';
    return kExitUsageError;
  }
  if (const std::optional<std::string> problem = ResistorProblem(answer.reading, design)) {
    err << kProgram << ": " << report::ToUtf8(*problem) << kUsageHint << '\n';
    return kExitUsageError;
  }
  // A point that passed ReadSecondPointOption during the parse can still be refused by the
  // designer. Messages of another kind do not end the run.
  if (const std::optional<form::DesignerMessage>& message =
          answer.reading.message(form::DesignerInput::SecondVoltage);
      message && message->kind == form::DesignerMessage::Kind::Problem) {
    err << kProgram << ": " << kSecondPointOption << ": " << report::ToUtf8(message->text)
        << " (try --help)\n";
    return kExitUsageError;
  }
  std::optional<report::ResistorCheck> resistorCheck;
  if (answer.reading.resistor && answer.resistorCheck) {
    resistorCheck = report::ResistorCheck{design.resistor.value_or(""), *answer.reading.resistor,
                                          *answer.resistorCheck};
  }
  std::optional<report::ResistorReadings> resistorReadings;
  // Filled when the text can be read in more than one way, as "471" can. The designer must then
  // have left a message for the resistor, which is followed here without a test, and readingChecks
  // must hold one entry for each reading in the same order.
  if (!answer.reading.resistorReadings.empty()) {
    resistorReadings =
        report::ResistorReadings{design.resistor.value_or(""),
                                 answer.reading.message(form::DesignerInput::Resistor)->text,
                                 {}};
    for (std::size_t i = 0; i < answer.reading.resistorReadings.size(); ++i) {
      resistorReadings->readings.push_back(report::ResistorCheck{design.resistor.value_or(""),
                                                                 answer.reading.resistorReadings[i],
                                                                 answer.readingChecks[i]});
    }
  }
  std::optional<Recommendation> recommendation;
  // Without such a request the optional stays empty, and neither the JSON nor the text shows a
  // recommendation, whatever the answer holds.
  if (DesignerAsked(designer.texts())) recommendation = answer.recommendation;
  // The preset and the plan are reported only when asked for.
  std::optional<report::DesignReport> designed;
  // One of the two is enough: a plan without a preset leaves `led` empty, so the text branch tests
  // each part again.
  if (answer.reading.preset || answer.plan) {
    designed = report::DesignReport{answer.reading.preset, answer.plan};
  }

  // An output on standard output is all that goes there, so it can be piped on as it is.
  std::ostringstream discarded;
  // The report is rendered in both cases. When it is discarded, the diagnostics on `err` and the
  // exit code stay as they are.
  std::ostream& reportOut = pictures.ToStandardOutput() ? discarded : out;
  if (json) {
    std::optional<std::vector<report::PartsRow>> parts;
    if (pictures.partsList) parts = report::PartsListOf(PartsSourceOf(answer));
    reportOut << RenderJson(record, recommendation, designed, resistorCheck, parts,
                            resistorReadings)
              << '\n';
  } else {
    const HumanText text = RenderHuman(record, kProgram);
    // The sections below share this one caption width, so their columns line up.
    const std::size_t width = ReportCaptionWidth();
    reportOut << text.out;
    if (designed && designed->led) reportOut << report::RenderLedText(*designed->led, width);
    if (recommendation) {
      reportOut << report::RenderRecommendationText(*recommendation, answer.reading.request, width);
    }
    if (designed && designed->plan) reportOut << report::RenderPlanText(*designed->plan, width);
    if (resistorCheck) reportOut << report::RenderResistorCheckText(*resistorCheck, width);
    if (resistorReadings) {
      reportOut << report::RenderResistorReadingsText(*resistorReadings, width);
    }
    err << text.err;
  }
  // Takes `out` itself, not `reportOut`, which may be the discarded stream. The pictures are
  // attempted even when the record holds an error.
  const PicturesWritten written = WritePictures(pictures, answer, out);
  for (const std::string& line : written.lines)
    err << kProgram << ": " << report::ToUtf8(line) << '\n';
  // A failed write outranks a math error: a run with both returns 3, not 1.
  if (written.failed) return kExitWriteError;
  return record.error ? kExitMathError : kExitComputed;
}

}  // namespace vorwiderstand::cli
