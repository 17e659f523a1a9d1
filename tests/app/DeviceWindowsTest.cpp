// The windows that drive a cutter by hand, reached in the running program as a user reaches
// them: the cut window's Set Origin, Load Tool and Test Cut buttons and its jog pad, and the
// print-and-cut wizard with its pad. No cutter is connected here, and each says so: the
// cutter-not-found window shows, a pad that cannot move anything is switched off and the
// readout under it says "No cutter connected".
#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QTextEdit>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "DesignFixture.h"
#include "cutjob/devicedialogs/CDV_VrimDeviceControllerDialogs.h"
#include "cutjob/settings/CDV_VrimCutterSaveCutDialog.h"
#include "cutters/CDV_VrimCutterList.h"
#include "document/CDV_VrimTileSet.h"
#include "workspace/tools/CDV_VrimToolUI.h"

namespace device_windows_test {

namespace {

constexpr const char* kNotFoundPrefix = "CDVNS_VrimCutterNotFound";

class DeviceWindows : public apptest::DesignFixture
{
protected:
  // Answers the first cutter-not-found window with OK and keeps its texts. The answering ends
  // with the returned timer: kept no longer than `said`, it never writes into a list that is
  // gone (a window that shows late, in the next test, is not answered from this one).
  [[nodiscard]] static std::unique_ptr<QTimer> WhenNotFound(std::vector<std::string>& said)
  {
    auto timer = std::make_unique<QTimer>();
    timer->setInterval(5);
    QTimer* poll = timer.get();
    QObject::connect(poll, &QTimer::timeout, [poll, &said] {
      CDVNS_WindowController* controller = GetInnermostModalController();
      if (controller == nullptr || controller->GetClassName().toStdString().rfind(kNotFoundPrefix, 0) != 0)
        return;
      poll->stop();
      std::string text;
      for (QLabel* label : controller->GetRootView()->findChildren<QLabel*>())
        text += label->text().toStdString();
      said.push_back(text);
      uitest::Click("ok  ");
    });
    timer->start();
    return timer;
  }
  static std::string Readout()
  {
    auto* label = qobject_cast<QLabel*>(Tagged("sPos"));
    return label ? label->text().toStdString() : "<none>";
  }
};

struct Case
{
  const char* family;
  const char* model;
  const char* command;       // the menu item
  const char* first;         // the window it opens
  const char* button;        // the first window's button (or pad) that opens the window, or null
  const char* window;        // the window the button opens, or null when the first window tells it
  const char* windowButton;  // the window's button that needs the cutter, or null
  bool readout;              // the window's pad has the position readout
  const char* backTo;        // the window that opens again when the window closes, or null
};

TEST_F(DeviceWindows, EveryWayInReachesItsWindowAndSaysThatNoCutterIsConnected)
{
  DrawShape(kDV_ToolShapeRect, 2, 2, 4, 4);
  const char* cut = kVrimCutSettingsWindowClass;
  const char* wizard = "CDVNS_VrimHpglPrint2CutWindowController";
  const std::vector<Case> cases = {
      {"KNK", "Maxx", "zUvo", cut, "bOrg", "CDVNS_VrimHpglSetOriginWindowController", nullptr, true, cut},
      {"KNK Force", nullptr, "zUvo", cut, "bOrg", "CDVNS_VrimHpglSetOriginWindowController", nullptr, true, cut},
      {"KNK Zing Orbit", nullptr, "zUvo", cut, "bOrg", "CDVNS_VrimHpglSetOriginWindowController", nullptr, true, cut},
      {"KNK Force", nullptr, "zUvo", cut, "bTlr", "CDVNS_VrimHpglReplaceToolWindowController", nullptr, true, cut},
      {"VZK i-Drell", nullptr, "zUvo", cut, "bTct", "CDVNS_VrimCutterTestCutWindowController", "bCut", false, cut},
      {"Silhouette CAMEO 3", nullptr, "zUvo", cut, "bTct", nullptr, nullptr, false, nullptr},
      {"Galdro-DIY", nullptr, "zUvo", cut, "uDir", nullptr, nullptr, false, nullptr},
      {"AM.CO.ZA", "AM-Generic HPGL", "mP2c", wizard, nullptr, wizard, "bNxt", true, nullptr},
      {"AM.CO.ZA", "AM-Generic HPGL", "mP2c", wizard, "bCal", "CDVNS_VrimHpglCalibrateWindowController", "bNxt", true,
       wizard},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(std::string(c.family) + " " + (c.button ? c.button : c.command));
    AddCutterFromManager(c.family, c.model);
    std::vector<std::string> said;
    std::string readoutBefore, readoutAfter;
    bool shown = false, padOn = true, done = false;
    const std::unique_ptr<QTimer> notFound = WhenNotFound(said);
    auto inWindow = [&] {
      shown = true;
      if (QWidget* pad = Tagged("uDir"))
        padOn = pad->isEnabled();
      if (c.readout)
        readoutBefore = Readout();
      if (c.windowButton != nullptr)
        uitest::Click(c.windowButton);
      if (c.readout)
        readoutAfter = Readout();
      if (c.backTo != nullptr)
        WhenShown(c.backTo, [&] {
          done = true;
          uitest::Click("not!");
        });
      else
        done = true;
      uitest::Click("not!");
    };
    WhenShown(c.first, [&] {
      if (c.button == nullptr)
      {
        inWindow();
        return;
      }
      if (c.window != nullptr)
        WhenShown(c.window, inWindow);
      if (std::string(c.button) == "uDir")
      {
        // The up arrow of the cut window's 100-point pad.
        QWidget* pad = Tagged("uDir");
        ASSERT_NE(pad, nullptr);
        EXPECT_TRUE(pad->isVisible());
        QTest::mouseClick(pad, Qt::LeftButton, Qt::NoModifier, QPoint(50, 19));
      }
      else
        uitest::Click(c.button);
      if (c.window == nullptr)
      {
        shown = true;
        done = true;
        uitest::Click("not!");
      }
    });
    apptest::RecordingPresenter presenter;
    SetAlertPresenter(&presenter);
    ASSERT_TRUE(Choose(c.command));
    // The window that says the cutter was not found may come after the window closed: it is
    // waited for (at most half a minute), not assumed to have been. The print-and-cut wizard says
    // it in a message of its own: what print and cut needs.
    uitest::RunUntil([&] { return done && (!said.empty() || !presenter.m_vMessages.empty()); });
    SetAlertPresenter(nullptr);
    ASSERT_TRUE(done);
    uitest::Flush();
    EXPECT_TRUE(shown);
    std::vector<std::string> told = said;
    told.insert(told.end(), presenter.m_vMessages.begin(), presenter.m_vMessages.end());
    ASSERT_EQ(told.size(), 1u);
    const bool wizardNext = c.window != nullptr && std::string(c.window) == wizard;
    EXPECT_NE(told[0].find(wizardNext ? "The AM-Generic HPGL was not found. Print and cut needs the cutter on its line"
                                      : "The cutter was not found"),
              std::string::npos)
        << told[0];
    if (c.readout)
    {
      // The calibration's pad is off until Next reaches the cutter, the set-origin and tool
      // windows' once they have found none; the wizard's stays on to say why it moves nothing
      // (below). The readout tells it.
      EXPECT_EQ(padOn, std::string(c.window) == wizard);
      EXPECT_EQ(readoutAfter, "No cutter connected");
      if (c.windowButton != nullptr)
        EXPECT_EQ(readoutBefore, "No cutter connected");
    }
  }
}

// Print and Cut with the generic HP-GL model on USB and no cutter there: the wizard's readout says
// that no cutter is connected, the marks are not measured yet, a click on the pad's up arrow
// moves nothing and says why, and Next, after the cutter-not-found window, leaves the readout as
// it was while the hint view tells why print and cut needs the cutter and where the plot-file
// way is.
TEST_F(DeviceWindows, ThePrintAndCutWizardWithoutItsCutterSaysWhy)
{
  DrawShape(kDV_ToolShapeRect, 2, 2, 4, 4);
  AddCutterFromManager("AM.CO.ZA", "AM-Generic HPGL");
  apptest::RecordingPresenter presenter;
  SetAlertPresenter(&presenter);
  std::vector<std::string> said;
  const std::unique_ptr<QTimer> notFound = WhenNotFound(said);
  std::string readout, marks, afterNext, hint;
  std::vector<std::string> pressSaid, afterNextSaid;
  bool done = false;
  WhenShown("CDVNS_VrimHpglPrint2CutWindowController", [&] {
    readout = Readout();
    for (const char* tag : {"sRg1", "sRg2", "sRg3"})
    {
      auto* label = qobject_cast<QLabel*>(Tagged(tag));
      marks += (label ? label->text().toStdString() : "<none>") + "|";
    }
    QWidget* pad = Tagged("uDir");
    ASSERT_NE(pad, nullptr);
    QTest::mouseClick(pad, Qt::LeftButton, Qt::NoModifier, QPoint(80, 22));
    uitest::Flush();
    pressSaid = presenter.m_vMessages;
    uitest::Click("bNxt");
    afterNext = Readout();
    afterNextSaid = presenter.m_vMessages;
    auto* view = qobject_cast<QTextEdit*>(Tagged("uHlp"));
    hint = view ? view->toPlainText().toStdString() : "<none>";
    uitest::Click("not!");
    done = true;
  });
  ASSERT_TRUE(Choose("mP2c"));
  ASSERT_TRUE(uitest::RunUntil([&] { return done && GetInnermostModalController() == nullptr; }));
  SetAlertPresenter(nullptr);
  EXPECT_EQ(readout, "No cutter connected");
  EXPECT_EQ(marks, "Not measured|Not measured|Not measured|");
  ASSERT_EQ(pressSaid.size(), 1u);
  EXPECT_NE(pressSaid[0].find("No cutter is connected, so the pad has nothing to move"), std::string::npos)
      << pressSaid[0];
  // Next finds no cutter: not the generic "switched on and connected?" window but what print and
  // cut needs and what to do instead.
  EXPECT_TRUE(said.empty());
  ASSERT_EQ(afterNextSaid.size(), 2u);
  EXPECT_EQ(afterNextSaid[1],
            "The AM-Generic HPGL was not found. Print and cut needs the cutter on its line: the cutter moves over the "
            "printed marks to read them, so print and cut cannot be written to a plot file. Connect the cutter and "
            "switch it on, choose its connection and port in the Cut window, then try again. To write the cut to a "
            "plot file without the marks, use Save to File in the Cut window.");
  EXPECT_EQ(afterNext, "No cutter connected");
  EXPECT_NE(hint.find("print and cut cannot be written to a plot file"), std::string::npos) << hint;
  EXPECT_NE(hint.find("Save to File in the Cut window"), std::string::npos) << hint;
}

// Print and Cut with the CE-6000, whose sensor finds the marks: the window shows no text it has
// no value for. The three texts of confirmed marks belong to the wizard whose user confirms them,
// and with the pad hidden (the machine places the sensor) so is the readout of where it moved.
TEST_F(DeviceWindows, TheSensorWizardOfTheCE6000ShowsNoEmptyReadouts)
{
  DrawShape(kDV_ToolShapeRect, 2, 2, 4, 4);
  AddCutterFromManager("Graphtec", "CE-6000");
  std::vector<std::string> shown;
  bool done = false;
  WhenShown("CDVNS_VrimHpglPrint2CutWindowController", [&] {
    for (const char* tag : {"sPos", "sRg1", "sRg2", "sRg3", "uDir"})
    {
      QWidget* widget = Tagged(tag);
      shown.push_back(std::string(tag) + (widget == nullptr ? " missing" : widget->isVisible() ? " shown" : " hidden"));
    }
    int toolPosition = 0;
    for (QLabel* label : uitest::ModalWindow()->findChildren<QLabel*>())
      if (label->isVisible() && label->text() == "Tool position")
        ++toolPosition;
    shown.push_back("visible \"Tool position\" labels: " + std::to_string(toolPosition));
    uitest::Click("not!");
    done = true;
  });
  ASSERT_TRUE(Choose("mP2c"));
  ASSERT_TRUE(uitest::RunUntil([&] { return done && GetInnermostModalController() == nullptr; }));
  EXPECT_EQ(shown, (std::vector<std::string>{"sPos hidden", "sRg1 hidden", "sRg2 hidden", "sRg3 hidden", "uDir hidden",
                                             "visible \"Tool position\" labels: 0"}));
}

// A design running 2 inches past the cut area's right edge, saved to a plot file from the cut
// window of the generic HP-GL model with the cut placed from the origin. Without tiles the
// window warns that part of the design lies outside the cut area. With the Tiles tab's check box
// on, each tile is cut on its own from the origin: a 4-inch design in one tile or two fits (no
// warning, one plot file per tile); a design 2 inches wider than the cut area laid out in one
// even column is given the two columns it needs by the Tiles tab, and its halves fit. Laid out
// by hand (custom columns) in one tile, it does not fit: the tab says so and the warning is back.
TEST_F(DeviceWindows, TheCutWindowDoesNotWarnAboutTheCutAreaWhenEveryTileFits)
{
  AddCutterFromManager("AM.CO.ZA", "AM-Generic HPGL");
  CDV_VrimDocument* document = Workspace()->GetDocument();
  double area[4];
  document->GetOrientedCutArea(area);
  apptest::RecordingPresenter presenter;
  SetAlertPresenter(&presenter);
  const vrimtest::TempDir dir;
  struct Case
  {
    double width;  // inches, to 2 inches past the right edge
    bool tiles;
    int64_t columns;
    bool warned;
    size_t files;
    bool custom = false;  // the columns laid out by hand
  };
  const double areaWidth = area[2] - area[0];
  const std::vector<Case> cases = {{4, false, 1, true, 1},
                                   {4, true, 2, false, 2},
                                   {4, true, 1, false, 1},
                                   {areaWidth + 2, true, 1, false, 2},
                                   {areaWidth + 2, true, 2, false, 2},
                                   {areaWidth + 2, true, 1, true, 1, true}};
  int run = 0;
  for (const Case& c : cases)
  {
    SCOPED_TRACE(std::to_string(run));
    presenter.m_vMessages.clear();
    const std::string folder = dir.File(std::to_string(run++));
    std::filesystem::create_directories(folder);
    if (Page()->GetRoot()->GetChildCount() > 0)
    {
      Select({Top()});
      Press(Qt::Key_Delete);
    }
    ASSERT_EQ(Page()->GetRoot()->GetChildCount(), 0);
    CDV_VrimObject* rect = DrawShape(kDV_ToolShapeRect, 2, 2, 4, 4);
    ASSERT_NE(rect, nullptr);
    rect->SetKeepAspectRatio(false, false);
    rect->SetSize(c.width, 2);
    rect->SetPosition(area[2] + 2 - c.width, 2);
    ASSERT_NEAR(rect->GetBounds().maxX / 96.0, area[2] + 2, 1e-6) << rect->GetBounds().minX / 96.0;
    ASSERT_NEAR(rect->GetBounds().maxY / 96.0, 4, 1e-6);
    ASSERT_TRUE(Page()->m_tiles.FitToPage(Page()));
    Page()->m_tiles.SetColType(c.custom ? kVrimTileCustom : kVrimTileEven);
    Page()->m_tiles.SetColEven(c.columns);
    Page()->m_tiles.Relayout();
    bool done = false;
    std::string fit;
    WhenShown(kVrimCutSettingsWindowClass, [&] {
      EXPECT_TRUE(ChooseEntry("mCmd", "From Origin"));
      auto* tiles = qobject_cast<QAbstractButton*>(Tagged("cTil"));
      ASSERT_NE(tiles, nullptr);
      if (tiles->isChecked() != c.tiles)
        tiles->click();
      auto* said = qobject_cast<QLabel*>(Tagged("sTfi"));
      fit = said != nullptr && !said->isHidden() ? said->text().toStdString() : "";
      WhenShown(kVrimSaveCutWindowClass, [&] {
        auto* save = dynamic_cast<CDV_VrimCutterSaveCutDialog*>(GetInnermostModalController()->m_pCPPDlg);
        ASSERT_NE(save, nullptr);
        save->SetChosenFolder(CDV_Path(folder));
        save->m_editName.SetText("cut.plt", false);
        uitest::Click("ok  ");
        done = true;
      });
      uitest::Click("bSav");
    });
    ASSERT_TRUE(Choose("zUvo"));
    ASSERT_TRUE(uitest::RunUntil([&] { return done; }));
    const auto count = [&] {
      size_t n = 0;
      for (const auto& entry : std::filesystem::directory_iterator(folder))
        n += entry.path().extension() == ".plt" ? 1 : 0;
      return n;
    };
    ASSERT_TRUE(uitest::RunUntil([&] { return count() == c.files; })) << count();
    uitest::Flush();
    bool warned = false;
    for (const std::string& message : presenter.m_vMessages)
      warned = warned || message.find("past the right edge") != std::string::npos;
    EXPECT_EQ(warned, c.warned);
    // The Tiles tab tells of the tile that does not fit, and what the design needs.
    EXPECT_EQ(fit.find("does not fit the cut area") != std::string::npos, c.custom) << fit;
    if (c.custom)
      EXPECT_NE(fit.find("The design needs 2 tiles across and 1 down to fit"), std::string::npos) << fit;
  }
  SetAlertPresenter(nullptr);
}

}  // namespace

}  // namespace device_windows_test
