// The HP-GL jog pad on the real HP-GL device and the capture port: pictures and hit areas, the
// bytes of each arrow, step modes of keys and clicks, limits, the press filter, direction mode
// and the centre.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DeviceTestSupport.h"
#include "JogPadTestSupport.h"
#include "cutjob/jogpad/CDV_VrimControlBladeMoverHpgl.h"
#include "devices/core/CDV_VrimJogLimits.h"

namespace hpgl_pad_test {

namespace {

using namespace devtest;
using namespace padtest;

// An HP-GL device on the capture port whose travel limits the test sets.
class LimitedHpgl : public ScriptedDevice<CDV_VrimDeviceHpgl>, public CDV_VrimJogLimits
{
public:
  using ScriptedDevice::ScriptedDevice;
  // The pad is given this object as its device, so a test says that the head stands at an edge by
  // setting a flag. With the flags false, as they start, every way is free.
  bool IsAtLeftLimit() override { return m_bLeft; }
  bool IsAtRightLimit() override { return m_bRight; }
  bool IsAtTopLimit() override { return m_bTop; }
  bool IsAtBottomLimit() override { return m_bBottom; }
  bool m_bLeft = false, m_bRight = false, m_bTop = false, m_bBottom = false;
};

// Holds a 160-point pad wired to a captured device, with the head at 0,0 and no writes recorded
// when the test body starts.
class HpglPad : public ::testing::Test
{
protected:
  HpglPad() : m_Device(&m_Run.m_Cutter), m_Pad(nullptr, &m_Device, 160)
  {
    // Init loads the pictures, so hit tests and pixel checks depend on it having run.
    m_Pad.Init(DV_FourCC("uDir"), nullptr, 0);
    m_Rec.Attach(m_Pad);
    // The header goes out with the first jog; the tests look at what follows it.
    m_Device.Initialize();
    m_Device.m_Capture.m_vWrites.clear();
  }
  // This is the live list, not a copy: each use sees whatever has been written up to that moment.
  std::vector<std::string>& Writes() { return m_Device.m_Capture.m_vWrites; }

