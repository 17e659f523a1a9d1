// The first cut from start to end: a document with a one-inch square, a plain HP-GL cutter on
// the capture port, the runner opening the cut settings window, the user's connection and tool
// choices made in its controls, Cut (or Save to File), the progress window sending, and the
// bytes that reach the cutter (or the file); and a catalogue model's plot file.
#include <gtest/gtest.h>

#include <QtCore/QTimer>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QSlider>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "CutWindowTestSupport.h"
#include "support/RegisteredFamily.h"
#include "brands/CDV_VrimBrands.h"
#include "cutjob/settings/CDV_VrimCutSettings2Dialog.h"
#include "cutjob/settings/CDV_VrimCutSettings2Pane_General4.h"
#include "cutjob/settings/CDV_VrimCutSettingsUI.h"
#include "cutjob/settings/CDV_VrimCutterSaveCutDialog.h"
#include "cutcommands/CDV_VrimCutJobHooks.h"
#include "cutjob/runner/CDV_VrimControlCutPreview.h"
#include "cutjob/runner/CDV_VrimProgressDialog.h"
#include "cutjob/tiling/CDV_VrimTilingHost.h"
#include "cutjob/settings/CDV_VrimCutSettingsGeneralControls4.h"
#include "devices/families/CDV_VrimFamilyDevices.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "export/CDV_VrimExportProcessor.h"
#include "printcut/regmarks/CDV_VrimPrintCutRegMarks.h"
#include "foundation/CDV_Platform.h"
#include "support/PtyPair.h"
#include "text/CDV_VrimFont.h"
#include "text/CDV_VrimObjectGlyph.h"
#include "text/CDV_VrimObjectGroupText.h"
#include "text/CDV_VrimTextRegistration.h"
#include "TextTestFonts.h"
#include "ui/CDV_DialogTimer.h"

namespace cut_to_cutter_end_to_end_test {

using namespace cuttest;

namespace {

// The one-inch square at one inch from the origin, 1016 units per inch: the header, one move
// and four lines, the rewind to the home position after the cut, and the footer.
const std::string kSquareStream = "IN;PA;PU;U1016,1016 D2032,1016 D2032,2032 D1016,2032 D1016,1016 U0,0 !PG;";

class FirstCut : public CutWindowFixture
{
protected:
  void SetUp() override
  {
    CutWindowFixture::SetUp();
    // The AM.CO.ZA device and the sensor model's mark sets come from their brand folders.
    ASSERT_TRUE(RegisterVrimBrands());
    CDV_VrimCutterSaveCutDialog::LastSaveFolder() = CDV_Path();
    // Save to file, connection list and ports, end action, the material controls with speed
    // and pressure sliders, blade offset and overcut as fields.
    m_Cutter.m_Settings.m_nCapabilities =
        0x200000 | 0x80000 | 0x2 | 0x10000 | 0x40 | 0x2000000 | 0x4000000 | 0x400 | 0x800;
  }
  void TearDown() override
  {
    CDV_VrimCutterSaveCutDialog::LastSaveFolder() = CDV_Path();
    CutWindowFixture::TearDown();
  }
  // Chooses the entry of the list whose text starts with `prefix`; whether there was one.
  static bool Choose(const char* tag, const char* prefix) { return uitest::ChooseComboEntry(Tagged(tag), prefix); }
  // Types the text into the field and ends the editing there.
  static void Type(const char* tag, const char* text) { uitest::EnterText(Tagged(tag), text); }
  // The user's choices: USB with the first port entry, middle speed, most pressure, no blade
  // offset and no overcut (a pen-like cut that keeps the square's four lines), rewind.
  void MakeChoices()
  {
    m_bConnectionChosen = Choose("mCnT", "USB");
    if (auto* port = qobject_cast<QComboBox*>(Tagged("mPrt")))
    {
      port->setCurrentIndex(0);
      emit port->activated(0);
    }
    auto* speed = qobject_cast<QSlider*>(Tagged("slSp"));
    auto* pressure = qobject_cast<QSlider*>(Tagged("slPr"));
    if (speed != nullptr && pressure != nullptr)
    {
      speed->setValue((speed->minimum() + speed->maximum()) / 2);
      pressure->setValue(pressure->maximum());
      m_nSpeedShown = speed->value();
      m_nPressureShown = pressure->value();
    }
    Type("eBof", "0");
    Type("eOvr", "0");
    auto* window = dynamic_cast<CDV_VrimCutSettings2Dialog*>(GetInnermostModalController()->m_pCPPDlg);
    const std::vector<int64_t>& actions = window->GetGeneralPane()->GetEndActionValues();
    auto* endAction = qobject_cast<QComboBox*>(Tagged("mAft"));
    for (size_t i = 0; i < actions.size() && endAction != nullptr; ++i)
      if (actions[i] == 1)
      {
        endAction->setCurrentIndex(static_cast<int>(i));
        emit endAction->activated(static_cast<int>(i));
        m_bEndActionChosen = true;
      }
  }

