// The laser offset calibration: the wizard's pages and the offset it stores, the cross that
// must really be cut, the device always finished and closed, and the editor's units, defaults
// and limits.
#include <gtest/gtest.h>

#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtGui/QPixmap>

#include <cstdlib>

#include <string>
#include <vector>

#include "DeviceTestSupport.h"
#include "CalibrationWorkspace.h"
#include "UiTestDialog.h"
#include "UiTestSupport.h"
#include "devices/core/CDV_VrimDeviceGlobals.h"
#include "devices/hpgl/CDV_VrimDeviceHpgl.h"
#include "document/CDV_VrimDocument.h"
#include "printcut/calibrate/CDV_VrimHpglCalibrateDialog.h"
#include "support/ScopedFamilyTraits.h"
#include "ui/native/CDVNS_Native.h"
#include "ui/native/CDVNS_VrimControlBladeMoverNSView.h"

namespace laser_calibration_test {

namespace {

// An HP-GL device that records the dialog's calls instead of talking to a machine.
class RecordingDevice : public CDV_VrimDeviceHpgl
{
public:
  // The call is logged before the answer is given, so a refused connection still shows up as a
  // lone "connect" in m_vCalls.
  bool Connect(CDV_VrimDocument*, CDV_VrimProgress*) override
  {
    m_vCalls.push_back("connect");
    return m_bConnects;
  }
  bool Close() override
  {
    m_vCalls.push_back("close");
    return true;
  }
  // The flags become part of the recorded text, so the tests pin down both the call and its value,
  // as in "finish 1".
  void Finish(uint64_t flags) override { m_vCalls.push_back("finish " + std::to_string(flags)); }
  // A cut cross lands at the head position plus the cross offset: with the head at 500,600 and the
  // fixture's 30,-20 it lies at 530,580. A refused cut sets m_nLastError from m_nCrossError and
  // leaves the cross coordinates as they were.
  bool DrawCross() override
  {
    m_vCalls.push_back("cross");
    if (!m_bCrossCut) {
      m_nLastError = m_nCrossError;
      return false;
    }
    m_nCrossX = m_nHeadX + m_nCrossOffsetX;
    m_nCrossY = m_nHeadY + m_nCrossOffsetY;
    return true;
  }
  // The head jumps to the target at once, so a test can jog afterwards by changing m_nHeadX and
  // m_nHeadY relative to the point the dialog moved to.
  void MoveToPosition(int64_t x, int64_t y) override
  {
    m_vCalls.push_back("move " + std::to_string(x) + "," + std::to_string(y));
    m_nHeadX = x;
    m_nHeadY = y;
  }
  bool BuildHeader() override
  {
    m_vCalls.push_back("header");
    return true;
  }
  // Not recorded, so the expected call lists stay independent of when output is flushed.
  void Flush() override {}

  std::vector<std::string> m_vCalls;
  // These switches are read at the moment of the call, so a test sets them before the OnNext that
  // leads to Connect or DrawCross.
  bool m_bConnects = true;
  bool m_bCrossCut = true;
  uint64_t m_nCrossError = 0;
};

// The members are destroyed in reverse order, so the device goes before the cutter that its
// m_pCutter points to. Each dialog is a local of its test and therefore ends before all three.
class LaserCalibrationTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    DeclareHpglCalibrateControllers();
    m_Device.m_pCutter = &m_Cutter;
    // The two offsets differ in size and sign, so a swapped axis or a reference taken from the
    // blade position instead of the cross gives a wrong number in the tests.
    m_Device.m_nCrossOffsetX = 30;
    m_Device.m_nCrossOffsetY = -20;
    // The calibration offset is global and a new calibration builds on it, so a value left by
    // another test would shift the results. It is cleared before and after each test.
    SetCalibrationOffsetX(0);
    SetCalibrationOffsetY(0);
  }
  void TearDown() override
  {
    SetCalibrationOffsetX(0);
    SetCalibrationOffsetY(0);
  }
  // Returns the cutter's own settings by reference, so a test's changes are what the dialogs read,
  // and what they store can be seen here.
  CDV_VrimCutterSettings& Settings() { return *m_Cutter.GetCurrentSettings(); }

  calibtest::CalibrationWorkspace m_Workspace;
  devtest::TestCutter m_Cutter;
  RecordingDevice m_Device;
};

