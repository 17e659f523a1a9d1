// Linked into every test program:
// - the program's own temporary sub-folder, made by whatever code under test first asked for a
//   temporary file, goes when the tests are over;
// - a test's private folders (vrimtest::TempDir) that code under test made anew after the
//   folder's owner had removed them (an earlier test's home folder kept in a setting) go at the
//   end of that test;
// - the tests run with a configuration folder of their own (XDG_CONFIG_HOME), made fresh for the
//   program and removed at the end, so that the preference store never reads or writes the
//   user's real preferences and nothing carries over from one test program to the next.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "foundation/CDV_TempFolder.h"

namespace vrimtest {
// Defined with TempDir; a program that never makes one links without it.
size_t RemoveStrayTempDirs() __attribute__((weak));
}  // namespace vrimtest

namespace {

void RemoveStrayTestFolders()
{
    if (&vrimtest::RemoveStrayTempDirs != nullptr)
        vrimtest::RemoveStrayTempDirs();
}

class StrayFolderSweep : public ::testing::EmptyTestEventListener {
public:
    void OnTestEnd(const ::testing::TestInfo&) override { RemoveStrayTestFolders(); }
};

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
        if (!m_bSweeping) {
            ::testing::UnitTest::GetInstance()->listeners().Append(new StrayFolderSweep);
            m_bSweeping = true;
        }
    }

    void TearDown() override
    {
        RemoveStrayTestFolders();
        RemoveProgramTempFolder();
        if (!m_configFolder.empty()) {
            std::error_code error;
            std::filesystem::remove_all(m_configFolder, error);
        }
    }

private:
    std::string m_configFolder;
    bool m_bSweeping = false;  // the sweep is installed once, however often the tests repeat
};

const ::testing::Environment* const g_cleanup = ::testing::AddGlobalTestEnvironment(new ProgramTempCleanup);

}  // namespace
