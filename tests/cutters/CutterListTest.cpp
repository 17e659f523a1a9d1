#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "CutterTestSupport.h"
#include "brands/CDV_VrimBrands.h"
#include "cutters/CDV_VrimCutterHooks.h"
#include "cutters/CDV_VrimCutterList.h"
#include "document/CDV_VrimDocument.h"
#include "document/CDV_VrimDocumentHooks.h"
#include "foundation/CDV_PrefsManager.h"
#include "foundation/CDV_Resources.h"
#include "foundation/CDV_VrimAppFolders.h"
#include "projectfile/CDV_VrimJurn.h"
#include "support/TestSupport.h"
#include "ui/CDV_ControlDropList.h"

namespace cutter_list_test {

namespace {

using cuttertest::FakeFamily;

// Fresh lists, a private configuration folder and preferences per test.
class CutterLists : public ::testing::Test
{
protected:
  CutterLists() : m_config("XDG_CONFIG_HOME", m_folder.File("config")) {}

  void SetUp() override
  {
    CDV_PrefsManager::ResetAllForTesting();
    DeleteAllCutterListsForTesting();
    ClearCutterFamilies();
    SetBundleBrandNumber(0);
    m_prefs = std::make_unique<CDV_PrefsManager>(
        ("test.cutters." + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name())).c_str());
  }
  void TearDown() override
  {
    m_prefs.reset();
    DeleteAllCutterListsForTesting();
    ClearCutterFamilies();
    SetBundleBrandNumber(0);
    SetCutterPrefsFolder(CDV_Path());
    GetDocumentHooks() = CDV_VrimDocumentHooks();
    CDV_PrefsManager::ResetAllForTesting();
  }

  // Registers a family factory for the supported list.
  static void Family(const char* display, const char* key, int32_t code, std::vector<std::string> models = {"M"})
  {
    RegisterCutterFamily([=]() { return new FakeFamily(display, key, models, code); });
  }

  static std::vector<std::string> Keys(const CDV_VrimCutterList* list)
  {
    std::vector<std::string> keys;
    for (CDV_VrimCutter* cutter : list->m_vecCutters)
      keys.push_back(cutter->GetKey().GetBuffer());
    return keys;
  }

  CDV_VrimCutterList* Supported()
  {
    CDV_VrimCutterList* list = NewCutterList(kVrimSupportedCutterList);
    BuildCutterList(list);
    return list;
  }