// Walks through the whole wizard. The X offset is head minus reference, 630 - 530 = 100, while Y
// is counted the other way round, 580 - 630 = -50, so moving down gives a negative offset.
TEST_F(LaserCalibrationTest, LaserRightAndDownGivesTheOffsetAndEndsHome)
{
  CDV_VrimHpglCalibrateDialog dialog(&m_Workspace, &m_Device);
  ASSERT_TRUE(dialog.OnInitControls());
  EXPECT_EQ(dialog.GetPage(), kVrimCalibrateIntro);
  EXPECT_EQ(dialog.GetHelpPageName(), "intro");
  EXPECT_FALSE(dialog.GetJogPad().IsActive());
  dialog.OnNext();
  EXPECT_EQ(dialog.GetPage(), kVrimCalibrateMoveBlade);
  EXPECT_EQ(dialog.GetHelpPageName(), "moveblade");
  EXPECT_TRUE(dialog.GetJogPad().IsActive());
  EXPECT_EQ(dialog.GetJogPad().GetPadMode(), 1);
  // The head is placed on the same point that the pad reports next, because the recorder works out
  // the cross from its own head position and not from the pad's arguments.
  m_Device.m_nHeadX = 500;
  m_Device.m_nHeadY = 600;
  dialog.OnBladePosition(500, 600, kVrimPadReturn);  // Return on the pad is Next
  EXPECT_EQ(dialog.GetPage(), kVrimCalibrateMoveLaser);
  EXPECT_EQ(dialog.GetHelpPageName(), "movelaser");
  EXPECT_EQ(dialog.GetJogPad().GetPadMode(), 2);
  EXPECT_EQ(dialog.m_bladePosition.x, 500);
  EXPECT_EQ(dialog.m_referencePosition.x, 530);
  EXPECT_EQ(dialog.m_referencePosition.y, 580);
  // The laser is brought 100 units right and 50 down from the reference.
  m_Device.m_nHeadX = 630;
  m_Device.m_nHeadY = 630;
  dialog.OnNext();
  // The result has to arrive in two places: the global offset and the settings of the current
  // cutter.
  EXPECT_EQ(g_nLaserOffsetX.load(), 100);
  EXPECT_EQ(g_nLaserOffsetY.load(), -50);
  EXPECT_EQ(Settings().m_nLaserOffsetX, 100);
  EXPECT_EQ(Settings().m_nLaserOffsetY, -50);
  EXPECT_EQ(dialog.GetEndCode(), kDV_EndOK);
  // The order matters as much as the calls: the header comes before the cross, the move brings the
  // head onto the cut cross, and the device is finished before it is closed.
  EXPECT_EQ(m_Device.m_vCalls,
            (std::vector<std::string>{"connect", "header", "cross", "move 530,580", "finish 1", "close"}));
}

// The second OnNext leaves the head on the reference, so the changes below are the pure
// displacement. X gives -40 + 10 = -30, and Y, whose sign is turned, gives 25 + 5 = 30.
TEST_F(LaserCalibrationTest, ThePreviousOffsetIsAddedOn)
{
  SetCalibrationOffsetX(-40);
  SetCalibrationOffsetY(25);
  CDV_VrimHpglCalibrateDialog dialog(&m_Workspace, &m_Device);
  dialog.OnInitControls();
  dialog.OnNext();
  dialog.OnNext();
  m_Device.m_nHeadX += 10;
  m_Device.m_nHeadY -= 5;
  dialog.OnNext();
  EXPECT_EQ(g_nLaserOffsetX.load(), -30);
  EXPECT_EQ(g_nLaserOffsetY.load(), 30);
}

