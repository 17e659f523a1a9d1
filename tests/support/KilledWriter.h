// A write of the program cut short by a kill, for the tests of what such a write leaves.
#pragma once

#include <string>

namespace vrimtest {

// A child process begins writing `target` through CDV_FileReplacement, writes into it and is
// killed (SIGKILL) while it holds the file, as a run of the program killed in the middle of a save.
// The name of the temporary file it left beside the target; empty when the write could not begin
// (or the child gave no word within 10 s).
std::string KilledWhileWriting(const std::string& target);

}  // namespace vrimtest
