// Linked into every test program:
// - the program's own temporary sub-folder, made by whatever code under test first asked for a
//   temporary file, goes when the tests are over;
// - the tests run with a configuration folder of their own (XDG_CONFIG_HOME), made fresh for the
//   program and removed at the end, so that the preference store never reads or writes the
//   user's real preferences and nothing carries over from one test program to the next.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "foundation/CDV_TempFolder.h"

namespace {

class ProgramTempCleanup : public ::testing::Environment {
public:
    void SetUp() override
    {
        std::error_code error;
        std::filesystem::path base = std::filesystem::temp_directory_path(error);
        if (error)
            base = "/tmp";
        std::string pattern = (base / "vrim-test-config-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) {
            m_configFolder = pattern;
            setenv("XDG_CONFIG_HOME", m_configFolder.c_str(), 1);
        }
    }

    void TearDown() override
    {
        RemoveProgramTempFolder();
        if (!m_configFolder.empty()) {
            std::error_code error;
            std::filesystem::remove_all(m_configFolder, error);
        }
    }

private:
    std::string m_configFolder;
};

const ::testing::Environment* const g_cleanup = ::testing::AddGlobalTestEnvironment(new ProgramTempCleanup);

}  // namespace
