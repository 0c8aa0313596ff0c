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

extern char** environ;

namespace {

struct Outcome {
  int exitCode = -1;
  std::string out;
  std::string err;
};

std::string ReadAll(int fd) {
  std::string text;
  char buffer[4096];
  for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) text.append(buffer, n);
  close(fd);
  return text;
}

// The outputs are far smaller than a pipe's buffer, so reading one after the
// other cannot block the child.
Outcome RunCli(std::vector<std::string> args) {
  args.insert(args.begin(), VW_CLI_PATH);
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);

  int out[2];
  int err[2];
  EXPECT_EQ(pipe(out), 0);
  EXPECT_EQ(pipe(err), 0);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_adddup2(&actions, err[1], 2);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  posix_spawn_file_actions_addclose(&actions, err[0]);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, VW_CLI_PATH, &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  close(err[1]);
  Outcome outcome;
  outcome.out = ReadAll(out[0]);
  outcome.err = ReadAll(err[0]);
  EXPECT_EQ(spawned, 0);
  int status = 0;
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

TEST(VorwiderstandCli, JsonRunsAndExitCodes) {
  const std::string big = "1" + std::string(39, '0');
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
  const Outcome outcome = RunCli({"--supply", "drei", "--forward-voltage", "10"});
  EXPECT_EQ(outcome.exitCode, 0);
  EXPECT_NE(outcome.out.find("Diodenspannung [V]:   10.0\n"), std::string::npos) << outcome.out;
  EXPECT_NE(outcome.out.find("Vorwiderstand in Ohm: -50.0\n"), std::string::npos) << outcome.out;
  EXPECT_EQ(outcome.out.find("vorwiderstand-cli:"), std::string::npos) << outcome.out;
  EXPECT_TRUE(outcome.err.starts_with("vorwiderstand-cli: warning: VOLT ")) << outcome.err;
  EXPECT_NE(outcome.err.find("\"drei\""), std::string::npos) << outcome.err;
  EXPECT_TRUE(outcome.err.ends_with("\nvorwiderstand-cli: Hinweis: Spannung zu klein\n"))
      << outcome.err;
}

TEST(VorwiderstandCli, HumanErrorGoesToStderrWithExit1) {
  const Outcome outcome = RunCli({"--series=1e10"});
  EXPECT_EQ(outcome.exitCode, 1);
  EXPECT_TRUE(outcome.err.starts_with("vorwiderstand-cli: D_R ")) << outcome.err;
  EXPECT_EQ(outcome.err.find('\n'), outcome.err.size() - 1) << outcome.err;
  EXPECT_NE(outcome.out.find("Anzahl LED in Reihe:  1e10\n"), std::string::npos) << outcome.out;
  EXPECT_EQ(outcome.out.find("Vorwiderstand"), std::string::npos) << outcome.out;
}

TEST(VorwiderstandCli, UsageErrorsExit2WithAOneLineHint) {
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

const std::string kExampleJson =
    R"({"VOLT":"12.0","V_F":"3.1","I_F":"20.0","D_P":"1","D_R":"3","R_V":"135.0",)"
    R"("WATT":"0.054","notice":false,"error":null,"defaulted":[],)"
    R"("standard":{"series":"E12","below":{"ohms":"120","current":"22.50","power":"0.061"},)"
    R"("above":{"ohms":"150","current":"18.00","power":"0.049"}},)"
    R"("worst_case":{"resistance_min":"142.50","resistance_max":"157.50",)"
    R"("current_min":"10.16","current_max":"26.67","power_max":"0.101"},)"
    R"("rating":"0.25","reason":null})"
    "\n";

TEST(VorwiderstandCli, ExtrasExampleInBothFormsAsTheHelpShowsIt) {
  const Outcome text = RunCli(kExampleArgs);
  EXPECT_EQ(text.exitCode, 0);
  EXPECT_EQ(text.out, kExampleText);
  EXPECT_EQ(text.err, "");

  std::vector<std::string> jsonArgs = kExampleArgs;
  jsonArgs.push_back("--json");
  const Outcome json = RunCli(jsonArgs);
  EXPECT_EQ(json.exitCode, 0);
  EXPECT_EQ(json.out, kExampleJson);

  // The help shows the same run, each line indented by two blanks.
  const Outcome help = RunCli({"--help"});
  std::string indented;
  for (std::size_t start = 0; start < kExampleText.size();) {
    const std::size_t end = kExampleText.find('\n', start) + 1;
    indented += "  " + kExampleText.substr(start, end - start);
    start = end;
  }
  EXPECT_NE(help.out.find(indented), std::string::npos) << help.out;
  EXPECT_NE(help.out.find("  " + kExampleJson), std::string::npos) << help.out;
}

TEST(VorwiderstandCli, ExtrasSayWhyNothingCanBeRecommended) {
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
