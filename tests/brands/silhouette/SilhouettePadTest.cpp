// The Silhouette pad, whose presses start movements that a release stops (also when the release
// can no longer come); the Silhouette device on the capture port.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "JogPadTestSupport.h"
#include "brands/silhouette/internal/CDV_VrimControlBladeMoverSilhouette.h"
#include "brands/silhouette/machine/CDV_VrimDeviceSilhouette.h"
#include "SilhouetteTestSupport.h"
#include "devices/hpgl/DeviceTestSupport.h"

namespace silhouette_pad_test {

namespace {

using namespace devtest;
using namespace padtest;

using Silhouette = gpgltest::ScriptedGpgl<CDV_VrimDeviceSilhouette>;

// The three messages of a Silhouette jog with the direction bits.
std::vector<std::string> SilhouetteJog(char bits)
{
  // The length 2 is given because the string holds a NUL, at which the plain constructor would
  // stop. The bits follow as a third byte, so SilhouetteJog(8) opens with 1B 00 08, and bits of 0
  // make the message that stops a movement.
  return {std::string("\x1b\0", 2) + bits, "\x1b\x05", "FG\x03"};
}

// Flattens the jogs into one list of single messages, the form in which the capture port records
// its writes: two jogs become six entries.
std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts)
{
  std::vector<std::string> out;
  for (const auto& p : parts)
    out.insert(out.end(), p.begin(), p.end());
  return out;
}

// The order of the fields matters. The device is built on the run's cutter, and the pad on the
// device. Destruction goes the other way, so a pad still pressed at the end of a test can send its
// stop through a live device.
class SilhouettePad : public ::testing::Test
{
protected:
  SilhouettePad() : m_Device(&m_Run.m_Cutter)
  {
    m_pPad = std::make_unique<CDV_VrimControlBladeMoverSilhouette>(nullptr, &m_Device, 160);
    m_pPad->Init(DV_FourCC("uDir"), nullptr, 0);
    m_Rec.Attach(*m_pPad);
  }
  std::vector<std::string>& Writes() { return m_Device.m_Capture.m_vWrites; }

