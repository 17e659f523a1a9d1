#include <gtest/gtest.h>
#include <filesystem>

#include <memory>
#include <string>
#include <vector>

#include "AppliedSettingsTestSupport.h"
#include "settings/CDV_VrimApplicationSettings.h"
#include "document/CDV_VrimDataList.h"
#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObject.h"
#include "foundation/CDV_PrefsManager.h"
#include "foundation/CDV_VrimAppFolders.h"
#include "import/svg/CDV_VrimObjectImporterSvg.h"
#include "support/TestSupport.h"
#include "text/CDV_VrimFont.h"
#include "text/CDV_VrimFontList.h"
#include "text/CDV_VrimTextServices.h"
#include "ui/CDV_ColorPickerDialog.h"
#include "workspace/internal/CDV_CloudDrive.h"
#include "workspace/CDV_VrimWorkspaceDialog.h"
#include "workspace/CDV_VrimWorkspaceShell.h"

namespace command_dispatch_test {

namespace {

// A workspace that records what the dispatch called.
class RecordingWorkspace : public CDV_VrimWorkspaceDialog5
{
public:
  std::vector<std::string> m_calls;
  int m_nKeyReleased = 0;
  int m_nExits = 0;

  void OnMatKeyReleased() override { ++m_nKeyReleased; }
  bool OnCutDesign() override
  {
    m_calls.push_back("OnCutDesign");
    return true;
  }
  void OnBringToFront() override { m_calls.push_back("OnBringToFront"); }
  void OnConvertToPath() override { m_calls.push_back("OnConvertToPath"); }
  void OnSetSnapGrid(int64_t code) override { m_calls.push_back("snap " + std::to_string(code)); }
  void OnLattice() override { m_calls.push_back("OnLattice"); }
  void OnZoomActual() override { m_calls.push_back("OnZoomActual"); }
  bool ApplyTextSizePreset(int64_t code, int64_t size) override
  {
    (void)code;
    m_calls.push_back("size " + std::to_string(size));
    return true;
  }
  void ExitApplication() override { ++m_nExits; }
  bool ApplyWorkspaceRecord(int64_t index) override
  {
    m_calls.push_back("record " + std::to_string(index));
    return true;
  }
};

class CommandDispatchTest : public ::testing::Test
{
protected:
  void SetUp() override { CDV_PrefsManager::ResetAllForTesting(); }
  void TearDown() override
  {
    ApplicationSettings().ApplyDefaults();
    CDV_PrefsManager::ResetAllForTesting();
  }
  // Starting a workspace applies the settings to the drawing modules: put back after.
  vrimtest::ScopedAppliedSettings m_applied;
  vrimtest::TempDir m_home;
  vrimtest::ScopedEnv m_homeEnv{"HOME", m_home.Str()};
  vrimtest::ScopedEnv m_config{"XDG_CONFIG_HOME", m_home.File("config")};
  vrimtest::ScopedEnv m_data{"XDG_DATA_HOME", m_home.File("data")};
  vrimtest::ScopedEnv m_cache{"XDG_CACHE_HOME", m_home.File("cache")};
  RecordingWorkspace m_workspace;
};

TEST_F(CommandDispatchTest, CodesPackBigEndian)
{
  EXPECT_EQ(DV_FourCC("zUvo"), 0x7A55766F);
  EXPECT_EQ(DV_FourCC("new "), 0x6E657720);
  EXPECT_EQ(DV_FourCC("cut "), 0x63757420);
}

TEST_F(CommandDispatchTest, FontCodeWithoutFontsEndsUnhandled)
{
  EXPECT_FALSE(m_workspace.OnCommand(7000));
  EXPECT_FALSE(m_workspace.OnCommand(12345));
}

TEST_F(CommandDispatchTest, WorkspaceRecordsStoreTheirNumber)
{
  EXPECT_FALSE(m_workspace.OnCommand(6000));  // no saved workspace
  auto* record = new CDV_VrimWorkspaceRecord;
  record->m_sName = "A";
  ApplicationSettings().AddWorkspaceLayout(record);
  EXPECT_TRUE(m_workspace.OnCommand(6000));
  EXPECT_EQ(ApplicationSettings().GetInt("current_workspace"), 100);
  EXPECT_FALSE(m_workspace.OnCommand(6001));
  EXPECT_EQ(m_workspace.m_calls, (std::vector<std::string>{"record 0"}));
}

TEST_F(CommandDispatchTest, TextSizePresets)
{
  EXPECT_TRUE(m_workspace.OnCommand(DV_FourCC("mTs0")));
  EXPECT_TRUE(m_workspace.OnCommand(DV_FourCC("mTs7")));
  EXPECT_EQ(m_workspace.m_calls, (std::vector<std::string>{"size 10", "size 7"}));
}

// Every code "<prefix><c>" for printable c that the switch takes.
std::vector<char> TakenSuffixes(RecordingWorkspace& workspace, const char* prefix)
{
  std::vector<char> taken;
  for (int c = 0x20; c < 0x7F; ++c)
  {
    const char letters[5] = {prefix[0], prefix[1], prefix[2], static_cast<char>(c), 0};
    if (workspace.OnCommand(DV_FourCC(letters)))
      taken.push_back(static_cast<char>(c));
  }
  return taken;
}

TEST_F(CommandDispatchTest, FamiliesTakeExactlyTheirCodes)
{
  EXPECT_EQ(std::string(TakenSuffixes(m_workspace, "mSL").data(), 14), "0123456789abcd");
  EXPECT_EQ(TakenSuffixes(m_workspace, "mSL").size(), 14u);
  const std::vector<char> align = TakenSuffixes(m_workspace, "mTA");
  EXPECT_EQ(std::string(align.begin(), align.end()), "clr");
  const std::vector<char> units = TakenSuffixes(m_workspace, "mRu");
  EXPECT_EQ(std::string(units.begin(), units.end()), "123");
}

TEST_F(CommandDispatchTest, OpenDocumentRange)
{
  CDV_VrimDataList* list = m_workspace.GetDataList();
  ASSERT_NE(list, nullptr);
  list->AddDocument(new CDV_VrimDocument(list), kVrimAddDocumentUntitled);
  list->AddDocument(new CDV_VrimDocument(list), kVrimAddDocumentUntitled);
  const int64_t n = list->GetDocumentCount();
  const int before = m_workspace.m_nKeyReleased;
  EXPECT_TRUE(m_workspace.OnCommand(4000 + n - 1));
  EXPECT_EQ(m_workspace.m_nKeyReleased, before);  // ranges skip the unwind
  EXPECT_FALSE(m_workspace.OnCommand(4000 + n));
}

TEST_F(CommandDispatchTest, SwitchRowsRunTheUnwindAndShareOperations)
{
  EXPECT_FALSE(m_workspace.OnCommand(DV_FourCC("mIsp")));  // no operation: not taken, no unwind
  EXPECT_EQ(m_workspace.m_nKeyReleased, 0);
  EXPECT_TRUE(m_workspace.OnCommand(DV_FourCC("mLy0")));
  EXPECT_EQ(m_workspace.m_nKeyReleased, 1);
  EXPECT_TRUE(m_workspace.OnCommand(DV_FourCC("mOaF")));
  EXPECT_TRUE(m_workspace.OnCommand(DV_FourCC("mNtx")));
  EXPECT_TRUE(m_workspace.OnCommand(DV_FourCC("mO2P")));
  EXPECT_EQ(m_workspace.m_calls,
            (std::vector<std::string>{"OnBringToFront", "OnBringToFront", "OnConvertToPath", "OnConvertToPath"}));
}

TEST_F(CommandDispatchTest, SharedCodesNeverReachThePlatformTable)
{
  ASSERT_TRUE(CDV_VrimWorkspaceDialog::IsPlatformCommand(DV_FourCC("zUvo")));
  ASSERT_TRUE(CDV_VrimWorkspaceDialog::IsPlatformCommand(DV_FourCC("mZma")));
  EXPECT_TRUE(m_workspace.OnCommand(DV_FourCC("zUvo")));
  EXPECT_TRUE(m_workspace.OnCommand(DV_FourCC("mZma")));
  EXPECT_EQ(m_workspace.m_calls, (std::vector<std::string>{"OnCutDesign", "OnZoomActual"}));
}

TEST_F(CommandDispatchTest, CodesWithoutEffectAreNotTaken)
{
  EXPECT_FALSE(m_workspace.OnCommand(DV_FourCC("mlNO")));
  EXPECT_FALSE(m_workspace.OnCommand(DV_FourCC("mlD1")));
  EXPECT_FALSE(m_workspace.OnCommand(DV_FourCC("mlDE")));  // no languages installed
  EXPECT_FALSE(m_workspace.OnCommand(DV_FourCC("mCon")));
  EXPECT_FALSE(m_workspace.OnCommand(DV_FourCC("mMCb")));
  EXPECT_FALSE(m_workspace.OnCommand(DV_FourCC("mWns")));  // the library window is not built
  EXPECT_FALSE(m_workspace.OnCommand(DV_FourCC("mLmu")));
  EXPECT_FALSE(m_workspace.OnCommand(803));  // no privileged copy of the preferences
}

// A library window as the application registers it; the window itself has no native side here.
class LibraryWindow : public CDV_VrimWorkspaceLibraryWindow
{
public:
  CDV_Dialog* GetWindow() override { return m_pWindow; }
  void ShowFont(int64_t) override {}
  int64_t OnFontListChanged(int, int64_t, bool) override { return 0; }
  CDV_Dialog* m_pWindow = nullptr;
};

TEST_F(CommandDispatchTest, LibraryCommandIsTakenOnlyWithARegisteredWindow)
{
  LibraryWindow library;
  m_workspace.SetLibraryWindow(&library);
  EXPECT_FALSE(m_workspace.HasLibraryWindow());  // registered, but without a window
  EXPECT_FALSE(m_workspace.OnCommand(DV_FourCC("mWns")));
  CDV_Dialog window;
  library.m_pWindow = &window;
  EXPECT_TRUE(m_workspace.HasLibraryWindow());
  EXPECT_TRUE(m_workspace.IsCommandBuilt(DV_FourCC("mWns")));
  EXPECT_TRUE(m_workspace.OnCommand(DV_FourCC("mWns")));
  m_workspace.SetLibraryWindow(nullptr);
  EXPECT_FALSE(m_workspace.OnCommand(DV_FourCC("mWns")));
}

TEST_F(CommandDispatchTest, SelectionGuardedRows)
{
  EXPECT_FALSE(m_workspace.OnCommand(DV_FourCC("mOLt")));
  EXPECT_FALSE(m_workspace.OnCommand(DV_FourCC("mOrh")));
  EXPECT_FALSE(m_workspace.OnCommand(DV_FourCC("mLyv")));
  EXPECT_TRUE(m_workspace.m_calls.empty());
}

TEST_F(CommandDispatchTest, CloseButtonAsksToQuitAndStays)
{
  EXPECT_FALSE(m_workspace.OnClose());
  EXPECT_EQ(m_workspace.m_nExits, 1);
  EXPECT_TRUE(m_workspace.OnCommand(DV_FourCC("quit")));
  EXPECT_EQ(m_workspace.m_nExits, 2);
}

TEST_F(CommandDispatchTest, WindowArithmetic)
{
  EXPECT_EQ(CDV_VrimWorkspaceDialog::PropertyBarStart(350), 50);
  EXPECT_EQ(CDV_VrimWorkspaceDialog::PropertyBarStart(351), 51);
  m_workspace.SetPropertyBarLeftEdge(400);
  EXPECT_EQ(m_workspace.OnSize(0, 700), 0);
  EXPECT_EQ(m_workspace.GetLastWidth(), 0);
  EXPECT_EQ(m_workspace.GetPropertyBarStart(), 50);
  m_workspace.OnSize(900, 700);
  EXPECT_EQ(m_workspace.GetPropertyBarStart(), 100);
  m_workspace.SetMatScrollMaximum(500, 300);
  int64_t x = 0, y = 0;
  m_workspace.ScrollMatTo(-20, 1000);
  m_workspace.GetMatScrollPosition(x, y);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 300);
  m_workspace.ScrollMatTo(120, 0);
  m_workspace.GetMatScrollPosition(x, y);
  EXPECT_EQ(x, 120);
  EXPECT_EQ(y, 0);
}

TEST_F(CommandDispatchTest, QuitWithoutADocumentWritesTheFrameKeysOnly)
{
  CDV_VrimWorkspaceDialog5 workspace;
  workspace.SaveSettingsAndQuit(false);
  CDV_PrefsManager prefs(kDV_VrimPrefsApplicationId);
  EXPECT_TRUE(prefs.HasKey("lstwnd_work_w"));
  EXPECT_EQ(prefs.GetLongOr("last_mat_xu", 0), 1200);  // the default, not a document's size
  EXPECT_FALSE(g_bTerminateAllowed);
}

TEST_F(CommandDispatchTest, FontsOfMyFontsAndTheFontDownloadsJoinTheFontListOnce)
{
  const std::filesystem::path source = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";
  if (!std::filesystem::exists(source))
    GTEST_SKIP() << "no DejaVu Sans Mono to install";
  // The content folders lie in this test's home.
  ApplicationSettings().ApplyDefaults();
  CDV_VrimFontList fonts;
  CDV_VrimTextServices& services = GetTextServices();
  const auto saved = services.getFontLists;
  services.getFontLists = [&] { return &fonts; };
  {
    CDV_VrimWorkspaceDialog5 workspace;
    workspace.OnInitDialog();
    CDV_VrimAppFolders* folders = FindFolderPathsRecord(&workspace);
    ASSERT_NE(folders, nullptr);
    const std::string mine = folders->GetFolder(kDV_AppFolderMyFonts).GetPathString();
    const std::string downloads = folders->GetFolder(kDV_AppFolderFontDownloads).GetPathString();
    ASSERT_EQ(mine.rfind(m_home.Str(), 0), 0u) << mine;
    ASSERT_TRUE(std::filesystem::is_directory(mine)) << mine;
    ASSERT_TRUE(std::filesystem::is_directory(downloads)) << downloads;
    std::filesystem::copy_file(source, mine + "/mono.ttf");
    std::filesystem::copy_file(source, downloads + "/mono-again.ttf");
    std::filesystem::copy_file("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", downloads + "/sans.ttf");
    // The start-up's resource step reads them; a second rebuild adds no name twice.
    workspace.LoadResources();
    workspace.RebuildFontLists();
    std::vector<std::string> names;
    for (CDV_VrimFont* font : fonts.GetList(kVrimFontListAll))
      names.push_back(font->GetName().GetBuffer());
    EXPECT_EQ(names, (std::vector<std::string>{"DejaVu Sans Book", "DejaVu Sans Mono Book"}));
    EXPECT_EQ(CDV_VrimFont::GetCurrentFontList(), &fonts);
  }
  services.getFontLists = saved;
}

TEST_F(CommandDispatchTest, StartShowsTheWelcomeWindowOnce)
{
  int created = 0;
  SDV_WorkspaceShellHooks hooks;
  CDV_Dialog marker;
  hooks.createWelcome = [&](CDV_VrimWorkspaceUI&) {
    ++created;
    return &marker;
  };
  hooks.destroyWelcome = [&](CDV_VrimWorkspaceUI&, CDV_Dialog*) { --created; };
  SetWorkspaceShellHooks(hooks);
  {
    CDV_VrimWorkspaceDialog5 workspace;
    workspace.OnInitDialog();
    EXPECT_TRUE(workspace.StartWorkspace());
    EXPECT_FALSE(workspace.StartWorkspace());
    EXPECT_EQ(created, 1);
    EXPECT_EQ(workspace.GetWelcomeWindow(), &marker);
    EXPECT_FALSE(ApplicationSettings().GetBool("first_run"));
    CDV_VrimAppFolders* folders = FindFolderPathsRecord(&workspace);
    ASSERT_NE(folders, nullptr);
    EXPECT_EQ(folders->GetFolder(kDV_AppFolderRecovery).GetPathString(),
              m_home.File("data") + "/vrim/Data/TARVELMAX6/Recovery");
    EXPECT_TRUE(folders->GetFolder(kDV_AppFolderRecovery).FolderExists());
    EXPECT_TRUE(GetRecentProjectsFile().GetPathString().find("/Recent/RecentProjects.dat") != std::string::npos);
  }
  EXPECT_EQ(created, 0);
  SetWorkspaceShellHooks({});
}

TEST_F(CommandDispatchTest, TheColourPickersCustomColoursAreReadAtTheStartAndWrittenAtTheEnd)
{
  const std::string prefs = m_home.File("data") + "/vrim/Data/TARVELMAX6/Prefs/ColorPicker.dat";
  std::string file = "ColorPicker 1\n";
  for (int i = 0; i < 16; ++i)
    file += std::to_string(i) + " 2 3\n";
  ASSERT_TRUE(vrimtest::WriteBytes(prefs, file));
  CDV_ColorPickerDialog::ResetCustomColors();
  CDV_VrimWorkspaceDialog5 workspace;
  workspace.OnInitDialog();
  CDV_Color fifth = CDV_ColorPickerDialog::GetCustomColor(5);
  EXPECT_EQ(fifth.ToARGB() & 0xFFFFFFu, 0x030205u);
  CDV_Color grey;
  grey.SetFromRgbValue(0x090909);
  CDV_ColorPickerDialog::SetCustomColor(0, grey);
  workspace.SaveSettingsAndQuit(false);
  const std::string written = vrimtest::ReadBytes(prefs);
  EXPECT_EQ(written.substr(0, 38), "ColorPicker 1\n9 9 9\n1 2 3\n2 2 3\n3 2 3\n");
  EXPECT_EQ(written.size(), file.size());  // "9 9 9" in place of "0 2 3"
  CDV_ColorPickerDialog::ResetCustomColors();
}

TEST_F(CommandDispatchTest, ResetMarkerAsksAndIsDeleted)
{
  const std::string folder = CDV_VrimWorkspaceDialog::GetMarkerFolder();
  ASSERT_EQ(folder, m_home.File("config") + "/vrim");
  ASSERT_TRUE(vrimtest::WriteBytes(folder + "/DoVrimLog.txt", ""));
  m_workspace.CheckMarkerFiles();
  EXPECT_TRUE(m_workspace.IsLogging());
  EXPECT_FALSE(CDV_Path(folder + "/DoVrimLog.txt").FileExists());
}

class WorkspaceSettingsTest : public CommandDispatchTest
{
};

TEST_F(WorkspaceSettingsTest, RememberedMatAndUnits)
{
  CDV_VrimDataList* list = m_workspace.GetDataList();
  list->AddDocument(new CDV_VrimDocument(list), kVrimAddDocumentUntitled);
  CDV_VrimDocument* document = m_workspace.GetDocument();
  ASSERT_NE(document, nullptr);
  CDV_VrimApplicationSettings& settings = ApplicationSettings();
  settings.SetBool("remember_last_mat_size", false);
  settings.SetCode("last_mat_units", 2);
  m_workspace.ApplySettings(true);
  EXPECT_EQ(document->m_nMatUnits, 2);
  int64_t w = 0, h = 0;
  document->GetMatSizeRaw(&w, &h);
  EXPECT_EQ(w, 12000);
  settings.SetCode("last_mat_units", 3);
  m_workspace.ApplySettings(true);
  EXPECT_EQ(document->m_nMatUnits, 2);
  // With the setting on, x is the width and y the height.
  settings.SetBool("remember_last_mat_size", true);
  settings.SetCode("last_mat_units", 0);
  settings.SetInt("last_mat_xu", 1500);
  settings.SetInt("last_mat_yu", 900);
  m_workspace.ApplySettings(true);
  document->GetMatSizeRaw(&w, &h);
  EXPECT_EQ(w, 15000);
  EXPECT_EQ(h, 9000);
}

TEST_F(WorkspaceSettingsTest, TheSvgResolutionSettingReachesTheImporter)
{
  CDV_VrimApplicationSettings& settings = ApplicationSettings();
  const int64_t saved = settings.GetInt("svg_dpi");
  const double before = CDV_VrimObjectImporterSvg::GetUnitsPerInch();
  const struct
  {
    int64_t choice;
    double unitsPerInch;
  } cases[] = {{2, 96.0}, {0, 72.0}, {1, 90.0}, {3, 100.0}, {4, 300.0}, {7, 72.0}};
  for (const auto& c : cases)
  {
    settings.SetInt("svg_dpi", c.choice);
    m_workspace.ApplySettings(true);
    EXPECT_EQ(CDV_VrimObjectImporterSvg::GetUnitsPerInch(), c.unitsPerInch) << c.choice;
  }
  // A file of 96 units without physical units comes in one inch wide at the default.
  settings.SetInt("svg_dpi", 2);
  m_workspace.ApplySettings(true);
  const std::string svg = "<svg width=\"96\" height=\"48\"><rect width=\"96\" height=\"48\"/></svg>";
  CDV_VrimObjectImporterSvg importer;
  std::unique_ptr<CDV_VrimObject> imported(importer.ImportFromMemory(svg.data(), svg.size(), 0));
  ASSERT_NE(imported, nullptr);
  EXPECT_NEAR(imported->GetBounds().maxX - imported->GetBounds().minX, 96.0, 1e-9);
  settings.SetInt("svg_dpi", saved);
  CDV_VrimObjectImporterSvg::SetUnitsPerInch(before);
}

TEST_F(WorkspaceSettingsTest, RecentMenuDropsAnEntryThatFailsToOpen)
{
  m_workspace.SetupRecentProjectsFile();
  CDV_VrimRecentProjectsMenu& menu = m_workspace.GetRecentProjectsMenu();
  menu.AddPath(CDV_Path(m_home.File("missing.jurn6")), true);
  menu.AddPath(CDV_Path(m_home.File("other.jurn6")), true);
  ASSERT_EQ(menu.GetItemCount(), 2);
  EXPECT_EQ(menu.GetPathForCommand(5000)->GetFileName(), "other.jurn6");
  EXPECT_EQ(menu.GetPathForCommand(5002), nullptr);
  EXPECT_TRUE(m_workspace.OnCommand(5001));  // fails to open: dropped and the file written
  EXPECT_EQ(menu.GetItemCount(), 1);
  CDV_VrimRecentProjects reread;
  ASSERT_TRUE(reread.Load());
  ASSERT_EQ(reread.GetEntryCount(), 1);
  EXPECT_EQ(reread.GetAt(0)->GetFileName(), "other.jurn6");
  EXPECT_FALSE(m_workspace.OnCommand(5001));
}

TEST_F(CommandDispatchTest, CloudEntriesNeedADriveSet)
{
  CDV_Path entry("/x.jurn6");
  entry.SetCloudKind(kDV_CloudGoogleDrive, "/cloud/x.jurn6");
  EXPECT_FALSE(m_workspace.OpenCloudEntry(entry));  // no drive set: nothing happens
  CDV_CloudDriveSet* set = GetOrCreateCloudDriveSet(nullptr);
  ASSERT_NE(set, nullptr);
  EXPECT_EQ(set->GetDriveForPath(entry), nullptr);  // not made yet
  CDV_CloudDriveService* drive = set->GetGoogleDrive();
  EXPECT_EQ(set->GetDriveForPath(entry), drive);
  EXPECT_FALSE(drive->IsLinked(entry));
  EXPECT_FALSE(m_workspace.OpenCloudEntry(entry));
  EXPECT_EQ(drive->GetUserValue(), 3);
  EXPECT_TRUE(set->GetUIDocumentDrive()->IsLinked(entry));
  EXPECT_FALSE(set->GetDropBox()->IsLinked(entry));
  CDV_CloudServiceRecord* record = FindOwnerHandlerRecord(nullptr);
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->m_pGoogleDrive, drive);
  DeleteAllCloudDriveSets();
  EXPECT_EQ(FindOwnerHandlerRecord(nullptr), nullptr);
  EXPECT_EQ(FindCloudDriveSet(nullptr), nullptr);
}

