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
