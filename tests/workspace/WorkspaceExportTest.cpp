// The export command of the main window: the panel and the road of each file type, the direct
// exports, exports by extension and the hand-over to a version-2 program.
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "settings/CDV_VrimApplicationSettings.h"
#include "document/undo/CDV_UndoManager.h"
#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPage.h"
#include "document/CDV_VrimPathList.h"
#include "document/selection/CDV_VrimSelection.h"
#include "export/CDV_VrimExportDialog.h"
#include "export/CDV_VrimExportImageOptionsDialog.h"
#include "export/CDV_VrimExportImageOptionsDialog4.h"
#include "export/CDV_VrimExportOptions.h"
#include "foundation/CDV_Crypto.h"
#include "foundation/CDV_Platform.h"
#include "foundation/CDV_PrefsManager.h"
#include "foundation/CDV_String.h"
#include "support/AlertRecorder.h"
#include "support/TestSupport.h"
#include "ui/CDV_FileDialogPanels.h"
#include "workspace/internal/CDV_Vrim2Sender.h"
#include "workspace/internal/CDV_VrimObjectExporterVrim2.h"
#include "workspace/internal/CDV_VrimSaveFileUI.h"
#include "workspace/CDV_VrimWorkspaceDialog.h"
#include "workspace/internal/commands/CDV_VrimWorkspaceExport.h"

namespace workspace_export_test {

namespace {

// A save panel that answers a path with a format position.
struct PanelScript
{
  // An empty path makes the panel answer as cancelled, and this is the default state.
  std::string path;
  int64_t formatIndex = 0;
  int runs = 0;
};

// The export code gets a fresh panel from the factory, so the answers and the run count live in
// the PanelScript, which outlasts the panel and can be read by the test afterwards.
class ScriptedPanel : public CDV_FilePanel
{
public:
  explicit ScriptedPanel(PanelScript* script) : m_pScript(script) {}
  bool Run(const CDV_FilePanelRequest&, CDV_FilePanelAnswer& answer) override
  {
    // Counted before the answer is decided, so a cancelled panel is a run too.
    ++m_pScript->runs;
    answer.m_bConfirmed = !m_pScript->path.empty();
    if (answer.m_bConfirmed)
      answer.m_vPaths.push_back(m_pScript->path);
    // The format position is handed back even on a cancel, so a caller has to look at the
    // confirmation first.
    answer.m_nFormatIndex = m_pScript->formatIndex;
    return answer.m_bConfirmed;
  }

private:
  // Not owned; it points at the fixture's m_panel.
  PanelScript* m_pScript;
};

// A workspace whose PLT options window answers from the test and whose direct exports are
// recorded on the way through.
class ExportWorkspace : public CDV_VrimWorkspaceDialog5
{
public:
  // The default answer is a cancelled window, so a test that wants a plot file has to set this to
  // true.
  bool m_bPltWindowAnswer = false;
  int m_nPltWindows = 0;
  std::vector<std::string> m_vCalls;
  void ExitApplication() override {}
  bool RunPltOptionsWindow(CDV_VrimExportOptions* options) override
  {
    ++m_nPltWindows;
    // Kept so that a test can tell that the options already carried the resolution when the window
    // was opened.
    m_dPltWindowDpi = options->m_dDpi;
    return m_bPltWindowAnswer;
  }
  bool ExportPlt(const CDV_Path& path) override
  {
    // Recorded before the real export runs, so the list also holds exports that are cancelled or
    // fail afterwards.
    m_vCalls.push_back("plt " + path.GetPathString());
    return CDV_VrimWorkspaceDialog5::ExportPlt(path);
  }
  bool ExportGCode(const CDV_Path& path) override
  {
    m_vCalls.push_back("nc " + path.GetPathString());
    return CDV_VrimWorkspaceDialog5::ExportGCode(path);
  }
  double m_dPltWindowDpi = 0.0;
  // The export windows shown: which window, its option flags and the target's code and flags.
  std::vector<std::string> m_vWindows;
  // Stands in for showing the window: it notes what the window would have been given and returns
  // false. A line reads "controller flags filename", with " transparent" added for an image export
  // whose setting asks for it.
  bool RunExportWindow(CDV_Dialog* dialog, const char* controller) override
  {
    std::string line = controller;
    // The dialog arrives as its base type, so the casts find out whose settings can be read. A
    // dialog of neither class leaves only the controller name in the line.
    if (auto* svgPdf = dynamic_cast<CDV_VrimExportImageOptionsDialog*>(dialog))
      line += " " + std::to_string(svgPdf->GetSettings().m_nOptionFlags) + " " +
              svgPdf->GetSettings().m_OutputPath.GetFileName();
    if (auto* image = dynamic_cast<CDV_VrimExportImageOptionsDialog4*>(dialog))
      line += " " + std::to_string(image->GetSettings().m_nOptionFlags) + " " +
              image->GetSettings().m_OutputPath.GetFileName() +
              (image->GetSettings().m_bTransparentBackground ? " transparent" : "");
    m_vWindows.push_back(line);
    return false;
  }
};

// A sender that finds the version-2 program running.
class RunningSender : public CDV_Vrim2Sender
{
protected:
  // Replaces the check for the running program, so Send goes on to write its file on a machine
  // without that program.
  bool IsVersion2Running() override { return true; }
};

// Every test starts with a workspace that has no document, private home and XDG folders, recorded
// alerts and scripted file panels. Tests that need a page call NewDocument first.
class WorkspaceExportTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    CDV_PrefsManager::ResetAllForTesting();
    InstallUndoHooks();
    InstallSelectionHooks();
    SetDesktopServices(&m_services);
    // The factory replaced here is kept for TearDown. The lambda holds the fixture's address, so
    // it must not stay installed once the fixture is gone.
    m_oldFactory = SetFilePanelFactory([this] { return std::make_unique<ScriptedPanel>(&m_panel); });
  }
  void TearDown() override
  {
    SetFilePanelFactory(m_oldFactory);
    SetDesktopServices(nullptr);
    // Tests change global settings such as svg_dpi and export_bg_transparent; without this reset
    // the values would leak into the next test.
    ApplicationSettings().ApplyDefaults();
    CDV_PrefsManager::ResetAllForTesting();
  }