TEST_F(CommandDispatchTest, OptionKeyTurnsLoggingOnAndMarkersGoOnlyWhenPresent)
{
  SDV_WorkspaceShellHooks hooks;
  hooks.currentModifiers = [] { return kDV_ModifierOption; };
  SetWorkspaceShellHooks(hooks);
  RecordingWorkspace plain;
  plain.CheckMarkerFiles();
  EXPECT_TRUE(plain.IsLogging());
  SetWorkspaceShellHooks({});

  const std::string folder = CDV_VrimWorkspaceDialog::GetMarkerFolder();
  ASSERT_TRUE(vrimtest::WriteBytes(folder + "/DoVrimLog.txt", ""));
  ASSERT_TRUE(vrimtest::WriteBytes(folder + "/DoVrimReset.txt", ""));
  RecordingWorkspace both;
  both.CheckMarkerFiles();
  EXPECT_TRUE(both.IsLogging());
  EXPECT_FALSE(CDV_Path(folder + "/DoVrimLog.txt").FileExists());
  EXPECT_FALSE(CDV_Path(folder + "/DoVrimReset.txt").FileExists());
  RecordingWorkspace none;
  none.CheckMarkerFiles();
  EXPECT_FALSE(none.IsLogging());
}

class LayoutWorkspace : public CDV_VrimWorkspaceDialog5
{
public:
  std::vector<std::string> m_calls;
  void ApplyBasicLayout() override { m_calls.push_back("basic"); }
  void ApplyAdvancedLayout() override { m_calls.push_back("advanced"); }
  bool ApplyWorkspaceRecord(int64_t index) override
  {
    m_calls.push_back("custom " + std::to_string(index));
    return true;
  }
};

