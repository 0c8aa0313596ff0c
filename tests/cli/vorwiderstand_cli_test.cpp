// Runs the built vorwiderstand-cli as a script would.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#ifndef VW_CLI_PATH
#error "VW_CLI_PATH must name the built vorwiderstand-cli"
#endif

// POSIX leaves it to the program to declare this; posix_spawn hands it on so that the child sees
// the test's environment.
extern char** environ;

namespace {

struct Outcome {
  // Stays -1 when the child could not be started or was ended by a signal; a real exit status is 0
  // to 255, so no expected code matches by accident.
  int exitCode = -1;
  std::string out;
  std::string err;
};

// Takes over the descriptor and closes it. The end of the text comes once every write end of the
// pipe is closed, so the caller must give up its own copies first.
std::string ReadAll(int fd) {
  std::string text;
  char buffer[4096];
  // A read may deliver less than is still to come, so bytes are appended until it returns 0 at the
  // end or -1 on an error.
  for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) text.append(buffer, n);
  close(fd);
  return text;
}

// The outputs are far smaller than a pipe's buffer, so reading one after the
// other cannot block the child.
Outcome RunCli(std::vector<std::string> args) {
  // By convention the first argument is the program itself. args is a copy, so the caller's list
  // stays as it was.
  args.insert(args.begin(), VW_CLI_PATH);
  std::vector<char*> argv;
  // The pointers reach into the strings of args, which must not grow or change from here until the
  // child is started; data() is used because argv wants writable char pointers.
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);

  int out[2];
  int err[2];
  EXPECT_EQ(pipe(out), 0);
  EXPECT_EQ(pipe(err), 0);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The actions run in the child in the order added: first the write ends become stdout and
  // stderr, then the read ends, which only the parent needs, are closed.
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_adddup2(&actions, err[1], 2);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  posix_spawn_file_actions_addclose(&actions, err[0]);
  pid_t pid = 0;
  // Returns an error number instead of setting errno; it is kept and checked later, so that both
  // pipes are read and closed in either case.
  const int spawned = posix_spawn(&pid, VW_CLI_PATH, &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // Without this the parent would itself hold a write end open and ReadAll would wait for an end
  // of file that never comes.
  close(out[1]);
  close(err[1]);
  Outcome outcome;
  outcome.out = ReadAll(out[0]);
  outcome.err = ReadAll(err[0]);
  EXPECT_EQ(spawned, 0);
  int status = 0;
  // pid means something only after a successful start. Waiting comes after the reading and also
  // collects the ended child, and WEXITSTATUS is valid only when WIFEXITED holds.
  if (spawned == 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status)) {
    outcome.exitCode = WEXITSTATUS(status);
  }
  return outcome;
}

struct Case {
  const char* name;
  std::vector<std::string> args;
  int exitCode;
  std::string out;  // exact
  std::string err;  // exact
};

