// Running a program of the system from a test: with an argument list, never through a shell.
#pragma once

#include <string>
#include <vector>

namespace vrimtest {

// Runs the program (the first argument: a path, or a name looked up in PATH) with the other
// arguments; its output goes nowhere. The exit status, or -1 when it cannot run or does not
// exit normally. The program gets this process's environment without the variables named in
// `unset` and with those of `set` ("NAME=value") added.
int RunCommand(std::vector<std::string> args, const std::vector<std::string>& set = {},
               const std::vector<std::string>& unset = {});

}  // namespace vrimtest
