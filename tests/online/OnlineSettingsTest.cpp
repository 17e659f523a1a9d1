#include "online/CDV_VrimOnlineSettings.h"

#include <gtest/gtest.h>

#include <fstream>

#include "online/CDV_VrimOnlineAccount.h"
#include "support/TestSupport.h"

namespace online_settings_test {

class OnlineSettingsTest : public ::testing::Test
{
protected:
  void TearDown() override
  {
    CDV_VrimOnlineAccount::SetServerBase(0, "");
    CDV_VrimOnlineAccount::SetServerBase(1, "");
    CDV_VrimOnlineAccountSession::SetCredentialSettings(DV_ONLINE_CREDENTIAL_SETTINGS());
    SetOnlinePageAddress(EDV_OnlinePage::Tutorials, "");
    SetOnlinePageAddress(EDV_OnlinePage::Support, "");
  }
  std::string Write(const char* name, const std::string& text)
  {
    const std::string path = m_dir.File(name);
    std::ofstream(path) << text;
    return path;
  }
  vrimtest::TempDir m_dir;
};

TEST_F(OnlineSettingsTest, FileSetsAddressesAndAgreedValues)
{
  const std::string path = Write("online.conf",
                                 "# store\n"
                                 "account_server_0 = https://a.example.com\n"
                                 "account_server_1=https://b.example.com\n\n"
                                 "password_addend = 3\nuser_addend=-4\ndigest_addend = 5\n"
                                 "user_number_offset = 1000\norder_password = abc\n");
  ASSERT_TRUE(LoadOnlineSettings(path.c_str()));
  EXPECT_EQ(CDV_VrimOnlineAccount(0).GetServerBase(), "https://a.example.com");
  EXPECT_EQ(CDV_VrimOnlineAccount(1).GetServerBase(), "https://b.example.com");
  const DV_ONLINE_CREDENTIAL_SETTINGS settings = CDV_VrimOnlineAccountSession::GetCredentialSettings();
  EXPECT_EQ(settings.passwordAddend, 3);
  EXPECT_EQ(settings.userAddend, -4);
  EXPECT_EQ(settings.digestAddend, 5);
  EXPECT_EQ(settings.userNumberOffset, 1000);
}

TEST_F(OnlineSettingsTest, TheHelpPagesTakeOnlyHttpsAddresses)
{
  const std::string path = Write("pages.conf",
                                 "tutorials_page = https://help.example.com/tutorials\n"
                                 "support_page = http://help.example.com/support\n");
  ASSERT_TRUE(LoadOnlineSettings(path.c_str()));
  EXPECT_EQ(GetOnlinePageAddress(EDV_OnlinePage::Tutorials), "https://help.example.com/tutorials");
  EXPECT_EQ(GetOnlinePageAddress(EDV_OnlinePage::Support), "");
  EXPECT_FALSE(SetOnlinePageAddress(EDV_OnlinePage::Support, "file:///etc/passwd"));
  EXPECT_TRUE(SetOnlinePageAddress(EDV_OnlinePage::Tutorials, ""));
  EXPECT_EQ(GetOnlinePageAddress(EDV_OnlinePage::Tutorials), "");
}

TEST_F(OnlineSettingsTest, MalformedFilesApplyNothing)
{
  EXPECT_FALSE(LoadOnlineSettings(Write("a.conf", "account_server_0 https://x\n").c_str()));
  EXPECT_FALSE(LoadOnlineSettings(Write("b.conf", "account_server_0 = https://x\nuser_addend = 1x\n").c_str()));
  EXPECT_FALSE(LoadOnlineSettings(m_dir.File("missing.conf").c_str()));
  EXPECT_EQ(CDV_VrimOnlineAccount(0).GetServerBase(), "");
  EXPECT_EQ(CDV_VrimOnlineAccountSession::GetCredentialSettings().userAddend, 0);
}

TEST_F(OnlineSettingsTest, EnvironmentNamesTheFile)
{
  const std::string path = Write("env.conf", "account_server_1 = https://env.example.com\n");
  vrimtest::ScopedEnv env("VRIM_ONLINE_SETTINGS", path);
  EXPECT_TRUE(InstallOnlineSettings(m_dir.File("default.conf").c_str()));
  EXPECT_EQ(CDV_VrimOnlineAccount(1).GetServerBase(), "https://env.example.com");
}

}  // namespace online_settings_test