TEST_F(LaserCalibrationTest, ACrossThatWasNotCutKeepsTheBladePage)
{
  struct Case
  {
    uint64_t error;
    const char* message;
  };
  // The device and workspace are shared by both rounds, so their logs are emptied first. Error 3
  // has its own title and text, and error 7 leads to the other pair.
  for (const Case& c : {Case{3, "3084/3085"}, Case{7, "3086/3087"}}) {
    m_Device.m_vCalls.clear();
    m_Workspace.m_vMessages.clear();
    m_Device.m_bCrossCut = false;
    m_Device.m_nCrossError = c.error;
    CDV_VrimHpglCalibrateDialog dialog(&m_Workspace, &m_Device);
    dialog.OnInitControls();
    dialog.OnNext();
    dialog.OnNext();
    EXPECT_EQ(dialog.GetPage(), kVrimCalibrateMoveBlade);
    EXPECT_EQ(m_Workspace.m_vMessages, (std::vector<std::string>{c.message}));
    // Cancelling still sends the tool home and closes the device; nothing is stored.
    EXPECT_EQ(dialog.OnCommand(kDV_EndCancel, nullptr), 1);
    EXPECT_EQ(dialog.GetEndCode(), kDV_EndCancel);
    EXPECT_EQ(m_Device.m_vCalls.back(), "close");
    // The finish is looked up from the end of the list, so the check does not depend on what was
    // recorded before the failed cut.
    EXPECT_EQ(m_Device.m_vCalls[m_Device.m_vCalls.size() - 2], "finish 1");
    EXPECT_EQ(g_nLaserOffsetX.load(), 0);
  }
}

TEST_F(LaserCalibrationTest, DeviceThatDoesNotOpenIsReportedAndTheIntroStays)
{
  m_Device.m_bConnects = false;
  // The error is set by hand because the recorder's Connect does not touch m_nLastError. The
  // report joins it to the company number, giving "41/12".
  m_Device.m_nLastError = 12;
  m_Cutter.m_nCompanyId = 41;
  CDV_VrimHpglCalibrateDialog dialog(&m_Workspace, &m_Device);
  dialog.OnInitControls();
  dialog.OnNext();
  EXPECT_EQ(dialog.GetPage(), kVrimCalibrateIntro);
  EXPECT_EQ(m_Workspace.m_vReports, (std::vector<std::string>{"41/12"}));
  // Nothing was opened, so nothing is finished.
  dialog.OnCommand(kDV_EndCancel, nullptr);
  EXPECT_EQ(m_Device.m_vCalls, (std::vector<std::string>{"connect"}));
}

TEST_F(LaserCalibrationTest, EditValuesClosesTheDeviceAndAsksForTheEditor)
{
  CDV_VrimHpglCalibrateDialog dialog(&m_Workspace, &m_Device);
  dialog.OnInitControls();
  dialog.OnNext();
  // The dialog ends with the command's own tag as its end code, which tells this way out apart
  // from OK and Cancel. The wizard is also back on the intro, although OnNext had already opened
  // the device and moved to the blade page.
  dialog.OnCommand(kVrimTagCalibrateEditValues, nullptr);
  EXPECT_EQ(dialog.GetEndCode(), kVrimTagCalibrateEditValues);
  EXPECT_EQ(dialog.GetPage(), kVrimCalibrateIntro);
  EXPECT_EQ(m_Device.m_vCalls, (std::vector<std::string>{"connect", "header", "finish 1", "close"}));
}

// Halves move away from zero on both sides: -2.5 becomes -3, where rounding to even would give -2.
// 1.49 shows that nothing below the half is lifted.
TEST(RoundHalfAway, Table)
{
  for (auto c : {std::pair<double, int64_t>{0.5, 1}, {-0.5, -1}, {1.49, 1}, {-2.5, -3}, {1016.0, 1016}})
    EXPECT_EQ(RoundHalfAway(c.first), c.second) << c.first;
}

// ------------------------------------------------------------------------------ editor

QLineEdit* Field(const char* tag)
{
  // Searches the window that is modal at the moment, so it is of use only inside a RunDoModal
  // callback. The result is null if the widget found is not a line edit.
  return qobject_cast<QLineEdit*>(FindWidgetByTag(uitest::ModalWindow(), uitest::TagOf(tag)));
}

void ChooseUnit(CDV_VrimHpglCalibrateEditDialog& dialog, int unit)
{
  auto* units = qobject_cast<QComboBox*>(FindWidgetByTag(uitest::ModalWindow(), uitest::TagOf("mUni")));
  // A failed assertion leaves only this helper, and the calling callback carries on.
  ASSERT_NE(units, nullptr);
  // The index is changed before the command is sent, so the dialog finds the new unit when it
  // converts the fields.
  units->setCurrentIndex(unit);
  dialog.OnCommand(kVrimTagCalibrateUnits, nullptr);
}