// Exit code 0 covers a run with a notice or defaulted fields, 1 a fault in a field or in the
// calculation. The JSON goes to stdout even then, with the error inside it and stderr empty.
TEST(VorwiderstandCli, JsonRunsAndExitCodes) {
  const std::string big = "1" + std::string(39, '0');
  // First row: (12 - 3 * 3.3) V / (2 * 20 mA) = 2.1 V / 40 mA = 52.5 ohms; the blank before 52.5
  // belongs to the expected text. Second row: an empty text counts as unusable, so VOLT and D_R
  // are listed as defaulted, and -20 mA turns 7.4 V into -370.0 ohms.
  const Case cases[] = {
      {"the example",
       {"--supply", "12", "--forward-voltage", "3.3", "--parallel", "2", "--series", "3", "--json"},
       0,
       R"({"VOLT":"12.0","V_F":"3.3","I_F":"20.0","D_P":"2","D_R":"3","R_V":" 52.5",)"
       R"("WATT":"0.084","notice":false,"error":null,"defaulted":[]})"
       "\n",
       ""},
      {"--opt=TEXT, an empty text, a text starting with '-'",
       {"--json", "--supply=", "--current=-20", "--series", ""},
       0,
       R"({"VOLT":"9.0","V_F":"1.6","I_F":"-20.0","D_P":"1","D_R":"1","R_V":"-370.0",)"
       R"("WATT":"-0.148","notice":false,"error":null,"defaulted":["VOLT","D_R"]})"
       "\n",
       ""},
      {"the notice",
       {"--supply", "3", "--series", "2", "--json"},
       0,
       R"({"VOLT":"3.0","V_F":"1.6","I_F":"20.0","D_P":"1","D_R":"2","R_V":"-10.0",)"
       R"("WATT":"-0.004","notice":true,"error":null,"defaulted":[]})"
       "\n",
       ""},
      {"a commit fault with a byte that is not UTF-8",
       {"--json", "--supply=" + big + "\xB0"},
       1,
       R"({"VOLT":")" + big + "\xC2\xB0" +
           R"(","V_F":"1.6","I_F":"20.0","D_P":"1","D_R":"1","R_V":null,"WATT":null,)"
           R"("notice":false,"error":{"field":"VOLT","kind":"EOverflow",)"
           R"("message":"Überlauf bei Fließkommaoperation."},"defaulted":[]})"
           "\n",
       ""},
      {"a calculation fault",
       {"--parallel", "0", "--json"},
       1,
       R"({"VOLT":"9.0","V_F":"1.6","I_F":"20.0","D_P":"0","D_R":"1","R_V":null,"WATT":null,)"
       R"("notice":false,"error":{"field":null,"kind":"EZeroDivide",)"
       R"("message":"Fließkommadivision durch Null."},"defaulted":[]})"
       "\n",
       ""},
      {"--version", {"--version"}, 0, "vorwiderstand-cli " VW_VERSION "\n", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Outcome outcome = RunCli(c.args);
    EXPECT_EQ(outcome.exitCode, c.exitCode);
    EXPECT_EQ(outcome.out, c.out);
    EXPECT_EQ(outcome.err, c.err);
  }
}

// The report's full text is the renderer's to check; a process shows which stream gets what,
// under which program name, and that the arguments reached their fields.
TEST(VorwiderstandCli, HumanReportOnStdoutWarningAndNoticeOnStderr) {
  // drei is no number, so 9.0 V is used; 9 - 10 = -1 V over the resistor at 20 mA is -50.0 ohms,
  // which brings the notice without failing the run.
  const Outcome outcome = RunCli({"--supply", "drei", "--forward-voltage", "10"});
  EXPECT_EQ(outcome.exitCode, 0);
  EXPECT_NE(outcome.out.find("Diodenspannung [V]:   10.0\n"), std::string::npos) << outcome.out;
  EXPECT_NE(outcome.out.find("Vorwiderstand in Ohm: -50.0\n"), std::string::npos) << outcome.out;
  EXPECT_EQ(outcome.out.find("vorwiderstand-cli:"), std::string::npos) << outcome.out;
  EXPECT_TRUE(outcome.err.starts_with("vorwiderstand-cli: warning: VOLT ")) << outcome.err;
  EXPECT_NE(outcome.err.find("\"drei\""), std::string::npos) << outcome.err;
  // The leading newline proves that the notice starts its own line after the warning, and
  // ends_with that nothing follows it.
  EXPECT_TRUE(outcome.err.ends_with("\nvorwiderstand-cli: Hinweis: Spannung zu klein\n"))
      << outcome.err;
}

TEST(VorwiderstandCli, HumanErrorGoesToStderrWithExit1) {
  const Outcome outcome = RunCli({"--series=1e10"});
  EXPECT_EQ(outcome.exitCode, 1);
  EXPECT_TRUE(outcome.err.starts_with("vorwiderstand-cli: D_R ")) << outcome.err;
  // The first newline being the last character means exactly one line.
  EXPECT_EQ(outcome.err.find('\n'), outcome.err.size() - 1) << outcome.err;
  // The rejected text is still shown as typed, while the result line is left out because nothing
  // was calculated.
  EXPECT_NE(outcome.out.find("Anzahl LED in Reihe:  1e10\n"), std::string::npos) << outcome.out;
  EXPECT_EQ(outcome.out.find("Vorwiderstand"), std::string::npos) << outcome.out;
}

