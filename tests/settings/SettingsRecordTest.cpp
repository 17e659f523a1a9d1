/*
 * Checks how the application settings travel between a record in memory and the preferences store.
 * Most tests put raw keys into the store, load a settings object and check its fields, or save one
 * and look at the keys written. Loading also converts older or odd values and may write corrected
 * folders back. Stored data is looked at through Store(), which opens a new preferences object at
 * each call, so a value must have reached the shared state to be seen.
 */
#include <gtest/gtest.h>

#include "settings/CDV_VrimApplicationSettings.h"
#include "foundation/CDV_PrefsManager.h"
#include "support/TestSupport.h"

namespace settings_record_test {

namespace {

// Each test gets its own configuration folder and a fresh preferences cache.
class SettingsRecordTest : public ::testing::Test
{
protected:
  // Runs after the members below are built, so the cache is dropped once the environment already
  // names the temporary folders.
  void SetUp() override { CDV_PrefsManager::ResetAllForTesting(); }
  void TearDown() override { CDV_PrefsManager::ResetAllForTesting(); }

  // Must stay the first member: the three variables below take their paths from it, and being
  // destroyed in reverse order they are restored before the folder goes.
  vrimtest::TempDir m_home;
  vrimtest::ScopedEnv m_config{"XDG_CONFIG_HOME", m_home.File("config")};
  vrimtest::ScopedEnv m_data{"XDG_DATA_HOME", m_home.File("data")};
  vrimtest::ScopedEnv m_homeEnv{"HOME", m_home.Str()};
};

CDV_PrefsManager& Store()
{
  static CDV_PrefsManager* s_prefs = nullptr;
  // Each call deletes the object the previous call returned, so a reference kept from one call
  // must not be used after the next. Calling Store() afresh in every statement avoids that.
  delete s_prefs;
  s_prefs = new CDV_PrefsManager(kDV_VrimPrefsApplicationId);
  return *s_prefs;
}

TEST_F(SettingsRecordTest, EmptyPreferencesGiveTheDefaults)
{
  CDV_VrimApplicationSettings settings;
  ASSERT_TRUE(LoadAppPreferences(settings));
  EXPECT_TRUE(settings.GetBool("show_hints"));
  EXPECT_DOUBLE_EQ(settings.GetDouble("angle_constrain"), 15.0);
  EXPECT_EQ(settings.GetInt("export_dpi"), 72);
  EXPECT_EQ(settings.GetCodeText("cutsort_sort"), "co");
  EXPECT_EQ(settings.GetInt("last_mat_xu"), 1200);
  EXPECT_EQ(settings.GetInt("trace_br"), 128);
  EXPECT_EQ(settings.GetInt("current_workspace"), 1);
  EXPECT_FALSE(settings.GetBool("show_mat_cake_circles"));
  EXPECT_EQ(settings.GetInt("preview_window_x"), -1);
  EXPECT_EQ(settings.GetCodeText("import_dxf_scale"), "1_1");
  EXPECT_EQ(settings.GetCodeText("cutmpreset_jo"), "p");
}

TEST_F(SettingsRecordTest, SavingWritesEveryKey)
{
  CDV_VrimApplicationSettings settings;
  ASSERT_TRUE(SaveAppPreferences(settings));
  // This reference stays usable because nothing below calls Store() again.
  CDV_PrefsManager& prefs = Store();
  for (const std::string& key : settings.GetTableKeys())
    EXPECT_TRUE(prefs.HasKey(key.c_str())) << key;
  for (const char* key : {"fx_auto_update_preview", "lang_code", "favorite_fonts", "lstwnd_work_w", "total_workspaces",
                          "app_path", "user_data_path", "last_fillcolor"})
    EXPECT_TRUE(prefs.HasKey(key)) << key;
  EXPECT_FALSE(prefs.HasKey("stoken"));
  EXPECT_FALSE(prefs.HasKey("wi_val"));
  EXPECT_GE(settings.GetTableKeys().size(), 190u);
}

TEST_F(SettingsRecordTest, CodesReadAndWriteTheirTexts)
{
  Store().SetString("import_dxf_scale", "1_10");
  Store().SetString("cutsort_sort", "xx");
  CDV_VrimApplicationSettings settings;
  // Sets a code other than the default first, so that the check after loading can tell an
  // untouched field from one reset by the unknown text "xx".
  settings.SetCode("cutsort_sort", 2);
  ASSERT_TRUE(LoadAppPreferences(settings));
  EXPECT_EQ(settings.GetCode("import_dxf_scale"), 8);
  EXPECT_DOUBLE_EQ(settings.GetDxfScale(), 10.0);
  EXPECT_EQ(settings.GetCode("cutsort_sort"), 2);  // unknown text: unchanged
  ASSERT_TRUE(SaveAppPreferences(settings));
  std::string text;
  ASSERT_TRUE(Store().GetString("import_dxf_scale", text));
  EXPECT_EQ(text, "1_10");
}

TEST_F(SettingsRecordTest, SnapTextGivesItsDistance)
{
  struct Case
  {
    const char* text;
    int64_t code;
    double distance;
  };
  // Distances are in inches: 1/8 is 0.125 and 10 mm is 10 / 25.4, about 0.394. Unlike
  // cutsort_sort, an unknown snap text does not keep the earlier value but gives code 0 and
  // distance 0.
  for (const Case& c : {Case{"inch_1_8", 5, 0.125}, Case{"mm_10", 25, 10.0 / 25.4}, Case{"bogus", 0, 0.0}})
  {
    CDV_PrefsManager::ResetAllForTesting();
    Store().SetString("snapto", c.text);
    CDV_VrimApplicationSettings settings;
    // Starts from a non-zero snap, so the zeros expected for "bogus" must come from loading.
    settings.SetSnapTo(4);
    ASSERT_TRUE(LoadAppPreferences(settings));
    EXPECT_EQ(settings.GetCode("snapto"), c.code) << c.text;
    EXPECT_DOUBLE_EQ(settings.m_fSnapDistance, c.distance) << c.text;
  }
  CDV_VrimApplicationSettings settings;
  settings.SetSnapTo(3);
  settings.SetSnapTo(9);  // not a valid code: the distance stays
  EXPECT_DOUBLE_EQ(settings.m_fSnapDistance, 0.5);
  // The code itself does change to 9, which has no text, while the distance stays at the 0.5 of
  // code 3.
  EXPECT_EQ(settings.GetCodeText("snapto"), "");
}

TEST_F(SettingsRecordTest, FavouriteFontsSkipMissingIndices)
{
  // The count says 3 but index 1 has no key. Loading skips the gap and goes on to index 2, and
  // saving numbers the two fonts again without a gap, so Gamma moves from favfont2 to favfont1.
  Store().SetLong("favorite_fonts", 3);
  Store().SetString("favfont0", "Alpha");
  Store().SetString("favfont2", "Gamma");
  CDV_VrimApplicationSettings settings;
  ASSERT_TRUE(LoadAppPreferences(settings));
  EXPECT_EQ(settings.m_vFavoriteFonts, (std::vector<std::string>{"Alpha", "Gamma"}));
  ASSERT_TRUE(SaveAppPreferences(settings));
  std::string text;
  EXPECT_EQ(Store().GetLongOr("favorite_fonts", 0), 2);
  ASSERT_TRUE(Store().GetString("favfont1", text));
  EXPECT_EQ(text, "Gamma");
}

TEST_F(SettingsRecordTest, LayoutsStopAtTheFirstMissingId)
{
  // Three layouts are announced, but w1_id is missing, so reading ends there and the stored w2 is
  // not reached. This differs from the fonts, where a gap is stepped over.
  Store().SetLong("total_workspaces", 3);
  Store().SetLong("w0_id", 0);
  Store().SetString("w0_name", "Mine");
  Store().SetLong("w0_matWU", 500);
  Store().SetLong("w0_matHU", 600);
  // Sizes in inches win over the whole-number keys: 7.5 * 100 = 750 replaces 500, and 8.25 * 100 =
  // 825 replaces 600.
  Store().SetDouble("w0_matW", 7.5);
  Store().SetDouble("w0_matH", 8.25);
  Store().SetLong("w2_id", 2);
  CDV_VrimApplicationSettings settings;
  ASSERT_TRUE(LoadAppPreferences(settings));
  ASSERT_EQ(settings.GetWorkspaceCount(), 1);
  EXPECT_EQ(settings.GetWorkspaceLayout(0)->m_sName, "Mine");
  EXPECT_EQ(settings.GetWorkspaceLayout(0)->m_nMatWidth, 750);
  EXPECT_EQ(settings.GetWorkspaceLayout(0)->m_nMatHeight, 825);
  EXPECT_EQ(settings.FindWorkspaceLayout("MINE"), settings.GetWorkspaceLayout(0));
}

TEST_F(SettingsRecordTest, AddingALayoutSetsTheCurrentNumber)
{
  CDV_VrimApplicationSettings settings;
  auto* record = new CDV_VrimWorkspaceRecord;
  record->m_sName = "One";
  // A true result means the settings now hold this very record, which is why it comes from new and
  // is not deleted here.
  EXPECT_TRUE(settings.AddWorkspaceLayout(record));
  EXPECT_EQ(settings.GetInt("current_workspace"), 100);
  CDV_VrimWorkspaceRecord same;
  same.m_sName = "ONE";
  same.m_nMatWidth = 42;
  // The name matches "One" without regard to case, so the values are copied into the layout
  // already held and false is returned. The caller keeps its record, which here lives on the
  // stack.
  EXPECT_FALSE(settings.AddWorkspaceLayout(&same));
  EXPECT_EQ(settings.GetWorkspaceCount(), 1);
  EXPECT_EQ(settings.GetWorkspaceLayout(0)->m_nMatWidth, 42);
}

TEST_F(SettingsRecordTest, ASavedLayoutIsWrittenUnderItsIndexAndReadBack)
{
  CDV_VrimApplicationSettings settings;
  auto* layout = new CDV_VrimWorkspaceLayout;
  layout->m_sName = "Cards";
  layout->m_nMatWidth = 1150;
  layout->m_nMatHeight = 2350;
  layout->m_bMainMaximised = true;
  // Deliberately not in ascending order, since the order of the panels has to survive the round
  // trip.
  layout->m_vPropIndices = {3, 1};
  layout->m_vPropHeights = {120, 80};
  layout->m_bChanged = true;
  ASSERT_TRUE(settings.AddWorkspaceLayout(layout));
  ASSERT_TRUE(SaveAppPreferences(settings));
  EXPECT_EQ(Store().GetLongOr("total_workspaces", -1), 1);
  EXPECT_EQ(Store().GetLongOr("w0_matWU", 0), 1150);
  // The number after proph is the position in the list, so position 1 holds 80, the second height.
  EXPECT_EQ(Store().GetLongOr("w0_proph1", 0), 80);
  CDV_VrimApplicationSettings reread;
  ASSERT_TRUE(LoadAppPreferences(reread));
  ASSERT_EQ(reread.GetWorkspaceCount(), 1);
  const CDV_VrimWorkspaceLayout* read = reread.FindWorkspaceLayout("cards");
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->m_sName, "Cards");
  EXPECT_EQ(read->m_nMatHeight, 2350);
  EXPECT_TRUE(read->m_bMainMaximised);
  EXPECT_EQ(read->m_vPropIndices, (std::vector<int64_t>{3, 1}));
  EXPECT_EQ(read->m_vPropHeights, (std::vector<int64_t>{120, 80}));
}

TEST_F(SettingsRecordTest, WindowRectanglesConvertAndResetWhenInverted)
{
  Store().SetLong("lstwnd_work_x", 10);
  Store().SetLong("lstwnd_work_y", 20);
  Store().SetLong("lstwnd_work_w", 300);
  Store().SetLong("lstwnd_work_h", 200);
  // The store keeps x, y, width and height, while the record keeps edges: the main window gets 10
  // + 300 = 310 and 20 + 200 = 220. This one has a height of 0, so the whole rectangle is reset
  // and its right edge is 0, not 105.
  Store().SetLong("lstwnd_shape_x", 5);
  Store().SetLong("lstwnd_shape_y", 5);
  Store().SetLong("lstwnd_shape_w", 100);
  Store().SetLong("lstwnd_shape_h", 0);
  CDV_VrimApplicationSettings settings;
  ASSERT_TRUE(LoadAppPreferences(settings));
  EXPECT_EQ(settings.m_MainWindow.m_nRight, 310);
  EXPECT_EQ(settings.m_MainWindow.m_nBottom, 220);
  EXPECT_EQ(settings.m_ShapesWindow.m_nRight, 0);
  // The right edge 40 lies left of the left edge 50. Saving writes the width as it is, 40 - 50 =
  // -10, and the reset happens when it is read again.
  settings.m_MainWindow = {50, 60, 40, 70};
  CDV_PrefsManager::ResetAllForTesting();
  ASSERT_TRUE(SaveAppPreferences(settings));
  EXPECT_EQ(Store().GetLongOr("lstwnd_work_w", 0), -10);
  CDV_VrimApplicationSettings reread;
  ASSERT_TRUE(LoadAppPreferences(reread));
  EXPECT_EQ(reread.m_MainWindow.m_nLeft, 0);
  EXPECT_EQ(reread.m_MainWindow.m_nRight, 0);
}

TEST_F(SettingsRecordTest, OlderMatSizeAndBothEffectKeys)
{
  // With no last_mat_xu or last_mat_yu stored, the older keys in whole inches are taken times 100:
  // 9 becomes 900 and 11 becomes 1100.
  Store().SetLong("last_mat_x", 9);
  Store().SetLong("last_mat_y", 11);
  // The two keys disagree on purpose: fx_auto_update decides on loading, and saving then writes
  // the one value under both.
  Store().SetBool("fx_auto_update_preview", true);
  Store().SetBool("fx_auto_update", false);
  CDV_VrimApplicationSettings settings;
  ASSERT_TRUE(LoadAppPreferences(settings));
  EXPECT_EQ(settings.GetInt("last_mat_xu"), 900);
  EXPECT_EQ(settings.GetInt("last_mat_yu"), 1100);
  EXPECT_FALSE(settings.GetBool("fx_auto_update"));
  settings.SetBool("fx_auto_update", true);
  ASSERT_TRUE(SaveAppPreferences(settings));
  EXPECT_TRUE(Store().GetBoolOr("fx_auto_update_preview", false));
  EXPECT_TRUE(Store().GetBoolOr("fx_auto_update", false));
}

TEST_F(SettingsRecordTest, StoredApplicationFolderIsReplaced)
{
  Store().SetString("app_path", "/somewhere/else");
  CDV_VrimApplicationSettings settings;
  // Loading is not read-only here: it writes the current application folder back over the stored
  // one.
  ASSERT_TRUE(LoadAppPreferences(settings));
  std::string text;
  ASSERT_TRUE(Store().GetString("app_path", text));
  EXPECT_EQ(text, settings.m_AppFolder.GetPathString());
  EXPECT_NE(text, "/somewhere/else");
}

TEST_F(SettingsRecordTest, AStoredImportFolderAloneIsReplacedAndTheUserFoldersAreAdopted)
{
  CDV_VrimApplicationSettings settings;
  ASSERT_TRUE(RewriteAppFolders(settings));
  std::string app, import;
  ASSERT_TRUE(Store().GetString("app_path", app));
  ASSERT_TRUE(Store().GetString("import_path", import));
  EXPECT_EQ(app, settings.m_AppFolder.GetPathString());
  EXPECT_EQ(import, settings.m_ImportFolder.GetPathString());

  // app_path is already right at this point, so a wrong import_path must be enough by itself to
  // cause the rewrite. The user's library folder is treated the other way round: the stored value
  // is taken over.
  Store().SetString("import_path", "/elsewhere/Import");
  Store().SetString("user_library_path", "/shared/Library");
  CDV_VrimApplicationSettings loaded;
  ASSERT_TRUE(LoadAppPreferences(loaded));
  ASSERT_TRUE(Store().GetString("import_path", import));
  EXPECT_EQ(import, loaded.m_ImportFolder.GetPathString());
  EXPECT_NE(import, "/elsewhere/Import");
  EXPECT_EQ(loaded.m_UserLibraryFolder.GetPathString(), "/shared/Library");
}

TEST_F(SettingsRecordTest, AccountSlotsNeverStoreTheToken)
{
  CDV_VrimApplicationSettings settings;
  const uint8_t block[] = {1, 2, 3};
  ASSERT_TRUE(SaveAccountSlot(settings, 1, "user\xff", "secret", block, sizeof(block)));
  EXPECT_FALSE(Store().HasKey("stoken"));
  EXPECT_TRUE(Store().HasKey("user_ds"));
  // The token lives in the settings object in memory, at the index of its slot.
  EXPECT_EQ(settings.m_sToken[1], "secret");
  // Empty texts and a null block clear the slot, removing its keys instead of storing empty
  // values.
  ASSERT_TRUE(SaveAccountSlot(settings, 1, "", "", nullptr, 0));
  EXPECT_FALSE(Store().HasKey("user_ds"));
  EXPECT_FALSE(Store().HasKey("share_username"));
}

TEST_F(SettingsRecordTest, SvgDpiAndGrid)
{
  CDV_VrimApplicationSettings settings;
  // SVG files without physical units are read at a CSS pixel (1/96 inch) unless chosen otherwise.
  EXPECT_EQ(settings.GetInt("svg_dpi"), 2);
  EXPECT_EQ(settings.GetSvgDpi(), 96);
  // svg_dpi is an index into the choices, not a resolution. Index 5 lies past the last choice and
  // gives 72, the same as index 0.
  const int64_t expected[] = {72, 90, 96, 100, 300, 72};
  for (int64_t i = 0; i < 6; ++i)
  {
    settings.SetInt("svg_dpi", i);
    EXPECT_EQ(settings.GetSvgDpi(), expected[i]);
  }
  int64_t subdivisions = 0;
  EXPECT_DOUBLE_EQ(settings.GetGridSpacing(&subdivisions), 1.0);
  EXPECT_EQ(subdivisions, 6);
}

TEST_F(SettingsRecordTest, ListHooksRunInsideTheSameStore)
{
  std::vector<std::string> calls;
  SDV_SettingsListHooks hooks;
  hooks.writeCutters = [&](CDV_PrefsManager& prefs) {
    calls.push_back("write cutters");
    prefs.SetLong("total_cutters", 0);
  };
  SetSettingsListHooks(hooks);
  CDV_VrimApplicationSettings settings;
  LoadAppPreferences(settings);
  SaveAppPreferences(settings);
  // The hooks are global and the lambda refers to the local calls, so they must be cleared before
  // this test returns.
  SetSettingsListHooks({});
  // Reading leaves the user's cutters to the catalogue; writing hands them the store.
  EXPECT_EQ(calls, (std::vector<std::string>{"write cutters"}));
  EXPECT_TRUE(Store().HasKey("total_cutters"));
}

}  // namespace

}  // namespace settings_record_test
