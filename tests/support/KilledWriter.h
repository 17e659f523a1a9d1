// A write of the program cut short by a kill, for the tests of what such a write leaves.
#pragma once

#include <functional>
#include <string>

namespace vrimtest {

// A child process begins writing `target` through CDV_FileReplacement, writes into it and is
// killed (SIGKILL) while it holds the file, as a run of the program killed in the middle of a save.
// The name of the temporary file it left beside the target; empty when the write could not begin
// (or the child gave no word within 10 s).
std::string KilledWhileWriting(const std::string& target);

// Runs `work` (an operation of the program: a save, an export, a recovery copy, a cut to a file)
// in a child process and kills the child (SIGKILL) at the moment the operation's first file in
// `folder` (or below it) written through CDV_FileReplacement holds all its bytes and is being
// flushed to the disk, before it is renamed into place: the run of the program killed in the
// middle of that write. The path of the temporary file the child was flushing; empty when the work
// ended without such a flush or gave no word within 60 s (the child is killed then too).
std::string KilledAtItsFlush(const std::function<void()>& work, const std::string& folder);

}  // namespace vrimtest