TEST(VorwiderstandCli, UsageErrorsExit2WithAOneLineHint) {
  // One row per way to misuse the command line: an unknown option, an option without its value, a
  // stray word and a repeated option.
  const std::vector<std::vector<std::string>> cases = {
      {"--bogus"},
      {"--supply"},
      {"12"},
      {"--supply", "1", "--supply", "2"},
  };
  for (const auto& args : cases) {
    SCOPED_TRACE(args.front());
    const Outcome outcome = RunCli(args);
    EXPECT_EQ(outcome.exitCode, 2);
    EXPECT_EQ(outcome.out, "");
    // Must come before the one-line check and must abort: for an empty text find gives npos and
    // size() - 1 wraps to the same value, so that check would pass.
    ASSERT_FALSE(outcome.err.empty());
    EXPECT_EQ(outcome.err.find('\n'), outcome.err.size() - 1) << outcome.err;
    EXPECT_NE(outcome.err.find("--help"), std::string::npos) << outcome.err;
  }
}

TEST(VorwiderstandCli, HelpNamesEveryOption) {
  const Outcome outcome = RunCli({"--help"});
  EXPECT_EQ(outcome.exitCode, 0);
  for (const char* option : {"--supply", "--forward-voltage", "--current", "--parallel", "--series",
                             "--json", "--version"}) {
    EXPECT_NE(outcome.out.find(option), std::string::npos) << option;
  }
}

}  // namespace

TEST(VorwiderstandCli, ExtrasOptionsRefuseTextsThatDoNotFit) {
  // Unlike the fields, these options have no fallback for a bad text: an empty or unreadable one
  // ends the run with code 2 and stdout stays empty. A control character is shown as \x0A so that
  // the message keeps to one line.
  const struct {
    std::vector<std::string> args;
    std::string err;
  } cases[] = {
      {{"--e-series", "E7"}, "--e-series: \"E7\" is not one of E3, E6, E12, E24, E48, E96, E192"},
      {{"--power-margin=0.5"}, "--power-margin: 0.5 is below 1"},
      {{"--power-margin="}, "--power-margin: \"\" is not a number"},
      {{"--supply-range", "12"}, "--supply-range: \"12\" is not MIN:MAX"},
      {{"--supply-range", "13:11"}, "--supply-range: MIN 13 is greater than MAX 11"},
      {{"--forward-voltage-range", "-1:3"}, "--forward-voltage-range: MIN -1 is negative"},
      {{"--forward-voltage-range", "3:drei"},
       "--forward-voltage-range: MAX \"drei\" is not a number"},
      {{"--resistor-tolerance", "100"}, "--resistor-tolerance: 100 is not below 100"},
      {{"--resistor-tolerance", "5\n"}, "--resistor-tolerance: \"5\\x0A\" is not a number"},
      // A bad field text still falls back to its default, while the new option is refused.
      {{"--supply", "x", "--resistor-tolerance", "-1", "--json"},
       "--resistor-tolerance: -1 is negative"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.err);
    const Outcome outcome = RunCli(c.args);
    EXPECT_EQ(outcome.exitCode, 2);
    EXPECT_EQ(outcome.out, "");
    EXPECT_EQ(outcome.err, "vorwiderstand-cli: " + c.err + " (try --help)\n");
  }
}

// A change to these values alters the two expected outputs below, which --help must show as well.
const std::vector<std::string> kExampleArgs = {"--supply",
                                               "12",
                                               "--forward-voltage",
                                               "3.1",
                                               "--series",
                                               "3",
                                               "--e-series",
                                               "E12",
                                               "--supply-range",
                                               "11.5:12.5",
                                               "--forward-voltage-range",
                                               "2.9:3.3",
                                               "--resistor-tolerance",
                                               "5"};

