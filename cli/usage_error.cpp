/*
 * Rewords an error raised by the CLI11 parser as a German sentence for the user. UsageErrorText
 * picks a helper by the dynamic type of the exception. The helpers then combine the parser's
 * English message, the state the App holds after the failed parse, and the arguments as typed, so
 * the App must still be as that parse left it. When a helper cannot find the option or the
 * expected wording, it falls back to a general sentence.
 */
#include "cli/usage_error.h"

#include <algorithm>
#include <string_view>

#include "cli/option_text.h"

namespace vorwiderstand::cli {

namespace {

// How often `name` was typed, alone or as "name=value".
std::size_t TimesGiven(const std::vector<std::string>& arguments, std::string_view name) {
  return static_cast<std::size_t>(
      std::count_if(arguments.begin(), arguments.end(), [name](std::string_view argument) {
        // The '=' test keeps a longer option with the same beginning from counting: for
        // "--supply", "--supply=9" counts but "--supplyx" does not.
        return argument == name || (argument.starts_with(name) && argument.size() > name.size() &&
                                    argument[name.size()] == '=');
      }));
}

// The long name that the parser's message begins with ("--supply: ..."), if it is an option.
const CLI::Option* OptionNamedFirst(const CLI::App& app, std::string_view message) {
  // find_first_of stops at either a colon or a blank, not at the pair: "--supply: 1 required" is
  // cut at index 8, which leaves "--supply".
  const std::size_t end = message.find_first_of(": ");
  if (end == std::string_view::npos) return nullptr;
  return app.get_option_no_throw(std::string{message.substr(0, end)});
}

std::string Unexpected(const CLI::App& app) {
  const std::vector<std::string> extras = app.remaining();
  std::string text = extras.size() == 1 ? "Unerwartetes Argument:" : "Unerwartete Argumente:";
  for (const std::string& extra : extras) {
    text += ' ';
    text += Shown(extra);
  }
  return text;
}

std::string MissingNeed(const CLI::App& app) {
  // Names the first given option that has a needed option not given; later gaps are not reported.
  for (const CLI::Option* option : app.get_options()) {
    if (option->count() == 0) continue;
    for (const CLI::Option* needed : option->get_needs()) {
      if (needed->count() == 0) {
        return option->get_name() + " geht nur zusammen mit " + needed->get_name();
      }
    }
  }
  return "Eine Option fehlt, die eine andere braucht";
}

std::string Mismatch(const CLI::App& app, std::string_view message,
                     const std::vector<std::string>& arguments) {
  const CLI::Option* option = OptionNamedFirst(app, message);
  if (option == nullptr) return "Die Zahl der Werte einer Option stimmt nicht";
  const std::string name = option->get_name();
  const std::size_t times = TimesGiven(arguments, name);
  // The parser reports a repeated option as a wrong number of values too, so the typed arguments
  // decide which of the two happened.
  if (times > 1) {
    return name + ": nur einmal erlaubt, aber " + std::to_string(times) + "-mal angegeben";
  }
  return name + ": " + option->get_option_text() + " fehlt";
}

// "Could not convert: --json = abc": a flag that was given a value it cannot take.
std::string Conversion(const CLI::App& app, std::string_view message) {
  constexpr std::string_view kLead = "Could not convert: ";
  const std::size_t equals = message.find(" = ");
  if (message.starts_with(kLead) && equals != std::string_view::npos) {
    // For "Could not convert: --json = abc" the lead is 19 characters and " = " stands at 25, so
    // the name is the 6 characters between them and the value starts at 28.
    const std::string name{message.substr(kLead.size(), equals - kLead.size())};
    if (app.get_option_no_throw(name) != nullptr) {
      return name + ": ein Schalter nimmt keinen Wert wie " + Quoted(message.substr(equals + 3));
    }
  }
  return "Ein Wert passt nicht zu seiner Option";
}

}  // namespace

std::string UsageErrorText(const CLI::ParseError& error, const CLI::App& app,
                           const std::vector<std::string>& arguments) {
  // A view into the exception's own text, valid only while `error` lives; what is returned is a
  // string of its own.
  const std::string_view message = error.what();
  if (dynamic_cast<const CLI::ExtrasError*>(&error)) return Unexpected(app);
  if (dynamic_cast<const CLI::RequiresError*>(&error)) return MissingNeed(app);
  if (dynamic_cast<const CLI::ArgumentMismatch*>(&error)) return Mismatch(app, message, arguments);
  if (dynamic_cast<const CLI::ConversionError*>(&error)) return Conversion(app, message);
  // The options' own checks: "--e-series: " and their German problem.
  if (dynamic_cast<const CLI::ValidationError*>(&error)) return std::string{message};
  return "Der Aufruf ist so nicht zu verstehen";
}

}  // namespace vorwiderstand::cli
