// The Vinyl4, Darvo, MyCut, Mutoh and AM.CO.ZA devices: their streams, mark searches, the
// start point by the laser offset, the marked-area origin and the scan step before each copy.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "brands/CDV_VrimBrands.h"
#include "devices/families/FamilyTestSupport.h"
#include "brands/CDV_VrimBrands.h"

namespace marked_area_device_tests {

namespace {

using namespace devtest;

// The device of the class name, of the library or of a brand folder (the Mutoh device): the
// tables go over every device of the marked-area shape.
std::unique_ptr<CDV_VrimDeviceHpgl> MakeShapeDevice(const char* name, CDV_VrimCutter* cutter, CapturePort& port)
{
  RegisterVrimBrands();
  return devtest::MakeDevice(name, cutter, port);
}

struct StreamCase
{
  const char* className;
  int64_t subModel;
  int32_t language;
  const char* stream;   // header, a move, two lines, footer, Finish(1)
  const char* endText;  // Finish(0) after a header
};

const StreamCase kStreams[] = {
    {"CDV_VrimDeviceVinyl4", 0, 0, "IN;PU10,10;PD20,10;PD20,20;PG;PU0,0;PG;", "PG;"},
    {"CDV_VrimDeviceDarvo", 0, 0, ";:H A L0 ECN U;U10,10;D20,10;D20,20; U @; U0,0 U @;", " U @;"},
    {"CDV_VrimDeviceMyCut", 0, 0, "IN;PU10,10;PD20,10;PD20,20; !PG; PU0,0;PG;", " PU;PG;"},
    {"CDV_VrimDeviceMutoh", 0, 0, "IN;PA;SP0;PU10,10;PD20,10;PD20,20; PU;PG; PU0,0;PG;", " PU;PG;"},
    {"CDV_VrimDeviceAmCoZa", 3, 1, "IN;PA;SP1;PU10,10;PD20,10;PD20,20;!PG;@;@PU0,0;!PG;@;@", "!PG;@;@"},
    {"CDV_VrimDeviceAmCoZa", 21, 1, "IN;PA;SP1;PU10,10;PD20,10;PD20,20;!PG;PU0,0;!PG;", "!PG;"},
    {"CDV_VrimDeviceAmCoZa", 3, 2, ";:H A L0 ECN U  U10,10;D20,10;D20,20; U F @  U0,0 U F @ ", " U F @ "},
    // Another command language: no header, moves, lines or footer; the finish only flushes.
    {"CDV_VrimDeviceAmCoZa", 3, 0, "", ""},
};

class MarkedAreaStream : public ::testing::TestWithParam<StreamCase>
{
};

TEST_P(MarkedAreaStream, HeaderMovesLinesFooterAndFinish)
{
  const StreamCase& c = GetParam();
  RunFixture f;
  f.m_Cutter.m_nSubModelIndex = c.subModel;
  f.m_Cutter.m_Settings.m_nCommandLanguage = c.language;
  CapturePort port;
  port.m_bOpen = true;
  auto device = MakeShapeDevice(c.className, &f.m_Cutter, port);
  ASSERT_NE(device, nullptr);
  RunShortStream(*device);
  EXPECT_EQ(port.Taken(), c.stream);
  // The port-guarded finish: the end text, no pause; nothing at all on a closed port.
  ClearTaken(port);
  device->Finish(0);
  EXPECT_EQ(port.Taken(), c.endText);
  port.m_bOpen = false;
  const std::string before = port.Taken();
  device->Finish(1);
  EXPECT_EQ(port.Taken(), before);
  EXPECT_TRUE(f.m_Clock.GetPauseLengths().empty());
  device->Close();
}

INSTANTIATE_TEST_SUITE_P(Rows, MarkedAreaStream, ::testing::ValuesIn(kStreams));

TEST(MarkedAreaDevices, ConstructionValuesAndTransferWithoutTransport)
{
  RunFixture f;
  CapturePort port;
  struct Case
  {
    const char* name;
    int64_t packet;
    int64_t crossX;
    bool status;
  };
  for (const Case& c : {Case{"CDV_VrimDeviceVinyl4", 64, 1500, true}, Case{"CDV_VrimDeviceDarvo", 64, 0, false},
                        Case{"CDV_VrimDeviceMyCut", 64, 0, true}, Case{"CDV_VrimDeviceMutoh", 64, 0, false},
                        Case{"CDV_VrimDeviceAmCoZa", 32, 0, true}})
  {
    auto device = MakeShapeDevice(c.name, &f.m_Cutter, port);
    ASSERT_NE(device, nullptr) << c.name;
    EXPECT_EQ(device->m_nPacketSize, c.packet) << c.name;
    EXPECT_EQ(device->m_nPacketPauseMs, 20u) << c.name;
    EXPECT_EQ(device->m_nCrossOffsetX, c.crossX) << c.name;
    EXPECT_EQ(device->m_nCrossOffsetY, c.crossX) << c.name;
    EXPECT_EQ(device->HasStatusChannel(), c.status) << c.name;
    device->m_nPacketSize = 7;
    device->m_nPacketPauseMs = 0;
    device->ConfigureTransfer();
    EXPECT_EQ(device->m_nPacketSize, c.packet) << c.name;
    EXPECT_EQ(device->m_nPacketPauseMs, 20u) << c.name;
  }
}

TEST(MarkedAreaDevices, StartPointAddsTheSettingsLaserOffset)
{
  RunFixture f;
  f.m_Cutter.m_Settings.m_nLaserOffsetX = 120;
  f.m_Cutter.m_Settings.m_nLaserOffsetY = 80;
  f.m_Cutter.m_Settings.m_nCommandLanguage = 1;
  for (const char* name : {"CDV_VrimDeviceVinyl4", "CDV_VrimDeviceMyCut", "CDV_VrimDeviceMutoh", "CDV_VrimDeviceAmCoZa"})
  {
    CapturePort port;
    port.m_bOpen = true;
    auto device = MakeShapeDevice(name, &f.m_Cutter, port);
    device->MoveToStart(1000, 1000);
    // No header first; the move leaves at once.
    EXPECT_EQ(port.Taken(), "PU1120,1080;") << name;
    EXPECT_EQ(device->m_nHeadX, 1120) << name;
    EXPECT_EQ(device->m_nHeadY, 1080) << name;
  }
}

TEST(MarkedAreaDevices, OwnMarkSearchCommands)
{
  RunFixture f;
  f.m_Cutter.m_Settings.m_Marks.m_dSize = 20.0;
  CapturePort port;
  struct Case
  {
    const char* name;
    int64_t subModel;
    int64_t row;
    std::string command;
  };
  const Case cases[] = {
      {"CDV_VrimDeviceMutoh", 0, 0, "\x1b" "D4;0;0;800:" "\x1b" "D1;6000;8000:"},
      {"CDV_VrimDeviceMyCut", 0, 1, "TB25,6000,8000;CT2;"},
      {"CDV_VrimDeviceDarvo", 0, 0, "TB26,0,6000,8000;CT1;"},
      {"CDV_VrimDeviceAmCoZa", 21, 0, "TB25,6000,8000;CT1;"},
      {"CDV_VrimDeviceAmCoZa", 4, 0, "TB26,0,6000,8000;CT1;"},
  };
  for (const Case& c : cases)
  {
    f.m_Cutter.m_nSubModelIndex = c.subModel;
    auto device = MakeShapeDevice(c.name, &f.m_Cutter, port);
    device->m_nSegmentRow = c.row;
    device->m_strCommands = "x";
    device->FormatMarkSearch(&f.m_Cutter.m_Settings.m_Marks, 0, 0, 8000, 6000);
    // Mutoh's command replaces what was pending; the others append.
    const std::string pending = std::string(c.name) == "CDV_VrimDeviceMutoh" ? "" : "x";
    EXPECT_EQ(device->m_strCommands.str(), pending + c.command) << c.name;
    device->m_strCommands = "";
  }
}

TEST(MarkedAreaDevices, MarkedAreaOriginByClassCondition)
{
  struct Case
  {
    const char* name;
    bool originAtMarkedArea;  // the record's m_bOriginAtMarkedArea
    int64_t markMode;
    bool placed;
  };
  const Case cases[] = {
      {"CDV_VrimDeviceDarvo", false, 0, true},   {"CDV_VrimDeviceMutoh", false, 0, true},
      {"CDV_VrimDeviceVinyl4", false, 0, false}, {"CDV_VrimDeviceVinyl4", false, 2, true},
      {"CDV_VrimDeviceMyCut", false, 2, true},   {"CDV_VrimDeviceAmCoZa", false, 2, false},
      {"CDV_VrimDeviceAmCoZa", true, 0, true},   {"CDV_VrimDeviceAmCoZa", true, 2, true},
      {"CDV_VrimDeviceAmCoZa", false, 0, false},
  };
  for (const Case& c : cases)
  {
    RunFixture f;
    f.m_Cutter.m_Settings.m_bOriginAtMarkedArea = c.originAtMarkedArea;
    f.m_Cutter.m_Settings.m_nMarkMode = c.markMode;
    f.m_Cutter.m_Settings.m_Marks.SetMarkedArea(1.0, 2.0, 9.0, 10.0);
    f.m_Document.m_nOrientation = kVrimOrientationHorizontal;  // mat 12 x 12 inches
    CapturePort port;
    auto device = MakeShapeDevice(c.name, &f.m_Cutter, port);
    device->m_pDocument = &f.m_Document;
    device->SetUseRegMarks(true);
    device->m_nOriginX = device->m_nOriginY = 0;
    device->AdjustRegMarksOrigin();
    // (W - right, top) = (3, 2) inches.
    EXPECT_EQ(device->m_nOriginX, c.placed ? -3048 : 0) << c.name << " " << c.originAtMarkedArea;
    EXPECT_EQ(device->m_nOriginY, c.placed ? -2032 : 0) << c.name << " " << c.originAtMarkedArea;
  }
}

TEST(MarkedAreaDevices, VerticalOriginSwapsTheAxes)
{
  RunFixture f;
  f.m_Cutter.m_Settings.m_Marks.SetMarkedArea(1.0, 2.0, 9.0, 10.0);
  f.m_Document.m_nOrientation = kVrimOrientationVertical;
  CapturePort port;
  auto device = MakeShapeDevice("CDV_VrimDeviceDarvo", &f.m_Cutter, port);
  device->m_pDocument = &f.m_Document;
  device->SetUseRegMarks(true);
  device->AdjustRegMarksOrigin();
  // (H - right, W - bottom) = (3, 2) inches, the axes exchanged.
  EXPECT_EQ(device->m_nOriginX, -2032);
  EXPECT_EQ(device->m_nOriginY, -3048);
}

TEST(MarkedAreaDevices, CrossAtSpeed300SendsNoHomeText)
{
  RunFixture f;
  CapturePort port;
  port.m_bOpen = true;
  auto device = MakeShapeDevice("CDV_VrimDeviceMutoh", &f.m_Cutter, port);
  device->m_nHeadX = 1000;
  device->m_nHeadY = 1000;
  EXPECT_TRUE(device->DrawCross());
  EXPECT_EQ(port.Taken(), "PU800,1000;PD1200,1000;PU1000,800;PD1000,1200;PU1000,1000;");
  EXPECT_EQ(device->m_nCutSpeed, 300);
  EXPECT_EQ(device->m_nCrossX, 1000);
  EXPECT_TRUE(f.m_Clock.GetPauseLengths().empty());
}

// A transport that is only there.
class PresentTransport : public CDV_Device
{
public:
  bool FindAndOpen(int64_t, int64_t, const char*) override { return true; }
  bool Open(const TDV_LineSettings&) override { return true; }
  bool Close() override { return true; }
  bool Write(const void*, uint64_t length, uint64_t& written) override
  {
    written = length;
    return true;
  }
  bool Read(void*, uint64_t, uint64_t& received) override
  {
    received = 0;
    return false;
  }
};

TEST(MarkedAreaDevices, TransferSizeFollowsTheOpenTransport)
{
  struct Case
  {
    const char* name;
    int slot;
    int64_t packet;
  };
  const Case cases[] = {
      {"CDV_VrimDeviceVinyl4", kDV_SlotCdc, 96},          {"CDV_VrimDeviceVinyl4", kDV_SlotPrinterQueue, 480},
      {"CDV_VrimDeviceAmCoZa", kDV_SlotCdc, 96},          {"CDV_VrimDeviceAmCoZa", kDV_SlotPrinterQueue, 480},
      {"CDV_VrimDeviceAmCoZa", kDV_SlotSerial, 32},       {"CDV_VrimDeviceMutoh", kDV_SlotSerial, 64},
  };
  for (const Case& c : cases)
  {
    RunFixture f;
    CapturePort port;
    PresentTransport transport;
    port.m_pSlots[c.slot] = &transport;
    auto device = MakeShapeDevice(c.name, &f.m_Cutter, port);
    device->ConfigureTransfer();
    EXPECT_EQ(device->m_nPacketSize, c.packet) << c.name << " slot " << c.slot;
    EXPECT_EQ(device->m_nPacketPauseMs, 20u);
    port.m_pSlots[c.slot] = nullptr;
  }
}

}  // namespace

}  // namespace marked_area_device_tests