  // The generic HP-GL model's window: no blade offset and no overcut, the cut mode, and the
  // return to the origin after the cut; whether both lists had the entries.
  bool ChooseGenericModelRun(const char* cutMode)
  {
    Type("eBof", "0");
    Type("eOvr", "0");
    const bool mode = Choose("mCmd", cutMode);
    return Choose("mAft", "Return") && mode;
  }

  // With the cut job and tiling hooks and the device classes: a 12 by 24 inch mat standing up,
  // a 4 by 2 inch rectangle from 22, 2 inches and a half-inch square at 25, 4.5, both past the
  // 24-inch edge of the cut area, and the page's tiles in two even columns over them; tiles off.
  void MakeDesignPastTheCutAreaInTwoTiles()
  {
    InstallExportCutJobHooks();
    InstallTilingCutJobHooks();
    InstallDeviceClasses();
    CDV_VrimDocument& document = m_Workspace.m_Document;
    ASSERT_TRUE(document.SetMatSize(12, 24));
    document.m_nOrientation = kVrimOrientationVertical;
    document.UpdateCutArea();
    CDV_VrimPage* page = document.GetCurrentPage();
    page->GetRoot()->RemoveAllChildren(true);
    m_Workspace.AddRect(22, 2, 4, 2);
    m_Workspace.AddRect(25, 4.5, 0.5, 0.5);
    ASSERT_TRUE(page->m_tiles.FitToPage(page));
    page->m_tiles.SetColEven(2);
    ASSERT_EQ(page->m_tiles.m_vTiles.size(), 2u);
  }

  // Save to File, into the test's folder under the name.
  void SaveToFile(const char* name)
  {
    const std::string file = name;
    WhenShown(kVrimSaveCutWindowClass, [this, file] {
      auto* save = dynamic_cast<CDV_VrimCutterSaveCutDialog*>(GetInnermostModalController()->m_pCPPDlg);
      save->SetChosenFolder(CDV_Path(m_Dir.Str()));
      save->m_editName.SetText(file.c_str(), false);
      Button("ok  ")->click();
    });
    Button("bSav")->click();
  }