// 2.7 V over 135 ohms; 120 ohms: 22.5 mA, 7.29 / 120 W; 150 ohms: 18 mA,
// 7.29 / 150 W. Worst case 142.5 to 157.5 ohms: (11.5 - 9.9) / 157.5 and
// (12.5 - 8.7) / 142.5 A, 3.8^2 / 142.5 = 0.1013 W; twice that needs 0.25 W.
const std::string kExampleText =
    "Spannung in Volt:     12.0\n"
    "Diodenspannung [V]:   3.1\n"
    "Diodenstrom [mA]:     20.0\n"
    "Anzah LED parallel:   1\n"
    "Anzahl LED in Reihe:  3\n"
    "Vorwiderstand in Ohm: 135.0\n"
    "Leistung in Watt:     0.054\n"
    "Normreihe:            E12\n"
    "Normwert darunter:    120 Ohm, 22.50 mA je LED, 0.061 W\n"
    "Normwert darüber:     150 Ohm, 18.00 mA je LED, 0.049 W (empfohlen)\n"
    "Widerstandsbereich:   142.50 bis 157.50 Ohm\n"
    "Strombereich je LED:  10.16 bis 26.67 mA\n"
    "Leistung höchstens:   0.101 W\n"
    "Belastbarkeit:        0.25 W\n";

// The same run as one line. The adjacent raw literals join without breaks, and the newline stands
// in an ordinary literal because a raw one would keep the backslash. The standard values carry no
// colour bands, as no design option is given.
const std::string kExampleJson =
    R"({"VOLT":"12.0","V_F":"3.1","I_F":"20.0","D_P":"1","D_R":"3","R_V":"135.0",)"
    R"("WATT":"0.054","notice":false,"error":null,"defaulted":[],)"
    R"("standard":{"series":"E12","below":{"ohms":"120","current":"22.50","power":"0.061"},)"
    R"("above":{"ohms":"150","current":"18.00","power":"0.049"}},)"
    R"("worst_case":{"resistance_min":"142.50","resistance_max":"157.50",)"
    R"("current_min":"10.16","current_max":"26.67","power_max":"0.101"},)"
    R"("rating":"0.25","reason":null})"
    "\n";

// A run that succeeds prints `text`, and with --json `json`, nothing on stderr.
void ExpectBothForms(const std::vector<std::string>& args, const std::string& text,
                     const std::string& json) {
  const Outcome report = RunCli(args);
  EXPECT_EQ(report.exitCode, 0);
  EXPECT_EQ(report.out, text);
  EXPECT_EQ(report.err, "");

  // Works on a copy with --json added at the end, so both runs differ in nothing but the form of
  // the output.
  std::vector<std::string> jsonArgs = args;
  jsonArgs.push_back("--json");
  const Outcome object = RunCli(jsonArgs);
  EXPECT_EQ(object.exitCode, 0);
  EXPECT_EQ(object.out, json);
  EXPECT_EQ(object.err, "");
}

TEST(VorwiderstandCli, ExtrasExampleInBothFormsAsTheHelpShowsIt) {
  ExpectBothForms(kExampleArgs, kExampleText, kExampleJson);

  // The help shows the same run, each line indented by two blanks.
  const Outcome help = RunCli({"--help"});
  std::string indented;
  for (std::size_t start = 0; start < kExampleText.size();) {
    // Relies on the text ending in a newline: otherwise the last find gives npos, adding 1 wraps
    // to 0 and the loop starts over without end.
    const std::size_t end = kExampleText.find('\n', start) + 1;
    indented += "  " + kExampleText.substr(start, end - start);
    start = end;
  }
  EXPECT_NE(help.out.find(indented), std::string::npos) << help.out;
  EXPECT_NE(help.out.find("  " + kExampleJson), std::string::npos) << help.out;
}

