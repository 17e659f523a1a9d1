/*
 * Checks the decisions that the store's web view leaves to its policy: which types are saved,
 * which links go to the browser, when the start address carries the sign-in, and where downloads
 * land. The first three are static calls without state. Downloads are tracked per policy object by
 * the address that the caller passes as token, from DownloadStarted through DestinationCreated to
 * DownloadFinished or DownloadFailed.
 */
#include "online/internal/CDV_VrimStoreWebPolicy.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "foundation/CDV_Platform.h"
#include "support/TestSupport.h"

namespace store_web_policy_test {

TEST(StoreWebPolicyTest, OnlyTwoTypesAreSaved)
{
  const std::pair<const char*, bool> cases[] = {{"application/x-gzip", true},
                                                {"application/save", true},
                                                {"Application/X-GZIP", true},
                                                {"text/html", false},
                                                {"application/zip", false},
                                                {"", false}};
  for (const auto& [type, saved] : cases)
    EXPECT_EQ(CDV_VrimStoreWebPolicy::ShouldDownloadMimeType(type), saved) << type;
  // Null is tested apart from the table because the loop prints the type when a check fails.
  EXPECT_FALSE(CDV_VrimStoreWebPolicy::ShouldDownloadMimeType(nullptr));
}

// Swaps in headless desktop services that record opened addresses instead of starting a browser.
// The previous services are restored in TearDown, since the replacement ends with the fixture.
class StoreBrowserTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    m_pPrevious = &GetDesktopServices();
    SetDesktopServices(&m_services);
  }
  void TearDown() override { SetDesktopServices(m_pPrevious); }

  CDV_HeadlessDesktopServices m_services;
  CDV_DesktopServices* m_pPrevious = nullptr;
};

TEST_F(StoreBrowserTest, BlankLinksGoToTheBrowserWebAddressesOnly)
{
  EXPECT_TRUE(CDV_VrimStoreWebPolicy::HandleNewWindow("_blank", "https://shop.example.com/help"));
  // True means that the link was taken, not that it was opened: the file address is missing from
  // the opened list below.
  EXPECT_TRUE(CDV_VrimStoreWebPolicy::HandleNewWindow("_blank", "file:///etc/passwd"));
  EXPECT_FALSE(CDV_VrimStoreWebPolicy::HandleNewWindow("main", "https://shop.example.com/a"));
  EXPECT_FALSE(CDV_VrimStoreWebPolicy::HandleNewWindow(nullptr, "https://shop.example.com/a"));
  EXPECT_EQ(m_services.GetOpenedUrls(), std::vector<std::string>{"https://shop.example.com/help"});
}

// The sign-in is added only when it is not empty, both addresses agree, and the server uses https
// or is the local machine.
TEST(StoreWebPolicyTest, StartAddressCarriesTheSignInOnlyToItsOwnSecureServer)
{
  EXPECT_EQ(CDV_VrimStoreWebPolicy::StartAddress("https://shop.example.com", "https://shop.example.com", ""),
            "https://shop.example.com/store2.php?v2=2");
  EXPECT_EQ(CDV_VrimStoreWebPolicy::StartAddress("https://shop.example.com", "https://shop.example.com", "czFAYQ=="),
            "https://shop.example.com/store2.php?v2=2&czFAYQ==");
  // The two addresses name different servers, so the sign-in is dropped and the plain address
  // remains.
  EXPECT_EQ(CDV_VrimStoreWebPolicy::StartAddress("https://shop.example.com", "https://other.example.com", "czFAYQ=="),
            "https://shop.example.com/store2.php?v2=2");
  // The servers agree, but over plain http the sign-in is left out.
  EXPECT_EQ(CDV_VrimStoreWebPolicy::StartAddress("http://shop.example.com", "http://shop.example.com", "czFAYQ=="),
            "http://shop.example.com/store2.php?v2=2");
  // The loopback address is the exception: here plain http still carries the sign-in.
  EXPECT_EQ(CDV_VrimStoreWebPolicy::StartAddress("http://127.0.0.1:8080", "http://127.0.0.1:8080", "czFAYQ=="),
            "http://127.0.0.1:8080/store2.php?v2=2&czFAYQ==");
}

TEST(StoreWebPolicyTest, DownloadsLandInTheFolderUnderTheCleanedName)
{
  vrimtest::TempDir dir;
  CDV_VrimStoreWebPolicy policy;
  policy.SetDownloadsFolder(CDV_Path(dir.Str()));
  // Only the addresses of these three matter, as tokens for three separate downloads.
  int a = 0, b = 0, c = 0;
  CDV_Path target;
  ASSERT_TRUE(policy.DownloadStarted(&a, "../../designs.tar.gz", target));
  EXPECT_EQ(target.GetPathString(), dir.File("designs.tar.gz"));
  std::ofstream(dir.File("designs.tar.gz")) << "old";
  std::ofstream(dir.File("tmp123")) << "new";
  // The data went to tmp123, so finishing must move it over the older file of the target's name
  // and leave nothing behind.
  policy.DestinationCreated(&a, CDV_Path(dir.File("tmp123")));
  policy.DownloadFinished(&a);
  EXPECT_EQ(vrimtest::ReadBytes(dir.File("designs.tar.gz")), "new");
  EXPECT_FALSE(std::filesystem::exists(dir.File("tmp123")));
  EXPECT_EQ(policy.GetDownloadCount(), 0u);

  // Nothing usable remains of "..", so the download is refused and not tracked; the count of 1
  // below is for c alone.
  EXPECT_FALSE(policy.DownloadStarted(&b, "..", target));
  ASSERT_TRUE(policy.DownloadStarted(&c, "x.gz", target));
  EXPECT_EQ(policy.GetDownloadCount(), 1u);
  policy.DownloadFailed(&c);
  EXPECT_EQ(policy.GetDownloadCount(), 0u);
  policy.DownloadFinished(&c);  // unknown by now: nothing happens
}

TEST(StoreWebPolicyTest, TemporaryDownloadsFolderIsMade)
{
  CDV_VrimStoreWebPolicy policy;
  ASSERT_TRUE(policy.UseTemporaryDownloadsFolder());
  EXPECT_EQ(policy.GetDownloadsFolder().GetFileName(), "_Downloads");
  // The folder must exist on disk after the call, not merely be set as a path.
  EXPECT_TRUE(std::filesystem::is_directory(policy.GetDownloadsFolder().GetPathString()));
}

}  // namespace store_web_policy_test
