// The Vantor pad, whose presses start movements that a release stops, and the Vantor 2 pad, which
// steps and connects on its first key: real devices on the capture port, and the pads in their
// native view with Qt's clicks.
#include <gtest/gtest.h>

#include <QtWidgets/QWidget>

#include <string>
#include <vector>

#include "brands/tamber/internal/CDV_VrimControlBladeMoverTamberVantor.h"
#include "brands/tamber/internal/CDV_VrimControlBladeMoverTamberVantor2.h"
#include "brands/tamber/machine/CDV_VrimDeviceTamberVantor.h"
#include "brands/tamber/internal/CDV_VrimDeviceTamberVantor2.h"
#include "cutjob/jogpad/JogPadTestSupport.h"
#include "cutjob/jogpad/JogPadViewEvents.h"
#include "devices/hpgl/DeviceTestSupport.h"
#include "ui/native/CDVNS_Native.h"
#include "ui/native/CDVNS_VrimControlBladeMoverNSView.h"

namespace vantor_pads_test {

namespace {

using namespace devtest;
using namespace padtest;

using Vantor = ScriptedDevice<CDV_VrimDeviceTamberVantor>;
using Vantor2 = ScriptedDevice<CDV_VrimDeviceTamberVantor2>;

// The members are built in declaration order: the run's cutter before the device that takes it,
// and the device before the pad. Destruction runs the other way, so the pad goes before its
// device.
class VantorPad : public ::testing::Test
{
protected:
  VantorPad() : m_Device(&m_Run.m_Cutter), m_Pad(nullptr, &m_Device, 160)
  {
    m_Pad.Init(DV_FourCC("uDir"), nullptr, 0);
    m_Rec.Attach(m_Pad);
  }
  // The list grows through the whole test, so later checks count the earlier writes too.
  std::vector<std::string>& Writes() { return m_Device.m_Capture.m_vWrites; }