TEST(VorwiderstandCli, ExtrasSayWhyNothingCanBeRecommended) {
  // Zero parallel LEDs make the calculation divide by zero, so the extra keys are present but null
  // and reason explains them. The series name is accepted in lower case.
  const Outcome failed = RunCli({"--parallel", "0", "--e-series", "e3", "--json"});
  EXPECT_EQ(failed.exitCode, 1);
  EXPECT_EQ(failed.out,
            R"({"VOLT":"9.0","V_F":"1.6","I_F":"20.0","D_P":"0","D_R":"1","R_V":null,)"
            R"("WATT":null,"notice":false,"error":{"field":null,"kind":"EZeroDivide",)"
            R"("message":"Fließkommadivision durch Null."},"defaulted":[],"standard":null,)"
            R"("worst_case":null,"rating":null,)"
            R"("reason":"Berechnung fehlgeschlagen: keine Empfehlung möglich"})"
            "\n");

  const Outcome tooSmall =
      RunCli({"--supply", "3", "--series", "2", "--e-series", "E24", "--resistor-tolerance", "1"});
  // 3 V less 2 * 1.6 V is -0.2 V: the plain calculation still gives -10.0 ohms and succeeds, while
  // no resistor can be recommended. The lines stay with keine Angabe, and a reason is added.
  EXPECT_EQ(tooSmall.exitCode, 0);
  EXPECT_EQ(tooSmall.out,
            "Spannung in Volt:     3.0\n"
            "Diodenspannung [V]:   1.6\n"
            "Diodenstrom [mA]:     20.0\n"
            "Anzah LED parallel:   1\n"
            "Anzahl LED in Reihe:  2\n"
            "Vorwiderstand in Ohm: -10.0\n"
            "Leistung in Watt:     -0.004\n"
            "Normreihe:            E24\n"
            "Normwert darunter:    keine Angabe\n"
            "Normwert darüber:     keine Angabe\n"
            "Widerstandsbereich:   keine Angabe\n"
            "Strombereich je LED:  keine Angabe\n"
            "Leistung höchstens:   keine Angabe\n"
            "Belastbarkeit:        keine Angabe\n"
            "Grund:                Spannung zu klein: die LEDs leuchten nicht\n");
  EXPECT_EQ(tooSmall.err, "vorwiderstand-cli: Hinweis: Spannung zu klein\n");

  // Only the margin: the rating of the exact power 0.148 W, 3 * 0.148 = 0.444.
  const Outcome margin = RunCli({"--power-margin", "3", "--json"});
  EXPECT_EQ(margin.exitCode, 0);
  EXPECT_EQ(margin.out,
            R"({"VOLT":"9.0","V_F":"1.6","I_F":"20.0","D_P":"1","D_R":"1","R_V":"370.0",)"
            R"("WATT":"0.148","notice":false,"error":null,"defaulted":[],"standard":null,)"
            R"("worst_case":null,"rating":"0.5","reason":null})"
            "\n");
}

// Five red LEDs' preset on 5 V, two LEDs to plan. The figures come from
// tests/core/circuit/design_model.py; 150 ohms at 1.8 to 2.2 V: (5 - 2.2) /
// 150 and (5 - 1.8) / 150 A, 3.2^2 / 150 W. Two in a string leave 0.6 V in
// the worst case, under the 1.0 V headroom: one per string is recommended.
const std::vector<std::string> kDesignArgs = {"--supply", "5", "--led", "rot", "--leds", "2"};

