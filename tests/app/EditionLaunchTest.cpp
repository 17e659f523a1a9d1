// The cutter lists an installation made for one brand starts with: the install descriptor beside
// the program names the edition ("bundle"), and the launch builds the supported families and the
// user's cutters (kept in the preferences by an earlier run) for it. One row per edition key.
#include <gtest/gtest.h>

#include <QtWidgets/QMenuBar>

#include <optional>
#include <string>
#include <vector>

#include "AppLaunchFixture.h"
#include "app/CDV_VrimInstallInfo.h"
#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimCutterList.h"
#include "foundation/CDV_PrefsManager.h"
#include "support/TestSupport.h"

namespace edition_launch_test {

namespace {

// The cutters an earlier run kept, by key, and the current one.
const char* const kKeptCutters[] = {"zumbra", "vzk", "darvo", "pelliton", "galdor", "silhouette"};
constexpr const char* kKeptCurrent = "galdor";

// What the launch left: the family codes of the supported list and the keys of the user's
// cutters, both in list order, and the key of the current cutter ("" for none).
struct SDV_Lists
{
  std::vector<int32_t> m_vecSupportedCodes;
  std::vector<std::string> m_vecUserKeys;
  std::string m_sCurrent;
};

class EditionLaunch : public apptest::LaunchFixture
{
protected:
  void TearDown() override
  {
    LaunchFixture::TearDown();
    GetInstallInfo() = CDV_VrimInstallInfo();
    SetBundleBrandNumber(0);
  }

  // Launches with a descriptor naming `bundle` (none at all for null) and the kept cutters in the
  // preferences.
  void LaunchEdition(const char* bundle)
  {
    const std::string descriptor = m_dir.File("Installer.xml");
    if (bundle)
      ASSERT_TRUE(vrimtest::WriteBytes(
          descriptor, std::string("<setup><vrim_install bundle=\"") + bundle + "\" units=\"mm\"/></setup>"));
    vrimtest::ScopedEnv named("VRIM_INSTALLER_XML", descriptor);
    m_delegate.reset();
    DeleteAllCutterListsForTesting();
    apptest::ForgetSavedPreferences();
    {
      CDV_PrefsManager prefs(kDV_VrimPrefsApplicationId);
      prefs.SetLong("total_cutters", static_cast<int64_t>(std::size(kKeptCutters)));
      for (size_t i = 0; i < std::size(kKeptCutters); ++i)
      {
        const std::string key = "cutter" + std::to_string(i) + "_company";
        prefs.SetString(key.c_str(), kKeptCutters[i]);
      }
      prefs.SetString("cutter_current", kKeptCurrent);
      prefs.Synchronize();
    }
    Launch();
  }

  static SDV_Lists Lists()
  {
    SDV_Lists lists;
    if (CDV_VrimCutterList* supported = GetCutterSelection(kVrimSupportedCutterList))
      for (CDV_VrimCutter* cutter : supported->m_vecCutters)
        lists.m_vecSupportedCodes.push_back(cutter->GetCompanyId());
    if (CDV_VrimCutterList* user = GetCutterSelection(kVrimUserCutterList))
    {
      for (CDV_VrimCutter* cutter : user->m_vecCutters)
        lists.m_vecUserKeys.push_back(cutter->GetKey().GetBuffer());
      if (user->m_pCurrent)
        lists.m_sCurrent = user->m_pCurrent->GetKey().GetBuffer();
    }
    return lists;
  }

  vrimtest::TempDir m_dir;
};

}  // namespace

TEST_F(EditionLaunch, EachEditionKeyStartsWithItsFamiliesAndKeepsOnlyTheirCutters)
{
  LaunchEdition(nullptr);
  const SDV_Lists every = Lists();
  // The default edition: every family of the catalogue, and every kept cutter.
  EXPECT_GT(every.m_vecSupportedCodes.size(), 100u);
  const std::vector<std::string> everyKept = {"darvo", "galdor", "pelliton", "silhouette", "vzk", "zumbra"};
  EXPECT_EQ(every.m_vecUserKeys, everyKept);
  EXPECT_EQ(every.m_sCurrent, "galdor");

  struct Row
  {
    const char* bundle;
    int32_t brand;
    // The codes of the supported list; none: every family, as the default edition has them.
    std::optional<std::vector<int32_t>> supported;
    std::vector<std::string> user;
    const char* current;
  };
  const Row rows[] = {
      {"vzk", 1, std::vector<int32_t>{39, 39, 39, 39}, {"vzk"}, ""},
      {"darvo", 2, std::vector<int32_t>{48, 96}, {"darvo"}, ""},
      {"terrak", 3, std::nullopt, everyKept, "galdor"},
      {"pelliton", 4, std::vector<int32_t>{54, 89, 91}, {"pelliton"}, ""},
      {"quillmart", 5, std::vector<int32_t>{}, {}, ""},
      {"westvale", 6, std::nullopt, everyKept, "galdor"},
      {"sheenwell", 7, std::nullopt, everyKept, "galdor"},
      {"galdor", 8, std::vector<int32_t>{127, 11}, {"galdor"}, "galdor"},
      {"zumbra", 9, std::vector<int32_t>{70}, {"zumbra"}, ""},
      // A key no edition has (keys compare with case): the default edition.
      {"Vzk", 0, std::nullopt, everyKept, "galdor"},
      {"", 0, std::nullopt, everyKept, "galdor"},
  };
  for (const Row& row : rows)
  {
    LaunchEdition(row.bundle);
    EXPECT_EQ(GetInstallInfo().m_nBundleCode, row.brand) << row.bundle;
    const SDV_Lists lists = Lists();
    EXPECT_EQ(lists.m_vecSupportedCodes, row.supported.value_or(every.m_vecSupportedCodes)) << row.bundle;
    EXPECT_EQ(lists.m_vecUserKeys, row.user) << row.bundle;
    EXPECT_EQ(lists.m_sCurrent, row.current) << row.bundle;
  }
}

// The Galdor edition as a user starts it: the Cut menu offers the one kept cutter of the brand.
TEST_F(EditionLaunch, TheCutMenuOfAnEditionOffersOnlyTheBrandsCutters)
{
  LaunchEdition("galdor");
  ASSERT_TRUE(uitest::RunUntil([&] { return m_delegate->IsWorkspaceRunning(); }, "the workspace's start"));
  std::vector<std::string> items;
  for (int64_t i = 0; i < 10; ++i)
    if (QAction* item = uitest::FindMenuItem(m_delegate->window()->menuBar(), 6600 + i))
      items.push_back(item->text().toStdString());
  EXPECT_EQ(items, std::vector<std::string>{"Galdro"});
}

}  // namespace edition_launch_test