  CDV_VrimDocument* NewDocument()
  {
    m_workspace.NewDocument();
    return m_workspace.GetDocument();
  }

  // The order of these members matters: m_home has to exist before the variables that name its
  // folders, and all of them before m_workspace. Destruction runs backwards, so the workspace goes
  // while its folders and environment still stand.
  vrimtest::TempDir m_home;
  vrimtest::ScopedEnv m_homeEnv{"HOME", m_home.Str()};
  vrimtest::ScopedEnv m_config{"XDG_CONFIG_HOME", m_home.File("config")};
  vrimtest::ScopedEnv m_data{"XDG_DATA_HOME", m_home.File("data")};
  vrimtest::ScopedEnv m_cache{"XDG_CACHE_HOME", m_home.File("cache")};
  // Export targets go here, apart from the home folders, so a test can check either place for
  // unwanted files.
  vrimtest::TempDir m_dir;
  vrimtest::AlertRecorder m_services;
  PanelScript m_panel;
  CDV_FilePanelFactory m_oldFactory;
  ExportWorkspace m_workspace;
};

// Lets a test compare an alert with the string resource of an id instead of a copy of its wording.
std::string LoadedString(int id)
{
  CDV_String text;
  text.LoadString(id);
  return text.GetBuffer();
}

// The value of an attribute in a text ("name=\"" up to the next quote).
std::string Attribute(const std::string& text, const std::string& name)
{
  const size_t at = text.find(name + "=\"");
  if (at == std::string::npos)
    return "<none>";
  const size_t start = at + name.size() + 2;
  return text.substr(start, text.find('"', start) - start);
}