// Neither a tolerance nor --e-series is given, so the resistance range collapses to 150.00 and the
// plan falls back to E24. The rating covers twice the worst case: 2 * 3.2^2 / 150 = 0.137 W is
// over 0.125, so 0.25 W. For the string of two, 2 * 1.4^2 / 51 = 0.077 W still fits 0.125 W.
const std::string kDesignText =
    "Spannung in Volt:     5.0\n"
    "Diodenspannung [V]:   2.0\n"
    "Diodenstrom [mA]:     20.0\n"
    "Anzah LED parallel:   1\n"
    "Anzahl LED in Reihe:  1\n"
    "Vorwiderstand in Ohm: 150.0\n"
    "Leistung in Watt:     0.060\n"
    "LED-Typ:              rot, typisch 2.0 V, 1.8 bis 2.2 V; Richtwerte für 5-mm-LEDs bei 20 "
    "mA; maßgeblich ist das Datenblatt der LED\n"
    "Widerstandsbereich:   150.00 bis 150.00 Ohm\n"
    "Strombereich je LED:  18.67 bis 21.33 mA\n"
    "Leistung höchstens:   0.068 W\n"
    "Belastbarkeit:        0.25 W\n"
    "Stromaufnahme:        20.00 mA\n"
    "Leistung der LEDs:    0.040 W\n"
    "Leistung Widerstand:  0.060 W\n"
    "Wirkungsgrad:         40.0 %\n"
    "Anordnung:            2 LED, Normreihe E24, mindestens 1.0 V am Vorwiderstand\n"
    "Vorwiderstände:       je Strang ein eigener; an einem gemeinsamen nähme der Strang mit der "
    "kleinsten Diodenspannung den meisten Strom\n"
    "  Nr  LED je Strang  Stränge  Stromaufnahme  LEDs     Widerstände  Wirkungsgrad\n"
    "  1   2              1        19.61 mA       0.078 W  0.020 W      80.0 %\n"
    "      1 × (2 LED + 51 Ohm) grün-braun-schwarz-gold, exakt 50.00 Ohm: 19.61 mA je Strang, "
    "0.020 W, Belastbarkeit 0.125 W; Grenzfälle 11.76 bis 27.45 mA, höchstens 0.038 W\n"
    "* 2   1              2        40.00 mA       0.080 W  0.120 W      40.0 %\n"
    "      2 × (1 LED + 150 Ohm) braun-grün-braun-gold, exakt 150.00 Ohm: 20.00 mA je Strang, "
    "0.060 W, Belastbarkeit 0.25 W; Grenzfälle 18.67 bis 21.33 mA, höchstens 0.068 W\n"
    "* empfohlen\n";

// recommended counts from 0, so 1 is the arrangement that the text marks as number 2. standard is
// null because only the plan uses a series here, and ohms is 51 where exact is 50.00 because E24
// has no 50.
const std::string kDesignJson =
    R"({"VOLT":"5.0","V_F":"2.0","I_F":"20.0","D_P":"1","D_R":"1","R_V":"150.0",)"
    R"("WATT":"0.060","notice":false,"error":null,"defaulted":[],"standard":null,)"
    R"("worst_case":{"resistance_min":"150.00","resistance_max":"150.00",)"
    R"("current_min":"18.67","current_max":"21.33","power_max":"0.068"},"rating":"0.25",)"
    R"("reason":null,"led":{"name":"rot","typical":"2.0","min":"1.8","max":"2.2"},)"
    R"("efficiency":{"supply_current":"20.00","led_power":"0.040","resistor_power":"0.060",)"
    R"("percent":"40.0"},"plan":{"leds":2,"series":"E24","headroom":"1.0","recommended":1,)"
    R"("reason":null,"arrangements":[{"per_string":2,"strings":1,"groups":[{"count":1,)"
    R"("length":2,"exact":"50.00","ohms":"51","bands":["green","brown","black","gold"],)"
    R"("current":"19.61","power":"0.020","rating":"0.125","worst_case":{"resistance_min":)"
    R"("51.00","resistance_max":"51.00","current_min":"11.76","current_max":"27.45",)"
    R"("power_max":"0.038"}}],"supply_current":"19.61","led_power":"0.078",)"
    R"("resistor_power":"0.020","efficiency":"80.0"},{"per_string":1,"strings":2,"groups":)"
    R"([{"count":2,"length":1,"exact":"150.00","ohms":"150","bands":["brown","green",)"
    R"("brown","gold"],"current":"20.00","power":"0.060","rating":"0.25","worst_case":)"
    R"({"resistance_min":"150.00","resistance_max":"150.00","current_min":"18.67",)"
    R"("current_max":"21.33","power_max":"0.068"}}],"supply_current":"40.00",)"
    R"("led_power":"0.080","resistor_power":"0.120","efficiency":"40.0"}]}})"
    "\n";