  bool m_bConnectionChosen = false;
  bool m_bEndActionChosen = false;
  int m_nSpeedShown = -1;
  int m_nPressureShown = -1;
};

TEST_F(FirstCut, CutSendsTheSquareToTheCutter)
{
  CDV_VrimCutUI runner(&m_Workspace);
  WhenShown(kVrimCutSettingsWindowClass, [this] {
    MakeChoices();
    Button("bCut")->click();
  });
  EXPECT_TRUE(runner.StartCutCommand(&m_Cutter, 0));
  EXPECT_TRUE(m_bConnectionChosen);
  EXPECT_TRUE(m_bEndActionChosen);
  EXPECT_EQ(m_Cutter.Taken(), kSquareStream);
  // The choices were kept: the settings record holds them after the run.
  EXPECT_EQ(m_Cutter.m_Settings.m_nLastConnection, 0);
  EXPECT_EQ(m_Cutter.m_Settings.m_nAfterCut, 1);
  EXPECT_EQ(m_Cutter.m_Settings.GetCutTool(0)->m_nSpeed, m_nSpeedShown);
  EXPECT_EQ(m_Cutter.m_Settings.GetCutTool(0)->m_nPressure, m_nPressureShown);
  EXPECT_FALSE(m_Cutter.m_Settings.HasSaveState());
  EXPECT_EQ(m_Workspace.m_vMessages, (std::vector<std::string>{}));
  EXPECT_EQ(m_Workspace.GetProgress(), nullptr);
}

TEST_F(FirstCut, SaveToFileWritesTheSameStream)
{
  CDV_VrimCutUI runner(&m_Workspace);
  WhenShown(kVrimCutSettingsWindowClass, [this] {
    MakeChoices();
    SaveToFile("square.plt");
  });
  EXPECT_TRUE(runner.StartCutCommand(&m_Cutter, 0));
  EXPECT_EQ(vrimtest::ReadBytes(m_Dir.File("square.plt")), kSquareStream);
  EXPECT_EQ(m_Cutter.Taken(), "");  // nothing went to the port
}

// The generic HP-GL model of AM.CO.ZA saved to a plot file: its own device and command language,
// the square at 1000 units an inch on the mat whose origin is at the right (no blade offset, no
// overcut, rewind). The header selects pen 1 and so does the job's first tool change, which the
// device always sends after a new job starts; the model uses the software's speed and pressure,
// so the speed and force set in the window (35 and 80) follow before the first move; the footer
// is the model's "!PG;@;@".
TEST_F(FirstCut, TheGenericHpglModelSavesItsStreamToAPlotFile)
{
  InstallDeviceClasses();
  const std::unique_ptr<CDV_VrimCutter> amcoza = vrimtest::RegisteredFamily("amcoza");
  ASSERT_NE(amcoza, nullptr);
  CDV_VrimCutter& cutter = *amcoza;
  cutter.SetSubModelIndex(1);  // "AM-Generic HPGL"
  ASSERT_TRUE(cutter.LoadPresets(CDV_Path(m_Dir.Str()), true));
  CDV_VrimCutUI runner(&m_Workspace);
  WhenShown(kVrimCutSettingsWindowClass, [this] {
    // The speed and pressure first: changed values make the tool's preset the custom one.
    auto* speed = qobject_cast<QSlider*>(Tagged("slSp"));
    auto* pressure = qobject_cast<QSlider*>(Tagged("slPr"));
    if (speed != nullptr && pressure != nullptr)
    {
      speed->setValue(35);
      pressure->setValue(80);
    }
    Type("eBof", "0");
    Type("eOvr", "0");
    m_bEndActionChosen = Choose("mAft", "Return");
    SaveToFile("square.plt");
  });
  EXPECT_TRUE(runner.StartCutCommand(&cutter, 0));
  EXPECT_TRUE(m_bEndActionChosen);
  EXPECT_EQ(vrimtest::ReadBytes(m_Dir.File("square.plt")),
            "IN;PA;SP1;SP1;VS35;FS80;PU10000,2000;PD11000,2000;PD11000,1000;PD10000,1000;PD10000,2000;PU0,0;!PG;@;@");
  // The closing message names the file and its folder.
  ASSERT_EQ(m_Workspace.m_vMessages.size(), 1u);
  EXPECT_NE(m_Workspace.m_vMessages[0].find("square.plt"), std::string::npos) << m_Workspace.m_vMessages[0];
  EXPECT_NE(m_Workspace.m_vMessages[0].find(m_Dir.Str()), std::string::npos) << m_Workspace.m_vMessages[0];
}

// The generic HP-GL model reached over a serial line the user names by its path: a pseudo-terminal
// stands for the cutter. The cut window's connection is "Serial (COM)" and the slave's path is
// typed into the field under the port list; Test Connection reports that the line opened and the
// test went out, and the machine end reads the test's bytes; Cut sends the job, every byte of it;
// once the line is gone, Test Connection reports it missing.
TEST_F(FirstCut, TheGenericHpglModelCutsOverATypedSerialLine)
{
  vrimtest::PtyPair pty;
  ASSERT_TRUE(pty.IsOpen());
  InstallDeviceClasses();
  const std::unique_ptr<CDV_VrimCutter> amcoza = vrimtest::RegisteredFamily("amcoza");
  ASSERT_NE(amcoza, nullptr);
  CDV_VrimCutter& cutter = *amcoza;
  cutter.SetSubModelIndex(1);  // "AM-Generic HPGL"
  ASSERT_TRUE(cutter.LoadPresets(CDV_Path(m_Dir.Str()), true));
  CDV_HeadlessDesktopServices alerts;
  CDV_DesktopServices* previous = &GetDesktopServices();
  SetDesktopServices(&alerts);
  auto testConnection = [] {
    auto* window = dynamic_cast<CDV_VrimCutSettings2Dialog*>(GetInnermostModalController()->m_pCPPDlg);
    WhenShown(kVrimTestConnectionConfirmClass, [] { Button("ok  ")->click(); });
    Button("bTst")->click();
    window->GetGeneralPane()->WaitForTestConnection();
    return window->GetGeneralPane()->GetTestConnectionReport();
  };
  // The user types the line's name as the system lists it by its maker: a name that goes with the
  // line when it is unplugged and that nothing else takes while the test runs.
  const std::string line = pty.LinkPath();
  ASSERT_FALSE(line.empty());
  std::string opened, testBytes, missing;
  // A serial line keeps the connection until the user ends it in the progress window.
  const uitest::ClicksWhenEnabled done(kVrimProgressWindowClass, "bDon");
  CDV_VrimCutUI runner(&m_Workspace);
  WhenShown(kVrimCutSettingsWindowClass, [&] {
    EXPECT_TRUE(Choose("mCnT", "Serial (COM)"));
    Type("ePrt", line.c_str());
    Type("eBof", "0");
    Type("eOvr", "0");
    m_bEndActionChosen = Choose("mAft", "Return");
    opened = testConnection();
    testBytes = pty.ReadMaster(4096, 500);
    Button("bCut")->click();
  });
  EXPECT_TRUE(runner.StartCutCommand(&cutter, 0));
  EXPECT_TRUE(m_bEndActionChosen);
  const std::string square =
      "IN;PA;SP1;SP1;VS20;FS10;PU10000,2000;PD11000,2000;PD11000,1000;PD10000,1000;PD10000,2000;PU0,0;!PG;@;@";
  EXPECT_EQ(pty.ReadMaster(4096, 500), square);
  // The typed line is the cutter's saved serial port.
  CDV_VrimCutterSettings* settings = cutter.GetCurrentSettings();
  EXPECT_EQ(settings->m_nLastConnection, kVrimLastSerial);
  EXPECT_STREQ(PortText(settings->m_Ports[kVrimPortSlotSerial].m_Path), line.c_str());
  EXPECT_EQ(testBytes, "IN;PA;SP1;PU0,500;PU0,0;!PG;@;@");
  EXPECT_EQ(opened, line + " opened and the test was sent (" + std::to_string(testBytes.size()) +
                        " bytes). The cutter does not answer over this connection: if its head moved, the "
                        "connection works.");

  // The line goes away: the next test finds nothing there.
  pty.Close();
  WhenShown(kVrimCutSettingsWindowClass, [&] {
    missing = testConnection();
    Button("not!")->click();
  });
  runner.StartCutCommand(&cutter, 0);
  const std::string notFound = line +
                               " was not found. Check that the cutter is plugged in and switched on, then "
                               "choose its port again (Reload lists the ports again).";
  EXPECT_EQ(missing, notFound);
  ASSERT_EQ(alerts.GetAlerts().size(), 2u);
  EXPECT_EQ(alerts.GetAlerts()[1].message, missing);
  SetDesktopServices(previous);
}

// The cut area of a 12 by 24 inch mat lying across (24 inches wide on the screen): a shape across
// the 12-inch line is cut whole; a shape reaching past the mat's right edge makes the window say
// so before anything is sent: Cancel keeps the window open and sends nothing, Cut Anyway sends
// the part inside.
TEST_F(FirstCut, TheCutAreaIsTheMatAsItLiesAndWhatLeavesItIsToldBeforeCutting)
{
  // The cut jobs are collected as the program collects them: cropped to the cut area.
  InstallExportCutJobHooks();
  CDV_VrimDocument& document = m_Workspace.m_Document;
  ASSERT_TRUE(document.SetMatSize(12, 24));
  document.m_nOrientation = kVrimOrientationVertical;
  document.UpdateCutArea();
  double area[4];
  document.GetOrientedCutArea(area);
  EXPECT_EQ(std::vector<double>(area, area + 4), (std::vector<double>{0, 0, 24, 12}));
  CDV_VrimPage* page = document.GetCurrentPage();
  page->GetRoot()->RemoveAllChildren(true);
  m_Workspace.AddRect(10, 2, 4, 2);  // across the 12-inch line

  // The spans of the outlines of a stream, along its two axes.
  auto spans = [](const std::string& stream) {
    long minX = 1L << 40, maxX = -minX, minY = minX, maxY = -minX;
    std::istringstream moves(stream);
    std::string move;
    while (std::getline(moves, move, ' '))
    {
      const size_t comma = move.find(',');
      if (move.empty() || (move[0] != 'D') || comma == std::string::npos)
        continue;
      const long x = std::stol(move.substr(1, comma - 1)), y = std::stol(move.substr(comma + 1));
      minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y), maxY = std::max(maxY, y);
    }
    return std::make_pair(maxX - minX, maxY - minY);
  };
  CDV_HeadlessDesktopServices alerts;
  CDV_DesktopServices* previous = &GetDesktopServices();
  SetDesktopServices(&alerts);
  {
    CDV_VrimCutUI runner(&m_Workspace);
    WhenShown(kVrimCutSettingsWindowClass, [this] {
      MakeChoices();
      Button("bCut")->click();
    });
    EXPECT_TRUE(runner.StartCutCommand(&m_Cutter, 0));
  }
  // Four inches across the mat, two along it: nothing was cropped at 12 inches.
  EXPECT_EQ(spans(m_Cutter.Taken()), std::make_pair(4L * 1016, 2L * 1016)) << m_Cutter.Taken();
  EXPECT_TRUE(alerts.GetAlerts().empty());