  RunFixture m_Run;
  FakeKeyboard m_Keys;
  Vantor m_Device;
  CDV_VrimControlBladeMoverTamberVantor m_Pad;
  Recorder m_Rec;
};

TEST_F(VantorPad, ArrowsSendTheMoveCommandsAndReleasesStop)
{
  // A plain click takes the slow speed: the press sends "!ASP0,0;" and the movement, the release
  // sends "!MST;".
  m_Pad.OnMouseDown(kDownX, kDownY);
  m_Pad.OnMouseUp(kDownX, kDownY, 0);
  // Shift on a key makes the movement fast; the pad's up arrow runs "down".
  EXPECT_TRUE(m_Pad.OnKeyDown(kVrimPadKeyUp, kDV_ModifierShift));
  m_Pad.OnKeyUp(kVrimPadKeyUp, 0);
  // Command makes a key's movement fast just as Shift does, hence the second "!ASP150,0;".
  EXPECT_TRUE(m_Pad.OnKeyDown(kVrimPadKeyLeft, kDV_ModifierCommand));
  m_Pad.OnKeyUp(kVrimPadKeyLeft, 0);
  // The live Shift key makes a click fast.
  m_Keys.m_bShift = true;
  m_Pad.OnMouseDown(kRightX, kRightY);
  m_Pad.OnMouseUp(kRightX, kRightY, 0);
  // Four presses of three writes each, speed, movement and stop, give twelve writes, one for each
  // pause counted below.
  EXPECT_EQ(Writes(), (std::vector<std::string>{"!ASP0,0;", "!MU;", "!MST;", "!ASP150,0;", "!MD;", "!MST;",
                                                "!ASP150,0;", "!ML;", "!MST;", "!ASP150,0;", "!MR;", "!MST;"}));
  // 200 ms after the speed, the command pause after each command.
  EXPECT_EQ(m_Run.m_Clock.GetPauseLengths().size(), 12u);
}

TEST_F(VantorPad, TheSecondClickOfADoubleClickRepeatsTheLastArrowFast)
{
  m_Pad.OnDoubleClick(kLeftX, kLeftY);  // nothing pressed before: nothing
  m_Pad.OnMouseDown(kLeftX, kLeftY);
  m_Pad.OnMouseUp(kLeftX, kLeftY, 0);
  // The double click is a press of its own, with no OnMouseDown before it. It marks the left arrow
  // as pressed, which is why the release after it sends a stop.
  m_Pad.OnDoubleClick(kLeftX, kLeftY);
  EXPECT_EQ(m_Pad.GetPressedPart(), kVrimPadPartLeft);
  m_Pad.OnMouseUp(kLeftX, kLeftY, 0);
  EXPECT_EQ(Writes(), (std::vector<std::string>{"!ASP0,0;", "!ML;", "!MST;", "!ASP150,0;", "!ML;", "!MST;"}));
}

TEST_F(VantorPad, HidingMidPressSendsTheStop)
{
  m_Pad.OnMouseDown(kUpX, kUpY);
  // The interruption sends the stop and clears the pressed part. The late release then finds
  // nothing pressed and adds no second stop, so the count stays at three.
  m_Pad.OnPressInterrupted();
  EXPECT_EQ(Writes(), (std::vector<std::string>{"!ASP0,0;", "!MD;", "!MST;"}));
  EXPECT_EQ(m_Pad.GetPressedPart(), kVrimPadPartNone);
  m_Pad.OnMouseUp(kUpX, kUpY, 0);
  EXPECT_EQ(Writes().size(), 3u);
}

TEST_F(VantorPad, TheCentreReportsTheMachinesPositionOnRelease)
{
  m_Pad.SetCentreMode(kVrimPadCentreOk);
  // The replies are queued before the release that asks for them and are taken in order: "!1200;"
  // answers the X question and "!800;" the Y question.
  m_Device.m_Capture.ScriptRead("!1200;");
  m_Device.m_Capture.ScriptRead("!800;");
  m_Pad.OnMouseDown(kCentreX, kCentreY);
  EXPECT_TRUE(m_Rec.m_vReports.empty());
  m_Pad.OnMouseUp(kCentreX, kCentreY, 0);
  EXPECT_EQ(Writes(), (std::vector<std::string>{"!GBX;", "!GBY;"}));
  // Released outside the centre: no question, no report.
  m_Pad.OnMouseDown(kCentreX, kCentreY);
  m_Pad.OnMouseUp(kCornerX, kCornerY, 0);
  EXPECT_EQ(Writes().size(), 2u);
  EXPECT_EQ(m_Rec.m_vReports, (std::vector<Report>{{1200, 800, 0}}));
}

TEST_F(VantorPad, ReturnConfirmsOnlyWhileActiveWithACentre)
{
  m_Device.m_Capture.ScriptRead("!5;");
  m_Device.m_Capture.ScriptRead("!7;");
  // The key counts as handled although nothing is asked. The two queued replies therefore remain
  // for the Enter key below, which reports 5 and 7.
  EXPECT_TRUE(m_Pad.OnKeyDown(kVrimPadKeyReturn, 0));  // centre mode 0: nothing asked
  EXPECT_TRUE(Writes().empty());
  m_Pad.SetCentreMode(kVrimPadCentreCut);
  EXPECT_TRUE(m_Pad.OnKeyDown(kVrimPadKeyEnter, 0));
  m_Pad.SetActive(false);
  // An inactive pad ignores the confirmation, so the list still holds the single report from
  // Enter.
  m_Pad.ConfirmCentre();
  EXPECT_EQ(m_Rec.m_vReports, (std::vector<Report>{{5, 7, 1}}));
}

class Vantor2Pad : public ::testing::Test
{
protected:
  // This pad also takes the document. The fixture leaves the device unconnected, so each test sees
  // whether the pad connects by itself.
  Vantor2Pad() : m_Device(&m_Run.m_Cutter), m_Pad(nullptr, &m_Device, &m_Run.m_Document, 160)
  {
    m_Pad.Init(DV_FourCC("uDir"), nullptr, 0);
    m_Rec.Attach(m_Pad);
  }