TEST(VorwiderstandCli, DesignInBothForms) {
  ExpectBothForms(kDesignArgs, kDesignText, kDesignJson);
}

// --led without a typed forward voltage supplies 3.2 V: 12 - 3 * 3.2 = 2.4 V. The name is accepted
// in capitals. 3.2 has no exact binary form, so the result need not hit 120 exactly, and 100 is
// expected below it.
TEST(VorwiderstandCli, DesignShowsTheColourBandsOfBothStandardValues) {
  // 12 V, 3 white LEDs: 2.4 V over 120 ohms; 100 and 120 from E12 (silver, 10 %).
  const Outcome outcome =
      RunCli({"--supply", "12", "--series", "3", "--led", "WEISS", "--e-series", "E12"});
  EXPECT_EQ(outcome.exitCode, 0);
  EXPECT_NE(outcome.out.find("Normwert darunter:    100 Ohm (braun-schwarz-braun-silber), 24.00 "
                             "mA je LED, 0.058 W\n"
                             "Normwert darüber:     120 Ohm (braun-rot-braun-silber), 20.00 mA je "
                             "LED, 0.048 W (empfohlen)\n"),
            std::string::npos)
      << outcome.out;
}

TEST(VorwiderstandCli, DesignUsageErrors) {
  // The nominal value is checked against its range after defaults and presets are applied, so
  // leaving out --supply is refused too. Usage errors stay plain text on stderr even with --json.
  // --headroom has a meaning only for a plan and is refused without --leds.
  const struct {
    std::vector<std::string> args;
    std::string err;
  } cases[] = {
      {{"--supply-range", "11:13"},
       "--supply not given: the field's default 9.0 V is outside --supply-range 11 to 13"},
      {{"--supply", "14", "--supply-range", "11:13", "--json"},
       "--supply 14.0 V is outside --supply-range 11 to 13"},
      {{"--forward-voltage-range", "2.9:3.3"},
       "--forward-voltage not given: the field's default 1.6 V is outside "
       "--forward-voltage-range 2.9 to 3.3"},
      {{"--led", "rot", "--forward-voltage", "3.2"},
       "--forward-voltage 3.2 V is outside --led rot 1.8 to 2.2"},
      {{"--led", "weiss", "--forward-voltage-range", "1.8:2.2"},
       "--forward-voltage 3.2 V from --led weiss is outside --forward-voltage-range 1.8 to 2.2"},
      {{"--led", "lila"},
       "--led: \"lila\" is not one of ir, rot, orange, gelb, gelbgruen, gruen, blau, weiss, uv"},
      {{"--leds", "0"}, "--leds: 0 is not between 1 and 1000"},
      {{"--leds", "2.5"}, "--leds: 2.5 is not a whole number"},
      {{"--leds="}, "--leds: \"\" is not a number"},
      {{"--leds", "3", "--headroom", "-1"}, "--headroom: -1 is negative"},
      {{"--headroom", "2"}, "--headroom requires --leds"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.err);
    const Outcome outcome = RunCli(c.args);
    EXPECT_EQ(outcome.exitCode, 2);
    EXPECT_EQ(outcome.out, "");
    EXPECT_EQ(outcome.err, "vorwiderstand-cli: " + c.err + " (try --help)\n");
  }
}

TEST(VorwiderstandCli, HelpNamesTheDesignOptions) {
  const Outcome outcome = RunCli({"--help"});
  // The placeholder is part of the search: --led alone would also be found inside --leds.
  for (const char* option : {"--led NAME", "--leds N", "--headroom VOLTS"}) {
    EXPECT_NE(outcome.out.find(option), std::string::npos) << option;
  }
}
