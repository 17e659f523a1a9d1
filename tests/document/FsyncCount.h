// The fsync calls of the test program so far: the program's own fsync stands in front of the C
// library's, counts each call and hands it on.
#pragma once

namespace vrimtest {

int FsyncCalls();

}  // namespace vrimtest