// Only the setting 1 selects 90; the other values tried, -1 and 4 among them, fall back to 72.
TEST(WorkspaceExportRules, SvgDpiOneGivesNinetyOthersSeventyTwo)
{
  const struct
  {
    int64_t setting;
    double dpi;
  } cases[] = {{0, 72.0}, {1, 90.0}, {2, 72.0}, {3, 72.0}, {4, 72.0}, {-1, 72.0}};
  for (const auto& c : cases)
    EXPECT_EQ(ExportDpiForSetting(c.setting), c.dpi) << c.setting;
}

TEST_F(WorkspaceExportTest, DirectExportOptionsFollowTheSetting)
{
  CDV_VrimExportOptions options;
  ApplicationSettings().SetInt("svg_dpi", 1);
  InitDirectExportOptions(&options);
  EXPECT_EQ(options.m_dDpi, 90.0);
  EXPECT_EQ(options.m_nUnitsPerInch, 1016);
  // The same options object is filled again, so the 90 left by the first call has to be
  // overwritten, not merely defaulted.
  ApplicationSettings().SetInt("svg_dpi", 2);
  InitDirectExportOptions(&options);
  EXPECT_EQ(options.m_dDpi, 72.0);
  // The PLT window sees the resolution the setting gives.
  ApplicationSettings().SetInt("svg_dpi", 1);
  NewDocument();
  // The scripted window answers false, so the export fails, but the window was opened and has
  // noted the resolution.
  EXPECT_FALSE(m_workspace.ExportPlt(CDV_Path(m_dir.File("cut.plt"))));
  EXPECT_EQ(m_workspace.m_nPltWindows, 1);
  EXPECT_EQ(m_workspace.m_dPltWindowDpi, 90.0);
}

TEST_F(WorkspaceExportTest, WithoutAPageNothingIsWritten)
{
  // Guards the premise of the test: a workspace that has not been given a document has no current
  // page.
  ASSERT_EQ(m_workspace.GetCurrentPage(), nullptr);
  const char* const names[] = {"a.svg", "a.plt", "a.nc", "a.svgz"};
  EXPECT_FALSE(m_workspace.ExportSvg(CDV_Path(m_dir.File(names[0]))));
  EXPECT_FALSE(m_workspace.ExportPlt(CDV_Path(m_dir.File(names[1]))));
  EXPECT_FALSE(m_workspace.ExportGCode(CDV_Path(m_dir.File(names[2]))));
  EXPECT_FALSE(m_workspace.ExportByExtension(CDV_Path(m_dir.File(names[3])), false, 0));
  // The missing page must be noticed before the options window opens, so the user is not asked
  // about an export that cannot happen.
  EXPECT_EQ(m_workspace.m_nPltWindows, 0);
  for (const char* name : names)
    EXPECT_FALSE(std::filesystem::exists(m_dir.File(name))) << name;
}

TEST_F(WorkspaceExportTest, ACancelledPltWindowWritesNothing)
{
  NewDocument();
  m_workspace.m_bPltWindowAnswer = false;
  EXPECT_FALSE(m_workspace.ExportPlt(CDV_Path(m_dir.File("cut.plt"))));
  EXPECT_EQ(m_workspace.m_nPltWindows, 1);
  EXPECT_FALSE(std::filesystem::exists(m_dir.File("cut.plt")));
}

TEST_F(WorkspaceExportTest, UnknownExtensionsAreRefused)
{
  // With a page present, a refusal can only come from the extension. PDF is refused here although
  // the export panel offers it, and "a.svg.txt" shows that the last extension decides.
  NewDocument();
  for (const char* name : {"a.pdf", "a.eps", "a", "a.svg.txt"})
    EXPECT_FALSE(m_workspace.ExportByExtension(CDV_Path(m_dir.File(name)), false, 0)) << name;
}