// At 1016 units per inch, 508 units are half an inch, shown as 12.700 mm. The typed 25.4 mm is one
// inch, so it turns into 1016 units and then 1.000 inch, and OK stores 1016.
TEST_F(LaserCalibrationTest, EditorMillimetresToDeviceUnitsAndBack)
{
  m_Workspace.m_Document.m_nMatUnits = kVrimUnitsMillimetres;
  Settings().m_nUnitsPerInchX = 1016;
  Settings().m_nLaserOffsetX = 0;
  Settings().m_nLaserOffsetY = 508;
  CDV_VrimHpglCalibrateEditDialog dialog(&m_Workspace, &m_Cutter, &m_Device, &m_Workspace.m_Document);
  std::string shownY, units, inches;
  // The fields exist only while the window is up, so the callback copies their texts and they are
  // compared after the dialog has ended.
  const int64_t code = uitest::RunDoModal(dialog, kVrimHpglCalibrateEditControllerClass, [&] {
    shownY = Field("eOfy")->text().toStdString();
    Field("eOfx")->setText("25.4");
    ChooseUnit(dialog, kVrimCalibrateDeviceUnits);
    units = Field("eOfx")->text().toStdString();
    ChooseUnit(dialog, kVrimCalibrateInch);
    inches = Field("eOfx")->text().toStdString();
    ASSERT_TRUE(uitest::Click("ok  "));
  });
  EXPECT_EQ(dialog.GetHintPageName(), std::string("intro"));
  EXPECT_EQ(shownY, "12.700");
  EXPECT_EQ(units, "1016");
  EXPECT_EQ(inches, "1.000");
  EXPECT_EQ(code, kDV_EndOK);
  EXPECT_EQ(Settings().m_nLaserOffsetX, 1016);
  EXPECT_EQ(Settings().m_nLaserOffsetY, 508);
  EXPECT_EQ(g_nLaserOffsetX.load(), 1016);
}

// The limit itself is allowed in both directions and one unit more is refused. Each axis has its
// own text under the same title, 3116 for X and 3117 for Y.
TEST_F(LaserCalibrationTest, EditorRefusesOffsetsBeyondTwentyThousand)
{
  struct Case
  {
    const char* x;
    const char* y;
    const char* message;  // empty: accepted
  };
  const Case cases[] = {{"20000", "-20000", ""}, {"20001", "0", "10001/3116"}, {"0", "-20001", "10001/3117"}};
  for (const Case& c : cases) {
    m_Workspace.m_vMessages.clear();
    // 7 and 8 occur in none of the cases, so finding them afterwards proves that a refused OK
    // stored neither value, not even the valid one of the pair.
    Settings().m_nLaserOffsetX = 7;
    Settings().m_nLaserOffsetY = 8;
    CDV_VrimHpglCalibrateEditDialog dialog(&m_Workspace, &m_Cutter, &m_Device, &m_Workspace.m_Document);
    bool stayed = false;
    const int64_t code = uitest::RunDoModal(dialog, kVrimHpglCalibrateEditControllerClass, [&] {
      ChooseUnit(dialog, kVrimCalibrateDeviceUnits);
      Field("eOfx")->setText(c.x);
      Field("eOfy")->setText(c.y);
      ASSERT_TRUE(uitest::Click("ok  "));
      // After a refusal the window is still open with no OK end code. The callback has to end the
      // dialog itself so that RunDoModal can return.
      if (uitest::ModalWindow() != nullptr && dialog.GetEndCode() != kDV_EndOK) {
        stayed = true;
        dialog.EndDialog(kDV_EndCancel);
      }
    });
    if (*c.message == '\0') {
      EXPECT_EQ(code, kDV_EndOK) << c.x;
      EXPECT_EQ(Settings().m_nLaserOffsetX, 20000);
      EXPECT_EQ(Settings().m_nLaserOffsetY, -20000);
      EXPECT_TRUE(m_Workspace.m_vMessages.empty());
    } else {
      EXPECT_TRUE(stayed) << c.x;
      EXPECT_EQ(m_Workspace.m_vMessages, (std::vector<std::string>{c.message}));
      EXPECT_EQ(Settings().m_nLaserOffsetX, 7);
      EXPECT_EQ(Settings().m_nLaserOffsetY, 8);
    }
  }
}

