// The examples a person reads (the README, docs/cli.md, the manual page, --help) against the
// golden set: each example's command must be a golden case, and the output it shows must be
// that case's.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#ifndef VW_SOURCE_DIR
#error "VW_SOURCE_DIR must name the source tree"
#endif

namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  EXPECT_TRUE(file) << path;
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

struct GoldenRun {
  std::string stdoutText;
  std::string stderrText;
};

// The golden cases by their arguments.
std::map<std::vector<std::string>, GoldenRun> GoldenCases() {
  std::map<std::vector<std::string>, GoldenRun> cases;
  for (const fs::directory_entry& entry :
       fs::directory_iterator(VW_SOURCE_DIR "/tests/cli/golden")) {
    if (!entry.is_directory()) continue;
    cases[Lines(ReadFile(entry.path() / "args"))] =
        GoldenRun{ReadFile(entry.path() / "stdout"), ReadFile(entry.path() / "stderr")};
  }
  return cases;
}

const std::map<std::vector<std::string>, GoldenRun>& Golden() {
  static const auto cases = GoldenCases();
  return cases;
}

// An example as a document shows it: the command typed and the lines shown after it.
struct Example {
  std::string command;
  std::vector<std::string> shown;
};

// The words of a command as a shell splits them: blanks separate, '...' and "..." quote.
std::vector<std::string> Words(std::string_view command) {
  std::vector<std::string> words;
  std::string word;
  bool inWord = false;
  char quote = 0;
  for (const char c : command) {
    if (quote != 0) {
      if (c == quote) {
        quote = 0;
      } else {
        word += c;
      }
    } else if (c == '\'' || c == '"') {
      quote = c;
      inWord = true;
    } else if (c == ' ') {
      if (inWord) words.push_back(word);
      word.clear();
      inWord = false;
    } else {
      word += c;
      inWord = true;
    }
  }
  if (inWord) words.push_back(word);
  return words;
}

// Lines "command \" go on in the next line.
void AppendCommandLine(std::string& command, std::string_view line, bool& continued) {
  continued = line.ends_with(" \\");
  if (continued) line.remove_suffix(2);
  while (line.starts_with(' ')) line.remove_prefix(1);
  if (!command.empty()) command += ' ';
  command += line;
}

void DropTrailingBlankLines(std::vector<std::string>& lines) {
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
}

// "```console" blocks of Markdown: "$ " starts a command, the lines up to the next command or
// the block's end are what it shows.
std::vector<Example> MarkdownExamples(const std::string& text) {
  std::vector<Example> examples;
  bool inBlock = false;
  bool continued = false;
  for (const std::string& line : Lines(text)) {
    if (!inBlock) {
      inBlock = line == "```console";
      continue;
    }
    if (line == "```") {
      inBlock = false;
    } else if (continued) {
      AppendCommandLine(examples.back().command, line, continued);
    } else if (line.starts_with("$ ")) {
      examples.emplace_back();
      AppendCommandLine(examples.back().command, std::string_view{line}.substr(2), continued);
    } else if (!examples.empty()) {
      examples.back().shown.push_back(line);
    }
  }
  for (Example& example : examples) DropTrailingBlankLines(example.shown);
  return examples;
}

// roff's escapes as they occur in the examples, with the characters they stand for.
constexpr std::pair<std::string_view, std::string_view> kRoffEscapes[] = {
    {"\\-", "-"},   {"\\(dq", "\""}, {"\\e", "\\"},  {"\\(:a", "ä"},
    {"\\(:o", "ö"}, {"\\(:u", "ü"},  {"\\(ss", "ß"}, {"\\(mu", "×"},
};

std::string Unroff(std::string_view text) {
  std::string plain;
  while (!text.empty()) {
    bool escaped = false;
    for (const auto& [escape, character] : kRoffEscapes) {
      if (text.starts_with(escape)) {
        plain += character;
        text.remove_prefix(escape.size());
        escaped = true;
        break;
      }
    }
    if (!escaped) {
      plain += text.front();
      text.remove_prefix(1);
    }
  }
  return plain;
}

// ".EX" blocks of a manual page: "$ \c" and then ".B command", followed by what it shows.
std::vector<Example> ManPageExamples(const std::string& text) {
  std::vector<Example> examples;
  bool inBlock = false;
  bool commandNext = false;
  for (const std::string& line : Lines(text)) {
    if (line == ".EX") {
      inBlock = true;
    } else if (line == ".EE") {
      inBlock = false;
    } else if (!inBlock) {
      continue;
    } else if (line == "$ \\c") {
      commandNext = true;
    } else if (commandNext) {
      EXPECT_TRUE(line.starts_with(".B ")) << line;
      examples.push_back(Example{Unroff(std::string_view{line}.substr(3)), {}});
      commandNext = false;
    } else if (!examples.empty()) {
      examples.back().shown.push_back(Unroff(line));
    }
  }
  return examples;
}