TEST_F(WorkspaceExportTest, ExtensionsPickTheWriter)
{
  CDV_VrimDocument* document = NewDocument();
  CDV_VrimObjectShape* shape = CDV_VrimObjectShape::Create();
  shape->GetOwnPathList().AddRectangle(CDV_Box2d{10.0, 10.0, 50.0, 50.0});
  // The path was added directly to the path list, so the shape's bounds have to be brought up to
  // date before it goes on the page.
  shape->RecomputeBoundsFromPaths();
  document->GetCurrentPage()->AddObject(shape, 0, nullptr);
  // The first bytes of each file tell which writer ran: 1F 8B is the gzip header of a compressed
  // SVG, "II" a little-endian TIFF. The upper-case "a.PNG" checks that the case of the extension
  // does not matter.
  const struct
  {
    const char* name;
    std::string head;
  } cases[] = {
    {"a.PNG", std::string("\x89PNG\r\n\x1a\n", 8)},
    {"a.bmp", "BM"},
    {"a.jpg", std::string("\xFF\xD8\xFF", 3)},
    {"a.tiff", "II"},
    {"a.svgz", std::string("\x1F\x8B", 2)},
    {"a.svg", "<?xml"},
  };
  for (const auto& c : cases) {
    const std::string file = m_dir.File(c.name);
    EXPECT_TRUE(m_workspace.ExportByExtension(CDV_Path(file), false, 0)) << c.name;
    EXPECT_EQ(vrimtest::ReadBytes(file).substr(0, c.head.size()), c.head) << c.name;
  }
}

TEST_F(WorkspaceExportTest, ThePanelsCodeChoosesTheRoad)
{
  NewDocument();
  // Switched on for all formats to show which ones take it up: the expected lines carry "
  // transparent" for BMP, JPG and PNG but not for TIFF.
  ApplicationSettings().SetBool("export_bg_transparent", true);
  const struct
  {
    int64_t index;
    const char* name;
  } cases[] = {{0, "a.svg"}, {1, "a.bmp"}, {2, "a.jpg"}, {3, "a.png"}, {4, "a.tif"},
               {5, "a.fcm"}, {6, "a.pdf"}, {7, "a.plt"}, {8, "a.nc"}};
  for (const auto& c : cases) {
    m_panel.path = m_dir.File(c.name);
    m_panel.formatIndex = c.index;
    // The command counts as handled even though the scripted windows all answer false.
    EXPECT_TRUE(m_workspace.OnCommand(DV_FourCC("mExp")));
  }
  EXPECT_EQ(m_panel.runs, 9);
  const std::string svgPdf = kVrimExportImageOptionsControllerClass;
  const std::string image = kVrimExportImageOptions4ControllerClass;
  // Six of the nine choices open an export window. Positions 5, 7 and 8 (fcm, plt and nc) take
  // direct roads and leave no line here.
  EXPECT_EQ(m_workspace.m_vWindows,
            (std::vector<std::string>{svgPdf + " 23 a.svg", image + " 7 a.bmp transparent", image + " 7 a.jpg transparent",
                                      image + " 15 a.png transparent", image + " 15 a.tif", svgPdf + " 39 a.pdf"}));
  // The PLT window is cancelled, yet the call still appears in m_vCalls below because it is
  // recorded before the window opens.
  EXPECT_EQ(m_workspace.m_nPltWindows, 1);
  EXPECT_EQ(m_workspace.m_vCalls,
            (std::vector<std::string>{"plt " + m_dir.File("a.plt"), "nc " + m_dir.File("a.nc")}));
}

TEST_F(WorkspaceExportTest, ACancelledPanelTakesNoRoad)
{
  NewDocument();
  m_panel.path.clear();
  m_workspace.ShowExportDialog(kVrimExportFlagTiles);
  EXPECT_EQ(m_panel.runs, 1);
  EXPECT_TRUE(m_workspace.m_vWindows.empty());
  EXPECT_TRUE(m_workspace.m_vCalls.empty());
}

