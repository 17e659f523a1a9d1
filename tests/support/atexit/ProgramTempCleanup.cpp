// Linked into every test program: the program's own temporary sub-folder, made by whatever code
// under test first asked for a temporary file, goes when the tests are over.
#include <gtest/gtest.h>

#include "foundation/CDV_TempFolder.h"

namespace {

class ProgramTempCleanup : public ::testing::Environment {
public:
    void TearDown() override { RemoveProgramTempFolder(); }
};

const ::testing::Environment* const g_cleanup = ::testing::AddGlobalTestEnvironment(new ProgramTempCleanup);

}  // namespace