TEST_F(CommandDispatchTest, StartChoosesTheSavedLayout)
{
  for (int i = 0; i < 6; ++i)
  {
    auto* record = new CDV_VrimWorkspaceRecord;
    record->m_sName = "L" + std::to_string(i);
    ApplicationSettings().AddWorkspaceLayout(record);
  }
  struct Case
  {
    int64_t current;
    const char* expected;
  };
  for (const Case& c : {Case{105, "custom 5"}, Case{106, "advanced"}, Case{1, "advanced"}, Case{0, "basic"}})
  {
    ApplicationSettings().SetInt("current_workspace", c.current);
    LayoutWorkspace workspace;
    workspace.FinishStart();
    EXPECT_EQ(workspace.m_calls, std::vector<std::string>{c.expected}) << c.current;
  }
}

TEST_F(CommandDispatchTest, TheNetworkServiceGoesThroughTheApplicationsHooks)
{
  const SDV_WorkspaceShellHooks kept = GetWorkspaceShellHooks();
  std::vector<std::string> calls;
  SDV_WorkspaceShellHooks hooks = kept;
  hooks.setupLocalNetworkService = [&](CDV_VrimWorkspaceUI&, bool start) {
    calls.push_back(start ? "setup start" : "setup");
    return false;
  };
  hooks.showNetworkServiceWindow = [&](CDV_VrimWorkspaceUI&) { calls.push_back("window"); };
  SetWorkspaceShellHooks(hooks);
  EXPECT_FALSE(m_workspace.SetupLocalNetworkService(true));
  EXPECT_TRUE(m_workspace.OnCommand(DV_FourCC("mWif")));
  SetWorkspaceShellHooks(kept);
  EXPECT_EQ(calls, (std::vector<std::string>{"setup start", "window"}));
  // Without the application's network code nothing runs and nothing fails.
  EXPECT_TRUE(m_workspace.SetupLocalNetworkService(true));
}

}  // namespace

}  // namespace command_dispatch_test