// The direct roads of the export panel write the chosen file; one they cannot write is reported,
// a cancelled options window is not.
TEST_F(WorkspaceExportTest, TheDirectRoadsWriteTheChosenFileOrSaySo)
{
  CDV_VrimDocument* document = NewDocument();
  CDV_VrimObjectShape* shape = CDV_VrimObjectShape::Create();
  shape->GetOwnPathList().AddRectangle(CDV_Box2d{10.0, 10.0, 50.0, 50.0});
  shape->RecomputeBoundsFromPaths();
  document->GetCurrentPage()->AddObject(shape, 0, nullptr);
  // Builds the choice a confirmed panel would give, so the roads can be tested without running a
  // panel.
  auto choose = [](int64_t code, const std::string& path) {
    CDV_VrimExportChoice choice;
    choice.m_bConfirmed = true;
    choice.m_nCode = code;
    choice.m_Path = CDV_Path(path);
    return choice;
  };
  // This folder is never created, so opening a file in it fails with the "No such file or
  // directory" text that the alert is expected to quote.
  const std::string missing = m_dir.File("gone") + "/";
  struct Case
  {
    int64_t code;
    std::string path;
    bool pltAnswer;
    bool written;   // the file is there afterwards
    bool reported;  // the user hears it was not written
  };
  const Case cases[] = {
      {kVrimExportCodeFcm, m_dir.File("a.fcm"), false, true, false},
      {kVrimExportCodeFcm, missing + "b.fcm", false, false, true},
      {kVrimExportCodePlt, m_dir.File("c.plt"), true, true, false},
      {kVrimExportCodePlt, m_dir.File("d.plt"), false, false, false},
      {kVrimExportCodePlt, missing + "e.plt", true, false, true},
      {kVrimExportCodeGCode, m_dir.File("f.nc"), false, true, false},
      {kVrimExportCodeGCode, missing + "g.nc", false, false, true},
  };
  for (const Case& c : cases)
  {
    m_workspace.m_bPltWindowAnswer = c.pltAnswer;
    // Alerts pile up over the cases, so each case is measured against the count before it: one
    // more when a failure is reported, otherwise the same.
    const size_t alerts = m_services.m_alerts.size();
    // The result is true in every row, including the failed and cancelled ones; a failed write
    // shows only in the alert.
    EXPECT_TRUE(m_workspace.ExportWithOptions(choose(c.code, c.path))) << c.path;
    EXPECT_EQ(std::filesystem::exists(c.path), c.written) << c.path;
    if (c.written)
      EXPECT_GT(std::filesystem::file_size(c.path), 0u) << c.path;
    // An assertion that stops the test, because back() below needs at least one alert.
    ASSERT_EQ(m_services.m_alerts.size(), alerts + (c.reported ? 1 : 0)) << c.path;
    if (c.reported)
      EXPECT_EQ(m_services.m_alerts.back().message,
                "The file \"" + CDV_Path(c.path).GetFileName() + "\" could not be written: No such file or directory.");
  }
  // The save-file object hands its file the same road.
  CDV_VrimSaveFileUI saver(&m_workspace);
  EXPECT_TRUE(saver.ExportFile(CDV_Path(m_dir.File("h.fcm")), kVrimExportCodeFcm, 0));
  EXPECT_TRUE(std::filesystem::exists(m_dir.File("h.fcm")));
  // Without a workspace there is nothing to export through, so the call has to return false.
  CDV_VrimSaveFileUI alone(nullptr);
  EXPECT_FALSE(alone.ExportFile(CDV_Path(m_dir.File("i.fcm")), kVrimExportCodeFcm, 0));
}

TEST(WorkspaceExportRules, WindowOptionSets)
{
  // Indexed by export code. The zeros at 5, 7 and 8 belong to the formats without an export
  // window, and code 9 checks a value beyond those the panel test uses.
  const int64_t expected[] = {23, 7, 7, 15, 15, 0, 39, 0, 0, 0};
  for (int64_t code = 0; code < 10; ++code)
    EXPECT_EQ(ExportWindowOptionFlags(code), expected[code]) << code;
}

