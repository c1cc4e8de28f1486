#pragma once

#include <iosfwd>

namespace parvaz {

class Driver;

enum class ScriptResult { passed = 0, failed = 1, bad_line = 2 };  // the tool's exit codes

// Runs a script, one command a line (tools/dev/README.md lists them). Answers go to `out`, and the reason
// for stopping, with its line number, to `errors`. A run that asked for a missing asset fails.
ScriptResult run_script(Driver& driver, std::istream& script, std::ostream& out, std::ostream& errors);

}  // namespace parvaz
