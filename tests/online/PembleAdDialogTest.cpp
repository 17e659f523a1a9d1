#include "online/CDV_VrimPembleAdDialog.h"

#include <gtest/gtest.h>

#include <fstream>

#include "online/CDV_VrimOnlineHost.h"
#include "support/TestSupport.h"

namespace pemble_ad_dialog_test {

struct AdvertHost : CDV_VrimOnlineHost
{
  void OnStoreAdvert() override { ++opened; }
  int opened = 0;
};

constexpr int64_t kClose = 0x6E6F7421;  // "not!"

TEST(PembleAdDialogTest, ShowFlagFollowsTheCheckBox)
{
  AdvertHost host;
  {
    CDV_VrimPembleAdDialog dialog(&host);
    dialog.SetDontShowChecked(true);
    EXPECT_TRUE(dialog.OnCommand(kClose));
    EXPECT_FALSE(CDV_VrimPembleAdDialog::GetShowAdvert());
    EXPECT_EQ(dialog.GetEndCode(), kClose);
    EXPECT_EQ(host.opened, 0);
  }
  {
    CDV_VrimPembleAdDialog dialog(&host);
    EXPECT_TRUE(dialog.OnCommand(CDV_VrimPembleAdDialog::kOpenStore));
    EXPECT_TRUE(CDV_VrimPembleAdDialog::GetShowAdvert());
    EXPECT_EQ(dialog.GetEndCode(), CDV_VrimPembleAdDialog::kOpenStore);
    EXPECT_EQ(host.opened, 1);
    EXPECT_FALSE(dialog.OnCommand(1234));
  }
}

TEST(PembleAdDialogTest, PageIsTheFolderIndexWhenPresent)
{
  vrimtest::TempDir dir;
  CDV_VrimPembleAdDialog dialog(nullptr);
  dialog.SetAdvertFolder(CDV_Path(dir.Str()));
  EXPECT_FALSE(dialog.OnInitDialog());
  EXPECT_TRUE(dialog.GetPage().IsEmpty());
  EXPECT_TRUE(dialog.OnCommand(kClose));  // the buttons work without a page
  std::ofstream(dir.File("index.html")) << "<p>Store</p>";
  EXPECT_TRUE(dialog.OnInitDialog());
  EXPECT_EQ(dialog.GetPage().GetPathString(), dir.File("index.html"));
  EXPECT_STREQ(dialog.GetOpenStoreTitle(), "Open the store");
}

}  // namespace pemble_ad_dialog_test