TEST_F(WorkspaceExportTest, SendToVersion2WithoutItRunningShowsTheMessageAndWritesNothing)
{
  NewDocument();
  EXPECT_TRUE(m_workspace.OnCommand(DV_FourCC("m2s2")));
  ASSERT_EQ(m_services.m_alerts.size(), 1u);
  EXPECT_EQ(m_services.m_alerts[0].title, LoadedString(10000));
  EXPECT_EQ(m_services.m_alerts[0].message, LoadedString(3154));
  // Without this check, a string that failed to load would compare equal to an empty alert and the
  // test would pass for nothing.
  EXPECT_NE(LoadedString(3154), "");
  // XDG_DATA_HOME points at this data folder, so a hand-over file would have created the
  // directory.
  EXPECT_FALSE(std::filesystem::exists(m_home.File("data/Vandrel")));
}

TEST_F(WorkspaceExportTest, TheHandOverFileIsWrittenButNoNoticeCanBeSent)
{
  CDV_VrimDocument* document = NewDocument();
  // The fractional side shows that sizes are written as "24.5" and whole ones as "12", without
  // trailing zeros. Although the mat is vertical, mat_w and mat_h keep the order given here.
  ASSERT_TRUE(document->SetMatSize(12.0, 24.5));
  document->m_nOrientation = kVrimOrientationVertical;
  RunningSender sender;
  // The file is written and complete; without a notice service the send reports failure.
  EXPECT_FALSE(sender.Send(&m_workspace));
  EXPECT_TRUE(m_services.m_alerts.empty());
  const std::string file = m_home.File("data/Vandrel/Import/vrim2.jurn2");
  const std::string text = vrimtest::ReadBytes(file);
  ASSERT_FALSE(text.empty());
  EXPECT_NE(text.find("<quorvane version_major=\"2\" version_minor=\"44\">\n<vrim2_data mat_w=\""), std::string::npos);
  EXPECT_EQ(Attribute(text, "mat_w"), "12");
  EXPECT_EQ(Attribute(text, "mat_h"), "24.5");
  EXPECT_EQ(Attribute(text, "mat_orientation"), "vertical");
  EXPECT_EQ(Attribute(text, "mat_units"), "in");
  EXPECT_EQ(Attribute(text, "cut_machine"), "duvuvi");
  const int64_t f = std::stoll(Attribute(text, "mat_f"));
  EXPECT_GE(f, 1000);
  EXPECT_LE(f, 9999);
  // An empty page: an empty "layers" element inside the block, the block Base64 of the text.
  const std::string block = Attribute(text, "d2");
  std::vector<uint8_t> decoded;
  ASSERT_TRUE(Base64Decode(block.c_str(), decoded));
  const std::string layers(decoded.begin(), decoded.end());
  // d1 holds the length of the decoded text, not of the Base64 block, which is longer: 3 bytes
  // become 4 characters.
  EXPECT_EQ(Attribute(text, "d1"), std::to_string(layers.size()));
  EXPECT_NE(layers.find("<pages current=\"0\">\n<page id=\"1\" name=\""), std::string::npos);
  EXPECT_NE(layers.find("<layers>\n</layers>\n</page>\n</pages>\n"), std::string::npos);
  // Two sends in a row replace the same file.
  EXPECT_FALSE(sender.Send(&m_workspace));
  EXPECT_TRUE(std::filesystem::is_regular_file(file));
}

