// Running the system's command-line tools (lp, lpstat) as child processes: the program is found
// on PATH and gets its arguments as a list, never through a shell, with LC_ALL=C so that its
// output does not depend on the user's language.
#pragma once

#include <string>
#include <vector>

// Runs `arguments` (the first is the program) and waits for it to end. With `output` the
// child's standard output is collected there (at most `outputLimit` bytes kept, the rest read
// and dropped). False when the child could not be started; the exit status is not judged, but
// with `exitStatus` it is stored there (the exit code, or 128 + the signal that ended it).
bool RunChildProcess(const std::vector<std::string>& arguments, std::string* output = nullptr,
                     size_t outputLimit = 1 << 20, int* exitStatus = nullptr);