  // The order of these members matters. The device takes the address of the cutter in m_Run and
  // the pad takes the address of the device, so each must be built before its user and destroyed
  // after it.
  RunFixture m_Run;
  FakeKeyboard m_Keys;
  LimitedHpgl m_Device;
  CDV_VrimControlBladeMoverHpgl m_Pad;
  Recorder m_Rec;
};

TEST_F(HpglPad, SetupSizesThePadAndLoadsNinePictures)
{
  EXPECT_TRUE(m_Pad.IsJogPad());
  EXPECT_EQ(m_Pad.GetPadWidth(), 160);
  EXPECT_EQ(m_Pad.GetPadHeight(), 160);
  EXPECT_EQ(m_Pad.GetCentreMode(), 0);
  for (int i = 0; i < CDV_VrimControlBladeMoverImagePad::kImageCount; ++i)
  {
    // The streamed index names the picture that failed.
    EXPECT_EQ(m_Pad.GetImage(i).GetWidth(), 160) << i;
    EXPECT_EQ(m_Pad.GetImage(i).GetBitsPerPixel(), 32) << i;
  }
  // The corner shows the background colour, the disc the plain face.
  EXPECT_EQ(m_Pad.GetBitmapPixel(kCornerX, kCornerY), 0xDAD8C5u);
  EXPECT_EQ(m_Pad.GetBitmapPixel(kCentreX, kCentreY), 0xD6D6DAu);
}

// A point on a pad of the given side, in that pad's own points, and the part that must answer
// there.
struct HitCase
{
  int64_t side, x, y, part;
};

class HpglPadHits : public ::testing::TestWithParam<HitCase>
{
};

TEST_P(HpglPadHits, PartsFollowThePicturesAlpha)
{
  const HitCase c = GetParam();
  // No device is needed here, since only the pictures decide the hit.
  CDV_VrimControlBladeMoverHpgl pad(nullptr, nullptr, c.side);
  pad.Init(DV_FourCC("uDir"), nullptr, 0);
  EXPECT_EQ(pad.HitTest(c.x, c.y), c.part);
}

// The points for the smaller pads are the 160-point ones scaled down. Up at 80,30 becomes 50,19 on
// a side of 100 (30 * 100 / 160 = 18.75), and Down at 80,130 becomes 64,104 on a side of 128. The
// point 80,2 is inside the square but above the Up arrow, and 200,80 is outside the pad
// altogether.
INSTANTIATE_TEST_SUITE_P(Sides, HpglPadHits,
                         ::testing::Values(HitCase{160, kUpX, kUpY, kVrimPadPartUp},
                                           HitCase{160, kDownX, kDownY, kVrimPadPartDown},
                                           HitCase{160, kLeftX, kLeftY, kVrimPadPartLeft},
                                           HitCase{160, kRightX, kRightY, kVrimPadPartRight},
                                           HitCase{160, kCentreX, kCentreY, kVrimPadPartCentre},
                                           HitCase{160, kCornerX, kCornerY, kVrimPadPartNone},
                                           HitCase{160, 80, 2, kVrimPadPartNone},
                                           HitCase{160, 200, 80, kVrimPadPartNone},
                                           HitCase{100, 50, 19, kVrimPadPartUp},
                                           HitCase{100, 81, 50, kVrimPadPartRight},
                                           HitCase{100, 50, 50, kVrimPadPartCentre},
                                           HitCase{128, 64, 104, kVrimPadPartDown},
                                           HitCase{128, 24, 64, kVrimPadPartLeft}));

TEST_F(HpglPad, EachArrowClickSendsOneStepAndReportsTheHead)
{
  // Mode 2 (no modifiers): 50 units. Up x+, down x-, left y+, right y-.
  m_Pad.OnMouseDown(kUpX, kUpY);
  // The part stays pressed until the button is released, although the step has already gone out.
  EXPECT_EQ(m_Pad.GetPressedPart(), kVrimPadPartUp);
  m_Pad.OnMouseUp(kUpX, kUpY, 0);
  EXPECT_EQ(m_Pad.GetPressedPart(), kVrimPadPartNone);
  m_Pad.OnMouseDown(kLeftX, kLeftY);
  m_Pad.OnMouseUp(kLeftX, kLeftY, 0);
  m_Pad.OnMouseDown(kUpX, kUpY);
  m_Pad.OnMouseUp(kUpX, kUpY, 0);
  m_Pad.OnMouseDown(kRightX, kRightY);
  m_Pad.OnMouseUp(kRightX, kRightY, 0);
  m_Pad.OnMouseDown(kDownX, kDownY);
  m_Pad.OnMouseUp(kDownX, kDownY, 0);
  // The commands carry absolute positions, so each click builds on the one before: Up to 50,0,
  // Left to 50,50, Up to 100,50, Right to 100,0 and Down back to 50,0.
  EXPECT_EQ(Writes(), (std::vector<std::string>{"U50,0 ", "U50,50 ", "U100,50 ", "U100,0 ", "U50,0 "}));
  // Each report holds the head after the step and a code for the way: 8 Up, 2 Left, 4 Right, 16
  // Down.
  EXPECT_EQ(m_Rec.m_vReports, (std::vector<Report>{{50, 0, 8}, {50, 50, 2}, {100, 50, 8}, {100, 0, 4}, {50, 0, 16}}));
}

TEST_F(HpglPad, HoldingTheButtonSendsOneStepOnly)
{
  m_Pad.OnMouseDown(kUpX, kUpY);
  EXPECT_EQ(Writes().size(), 1u);
  // Redrawing while an arrow is held must not send the step again.
  m_Pad.Paint();
  m_Pad.Refresh();
  EXPECT_EQ(Writes().size(), 1u);
  m_Pad.OnMouseUp(kUpX, kUpY, 0);
  EXPECT_EQ(Writes(), (std::vector<std::string>{"U50,0 "}));
}

TEST_F(HpglPad, ATransparentPixelDoesNothing)
{
  m_Pad.OnMouseDown(kCornerX, kCornerY);
  EXPECT_EQ(m_Pad.GetPressedPart(), kVrimPadPartNone);
  EXPECT_TRUE(Writes().empty());
  EXPECT_TRUE(m_Rec.m_vReports.empty());
}

// The head starts at 0, so one Up step makes expectedX both the step length and the number in the
// command.
struct KeyCase
{
  uint64_t flags;
  int64_t expectedX;
};

class HpglPadKeys : public HpglPad, public ::testing::WithParamInterface<KeyCase>
{
};

TEST_P(HpglPadKeys, ModifiersChooseTheStepMode)
{
  const KeyCase c = GetParam();
  // True tells the caller that the pad used the key.
  EXPECT_TRUE(m_Pad.OnKeyDown(kVrimPadKeyUp, c.flags));
  EXPECT_TRUE(m_Pad.OnKeyUp(kVrimPadKeyUp, c.flags));
  EXPECT_EQ(m_Device.m_nHeadX, c.expectedX);
  EXPECT_EQ(Writes(), (std::vector<std::string>{"U" + std::to_string(c.expectedX) + ",0 "}));
}

INSTANTIATE_TEST_SUITE_P(Modes, HpglPadKeys,
                         ::testing::Values(KeyCase{kDV_ModifierCommand | kDV_ModifierShift, 2},  // Ctrl+Shift: 0
                                           KeyCase{kDV_ModifierCommand, 10},                     // Ctrl: 1
                                           KeyCase{0, 50},                                       // none: 2
                                           KeyCase{kDV_ModifierShift, 300},                      // Shift: 3
                                           KeyCase{kDV_ModifierOption, 50}));                    // Alt: 2

// OnMouseDown gets no modifiers, so the pad has to ask the installed keyboard state at the time of
// the click.
TEST_F(HpglPad, AClickTakesShiftFromTheLiveKeyboard)
{
  m_Keys.m_bShift = true;
  m_Pad.OnMouseDown(kUpX, kUpY);
  m_Pad.OnMouseUp(kUpX, kUpY, 0);
  EXPECT_EQ(m_Device.m_nHeadX, 300);
  m_Keys.m_bShift = false;
  m_Pad.OnMouseDown(kUpX, kUpY);
  m_Pad.OnMouseUp(kUpX, kUpY, 0);
  // 300 from the Shift step plus 50 from the plain one.
  EXPECT_EQ(m_Device.m_nHeadX, 350);
}

TEST_F(HpglPad, AtALimitNothingIsSentButTheArrowLights)
{
  // Up moves along x+, and the top limit is the one that blocks it.
  m_Device.m_bTop = true;
  m_Pad.OnMouseDown(kUpX, kUpY);
  EXPECT_EQ(m_Pad.GetPressedPart(), kVrimPadPartUp);
  // The pressed arrow's picture shows: the dark blue of the pressed arrows.
  EXPECT_EQ(m_Pad.GetBitmapPixel(kUpX, kUpY), 0x2860BEu);
  m_Pad.OnMouseUp(kUpX, kUpY, 0);
  EXPECT_EQ(m_Pad.GetBitmapPixel(kUpX, kUpY), 0x60606Cu);
  // Keys honour the limits too.
  EXPECT_TRUE(m_Pad.OnKeyDown(kVrimPadKeyUp, 0));
  // The arrow lights for a key as well, although no step follows.
  EXPECT_EQ(m_Pad.GetPressedPart(), kVrimPadPartUp);
  m_Pad.OnKeyUp(kVrimPadKeyUp, 0);
  EXPECT_TRUE(Writes().empty());
  EXPECT_TRUE(m_Rec.m_vReports.empty());
  // The other ways are free.
  m_Pad.OnKeyDown(kVrimPadKeyDown, 0);
  m_Pad.OnKeyUp(kVrimPadKeyDown, 0);
  EXPECT_EQ(Writes().size(), 1u);
}

// A press filter that turns down every press and counts its calls through the user pointer.
bool Refuse(void* user, int64_t x, int64_t y)
{
  *static_cast<int*>(user) += 1;
  return false;
}

TEST_F(HpglPad, AFalsePressFilterDropsThePress)
{
  int calls = 0;
  m_Pad.SetPressFilter(&Refuse, &calls);
  m_Pad.OnMouseDown(kUpX, kUpY);
  // The filter is asked once for the press, and its refusal leaves neither a pressed part nor a
  // command.
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(m_Pad.GetPressedPart(), kVrimPadPartNone);
  EXPECT_TRUE(Writes().empty());
  // Keys do not pass the filter.
  m_Pad.OnKeyDown(kVrimPadKeyUp, 0);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(Writes().size(), 1u);
}

TEST_F(HpglPad, DirectionModeReportsInsteadOfMoving)
{
  m_Pad.SetCentreMode(kVrimPadCentreDirections);
  m_Pad.OnMouseDown(kLeftX, kLeftY);
  m_Pad.OnMouseUp(kLeftX, kLeftY, 0);
  // These keys are pressed without releases between them, and each press still reports.
  m_Pad.OnKeyDown(kVrimPadKeyUp, 0);
  m_Pad.OnKeyDown(kVrimPadKeyRight, 0);
  m_Pad.OnKeyDown(kVrimPadKeyDown, 0);
  // The centre does not count in this mode.
  m_Pad.OnMouseDown(kCentreX, kCentreY);
  // The recorder stores direction * 10 + count, so 11, 21, 31 and 41 are directions 1 Left, 2 Up,
  // 3 Right and 4 Down, each with a count of 1.
  EXPECT_EQ(m_Rec.m_vDirections, (std::vector<int64_t>{11, 21, 31, 41}));
  EXPECT_TRUE(Writes().empty());
  EXPECT_TRUE(m_Rec.m_vReports.empty());
}

TEST_F(HpglPad, CentreModeZeroHasNoCentre)
{
  m_Pad.OnMouseDown(kCentreX, kCentreY);
  EXPECT_EQ(m_Pad.GetPressedPart(), kVrimPadPartNone);
  EXPECT_EQ(m_Pad.GetBitmapPixel(kCentreX, kCentreY), 0xD6D6DAu);
  // Neither the Return key nor a direct confirmation may report while the pad has no centre.
  m_Pad.OnKeyDown(kVrimPadKeyReturn, 0);
  m_Pad.ConfirmCentre();
  EXPECT_TRUE(m_Rec.m_vReports.empty());
}

TEST_F(HpglPad, CentreReportsAtOnceAndReturnConfirms)
{
  // The head is set directly, without a jog, so the reports below show that the pad reads the
  // position from the device.
  m_Device.m_nHeadX = 120;
  m_Device.m_nHeadY = 340;
  m_Pad.SetPadMode(kVrimPadCentreOk);
  EXPECT_EQ(m_Pad.GetBitmapPixel(kCentreX, kCentreY), 0x34A050u);
  m_Pad.OnMouseDown(kCentreX, kCentreY);
  EXPECT_EQ(m_Pad.GetPressedPart(), kVrimPadPartCentre);
  EXPECT_EQ(m_Pad.GetBitmapPixel(kCentreX, kCentreY), 0x1A6830u);
  m_Pad.OnMouseUp(kCentreX, kCentreY, 0);
  EXPECT_TRUE(m_Pad.OnKeyDown(kVrimPadKeyReturn, 0));
  EXPECT_TRUE(m_Pad.OnKeyDown(kVrimPadKeyEnter, 0));
  m_Pad.PressOk();
  // Changing the mode swaps the centre's picture at once and adds no report of its own.
  m_Pad.SetMode(kVrimPadCentreCut);
  EXPECT_EQ(m_Pad.GetBitmapPixel(kCentreX, kCentreY), 0xC83A34u);
  // The press of the centre reports code 0 and its release adds nothing. Return, Enter and PressOk
  // each report code 1.
  EXPECT_EQ(m_Rec.m_vReports,
            (std::vector<Report>{{120, 340, 0}, {120, 340, 1}, {120, 340, 1}, {120, 340, 1}}));
  EXPECT_TRUE(Writes().empty());
}

TEST_F(HpglPad, ASwitchedOffPadIgnoresPressesAndKeys)
{
  m_Pad.EnablePad(false);
  EXPECT_FALSE(m_Pad.IsActive());
  m_Pad.OnMouseDown(kUpX, kUpY);
  // False means that the key was left unused.
  EXPECT_FALSE(m_Pad.OnKeyDown(kVrimPadKeyUp, 0));
  EXPECT_TRUE(Writes().empty());
  m_Pad.EnablePad(true);
  m_Pad.OnMouseDown(kUpX, kUpY);
  // Only the new press counts; the one made while the pad was off is not caught up.
  EXPECT_EQ(Writes().size(), 1u);
}

}  // namespace

}  // namespace hpgl_pad_test
