// The secret store's fallback: the preferences file, readable by the user alone.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "foundation/CDV_PrefsManager.h"
#include "foundation/CDV_SecretStore.h"
#include "support/TestSupport.h"

namespace secret_store_test {

namespace {

// Points the user's configuration folder at a temporary one and restricts the store to the
// preferences file, so the result does not depend on a secret service on the machine. The
// destructor returns the backend to automatic.
class SecretStoreTest : public ::testing::Test
{
protected:
  SecretStoreTest() : m_Config("XDG_CONFIG_HOME", m_Dir.Str())
  {
    // Runs after the variable has been changed, so preferences kept from another folder are not
    // used here.
    CDV_PrefsManager::ResetAllForTesting();
    CDV_SecretStore::SetBackend(EDV_SecretBackend::PreferencesOnly);
  }
  ~SecretStoreTest() override
  {
    CDV_SecretStore::SetBackend(EDV_SecretBackend::Automatic);
    CDV_PrefsManager::ResetAllForTesting();
  }

  vrimtest::TempDir m_Dir;
  // Declared after m_Dir because its initializer uses that folder's path.
  vrimtest::ScopedEnv m_Config;
};

TEST_F(SecretStoreTest, AStoredSecretIsFoundAgainAndTheFileIsTheUsersAlone)
{
  std::string secret = "left over";
  EXPECT_FALSE(CDV_SecretStore::Lookup("server_password", secret));
  // A failed lookup clears the output instead of leaving old text in it.
  EXPECT_EQ(secret, "");
  // The semicolon and equals sign must come back unchanged from the file.
  ASSERT_TRUE(CDV_SecretStore::Store("server_password", "s3cret;with=signs"));
  ASSERT_TRUE(CDV_SecretStore::Lookup("server_password", secret));
  EXPECT_EQ(secret, "s3cret;with=signs");
  EXPECT_EQ(SecretPreferenceKey("server_password"), "secret_server_password");

  CDV_PrefsManager prefs;
  std::string path;
  ASSERT_TRUE(prefs.GetFilePath(path));
  struct stat info{};
  ASSERT_EQ(stat(path.c_str(), &info), 0);
  // 0600 means reading and writing for the owner and nothing for group or others.
  EXPECT_EQ(info.st_mode & 0777, 0600u);

  EXPECT_TRUE(CDV_SecretStore::Remove("server_password"));
  EXPECT_FALSE(CDV_SecretStore::Lookup("server_password", secret));
  EXPECT_FALSE(CDV_SecretStore::Store("", "x"));
}

}  // namespace

}  // namespace secret_store_test
