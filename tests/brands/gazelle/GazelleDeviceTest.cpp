// The Gazelle device (point lists at 1000 units per inch, its finish and start move) on the device
// tests' capture port, and the brand's registration of its device, mark set and mat.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "brands/gazelle/internal/CDV_VrimDeviceGazelle.h"
#include "brands/gazelle/CDV_VrimGazelleBrand.h"
#include "brands/gazelle/internal/CDV_VrimRegMarksGazelle.h"
#include "cutters/CDV_VrimDeviceClasses.h"
#include "cutters/regmarks/CDV_VrimRegMarksClasses.h"
#include "devices/core/CDV_VrimDeviceGlobals.h"
#include "devices/core/CDV_VrimDeviceRegistration.h"
#include "devices/hpgl/DeviceTestSupport.h"
#include "workspace/mat/CDV_VrimControlMatUI.h"
#include "cutters/CDV_VrimMatBrands.h"

namespace gazelle_device_test {

using namespace devtest;

// Wires a device to a run fixture and a capture port that it does not own. The device is declared
// last, so it is destroyed before the objects its pointers refer to.
struct GazelleRun
{
  RunFixture f;
  CapturePort port;
  CDV_VrimDeviceGazelle device;
  GazelleRun()
  {
    port.m_bOpen = true;
    device.m_pCutter = &f.m_Cutter;
    device.m_pPort = &port;
    device.m_pDocument = &f.m_Document;
  }
  // Runs before the members are destroyed, so the device's own destructor finds no port to use or
  // release.
  ~GazelleRun() { device.m_pPort = nullptr; }
  void Clear()
  {
    // Both records of the output are emptied, so the next check sees only what was sent after this
    // call.
    port.m_vWrites.clear();
    port.m_vTaken.clear();
  }
};

TEST(GazelleDevice, SquareAsOnePointList)
{
  GazelleRun r;
  EXPECT_EQ(r.device.m_nPacketSize, 96);
  EXPECT_EQ(r.device.m_nCrossOffsetX, 1000);
  EXPECT_EQ(r.device.GetUnitsPerInch(), 1000.0);
  r.device.Initialize();
  r.device.MoveTo(0, 0);
  r.device.LineTo(1000, 0);
  r.device.LineTo(1000, 1000);
  r.device.LineTo(0, 1000);
  r.device.LineTo(0, 0);
  // A pen-up move ends the open point list, so the four lines before it share a single PD with
  // eight numbers.
  r.device.MoveTo(50, 50);
  // Sends what the device still holds; the port is read straight after.
  r.device.Flush();
  // Coordinates pass through unscaled: at 1000 units per inch the square has sides of one inch.
  EXPECT_EQ(r.port.Taken(), "IN;LT;SP1;\r\nPU0,0;PD1000,0,1000,1000,0,1000,0,0;PU50,50;");
}

TEST(GazelleDevice, FinishWithoutHeaderAndStart)
{
  GazelleRun r;
  // With 1 the device first returns to 0,0 with the pen up and then sends PG; with 0, below, it
  // sends PG alone. Initialize is not called here, so no header precedes either.
  r.device.Finish(1);
  EXPECT_EQ(r.port.Taken(), "PA;PU0,0;PG; ");
  EXPECT_EQ(r.f.m_Clock.GetPauseLengths(), (std::vector<uint64_t>{2000}));
  r.Clear();
  r.device.Finish(0);
  EXPECT_EQ(r.port.Taken(), "PG; ");
  r.Clear();
  // The laser offsets are globals that outlive the test, which is why they are put back to 0 at
  // its end.
  g_nLaserOffsetX = 10;
  g_nLaserOffsetY = 20;
  r.device.m_bBuffered = true;
  r.device.MoveToStart(500, 500);
  // The X offset is subtracted and the Y offset added: 500 - 10 is 490 and 500 + 20 is 520. No
  // Flush is needed for the move to reach the port.
  EXPECT_EQ(r.port.Taken(), "PU490,520;");
  g_nLaserOffsetX = 0;
  g_nLaserOffsetY = 0;
}

// The Boss Kut row asks for its device and mark set by class constant, and its mat is the red
// Gazelle mat: all come from the brand's registration.
TEST(GazelleBrand, RegistersTheDeviceTheMarkSetAndTheMat)
{
  // Starting from empty registries proves that the classes found later come from this brand's
  // registration, as the two null answers below confirm.
  ClearDeviceClasses();
  ClearRegMarksClasses();
  TestCutter cutter;
  // Held in a unique_ptr so that an object returned against expectation is still freed.
  EXPECT_EQ(std::unique_ptr<CDV_VrimDevice>(CreateDeviceOfClass(EDV_VrimDeviceClass::Gazelle, &cutter)), nullptr);
  EXPECT_EQ(std::unique_ptr<CDV_VrimRegMarksBase>(CreateRegMarks(EDV_VrimRegMarksClass::Gazelle, nullptr)), nullptr);
  ASSERT_TRUE(RegisterGazelleBrand());
  std::unique_ptr<CDV_VrimDevice> device(CreateDeviceOfClass(EDV_VrimDeviceClass::Gazelle, &cutter));
  EXPECT_NE(dynamic_cast<CDV_VrimDeviceGazelle*>(device.get()), nullptr);
  std::unique_ptr<CDV_VrimRegMarksBase> marks(CreateRegMarks(EDV_VrimRegMarksClass::Gazelle, nullptr));
  EXPECT_NE(dynamic_cast<CDV_VrimRegMarksGazelle*>(marks.get()), nullptr);
  const SDV_BrandMat* mat = FindRegisteredBrandMat(32);
  ASSERT_NE(mat, nullptr);
  EXPECT_EQ(CDV_VrimControlMatUI::GetBrandLabel(32), "Gazelle");
  const std::vector<uint32_t> colours = {mat->body,  mat->arrow,     mat->gridMinor, mat->gridMajor,
                                         mat->ticks, mat->brandText, mat->numbers,   mat->markColor};
  // The values follow the order of the fields listed above, from body to markColor, so both lists
  // must change together.
  EXPECT_EQ(colours,
            (std::vector<uint32_t>{0xCD4261, 0xFFFFFF, 0xE6E6E6, 0xB4B4B4, 0x780000, 0xFFFFFF, 0x780000, 0x780000}));
  EXPECT_EQ(mat->marks, kMarksInchArrowRightCorner);
  // The registries are global, so the brand's classes are removed again before other tests run.
  ClearDeviceClasses();
  ClearRegMarksClasses();
}

}  // namespace gazelle_device_test