  RunFixture m_Run;
  FakeKeyboard m_Keys;
  Vantor2 m_Device;
  CDV_VrimControlBladeMoverTamberVantor2 m_Pad;
  Recorder m_Rec;
};

TEST_F(Vantor2Pad, AKeyThatCannotConnectIsNotHandled)
{
  // With no port to find, the connection fails. The key must then leave no trace: no count, no
  // pressed part, no write and no change of the head position.
  m_Device.m_Capture.m_bFind = false;
  EXPECT_FALSE(m_Pad.OnKeyDown(kVrimPadKeyLeft, 0));
  EXPECT_EQ(m_Pad.GetJogCount(), 0);
  EXPECT_EQ(m_Pad.GetPressedPart(), kVrimPadPartNone);
  EXPECT_TRUE(m_Device.m_Capture.m_vWrites.empty());
  EXPECT_EQ(m_Device.m_nHeadPosY, 0);
}

TEST_F(Vantor2Pad, KeysConnectOnceCountAndStepByTheirModifiers)
{
  EXPECT_TRUE(m_Pad.OnKeyDown(kVrimPadKeyLeft, kDV_ModifierOption));  // Option alone: mode 4
  // The pad's left and right arrows change the head's Y, and its up arrow lowers X. Left with
  // Option takes Y from 0 to -1016.
  EXPECT_EQ(m_Device.m_nHeadPosY, -1016);
  EXPECT_TRUE(m_Pad.OnKeyDown(kVrimPadKeyUp, kDV_ModifierCommand));  // mode 1
  EXPECT_EQ(m_Device.m_nHeadPosX, -10);
  EXPECT_EQ(m_Pad.GetJogCount(), 2);
  // The second key reuses the connection the first one opened.
  EXPECT_EQ(m_Device.m_Capture.m_nOpens, 1);
  // Clicks step too but are not counted; nothing is sent on release.
  m_Pad.OnMouseDown(kRightX, kRightY);
  // Counted between press and release, so that a write made by the release alone would show.
  const size_t writes = m_Device.m_Capture.m_vWrites.size();
  m_Pad.OnMouseUp(kRightX, kRightY, 0);
  EXPECT_EQ(m_Device.m_Capture.m_vWrites.size(), writes);
  // The plain click to the right adds 50 to Y: -1016 + 50 = -966.
  EXPECT_EQ(m_Device.m_nHeadPosY, -1016 + 50);
  EXPECT_EQ(m_Pad.GetJogCount(), 2);
  const std::string taken = m_Device.m_Capture.Taken();
  EXPECT_NE(taken.find(";PU0,-1016;"), std::string::npos) << taken;
  // The moves carry absolute positions: the step in X repeats the Y of -1016 reached by the key
  // before it.
  EXPECT_NE(taken.find(";PU-10,-1016;"), std::string::npos) << taken;
  m_Pad.EndJogging(false);
  EXPECT_EQ(m_Pad.GetJogCount(), 0);
}

TEST_F(Vantor2Pad, TheCentreTurnsPenUpOffAndConfirms)
{
  m_Device.m_bPenUp = true;
  m_Device.m_nHeadPosX = 40;
  m_Device.m_nHeadPosY = 60;
  m_Run.m_Cutter.m_Settings.m_nOriginOffsetX = 10;
  m_Pad.SetCentreMode(kVrimPadCentreOk);
  // This pad confirms on the press, where the Vantor pad waits for the release. The reported X is
  // the head position less the origin offset, 40 - 10 = 30.
  m_Pad.OnMouseDown(kCentreX, kCentreY);
  EXPECT_FALSE(m_Device.m_bPenUp);
  EXPECT_EQ(m_Rec.m_vReports, (std::vector<Report>{{30, 60, 1}}));
}

TEST(JogPadView, ATripleClickIsAPlainPress)
{
  RunFixture run;
  FakeKeyboard keys;
  ScriptedDevice<CDV_VrimDeviceTamberVantor> device(&run.m_Cutter);
  // The view is declared before the pad, so it outlives the pad that wraps it.
  CDVNS_VrimControlBladeMoverNSView view;
  CDV_VrimControlBladeMoverTamberVantor pad(nullptr, &device, 160);
  pad.WrapNative(AsNativeView(&view));
  pad.Init(DV_FourCC("uDir"), nullptr, 0);
  // Qt delivers the clicks of a triple click as press, double click, press.
  SendMouse(view, QEvent::MouseButtonPress, kLeftX, kLeftY);
  SendMouse(view, QEvent::MouseButtonRelease, kLeftX, kLeftY);
  SendMouse(view, QEvent::MouseButtonDblClick, kLeftX, kLeftY);
  SendMouse(view, QEvent::MouseButtonRelease, kLeftX, kLeftY);
  SendMouse(view, QEvent::MouseButtonPress, kLeftX, kLeftY);
  SendMouse(view, QEvent::MouseButtonRelease, kLeftX, kLeftY);
  // The presses run slow, fast, slow: the third is a new press, not another repeat, and so goes
  // back to "!ASP0,0;".
  EXPECT_EQ(device.m_Capture.m_vWrites, (std::vector<std::string>{"!ASP0,0;", "!ML;", "!MST;", "!ASP150,0;", "!ML;",
                                                                  "!MST;", "!ASP0,0;", "!ML;", "!MST;"}));
}

TEST(JogPadView, HidingThePadMidPressSendsTheStop)
{
  RunFixture run;
  FakeKeyboard keys;
  ScriptedDevice<CDV_VrimDeviceTamberVantor> device(&run.m_Cutter);
  QWidget window;
  auto* view = new CDVNS_VrimControlBladeMoverNSView(&window);
  CDV_VrimControlBladeMoverTamberVantor pad(nullptr, &device, 160);
  pad.WrapNative(AsNativeView(view));
  pad.Init(DV_FourCC("uDir"), nullptr, 0);
  // Qt sends a hide event only to a widget that was visible, so without this the hide below would
  // not reach the pad.
  window.show();
  SendMouse(*view, QEvent::MouseButtonPress, kDownX, kDownY);
  view->hide();
  EXPECT_EQ(device.m_Capture.m_vWrites, (std::vector<std::string>{"!ASP0,0;", "!MU;", "!MST;"}));
  // Switching the pad off disables the view, which then passes nothing.
  view->show();
  // The view is visible again by now, so the missing writes come from disabling it and not from
  // its being hidden.
  pad.EnablePad(false);
  EXPECT_FALSE(view->isEnabled());
  SendMouse(*view, QEvent::MouseButtonPress, kDownX, kDownY);
  EXPECT_EQ(device.m_Capture.m_vWrites.size(), 3u);
}

TEST(JogPadView, TheVantor2PadFollowsItsViewsSize)
{
  FakeKeyboard keys;
  CDVNS_VrimControlBladeMoverNSView view;
  // No device or document is needed, as the test only measures and hit-tests and never presses an
  // arrow.
  CDV_VrimControlBladeMoverTamberVantor2 pad(nullptr, nullptr, nullptr, 160);
  pad.WrapNative(AsNativeView(&view));
  pad.Init(DV_FourCC("uDir"), nullptr, 0);
  EXPECT_EQ(pad.GetPadWidth(), 160);
  view.resize(128, 128);
  // The pad takes over the view's new size here and scales its images with it.
  pad.Refresh();
  EXPECT_EQ(pad.GetPadWidth(), 128);
  EXPECT_EQ(pad.GetImage(CDV_VrimControlBladeMoverImagePad::kImageUp).GetWidth(), 128);
  // The up arrow of the 128-point pad hits.
  EXPECT_EQ(pad.HitTest(64, 24), kVrimPadPartUp);
}

}  // namespace

}  // namespace vantor_pads_test