  vrimtest::TempDir m_folder;
  vrimtest::ScopedEnv m_config;
  std::unique_ptr<CDV_PrefsManager> m_prefs;
};

TEST_F(CutterLists, NewListsHaveUniqueIds)
{
  CDV_VrimCutterList* list = NewCutterList(0);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(NewCutterList(0), nullptr);
  EXPECT_EQ(GetCutterSelection(0), list);
  EXPECT_EQ(GetCutterSelection(7), nullptr);
}

TEST_F(CutterLists, SortedByDisplayNameIgnoringCaseWithEqualNamesInInsertionOrder)
{
  Family("beta", "b1", 1);
  Family("Alpha", "a", 2);
  Family("BETA", "b2", 3);
  Family("Beta", "b3", 4);
  Family("betaa", "b4", 5);
  Family("Gamma", "g", 6);
  CDV_VrimCutterList* list = Supported();
  EXPECT_EQ(Keys(list), (std::vector<std::string>{"a", "b1", "b2", "b3", "b4", "g"}));
  EXPECT_EQ(list->m_pCurrent, nullptr);
}

TEST_F(CutterLists, AddSelectAndRemove)
{
  Family("A", "a", 1);
  Family("B", "b", 2);
  Family("C", "c", 3);
  CDV_VrimCutterList* supported = Supported();
  CDV_VrimCutterList* user = NewCutterList(0);
  CDV_VrimCutter* a = FindCutterByKey(supported, "a");
  CDV_VrimCutter* b = FindCutterByKey(supported, "b");
  CDV_VrimCutter* c = FindCutterByKey(supported, "c");
  EXPECT_EQ(FindCutterByKey(supported, "A"), nullptr);
  EXPECT_FALSE(AddCutter(user, nullptr));
  EXPECT_TRUE(AddCutter(user, c));
  EXPECT_TRUE(AddCutter(user, a));
  c->SetSubModelIndex(0);
  EXPECT_FALSE(AddCutter(user, c));
  EXPECT_EQ(Keys(user), (std::vector<std::string>{"a", "c"}));
  EXPECT_FALSE(SelectCutter(user, b));
  EXPECT_TRUE(SelectCutter(user, c));
  EXPECT_FALSE(SelectCutter(user, b));
  EXPECT_EQ(user->m_pCurrent, c);
  EXPECT_FALSE(SelectCutterByIndex(user, 2));
  EXPECT_TRUE(SelectCutterByIndex(user, 1));
  EXPECT_EQ(FindCutterByCompany(supported, 2, -1), b);
  EXPECT_EQ(FindCutterByCompany(supported, 2, 1), nullptr);

  // Removing a cutter that is not current still makes the first one current.
  EXPECT_TRUE(AddCutter(user, b));
  EXPECT_TRUE(SelectCutter(user, c));
  EXPECT_TRUE(RemoveCutter(user, b, false));
  EXPECT_EQ(user->m_pCurrent, a);
  EXPECT_FALSE(RemoveCutter(user, b, false));
  EXPECT_TRUE(RemoveCutter(user, a, false));
  EXPECT_TRUE(RemoveCutter(user, c, false));
  EXPECT_TRUE(user->m_vecCutters.empty());
  EXPECT_EQ(user->m_pCurrent, nullptr);
  EXPECT_TRUE(SelectCutter(user, nullptr));
}

TEST_F(CutterLists, EditionFilter)
{
  // kept: what the filter leaves of a full list; built: what a list built for the number holds.
  struct Case
  {
    int64_t brand;
    bool removes;
    std::vector<std::string> kept;
    std::vector<std::string> built;
  };
  const std::vector<std::string> all = {"galdor", "galdordiy", "irvani", "vinylexpresspanther", "vzk", "zumbra"};
  // The editions the brands register at start-up; the families below stand in for theirs.
  ASSERT_TRUE(RegisterVrimBrands());
  const Case cases[] = {
      {0, false, all, all},
      {2, false, all, {}},
      {10, false, all, all},
      {1, true, {"vinylexpresspanther", "vzk"}, {"vzk"}},
      {8, true, {"galdor", "galdordiy", "irvani"}, {"galdor", "irvani"}},
      {9, true, {"zumbra"}, {"zumbra"}},
      {5, true, {}, {}},
  };
  for (const Case& c : cases)
  {
    DeleteAllCutterListsForTesting();
    ClearCutterFamilies();
    SetBundleBrandNumber(0);
    Family("Vzk", "vzk", 39);
    Family("Panther", "vinylexpresspanther", 39);  // the Vzk family code, another brand
    Family("Galdor", "galdor", 127);
    Family("GaldorCraft", "galdordiy", 128);
    Family("Irvani", "irvani", 11);
    Family("Zumbra", "zumbra", 70);
    CDV_VrimCutterList* list = Supported();
    SetBundleBrandNumber(c.brand);
    EXPECT_EQ(ApplyEditionFilter(list), c.removes) << c.brand;
    EXPECT_EQ(Keys(list), c.kept) << c.brand;
    // A list built for the same number holds only the brand's families and loses nothing.
    CDV_VrimCutterList* again = NewCutterList(200);
    BuildCutterList(again);
    EXPECT_EQ(Keys(again), c.built) << c.brand;
    EXPECT_FALSE(ApplyEditionFilter(again)) << c.brand;
    EXPECT_EQ(Keys(again), c.built) << c.brand;
    ClearCutterList(again, true);
  }
}

TEST_F(CutterLists, UserCuttersInThePreferences)
{
  Family("Zeta", "zeta", 1, {"Z1", "Z2"});
  Family("Alpha", "alpha", 2);
  Family("Mid", "mid", 3);
  CDV_VrimCutterList* supported = Supported();
  m_prefs->SetLong("total_cutters", 3);
  m_prefs->SetString("cutter0_company", "zeta");
  m_prefs->SetString("cutter1_company", "unknown");
  m_prefs->SetString("cutter2_company", "alpha");
  m_prefs->SetString("cutter_current", "zeta");
  CDV_VrimCutterList* user = NewCutterList(0);
  ASSERT_TRUE(LoadUserCutters(user, *m_prefs));
  EXPECT_EQ(Keys(user), (std::vector<std::string>{"alpha", "zeta"}));
  EXPECT_EQ(user->m_pCurrent, FindCutterByKey(supported, "zeta"));

  user->m_pCurrent->SetSubModelIndex(1);
  ASSERT_TRUE(SaveUserCutters(user, *m_prefs));
  EXPECT_EQ(m_prefs->GetLongOr("total_cutters", 0), 2);
  std::string text;
  ASSERT_TRUE(m_prefs->GetString("cutter0_company", text));
  EXPECT_EQ(text, "alpha");
  ASSERT_TRUE(m_prefs->GetString("cutter1_model", text));
  EXPECT_EQ(text, "Z2");
  ASSERT_TRUE(m_prefs->GetString("cutter2_company", text));  // not removed; the total bounds it
  EXPECT_EQ(text, "alpha");
}

TEST_F(CutterLists, InstallCutterFileIsImportedOncePerContent)
{
  Family("A", "a", 1);
  Family("B", "b", 2);
  Supported();
  CDV_VrimCutterList* user = NewCutterList(0);
  const std::string file = m_folder.File("Setup/Init_Cutter.xml");
  const CDV_Path path(file);
  EXPECT_FALSE(ImportInstallCutterFile(user, path, *m_prefs));
  ASSERT_TRUE(vrimtest::WriteBytes(file,
                                   "<install><other/><cutters><cutter company=\"b\" model=\"x\"/>"
                                   "<cutter model=\"y\"/><cutter company=\"nope\"/>"
                                   "<cutter company=\"a\"/></cutters></install>"));
  EXPECT_TRUE(ImportInstallCutterFile(user, path, *m_prefs));
  EXPECT_EQ(Keys(user), (std::vector<std::string>{"a", "b"}));
  ASSERT_NE(user->m_pCurrent, nullptr);
  EXPECT_STREQ(user->m_pCurrent->GetKey().GetBuffer(), "a");
  EXPECT_TRUE(std::filesystem::exists(file));  // read only, never deleted

  // The same content again changes nothing.
  RemoveCutter(user, user->m_pCurrent, false);
  EXPECT_FALSE(ImportInstallCutterFile(user, path, *m_prefs));
  EXPECT_EQ(Keys(user), (std::vector<std::string>{"b"}));

  // A new content is imported; a malformed one is passed over and remembered too.
  ASSERT_TRUE(vrimtest::WriteBytes(file, "<install><cutters><cutter company=\"a\"/></cutters></install>\n"));
  EXPECT_TRUE(ImportInstallCutterFile(user, path, *m_prefs));
  EXPECT_EQ(Keys(user), (std::vector<std::string>{"a", "b"}));
  ASSERT_TRUE(vrimtest::WriteBytes(file, "<install><cutters>"));
  EXPECT_FALSE(ImportInstallCutterFile(user, path, *m_prefs));
  EXPECT_TRUE(m_prefs->HasKey(kVrimInstallCutterFileKey));
}

TEST_F(CutterLists, StartUpBuildsTheListsAndReadsTheUsersCutters)
{
  Family("Alpha", "alpha", 2, {"A1", "A2"});
  Family("Beta", "beta", 3);
  CDV_VrimCutterFolders folders;
  folders.m_Prefs = CDV_Path(m_folder.File("prefs"));
  folders.m_CutPlugins = CDV_Path(m_folder.File("docs/VRIMCutPlugins"));
  folders.m_InstallCutters = CDV_Path(m_folder.File("Init_Cutter.xml"));
  std::filesystem::create_directories(m_folder.File("prefs"));
  ASSERT_TRUE(vrimtest::WriteBytes(m_folder.File("prefs/Alpha.dat"),
                                   "<xml><cutter_prefs c=\"alpha\" m=\"A2\"></cutter_prefs></xml>"));
  m_prefs->SetLong("total_cutters", 1);
  m_prefs->SetString("cutter0_company", "alpha");
  m_prefs->SetString("cutter_current", "alpha");

  CDV_VrimCutterList* user = StartCutterCatalogue(folders, *m_prefs);
  ASSERT_NE(user, nullptr);
  EXPECT_EQ(Keys(GetCutterSelection(kVrimSupportedCutterList)), (std::vector<std::string>{"alpha", "beta"}));
  ASSERT_NE(user->m_pCurrent, nullptr);
  EXPECT_EQ(user->m_pCurrent->GetDeviceModelIndex(), 1);  // from its preferences file
  EXPECT_TRUE(user->m_pCurrent->IsPrefsLoaded());
  EXPECT_TRUE(std::filesystem::is_directory(m_folder.File("docs/VRIMCutPlugins")));

  // The document sees the current cutter; the spool data names it.
  EXPECT_EQ(GetCurrentCutter(), user->m_pCurrent);
  user->m_pCurrent->m_dMarginLeft = 0.5;
  double margins[4] = {};
  GetDocumentHooks().getCutterMargins(user->m_pCurrent, margins);
  EXPECT_EQ(margins[0], 0.5);
  EXPECT_EQ(GetDocumentHooks().getCutterOriginCorner(user->m_pCurrent), 3);
  EXPECT_EQ(GetCurrentRegMarkSettings(), nullptr);
  CDV_VrimRegMarksBase marks;
  GetDocumentHooks().setRegMarksChanged(&marks, 1);
  EXPECT_EQ(marks.GetChanged(), 1);

  ASSERT_TRUE(SaveCutterCatalogue(*m_prefs));
  EXPECT_TRUE(std::filesystem::exists(m_folder.File("prefs/Alpha.dat")));
  EXPECT_EQ(m_prefs->GetLongOr("total_cutters", 0), 1);
}

TEST_F(CutterLists, BrandFiveGivesEmptyLists)
{
  Family("Alpha", "alpha", 2);
  SetBundleBrandNumber(5);
  CDV_VrimCutterFolders folders;
  folders.m_CutPlugins = CDV_Path(m_folder.File("docs/VRIMCutPlugins"));
  CDV_VrimCutterList* user = StartCutterCatalogue(folders, *m_prefs);
  EXPECT_TRUE(user->m_vecCutters.empty());
  EXPECT_EQ(user->m_pCurrent, nullptr);
  EXPECT_TRUE(GetCutterSelection(kVrimSupportedCutterList)->m_vecCutters.empty());
  EXPECT_FALSE(std::filesystem::exists(m_folder.File("docs")));  // only the default edition makes it
}

TEST_F(CutterLists, CutterFoldersFromUserDirs)
{
  vrimtest::ScopedEnv home("HOME", m_folder.File("home"));
  ASSERT_TRUE(
      vrimtest::WriteBytes(m_folder.File("config/user-dirs.dirs"), "# comment\nXDG_DOCUMENTS_DIR=\"$HOME/Papers\"\n"));
  CDV_VrimCutterFolders folders = GetCutterFolders(nullptr);
  EXPECT_EQ(folders.m_CutPlugins.GetPathString(), m_folder.File("home/Papers/VRIMCutPlugins"));
  ASSERT_TRUE(vrimtest::WriteBytes(m_folder.File("config/user-dirs.dirs"), "XDG_MUSIC_DIR=\"$HOME/M\"\n"));
  EXPECT_EQ(GetCutterFolders(nullptr).m_CutPlugins.GetPathString(), m_folder.File("home/Documents/VRIMCutPlugins"));
}

TEST_F(CutterLists, SpoolDataNamesTheCurrentCutter)
{
  Family("Maker & Co", "mk", 2, {"Model \"1\""});
  CDV_VrimCutterFolders folders;
  CDV_VrimCutterList* user = StartCutterCatalogue(folders, *m_prefs);
  AddCutter(user, FindCutterByKey(GetCutterSelection(kVrimSupportedCutterList), "mk"));
  SelectCutterByIndex(user, 0);
  CDV_VrimDocument document(nullptr);
  CDV_VrimJurn jurn;
  const std::string text =
      cuttertest::WriteToString([&](CDV_XmlWriter& writer) { jurn.WriteSpoolData(&document, writer); });
  EXPECT_NE(text.find(" cutter=\"Maker &amp; Co\" model=\"Model &quot;1&quot;\" />\n"), std::string::npos) << text;
}

TEST_F(CutterLists, StartUpInstallsTheSupportedFamiliesWhenNoneAreRegistered)
{
  CDV_VrimCutterFolders folders;
  StartCutterCatalogue(folders, *m_prefs);
  CDV_VrimCutterList* supported = GetCutterSelection(kVrimSupportedCutterList);
  ASSERT_NE(FindCutterByKey(supported, "irvani"), nullptr);
  EXPECT_EQ(FindCutterByCompany(supported, 11, -1), FindCutterByKey(supported, "irvani"));
}

TEST_F(CutterLists, StartUpGivesEveryModelOfTheCatalogueItsPresets)
{
  CDV_VrimCutterFolders folders;
  folders.m_Prefs = CDV_Path(m_folder.File("prefs"));
  std::filesystem::create_directories(m_folder.File("prefs"));
  // A preset the user saved for the Irvani "C-L".
  ASSERT_TRUE(vrimtest::WriteBytes(m_folder.File("prefs/Cut_C-L.xml"),
                                   "<xml version=\"1.0\" encoding=\"UTF-8\">\n"
                                   "<cut_material_presets name=\"\" >\n"
                                   "<preset name=\"Banner\" speed=\"30\" pressure=\"90\" type=\"cut\" />\n"
                                   "</cut_material_presets>\n</xml>\n"));
  StartCutterCatalogue(folders, *m_prefs);
  CDV_VrimCutterList* supported = GetCutterSelection(kVrimSupportedCutterList);
  // The start-up's list is the whole catalogue: every supported family once, in the list's order.
  CDV_VrimCutterList catalogue(kVrimSupportedCutterList);
  BuildCutterList(&catalogue);
  ASSERT_FALSE(catalogue.m_vecCutters.empty());
  ASSERT_EQ(Keys(supported), Keys(&catalogue));
  ClearCutterList(&catalogue, true);

  size_t models = 0;
  for (CDV_VrimCutter* cutter : supported->m_vecCutters)
  {
    for (size_t i = 0; i < cutter->GetSettingsCount(); ++i)
    {
      CDV_VrimCutterSettings* settings = cutter->GetSettingsAt(i);
      ASSERT_NE(settings, nullptr);
      const std::string model =
          cutter->GetKey().GetBuffer() + std::string(" / ") + settings->GetModelName().GetBuffer();
      ++models;
      // The model's own presets stand before the two custom entries.
      CDV_ControlDropListDummy materials;
      settings->FillMaterialPresetList(&materials);
      const std::vector<std::string>& m = materials.GetItems();
      const auto custom = std::find(m.begin(), m.end(), "< Custom Cut Preset >");
      ASSERT_NE(custom, m.end()) << model;
      EXPECT_GE(custom - m.begin(), 1) << model;
      // The blade list never stands empty.
      CDV_ControlDropListDummy blades;
      settings->FillBladePresetList(&blades);
      EXPECT_FALSE(blades.GetItems().empty()) << model;
    }
  }
  // Some family has more than one model.
  EXPECT_GT(models, supported->m_vecCutters.size());

  // The Irvani "C-L": the catalogue's "Cut" and "Pen", the custom entries, then the user's
  // preset from its file; the blade list "Blade" and "Pen" in millimetres and the custom blade.
  CDV_VrimCutter* irvani = FindCutterByKey(supported, "irvani");
  ASSERT_NE(irvani, nullptr);
  CDV_VrimCutterSettings* generic = nullptr;
  for (size_t i = 0; i < irvani->GetSettingsCount(); ++i)
    if (std::string(irvani->GetSettingsAt(i)->GetModelName().GetBuffer()) == "C-L")
      generic = irvani->GetSettingsAt(i);
  ASSERT_NE(generic, nullptr);
  CDV_ControlDropListDummy materials, blades;
  generic->FillMaterialPresetList(&materials);
  EXPECT_EQ(materials.GetItems(),
            (std::vector<std::string>{"Cut", "Pen", "< Custom Cut Preset >", "< Custom Draw Preset >", "Banner"}));
  generic->FillBladePresetList(&blades);
  EXPECT_EQ(blades.GetItems(),
            (std::vector<std::string>{"Blade (0.30 mm, 1.00 mm)", "Pen (0.00 mm, 0.00 mm)", "< Custom Cut Preset >"}));
}

TEST_F(CutterLists, WithoutAPreferencesFolderStartUpReadsNoPresetFileFromTheWorkingFolder)
{
  Family("Alpha", "alpha", 2, {"A1"});
  // A preset file in the working folder is not the user's.
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(m_folder.Str());
  ASSERT_TRUE(vrimtest::WriteBytes(m_folder.File("Cut_A1.xml"),
                                   "<xml><cut_material_presets name=\"\" >"
                                   "<preset name=\"Stray\" speed=\"1\" pressure=\"1\" type=\"cut\" />"
                                   "</cut_material_presets></xml>"));
  CDV_VrimCutterFolders folders;
  StartCutterCatalogue(folders, *m_prefs);
  CDV_VrimCutter* alpha = FindCutterByKey(GetCutterSelection(kVrimSupportedCutterList), "alpha");
  ASSERT_NE(alpha, nullptr);
  CDV_ControlDropListDummy materials;
  alpha->GetSettingsAt(0)->FillMaterialPresetList(&materials);
  EXPECT_EQ(materials.GetItems(),
            (std::vector<std::string>{"Cut", "Pen", "< Custom Cut Preset >", "< Custom Draw Preset >"}));
  // Nor is a file written there.
  alpha->GetSettingsAt(0)->GetMaterialPresets(0)->SetModified(true);
  EXPECT_FALSE(alpha->GetSettingsAt(0)->SaveMaterialPresets(CDV_Path()));
  EXPECT_NE(vrimtest::ReadBytes(m_folder.File("Cut_A1.xml")).find("Stray"), std::string::npos);
  std::filesystem::current_path(before);
}

TEST_F(CutterLists, CutterFoldersFromAFolderSet)
{
  SetResourceFolderPath(m_folder.File("res"));
  CDV_VrimAppFolders set;
  set.GetFolder(kDV_AppFolderPrefs).SetPath(m_folder.File("Data/Ed/Prefs"));
  set.GetFolder(kDV_AppFolderCutPlugins).SetPath(m_folder.File("docs/VRIMCutPlugins"));
  CDV_VrimCutterFolders folders = GetCutterFolders(&set);
  EXPECT_EQ(folders.m_Prefs.GetPathString(), m_folder.File("Data/Ed/Prefs"));
  EXPECT_EQ(folders.m_CutPlugins.GetPathString(), m_folder.File("docs/VRIMCutPlugins"));
  EXPECT_EQ(folders.m_InstallCutters.GetPathString(), m_folder.File("res/Setup/Init_Cutter.xml"));
  SetResourceFolderPath("");
}

}  // namespace

}  // namespace cutter_list_test
