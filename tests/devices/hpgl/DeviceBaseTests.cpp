// The device base's own operations and the HP-GL device's placement: head position, output file,
// offsets, the area test, tiles, mark segments and the segment advance.
#include <gtest/gtest.h>

#include "DeviceTestSupport.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/ObjectTestShapes.h"

namespace device_base_tests {

using namespace devtest;

namespace {

using Device = ScriptedDevice<CDV_VrimDeviceHpgl>;

}  // namespace

TEST(DeviceBase, CloseOfANeverConnectedDevice)
{
  RunFixture f;
  Device device(&f.m_Cutter);
  EXPECT_TRUE(device.Close());
  EXPECT_EQ(device.m_pBuilder, nullptr);
  EXPECT_EQ(device.GetOutputFile(), nullptr);
  EXPECT_EQ(device.m_pLogStream, nullptr);
  EXPECT_FALSE(device.m_bPortOpen);
}

TEST(DeviceBase, OutputFileCopyAndNull)
{
  RunFixture f;
  Device device(&f.m_Cutter);
  CDV_Path path(f.m_Dir.File("a.plt"));
  device.SetOutputFile(&path);
  ASSERT_NE(device.GetOutputFile(), nullptr);
  EXPECT_NE(device.GetOutputFile(), &path);
  EXPECT_EQ(device.GetOutputFile()->GetPathString(), path.GetPathString());
  device.SetOutputFile(nullptr);
  EXPECT_EQ(device.GetOutputFile(), nullptr);
  device.SetOutputFile(nullptr);
  EXPECT_EQ(device.GetOutputFile(), nullptr);
}

TEST(DeviceBase, HeadPositionOfTheLaserSpot)
{
  RunFixture f;
  f.m_Cutter.m_Settings.m_nLaserOffsetX = 1016;
  f.m_Cutter.m_Settings.m_nLaserOffsetY = 508;
  Device device(&f.m_Cutter);
  device.m_nTrackedX = 3048;
  device.m_nTrackedY = 2032;
  double x = 0, y = 0;
  ASSERT_TRUE(device.GetHeadPosition(x, y));
  EXPECT_DOUBLE_EQ(x, 3.0);
  EXPECT_DOUBLE_EQ(y, 2.0);
  device.m_bLaserOn = true;
  ASSERT_TRUE(device.GetHeadPosition(x, y));
  EXPECT_DOUBLE_EQ(x, 2.0);
  EXPECT_DOUBLE_EQ(y, 1.5);
}

TEST(DeviceBase, OffsetsAddOriginCopyAndHome)
{
  RunFixture f;
  f.m_Cutter.m_Settings.m_nHomeX = 5;
  f.m_Cutter.m_Settings.m_nHomeY = 7;
  Device device(&f.m_Cutter);
  device.m_nOriginX = 100, device.m_nOriginY = 200;
  device.m_nCopyOffsetX = 10, device.m_nCopyOffsetY = 20;
  int64_t x = 1, y = 2;
  device.ApplyOffsets(x, y);
  EXPECT_EQ(x, 116);
  EXPECT_EQ(y, 229);
  double rx = 0.5, ry = 0.25;
  device.m_nSavedX = 1000, device.m_nSavedY = 2000;
  device.ApplyOffsetsReal(rx, ry);
  EXPECT_DOUBLE_EQ(rx, 115.5);
  EXPECT_DOUBLE_EQ(ry, 227.25);
  device.m_bUseRegMarks = device.m_bSegmented = true;
  rx = ry = 0;
  device.ApplyOffsetsReal(rx, ry);
  EXPECT_DOUBLE_EQ(rx, 1115.0);
  EXPECT_DOUBLE_EQ(ry, 2227.0);
}

TEST(DeviceBase, SleepZeroDoesNotPause)
{
  RunFixture f;
  CDV_VrimDevice::SleepMs(0);
  EXPECT_TRUE(f.m_Clock.GetPauseLengths().empty());
  Device device(&f.m_Cutter);
  device.StartTimer();
  CDV_VrimDevice::SleepMs(250);
  EXPECT_DOUBLE_EQ(device.ElapsedMs(), 250.0);
}

TEST(DeviceBase, AreaTestTracesWhereTheCutGoes)
{
  RunFixture f;
  f.m_Document.m_nOrientation = kVrimOrientationHorizontal;
  f.m_Cutter.m_Settings.m_nOriginOffsetX = 100;
  f.m_Cutter.m_Settings.m_nOriginOffsetY = 50;
  std::unique_ptr<CDV_VrimObject> square(new CDV_VrimObject());
  vrimtest::AddPolyline(square.get(), {{96, 96}, {192, 96}, {192, 192}, {96, 192}}, true);
  auto* job = new CDV_VrimCutJob(0);
  job->m_vObjects.push_back(square.get());
  f.m_JobList.AddJob(job);
  Device device(&f.m_Cutter);
  ASSERT_TRUE(device.AreaTest(f.Run()));
  const std::vector<std::string> expected = {"IN;PA;PU;",   "U1116,1066 ", "U2132,1066 ", "U2132,2082 ",
                                             "U1116,2082 ", "U1116,1066 ", "U0,0 ",       "!PG;"};
  EXPECT_EQ(device.m_Capture.m_vWrites, expected);
  EXPECT_EQ(f.m_Clock.GetPauseLengths(), (std::vector<uint64_t>{1000}));
  EXPECT_EQ(device.m_Capture.GetLog(), nullptr);
}

TEST(DeviceBase, TilesOfARollJob)
{
  RunFixture f;
  f.m_Document.m_bTiling = f.m_Document.m_bTilingEnabled = true;
  f.m_Document.m_dTileLength = 2.0;  // 2032 device units
  Device device(&f.m_Cutter);
  device.m_pDocument = &f.m_Document;  // vertical: the tiling axis runs along y
  device.m_pJob = nullptr;
  device.m_pBuilder = device.CreateCommandBuilder();
  device.m_pBuilder->m_Bounds = {0, 0, 1016, 5080};
  EXPECT_EQ(device.ComputeTiling(nullptr), 3);
  EXPECT_TRUE(device.m_bTiled);
  EXPECT_DOUBLE_EQ(device.m_dTileStep, 2032.0);
  EXPECT_DOUBLE_EQ(device.m_dTileTop, 5080.0);
  EXPECT_DOUBLE_EQ(device.m_dTileBottom, 5080.0 - 2032.0);
  f.m_Document.m_bTilingEnabled = false;
  EXPECT_EQ(device.ComputeTiling(nullptr), 1);
}

TEST(DeviceBase, MarkSegmentsOfATurnedDocument)
{
  RunFixture f;
  CDV_VrimRegMarksBase& marks = f.m_Cutter.m_Settings.m_Marks;
  marks.SetMarkedArea(1.0, 1.0, 9.0, 11.0);
  marks.SetUsesSegmentsY(true);
  marks.SetSegmentY(50.8);  // 2 inches
  marks.m_vSegmentMarksY1 = {nullptr, nullptr};  // two segment marks along y
  Device device(&f.m_Cutter);
  device.m_pDocument = &f.m_Document;
  device.m_bUseRegMarks = true;
  device.ComputeMarkSegments(&marks);
  EXPECT_TRUE(device.m_bSegmented);
  EXPECT_EQ(device.m_nSegmentColumns, 1);
  EXPECT_EQ(device.m_nSegmentRows, 3);
  EXPECT_DOUBLE_EQ(device.m_dSegmentStepY, 2032.0);
  EXPECT_DOUBLE_EQ(device.m_dMarkArea.y1, 11176.0);
  EXPECT_DOUBLE_EQ(device.m_dSegmentArea.y0, 11176.0 - 2032.0);
}

TEST(DeviceBase, AdvanceAfterTheLastSegmentColumn)
{
  RunFixture f;
  Device device(&f.m_Cutter);
  device.m_nSegmentColumns = 2;
  device.m_nSegmentRows = 1;
  device.m_nSegmentColumn = 1;
  device.m_dSegmentStepX = 300;
  device.m_dSegmentStepY = 1000;
  device.m_bAllowNegative = true;
  device.Advance();
  EXPECT_EQ(device.m_Capture.Taken(), "U1200,-100 !PG;");
  EXPECT_EQ(device.m_nSavedY, 300);
}

}  // namespace device_base_tests