// The expected texts 2.000 and -1.000 correspond to 1016 units per shown unit. This test sets
// neither the document's unit nor the resolution, so it relies on their initial values.
TEST_F(LaserCalibrationTest, EditorDefaultsAreShownNotStoredUntilOk)
{
  Settings().m_nDefaultLaserOffsetX = 2032;
  Settings().m_nDefaultLaserOffsetY = -1016;
  Settings().m_nLaserOffsetX = 1;
  // A family whose traits name the hint pages "gazelle", which hold the page of the Gazelle's
  // laser pointer.
  const vrimtest::ScopedFamilyTraits hints(vrimtest::kTestFamilyCode, {.m_HintPages = "gazelle"});
  // The cutter has to carry the code of the changed family before the dialog is built. The traits
  // object is declared before the dialog and so outlives it.
  m_Cutter.m_nCompanyId = vrimtest::kTestFamilyCode;
  CDV_VrimHpglCalibrateEditDialog dialog(&m_Workspace, &m_Cutter, &m_Device, &m_Workspace.m_Document);
  std::string x, y, hint;
  // Starts at -1, so a callback that never got this far cannot pass for the expected 1.
  int64_t storedMeanwhile = -1;
  const int64_t code = uitest::RunDoModal(dialog, kVrimHpglCalibrateEditControllerClass, [&] {
    QWidget* view = FindWidgetByTag(uitest::ModalWindow(), uitest::TagOf("uHlp"));
    hint = view ? view->property("plainText").toString().toStdString() : "";
    dialog.OnCommand(kVrimTagCalibrateDefaults, nullptr);
    x = Field("eOfx")->text().toStdString();
    y = Field("eOfy")->text().toStdString();
    storedMeanwhile = Settings().m_nLaserOffsetX;
    ASSERT_TRUE(uitest::Click("not!"));
  });
  EXPECT_EQ(dialog.GetHintPageName(), std::string("intro_gazelle"));
  // 44 is the length of the expected ending, so the folder in front of it may differ between
  // machines. The number has to change along with the text.
  EXPECT_EQ(dialog.GetHintFile().GetPathString().substr(dialog.GetHintFile().GetPathString().size() - 44),
            "/Hints/hpgl/CalibrateEdit/intro_gazelle.html");
  EXPECT_NE(hint.find("laser pointer of the Gazelle"), std::string::npos) << hint;
  EXPECT_EQ(x, "2.000");
  EXPECT_EQ(y, "-1.000");
  EXPECT_EQ(storedMeanwhile, 1);
  EXPECT_EQ(code, kDV_EndCancel);
  EXPECT_EQ(Settings().m_nLaserOffsetX, 1);
}

}  // namespace

// ------------------------------------------------------------------------------ the window

namespace {

TEST_F(LaserCalibrationTest, WizardWindowShowsThePadAndCancelClosesNothingOpened)
{
  DeclareHpglCalibrateControllers();
  // The pad's view class is registered before the window is built, as the test expects the widget
  // tagged "uDir" to be of that class.
  RegisterBladeMoverViewPeers();
  CDV_VrimHpglCalibrateDialog dialog(&m_Workspace, &m_Device);
  std::string padClass;
  // Starts as true, and a missing button counts as enabled too, so the check below passes only if
  // the button was found and is disabled.
  bool previousEnabled = true;
  const int64_t code = uitest::RunDoModal(dialog, kVrimHpglCalibrateControllerClass, [&] {
    // A picture of the window is saved only when this variable is set, and the checks do not
    // depend on it.
    if (const char* folder = getenv("VRIM_SCREENSHOT_DIR"))
      uitest::ModalWindow()->grab().save(QString::fromUtf8(folder) + "/calibrate.png");
    QWidget* pad = FindWidgetByTag(uitest::ModalWindow(), uitest::TagOf("uDir"));
    padClass = pad ? pad->metaObject()->className() : "";
    QWidget* previous = FindWidgetByTag(uitest::ModalWindow(), uitest::TagOf("bPrv"));
    previousEnabled = previous == nullptr || previous->isEnabled();
    ASSERT_TRUE(uitest::Click("not!"));
  });
  EXPECT_EQ(padClass, "CDVNS_VrimControlBladeMoverNSView");
  EXPECT_FALSE(previousEnabled);
  EXPECT_EQ(code, kDV_EndCancel);
  // The device is first contacted by Next, so cancelling on the intro must leave the log empty,
  // without even a finish or close.
  EXPECT_TRUE(m_Device.m_vCalls.empty());
}

}  // namespace

}  // namespace laser_calibration_test