// The examples at the end of --help: the command and its output indented by two blanks, then
// the same run with --json after "Mit --json gibt derselbe Aufruf eine Zeile aus:". A line that is
// not indented ends an example's output.
std::vector<Example> HelpExamples(const std::string& help) {
  std::vector<Example> examples;
  bool continued = false;
  bool inOutput = false;
  for (const std::string& line : Lines(help)) {
    if (continued) {
      AppendCommandLine(examples.back().command, line, continued);
    } else if (line.starts_with("  vorwiderstand-cli ")) {
      examples.emplace_back();
      AppendCommandLine(examples.back().command, line, continued);
      inOutput = true;
    } else if (line == "Mit --json gibt derselbe Aufruf eine Zeile aus:" && !examples.empty()) {
      examples.push_back(Example{examples.back().command + " --json", {}});
      inOutput = true;
    } else if (inOutput && line.starts_with("  ")) {
      examples.back().shown.push_back(line.substr(2));
    } else {
      inOutput = false;
    }
  }
  return examples;
}

std::string Joined(const std::vector<std::string>& lines, std::string_view separator) {
  std::string text;
  for (const std::string& line : lines) text += line + std::string{separator};
  return text;
}

// Whether `shown` stands for `lines`: the same lines, except that where `mayShorten` a shown
// line ending in "..." stands for every line that begins with what precedes it.
bool ShowsLines(const std::vector<std::string>& shown, const std::vector<std::string>& lines,
                bool mayShorten) {
  if (shown.size() != lines.size()) return false;
  for (std::size_t i = 0; i < shown.size(); ++i) {
    std::string_view line = shown[i];
    const bool shortened = mayShorten && line.ends_with("...");
    if (shortened) line.remove_suffix(3);
    if (shortened ? !lines[i].starts_with(line) : lines[i] != line) return false;
  }
  return true;
}

// Each example must be a golden case and show its output: stdout and then stderr, as a terminal
// shows them. `abridged`: a one-line output may be shown broken over several lines, and a long
// line shortened to its beginning and "...".
void ExpectGolden(const std::vector<Example>& examples, const char* document, bool abridged) {
  ASSERT_FALSE(examples.empty()) << "no examples found in " << document;
  for (const Example& example : examples) {
    SCOPED_TRACE(std::string{document} + ": $ " + example.command);
    std::vector<std::string> words = Words(example.command);
    ASSERT_FALSE(words.empty());
    EXPECT_EQ(words.front(), "vorwiderstand-cli");
    words.erase(words.begin());
    const auto found = Golden().find(words);
    if (found == Golden().end()) {
      ADD_FAILURE() << "the example is not a golden case in tests/cli/golden/";
      continue;
    }
    const std::string shown = found->second.stdoutText + found->second.stderrText;
    const std::string asShown = Joined(example.shown, "\n");
    const bool wrapped = abridged && found->second.stdoutText.find('\n') + 1 == shown.size() &&
                         Joined(example.shown, "") + "\n" == shown;
    if (!wrapped && !ShowsLines(example.shown, Lines(shown), abridged)) {
      EXPECT_EQ(asShown, shown);
    }
  }
}

TEST(GoldenExamples, TheReadmeShowsGoldenRuns) {
  ExpectGolden(MarkdownExamples(ReadFile(VW_SOURCE_DIR "/README.md")), "README.md", false);
}

TEST(GoldenExamples, TheCommandLineReferenceShowsGoldenRuns) {
  ExpectGolden(MarkdownExamples(ReadFile(VW_SOURCE_DIR "/docs/cli.md")), "docs/cli.md", false);
}

TEST(GoldenExamples, TheManualPageShowsGoldenRuns) {
  ExpectGolden(ManPageExamples(ReadFile(VW_SOURCE_DIR "/man/vorwiderstand-cli.1.in")),
               "vorwiderstand-cli.1", true);
}

TEST(GoldenExamples, TheGermanManualPageShowsGoldenRuns) {
  ExpectGolden(ManPageExamples(ReadFile(VW_SOURCE_DIR "/man/de/vorwiderstand-cli.1.in")),
               "de/vorwiderstand-cli.1", true);
}

TEST(GoldenExamples, TheHelpShowsGoldenRuns) {
  ExpectGolden(HelpExamples(ReadFile(VW_SOURCE_DIR "/tests/cli/golden/help/stdout")), "--help",
               false);
}

}  // namespace
