/*
 * Writes two custom mat sizes into the preferences, launches the application and follows them into
 * the shared size list, the View menu's titles and the workspace's presets. A third preset then
 * goes the other way, from the workspace through the shared list into the preferences. The size
 * lists outlive a single lookup, so the fixture deletes them around each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AppLaunchFixture.h"
#include "settings/CDV_VrimMatSizeList.h"
#include "foundation/CDV_PrefsManager.h"
#include "workspace/commands/CDV_VrimWorkspaceCommands.h"

namespace custom_mat_sizes_startup_test {

namespace {

class CustomMatSizesStartupTest : public apptest::LaunchFixture
{
protected:
  void SetUp() override
  {
    apptest::LaunchFixture::SetUp();
    DeleteAllMatSizeLists();
  }
  void TearDown() override
  {
    // The application is torn down first, so the lists are deleted only after the launch fixture
    // has finished with them.
    apptest::LaunchFixture::TearDown();
    DeleteAllMatSizeLists();
  }
  // The item titles of the View menu's mat-size sub-menu.
  std::vector<std::string> MatSizeTitles()
  {
    std::vector<std::string> titles;
    CDV_Menu& menu = m_delegate->GetViewController()->GetWorkspaceDialog()->CommandState().matSizeMenu;
    for (int64_t i = 0; i < menu.GetItemCount(); ++i)
    {
      CDV_String title;
      // A title that can't be read or has a null buffer is skipped, so the result can be shorter
      // than the menu.
      if (menu.GetItemText(title, i, true) && title.GetBuffer() != nullptr)
        titles.push_back(title.GetBuffer());
    }
    return titles;
  }
};

bool Contains(const std::vector<std::string>& titles, const std::string& title)
{
  for (const std::string& t : titles)
    if (t == title)
      return true;
  return false;
}

}  // namespace

TEST_F(CustomMatSizesStartupTest, StoredSizesAreOfferedInTheViewMenuAndChooseTheMat)
{
  {
    CDV_PrefsManager prefs(kDV_VrimPrefsApplicationId);
    prefs.SetLong("custom_mat_sz", 2);
    prefs.SetString("custom_mat_name_0", "Big");
    prefs.SetString("custom_mat_u_0", "cm");
    // Stored in thousandths of an inch whatever the unit, which only affects display: 20000 is 20
    // inches, shown as 50.80 cm.
    prefs.SetLong("custom_mat_w_0", 20000);
    prefs.SetLong("custom_mat_h_0", 30000);
    prefs.SetString("custom_mat_name_1", "Small");
    prefs.SetString("custom_mat_u_1", "in");
    prefs.SetLong("custom_mat_w_1", 4000);
    prefs.SetLong("custom_mat_h_1", 6000);
  }
  Launch();
  MatSizeList* shared = FindMatSizeList(nullptr);
  ASSERT_NE(shared, nullptr);
  EXPECT_EQ(shared->GetCount(), 2);
  ASSERT_TRUE(uitest::RunUntil([&] { return m_delegate->IsWorkspaceRunning(); }));
  CDV_VrimWorkspaceDialog* workspace = m_delegate->GetViewController()->GetWorkspaceDialog();
  const std::vector<std::string> titles = MatSizeTitles();
  EXPECT_TRUE(Contains(titles, "Big (50.80 x 76.20 cm)")) << titles.size();
  EXPECT_TRUE(Contains(titles, "Small (4.00 x 6.00\")")) << titles.size();
  // A second lookup must give the same list, not a reloaded copy.
  EXPECT_EQ(FindMatSizeList(nullptr), shared);

  CDV_String name;
  double width = 0.0, height = 0.0;
  ASSERT_TRUE(workspace->GetMatPreset(0, name, width, height));
  EXPECT_STREQ(name.GetBuffer(), "Big");
  EXPECT_DOUBLE_EQ(width, 20.0);
  EXPECT_DOUBLE_EQ(height, 30.0);
  // Two presets are stored, so index 2 is one past the end.
  EXPECT_FALSE(workspace->GetMatPreset(2, name, width, height));

  // Presets changed in the workspace go back to the shared list, which the settings writer saves.
  workspace->CommandState().matPresets.push_back(SDV_MatSizePreset{"Roll", 12.0, 24.5, 2});
  // Inches become thousandths again: 24.5 is stored as 24500, and unit 2 is saved as "mm".
  workspace->StoreMatPresets();
  ASSERT_EQ(shared->GetCount(), 3);
  EXPECT_EQ(shared->GetAt(2)->width, 12000);
  EXPECT_EQ(shared->GetAt(2)->height, 24500);
  EXPECT_EQ(shared->GetAt(2)->unit, 2);
  ASSERT_TRUE(SaveAppPreferences(ApplicationSettings()));
  CDV_PrefsManager prefs(kDV_VrimPrefsApplicationId);
  std::string unit;
  EXPECT_TRUE(prefs.GetString("custom_mat_u_2", unit));
  EXPECT_EQ(unit, "mm");
}

}  // namespace custom_mat_sizes_startup_test