TEST_F(WorkspaceExportTest, EveryShapeIsOneLayerWithOneShape)
{
  CDV_VrimDocument* document = NewDocument();
  ASSERT_TRUE(document->SetMatSize(12.0, 24.0));
  document->m_nOrientation = kVrimOrientationVertical;
  CDV_VrimPage* page = document->GetCurrentPage();
  for (int i = 0; i < 2; ++i) {
    CDV_VrimObjectShape* shape = CDV_VrimObjectShape::Create();
    // Two separate squares of side 20: x runs from 10 to 30 for the first and from 50 to 70 for
    // the second.
    shape->GetOwnPathList().AddRectangle(CDV_Box2d{10.0 + 40 * i, 10.0, 30.0 + 40 * i, 30.0});
    shape->RecomputeBoundsFromPaths();
    // The "<" has to come out as "&lt;" in the layer's name attribute, or the text would not be
    // well-formed XML.
    shape->m_strName = i == 0 ? "a<b" : "plain";
    page->AddObject(shape, 0, nullptr);
  }
  CDV_VrimExportOptions options;
  InitExporterOptions(&options);
  CDV_VrimObjectExporterVrim2 exporter;
  const std::string file = m_dir.File("two.jurn2");
  ASSERT_TRUE(exporter.Export(document, page, CDV_Path(file), &options));
  // Taken from the exporter as plain text, so the checks need no Base64 decoding.
  const std::string& layers = exporter.GetLayerText();
  EXPECT_NE(layers.find("<layer id=\"1\" stype=\"shape\" name=\"a&lt;b\""), std::string::npos) << layers;
  EXPECT_NE(layers.find("<layer id=\"2\" stype=\"shape\" name=\"plain\""), std::string::npos);
  EXPECT_NE(layers.find("<shape id=\"2\" name=\"plain\""), std::string::npos);
  EXPECT_NE(layers.find("<transform a=\"1\" b=\"0\" c=\"0\" d=\"0\" e=\"1\" f=\"0\" g=\"0\" h=\"0\" i=\"1\" />\n"),
            std::string::npos);
  // Layer ids count from 1, so two shapes must end at id 2.
  EXPECT_EQ(layers.find("<layer id=\"3\""), std::string::npos);
  // The vertical mat exchanges its sides.
  EXPECT_EQ(options.m_dPageWidth, 24.0);
  EXPECT_EQ(options.m_dPageHeight, 12.0);
  // A null page is refused before the target file is created.
  EXPECT_FALSE(exporter.Export(document, nullptr, CDV_Path(m_dir.File("none.jurn2")), &options));
  EXPECT_FALSE(std::filesystem::exists(m_dir.File("none.jurn2")));
}

TEST_F(WorkspaceExportTest, TheDirectSvgExportWritesTheSettingsResolution)
{
  NewDocument();
  const struct
  {
    int64_t setting;
    const char* attribute;
  } cases[] = {{1, "vrim:dpi=\"90\""}, {2, "vrim:dpi=\"72\""}, {0, "vrim:dpi=\"72\""}};
  for (const auto& c : cases) {
    // The setting is changed between exports of the same document, so it has to be read anew at
    // each export. The file name carries the setting, which keeps the three results apart.
    ApplicationSettings().SetInt("svg_dpi", c.setting);
    const std::string file = m_dir.File("direct" + std::to_string(c.setting) + ".svg");
    ASSERT_TRUE(m_workspace.ExportSvg(CDV_Path(file)));
    EXPECT_NE(vrimtest::ReadBytes(file).find(c.attribute), std::string::npos) << c.setting;
  }
}

TEST_F(WorkspaceExportTest, AConfirmedPltWindowWritesThePlotFile)
{
  NewDocument();
  m_workspace.m_bPltWindowAnswer = true;
  const std::string file = m_dir.File("cut.plt");
  EXPECT_TRUE(m_workspace.ExportPlt(CDV_Path(file)));
  // "IN;" is the HPGL command that initializes the plotter and "VS" begins its velocity command,
  // so the head shows a real plot file even for an empty page.
  EXPECT_EQ(vrimtest::ReadBytes(file).substr(0, 5), "IN;VS");
  const std::string gcode = m_dir.File("cut.nc");
  EXPECT_TRUE(m_workspace.ExportGCode(CDV_Path(gcode)));
  EXPECT_FALSE(vrimtest::ReadBytes(gcode).empty());
}

}  // namespace

}  // namespace workspace_export_test