  RunFixture m_Run;
  FakeKeyboard m_Keys;
  Silhouette m_Device;
  std::unique_ptr<CDV_VrimControlBladeMoverSilhouette> m_pPad;
  Recorder m_Rec;
};

// The expected list gives each arrow's bit: left 8, right 4, up 2, down 1. Every press is followed
// by a jog of 0, whether it came from the mouse or the keyboard, which makes eight jogs or 24
// writes.
TEST_F(SilhouettePad, ArrowsStartMovementsWithTheirBitsAndReleasesStopThem)
{
  m_pPad->OnMouseDown(kLeftX, kLeftY);
  m_pPad->OnMouseUp(kLeftX, kLeftY, 0);
  m_pPad->OnMouseDown(kRightX, kRightY);
  m_pPad->OnMouseUp(kRightX, kRightY, 0);
  EXPECT_TRUE(m_pPad->OnKeyDown(kVrimPadKeyUp, 0));
  EXPECT_TRUE(m_pPad->OnKeyUp(kVrimPadKeyUp, 0));
  m_pPad->OnMouseDown(kDownX, kDownY);
  m_pPad->OnMouseUp(kDownX, kDownY, 0);
  EXPECT_EQ(Writes(), Join({SilhouetteJog(8), SilhouetteJog(0), SilhouetteJog(4), SilhouetteJog(0), SilhouetteJog(2),
                            SilhouetteJog(0), SilhouetteJog(1), SilhouetteJog(0)}));
  // The arrows drive the device directly, so the listener attached to the pad hears nothing of
  // them.
  EXPECT_TRUE(m_Rec.m_vReports.empty());
}

// The stop depends on the part that was pressed, not on the one under the pointer at release.
// Otherwise sliding off the arrow would leave the head moving.
TEST_F(SilhouettePad, ReleaseOverAnotherPartStillStops)
{
  m_pPad->OnMouseDown(kUpX, kUpY);
  m_pPad->OnMouseUp(kCornerX, kCornerY, 0);
  EXPECT_EQ(Writes(), Join({SilhouetteJog(2), SilhouetteJog(0)}));
  EXPECT_EQ(m_pPad->GetPressedPart(), kVrimPadPartNone);
}

struct Interruption
{
  const char* name;
  // Takes the owning pointer by reference, so that a case can destroy the pad as well as call it.
  std::function<void(std::unique_ptr<CDV_VrimControlBladeMoverSilhouette>&)> act;
  std::vector<char> moves;  // the direction bits sent after the first press
};

class SilhouetteInterruptions : public SilhouettePad, public ::testing::WithParamInterface<Interruption>
{
};

// The expected writes are the up press, bit 2, followed by one jog for each entry in moves. For
// "replacedByClick" that is 2, 0, 8: up starts, up stops, left starts. The comparison is made
// before the fixture is torn down, so a stop sent by the pad's destruction afterwards does not
// count.
TEST_P(SilhouetteInterruptions, ALostReleaseStopsTheMovement)
{
  m_pPad->OnMouseDown(kUpX, kUpY);
  GetParam().act(m_pPad);
  std::vector<std::string> expect = SilhouetteJog(2);
  for (char bits : GetParam().moves)
    expect = Join({expect, SilhouetteJog(bits)});
  EXPECT_EQ(Writes(), expect);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, SilhouetteInterruptions,
    ::testing::Values(Interruption{"focus", [](auto& pad) { pad->OnPressInterrupted(); }, {0}},
                      Interruption{"switchedOff", [](auto& pad) { pad->SetActive(false); }, {0}},
                      Interruption{"destroyed", [](auto& pad) { pad.reset(); }, {0}},
                      // Another arrow's press first stops the running movement.
                      Interruption{"replacedByClick", [](auto& pad) { pad->OnMouseDown(kLeftX, kLeftY); }, {0, 8}},
                      Interruption{"replacedByKey", [](auto& pad) { pad->OnKeyDown(kVrimPadKeyDown, 0); }, {0, 1}},
                      // A repeated key of the same arrow goes on with the movement.
                      Interruption{"repeat", [](auto& pad) { pad->OnKeyDown(kVrimPadKeyUp, 0); }, {2}},
                      // Without a press nothing is stopped twice.
                      Interruption{"releasedThenHidden",
                                   [](auto& pad) {
                                     // The release ends the press and sends the single stop. The
                                     // interruption and the destruction then find no press to end,
                                     // so moves holds one 0 and not three.
                                     pad->OnMouseUp(kUpX, kUpY, 0);
                                     pad->OnPressInterrupted();
                                     pad.reset();
                                   },
                                   {0}}),
    [](const ::testing::TestParamInfo<Interruption>& info) { return std::string(info.param.name); });

// The position comes from the device's stored head fields, with no query to the machine: the list
// of writes is still empty at the end.
TEST_F(SilhouettePad, CentreReportsTheStoredHeadAndReturnDoesNothing)
{
  m_Device.m_nHeadX = 300;
  m_Device.m_nHeadY = 400;
  m_pPad->OnMouseDown(kCentreX, kCentreY);
  // In the centre mode the pad starts with, a press there reports nothing; the cut mode has to be
  // set first.
  EXPECT_TRUE(m_Rec.m_vReports.empty());
  m_pPad->SetCentreMode(kVrimPadCentreCut);
  m_pPad->OnMouseDown(kCentreX, kCentreY);
  m_pPad->OnMouseUp(kCentreX, kCentreY, 0);
  EXPECT_FALSE(m_pPad->OnKeyDown(kVrimPadKeyReturn, 0));
  m_pPad->ConfirmCentre();
  // Both reports carry the same stored head and differ only in their last value, 0 and then 1.
  // Return is refused and adds no third report.
  EXPECT_EQ(m_Rec.m_vReports, (std::vector<Report>{{300, 400, 0}, {300, 400, 1}}));
  EXPECT_TRUE(Writes().empty());
}

}  // namespace

}  // namespace silhouette_pad_test
