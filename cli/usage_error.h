#pragma once

#include <CLI/CLI.hpp>
#include <string>
#include <vector>

namespace vorwiderstand::cli {

// A usage error that the option parser raised, in German, without the program's name and the
// hint: the parser's own words are English, so each error it can raise for these options is
// put anew from what the parser holds after it (the arguments left over, the options given)
// and from the arguments as typed (in their order, --name=value not split). A problem that an
// option's own check found is already German and kept as it is.
//   "The following arguments were not expected: --spannung 12" -> "Unerwartete Argumente: 12
//   --spannung";  "--supply: 1 required TEXT missing" -> "--supply: TEXT fehlt"
std::string UsageErrorText(const CLI::ParseError& error, const CLI::App& app,
                           const std::vector<std::string>& arguments);

}  // namespace vorwiderstand::cli