  page->GetRoot()->RemoveAllChildren(true);
  m_Workspace.AddRect(22, 2, 4, 2);  // two inches past the right edge
  for (int answer : {1, 0})  // Cancel, then Cut Anyway
  {
    alerts.SetAlertAnswer(answer);
    m_Cutter.m_vWrites.clear();
    bool stayedOpen = false;
    CDV_VrimCutUI runner(&m_Workspace);
    WhenShown(kVrimCutSettingsWindowClass, [&] {
      auto* window = GetInnermostModalController()->m_pCPPDlg;
      MakeChoices();
      Button("bCut")->click();
      stayedOpen = !window->IsEnded();
      if (stayedOpen)
        Button("not!")->click();
    });
    runner.StartCutCommand(&m_Cutter, 0);
    ASSERT_FALSE(alerts.GetAlerts().empty());
    const CDV_AlertRequest warning = alerts.GetAlerts().back();
    EXPECT_EQ(warning.title, "Part of the design lies outside the cut area");
    EXPECT_NE(warning.message.find("(24.00 \u00d7 12.00 in); the design reaches 2.00 in past the right edge."),
              std::string::npos)
        << warning.message;
    EXPECT_EQ(warning.buttonText[0], "Cut Anyway");
    if (answer == 1)
    {
      EXPECT_TRUE(stayedOpen);
      EXPECT_EQ(m_Cutter.Taken(), "");
    }
    else
    {
      EXPECT_FALSE(stayedOpen);
      EXPECT_EQ(spans(m_Cutter.Taken()), std::make_pair(2L * 1016, 2L * 1016));
    }
  }
  EXPECT_EQ(alerts.GetAlerts().size(), 2u);
  SetDesktopServices(previous);
  GetCutJobHooks() = CDV_VrimCutJobHooks();
}

// Tiles reach past the cut area: the design runs 2 inches past the 24-inch edge of the 12 by 24
// mat (a 4 by 2 inch rectangle from 22 inches, and a half-inch square at 25, 4.5 in the
// overhang), the page is laid out in two even columns (the tile area is the design grown by the
// 0.1-inch margin, 9 units: 2103 to 2505 across, 183 to 489 down, split at 2304, 24 inches), and
// the tiles are switched on in the Tiles tab. Each tile is cut as the mat shows it, whatever the
// cut mode: its rectangle 3/32 inch (9 units) in from the cut area's corner, its part of the
// design with it, and the same room left around it; so no warning is shown (each tile fits the
// mat), and Save to File writes two jobs: the left half of the rectangle alone, and the right
// half with the square. The generic HP-GL model writes 1000 units an inch and the mat lies
// across. Kept in place, a point is (12 - y, 24 - x) from the mat's top left, the tile's corner at
// (0.094, 0.094). Cut from the origin, the corner of the tile's room (the tile grown by the 9
// units) at the model's origin is its right edge (x 2.281 on the mat, 21718.75 across from the
// mat's far edge, which this model's origin takes whole: 21718) and its bottom (y 3.375).
TEST_F(FirstCut, TilesCutTheDesignPastTheCutAreaTileByTile)
{
  ASSERT_NO_FATAL_FAILURE(MakeDesignPastTheCutAreaInTwoTiles());
  EXPECT_EQ(m_Workspace.m_Document.GetCurrentPage()->m_tiles.m_vTiles[0]->m_nRight, 2304);

  struct Case
  {
    const char* cutMode;
    std::string warning;  // what the warning says of the design, or empty for none
    std::vector<std::string> streams;  // the plot files' bytes in tile order
    std::vector<std::string> names;    // the plot files' names in the same order
  };
  const std::vector<Case> cases = {
      // The first tile's rectangle 22..24 by 2..4 lies at 0.1875..2.1875 by 0.1875..2.1875 on
      // the mat (its tile from 21.906, 1.906): across 95..2095 (21812.5 and 23812.5 from the
      // mat's far edge, less 21718, rounded up), along 1188..3188 (3.375 - y). Then the rectangle 24..26 of the second
      // tile (from x 24) at 188..2188 across, and the square 25..25.5 by 4.5..5 at 688..1188
      // across and 188..688 along.
      {"From Origin",
       "",
       {"IN;PA;SP1;SP1;VS20;FS10;PU1188,2095;PD3188,2095;PD3188,95;PD1188,95;PD1188,2095;PU0,0;!PG;@;@",
        "IN;PA;SP1;SP1;VS20;FS10;PU1188,2188;PD3188,2188;PD3188,188;PD1188,188;PD1188,2188;"
        "PU188,688;PD188,1188;PD688,1188;PD688,688;PD188,688;PU0,0;!PG;@;@"},
       {"tiles_J1 Tile 1.plt", "tiles_J2 Tile 2.plt"}},
      // Kept in place, the first tile's rectangle at 0.1875..2.1875 both ways: 9813..11813 along
      // (12 - y), 21813..23813 across (24 - x); the second tile's from 0.094: the rectangle at
      // 21906..23906 across, the square at 22406..22906 across and 8813..9313 along. Before,
      // the second tile lay past the mat where it was, and only the first was cut.
      {"As Shown on Mat",
       "",
       {"IN;PA;SP1;SP1;VS20;FS10;PU9813,23813;PD11813,23813;PD11813,21813;PD9813,21813;PD9813,23813;PU0,0;!PG;@;@",
        "IN;PA;SP1;SP1;VS20;FS10;PU9813,23906;PD11813,23906;PD11813,21906;PD9813,21906;PD9813,23906;"
        "PU8813,22406;PD8813,22906;PD9313,22906;PD9313,22406;PD8813,22406;PU0,0;!PG;@;@"},
       {"tiles_J1 Tile 1.plt", "tiles_J2 Tile 2.plt"}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.cutMode);
    const std::unique_ptr<CDV_VrimCutter> amcoza = vrimtest::RegisteredFamily("amcoza");
    ASSERT_NE(amcoza, nullptr);
    CDV_VrimCutter& cutter = *amcoza;
    cutter.SetSubModelIndex(1);  // "AM-Generic HPGL"
    ASSERT_TRUE(cutter.LoadPresets(CDV_Path(m_Dir.Str()), true));
    CDV_HeadlessDesktopServices alerts;
    alerts.SetAlertAnswer(0);  // Cut Anyway
    CDV_DesktopServices* previous = &GetDesktopServices();
    SetDesktopServices(&alerts);
    {
      CDV_VrimCutUI runner(&m_Workspace);
      WhenShown(kVrimCutSettingsWindowClass, [&] {
        EXPECT_TRUE(ChooseGenericModelRun(c.cutMode));
        if (auto* tiles = qobject_cast<QAbstractButton*>(Tagged("cTil")); tiles != nullptr && !tiles->isChecked())
          tiles->click();
        SaveToFile("tiles.plt");
      });
      EXPECT_TRUE(runner.StartCutCommand(&cutter, 0));
    }
    SetDesktopServices(previous);
    if (c.warning.empty())
      EXPECT_TRUE(alerts.GetAlerts().empty()) << alerts.GetAlerts().front().message;
    else
    {
      ASSERT_EQ(alerts.GetAlerts().size(), 1u);
      const std::string said = alerts.GetAlerts()[0].message;  // a copy: GetAlerts gives a new vector
      EXPECT_NE(said.find(c.warning), std::string::npos) << said;
    }
    // The plot files in name order, each with its bytes: of several jobs, each file is named
    // beside the chosen one with the job's number and its tile's name, once.
    std::vector<std::string> names, streams;
    for (const auto& entry : std::filesystem::directory_iterator(m_Dir.Path()))
      if (entry.path().extension() == ".plt")
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    for (size_t i = 0; i < names.size(); ++i)
    {
      streams.push_back(vrimtest::ReadBytes(m_Dir.File(names[i])));
      std::filesystem::remove(m_Dir.File(names[i]));
    }
    EXPECT_EQ(names, c.names);
    EXPECT_EQ(streams, c.streams);
  }
  GetCutJobHooks() = CDV_VrimCutJobHooks();
}

// The cut window's preview shows what the tiled cut cuts. The design of the test above runs 2
// inches past the cut area; with the tiles off the preview shows it cropped to the cut area (the
// rectangle up to 24 inches, the square left out). With the Tiles tab's check box on, each tile's
// part is shown: the rectangle's left half in the first tile, its right half and the square in
// the second, where they lie; switched off again, the preview is as before.
TEST_F(FirstCut, TheCutPreviewShowsEachTilesPartWhileTilesAreOn)
{
  ASSERT_NO_FATAL_FAILURE(MakeDesignPastTheCutAreaInTwoTiles());

  using Boxes = std::vector<std::vector<double>>;  // inches: left, top, right, bottom
  // The preview's objects and their common bounds.
  const auto shown = [](CDV_VrimControlCutPreviewData* data) {
    Boxes boxes;
    for (CDV_VrimObject* object : data->GetObjects())
    {
      const CDV_Box2d& b = object->GetBounds();
      boxes.push_back({b.minX / kVrimDesignUnitsPerInch, b.minY / kVrimDesignUnitsPerInch,
                       b.maxX / kVrimDesignUnitsPerInch, b.maxY / kVrimDesignUnitsPerInch});
    }
    DV_REALRECT all{};
    if (data->GetBounds(all))
      boxes.push_back({all.left, all.top, all.right, all.bottom});
    return boxes;
  };
  Boxes before, tiled, after;
  const std::unique_ptr<CDV_VrimCutter> amcoza = vrimtest::RegisteredFamily("amcoza");
  ASSERT_NE(amcoza, nullptr);
  CDV_VrimCutter& cutter = *amcoza;
  cutter.SetSubModelIndex(1);  // "AM-Generic HPGL"
  ASSERT_TRUE(cutter.LoadPresets(CDV_Path(m_Dir.Str()), true));
  {
    CDV_VrimCutUI runner(&m_Workspace);
    WhenShown(kVrimCutSettingsWindowClass, [&] {
      auto* window = dynamic_cast<CDV_VrimCutSettings2Dialog*>(GetInnermostModalController()->m_pCPPDlg);
      auto* tiles = qobject_cast<QAbstractButton*>(Tagged("cTil"));
      if (window != nullptr && tiles != nullptr && ChooseGenericModelRun("From Origin"))
      {
        before = shown(window->GetPreviewData());
        tiles->click();
        tiled = shown(window->GetPreviewData());
        tiles->click();
        after = shown(window->GetPreviewData());
      }
      Button("not!")->click();
    });
    runner.StartCutCommand(&cutter, 0);
  }
  const Boxes cropped = {{22, 2, 24, 4}, {22, 2, 24, 4}};
  EXPECT_EQ(before, cropped);
  EXPECT_EQ(tiled, (Boxes{{22, 2, 24, 4}, {24, 2, 26, 4}, {25, 4.5, 25.5, 5}, {22, 2, 26, 5}}));
  EXPECT_EQ(after, cropped);
  GetCutJobHooks() = CDV_VrimCutJobHooks();
}

// "Add registration marks" in Save to File hands the mark mode to the device: the job is placed
// by the marks instead of by the cut mode. The generic HP-GL model finds the marks by hand, so
// its job keeps the design where it lies between the marks although the cut mode moves it to the
// origin without them; a model whose sensor reads the marks begins with the mark search and
// places the job at the far corner of the marked area.
TEST_F(FirstCut, AddRegistrationMarksPlacesTheSavedJobByTheMarks)
{
  InstallDeviceClasses();
  InstallPrintCutRegMarks();
  struct Case
  {
    int64_t listIndex;  // the model's place in the list
    const char* cutMode;
    std::string without, with;
  };
  std::vector<Case> cases = {{1, "From Origin", "", ""}, {18, "As Shown on Mat", "", ""}, {1, "As Shown on Mat", "", ""}};
  for (Case& c : cases)
  {
    for (bool marks : {false, true})
    {
      const std::unique_ptr<CDV_VrimCutter> amcoza = vrimtest::RegisteredFamily("amcoza");
      ASSERT_NE(amcoza, nullptr);
      CDV_VrimCutter& cutter = *amcoza;
      cutter.SetSubModelIndex(c.listIndex);
      ASSERT_TRUE(cutter.LoadPresets(CDV_Path(m_Dir.Str()), true));
      const std::string name = std::string(marks ? "with" : "without") + std::to_string(c.listIndex) + ".plt";
      CDV_VrimCutUI runner(&m_Workspace);
      WhenShown(kVrimCutSettingsWindowClass, [&] {
        EXPECT_TRUE(ChooseGenericModelRun(c.cutMode));
        WhenShown(kVrimSaveCutWindowClass, [&] {
          auto* save = dynamic_cast<CDV_VrimCutterSaveCutDialog*>(GetInnermostModalController()->m_pCPPDlg);
          save->SetChosenFolder(CDV_Path(m_Dir.Str()));
          save->m_editName.SetText(name.c_str(), false);
          EXPECT_TRUE(save->m_checkMarks.IsVisible());
          if (marks)
            Button("cReg")->click();
          Button("ok  ")->click();
        });
        Button("bSav")->click();
      });
      EXPECT_TRUE(runner.StartCutCommand(&cutter, 0));
      (marks ? c.with : c.without) = vrimtest::ReadBytes(m_Dir.File(name));
    }
  }
  // The square at (1, 1) on the 12-inch mat, 1000 units an inch, the origin at the mat's right.
  EXPECT_EQ(cases[0].without, "IN;PA;SP1;SP1;VS20;FS10;PU0,1000;PD1000,1000;PD1000,0;PD0,0;PD0,1000;PU0,0;!PG;@;@");
  EXPECT_EQ(cases[0].with,
            "IN;PA;SP1;SP1;VS20;FS10;PU10000,2000;PD11000,2000;PD11000,1000;PD10000,1000;PD10000,2000;PU0,0;!PG;@;@");
  EXPECT_NE(cases[1].with, cases[1].without);
  EXPECT_EQ(cases[1].with.rfind("TB26,0,", 0), 0u) << cases[1].with;
  EXPECT_EQ(cases[1].without.find("TB26"), std::string::npos) << cases[1].without;
  // Where the cut mode already keeps the design as it lies on the mat, the generic model's job is
  // the same with and without the marks: nothing on the machine searches them (the marks are
  // found by hand in the print-and-cut wizard), and the marks' origin is the mat's own.
  EXPECT_EQ(cases[2].without, cases[0].with);
  EXPECT_EQ(cases[2].with, cases[0].with);
}

// Text set in an installed font cuts like any shape: "Vrim" in DejaVu Sans, one inch high,
// with its baseline two inches down, reaches the cutter as its five closed outlines (V, r, the
// i's stem and dot, m), all above the baseline.
TEST_F(FirstCut, TypedTextReachesTheCutterAsClosedOutlines)
{
  ASSERT_FALSE(vrimtest::UseTextTestFonts().empty());
  RegisterTextClasses();
  CDV_VrimFont font;
  ASSERT_TRUE(font.LoadFromFile(CDV_Path(vrimtest::TextTestFontFile("DejaVuSans.ttf"))));
  CDV_VrimPage* page = m_Workspace.m_Document.GetCurrentPage();
  page->GetRoot()->RemoveAllChildren(true);
  auto* text = new CDV_VrimObjectGroupText();
  for (char16_t c : std::u16string(u"Vrim"))
  {
    auto* glyph = new CDV_VrimObjectGlyph();
    CDV_VrimGlyphParams params;
    params.m_nCharacter = c;
    params.m_pFont = &font;
    params.m_dSize = 1.0;
    params.m_nGlyphType = kVrimGlyphHorizontal;
    ASSERT_TRUE(glyph->SetGlyph(params));
    ASSERT_TRUE(text->TypeGlyph(glyph, nullptr));
    text->ApplyRequestedSize(glyph);
  }
  text->Translate(4, 1.0, 2.0);  // its baseline two inches down, one inch in
  ASSERT_TRUE(page->AddObject(text, 0, nullptr));

  CDV_VrimCutUI runner(&m_Workspace);
  WhenShown(kVrimCutSettingsWindowClass, [this] {
    MakeChoices();
    Button("bCut")->click();
  });
  EXPECT_TRUE(runner.StartCutCommand(&m_Cutter, 0));
  const std::string stream = m_Cutter.Taken();
  ASSERT_EQ(stream.rfind("IN;PA;PU;", 0), 0u) << stream;
  ASSERT_GE(stream.size(), 20u);
  EXPECT_EQ(stream.substr(stream.size() - 9), "U0,0 !PG;");

  // Walk the moves: every outline starts with a pen-up move and ends where it started.
  std::istringstream moves(stream.substr(9, stream.size() - 9 - 9));
  std::string move, start, last;
  int outlines = 0, lines = 0;
  auto closeOutline = [&] {
    if (!start.empty())
      EXPECT_EQ(last, start) << "outline " << outlines;
  };
  while (moves >> move)
  {
    ASSERT_TRUE(move[0] == 'U' || move[0] == 'D') << move;
    const std::string point = move.substr(1);
    const size_t comma = point.find(',');
    ASSERT_NE(comma, std::string::npos) << move;
    const long x = std::stol(point.substr(0, comma)), y = std::stol(point.substr(comma + 1));
    // Inside the one inch above the baseline, from one inch in and within four inches.
    EXPECT_GE(x, 1016) << move;
    EXPECT_LE(x, 4 * 1016) << move;
    EXPECT_GE(y, 1016) << move;
    EXPECT_LE(y, 2032) << move;
    if (move[0] == 'U')
    {
      closeOutline();
      start = point;
      ++outlines;
    }
    else
    {
      ++lines;
    }
    last = point;
  }
  closeOutline();
  EXPECT_EQ(outlines, 5) << stream;
  EXPECT_GT(lines, 40);  // curves arrive flattened into many short lines
  EXPECT_EQ(m_Workspace.m_vMessages, (std::vector<std::string>{}));
}

}  // namespace

}  // namespace cut_to_cutter_end_to_end_test
