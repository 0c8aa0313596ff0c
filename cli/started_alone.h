#pragma once

#ifdef _WIN32

namespace vorwiderstand::cli {

// A person who double-clicks vorwiderstand-cli.exe in Explorer gets a console of its own that
// Windows closes the moment the program ends: whatever it printed is gone before it can be
// read. When the program was started with no arguments and is the only one in its console,
// this says in German that it is meant to be run in a console, shows an example and waits for
// a key; it answers whether it did. Started from a console (cmd, PowerShell, a script) or with
// its output redirected, it does nothing and answers false.
bool ExplainedWhenStartedAlone(int argc);

}  // namespace vorwiderstand::cli

#endif
