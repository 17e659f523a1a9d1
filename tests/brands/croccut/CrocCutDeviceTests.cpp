// The Croc-Cut device: header by sub-model, the speed block, finish, the cross with its travel
// wait, the start move and origin, and the probe scan whatever the connection (the brand
// registers the device the family's row asks for).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "brands/croccut/CDV_VrimCrocCutBrand.h"
#include "devices/families/FamilyTestSupport.h"
#include "brands/croccut/internal/CDV_VrimCutter_CrocCut.h"
#include "devices/core/CDV_VrimDeviceGlobals.h"
#include "brands/croccut/internal/CDV_VrimDeviceCrocCut.h"

namespace croc_cut_device_tests {

using namespace devtest;

namespace {

// The Croc-Cut device as its row makes it, by class constant: the brand registers it.
std::unique_ptr<CDV_VrimDeviceHpgl> MakeCrocCut(CDV_VrimCutter* cutter, CapturePort& port)
{
  RegisterCrocCutBrand();
  return MakeDevice("CDV_VrimDeviceCrocCut", cutter, port);
}

}  // namespace

TEST(CrocCutDevice, ConstructionAndPort)
{
  RunFixture f;
  RegisterCrocCutBrand();
  std::unique_ptr<CDV_VrimDevice> made(CreateDeviceOfClass(EDV_VrimDeviceClass::CrocCut, &f.m_Cutter));
  auto* device = dynamic_cast<CDV_VrimDeviceCrocCut*>(made.get());
  ASSERT_NE(device, nullptr);
  EXPECT_EQ(device->m_pPort, &device->m_CrocCutPort);
  EXPECT_EQ(device->m_nPacketSize, 64);
  EXPECT_EQ(device->m_nPacketPauseMs, 10u);
  EXPECT_TRUE(device->m_bBuffered);
  EXPECT_FALSE(device->m_bPortOpen);
  EXPECT_EQ(device->m_nCrossOffsetX, 0);
  EXPECT_EQ(device->m_nCrossOffsetY, 0);
  EXPECT_TRUE(device->m_edgeH1.empty());
  EXPECT_EQ(device->m_nMissingPoints, 0);
}

TEST(CrocCutDevice, HeaderBySubModelAndPoints)
{
  const struct
  {
    int64_t subModel;
    const char* stream;
  } cases[] = {{0, ";:H A L0 ECN U PU100,200;PD300,200;"}, {1, "IN;PU100,200;PD300,200;"}};
  for (const auto& c : cases)
  {
    RunFixture f;
    CapturePort port;
    port.m_bOpen = true;
    auto device = MakeCrocCut(&f.m_Cutter, port);
    f.m_Cutter.m_nSubModelIndex = c.subModel;
    device->Initialize();
    device->MoveTo(100, 200);
    device->LineTo(300, 200);
    device->Flush();
    EXPECT_EQ(port.Taken(), c.stream) << c.subModel;
  }
}

TEST(CrocCutDevice, SendHeaderStartsAJobFromTheOrigin)
{
  const struct
  {
    int64_t subModel;
    const char* stream;
  } cases[] = {{0, ";:H A L0 ECN U "}, {1, "IN;"}};
  for (const auto& c : cases)
  {
    RunFixture f;
    CapturePort port;
    port.m_bOpen = true;
    auto device = MakeCrocCut(&f.m_Cutter, port);
    f.m_Cutter.m_nSubModelIndex = c.subModel;
    device->m_nHeadX = 500;
    device->m_nHeadY = -20;
    device->SendHeader();
    EXPECT_EQ(port.Taken(), c.stream) << c.subModel;
    EXPECT_EQ(device->m_nHeadX, 0);
    EXPECT_EQ(device->m_nHeadY, 0);
    EXPECT_TRUE(device->m_bHeaderSent);
  }
}

TEST(CrocCutDevice, SpeedBlockOnlyWithDocumentAndSoftwareSpeed)
{
  RunFixture f;
  CapturePort port;
  port.m_bOpen = true;
  auto device = MakeCrocCut(&f.m_Cutter, port);
  f.m_Cutter.m_Settings.m_bUseSoftwareSpeed = true;
  device->Initialize();  // no document: the header alone
  EXPECT_EQ(port.Taken(), ";:H A L0 ECN U ");
  device->m_pDocument = &f.m_Document;
  device->m_bHeaderSent = false;
  device->Initialize();
  EXPECT_EQ(port.Taken(), ";:H A L0 ECN U ;:H A L0 ECN U P1;US500;");
  EXPECT_EQ(device->m_nCutSpeed, 500);
}

TEST(CrocCutDevice, FinishByFlags)
{
  const struct
  {
    uint64_t flags;
    const char* text;
    int64_t savedX;
  } cases[] = {{1, "U0,0;!PG; ", 0}, {3, "U0,0;!PG; ", 0}, {2, "PU5,5;!PG;", 700}, {0, "!PG; ", 0}};
  for (const auto& c : cases)
  {
    RunFixture f;
    CapturePort port;
    port.m_bOpen = true;
    auto device = MakeCrocCut(&f.m_Cutter, port);
    device->m_bHeaderSent = true;
    device->m_nHeadX = 700;
    device->m_nHeadY = 800;
    device->m_strCommands = "PU5,5;";
    device->Finish(c.flags);
    EXPECT_EQ(port.Taken(), c.text) << c.flags;
    EXPECT_EQ(device->m_nSavedX, c.savedX) << c.flags;
    EXPECT_FALSE(device->m_bHeaderSent);
    EXPECT_EQ(f.m_Clock.GetPauseLengths(), (std::vector<uint64_t>{1000})) << c.flags;
  }
  // A closed port: nothing sent, no pause, the flag still cleared.
  RunFixture f;
  CapturePort port;
  auto device = MakeCrocCut(&f.m_Cutter, port);
  device->m_bHeaderSent = true;
  device->Finish(1);
  EXPECT_TRUE(port.m_vWrites.empty());
  EXPECT_TRUE(f.m_Clock.GetPauseLengths().empty());
  EXPECT_FALSE(device->m_bHeaderSent);
}

TEST(CrocCutDevice, CrossWaitsForTheTravelHomeThenSendsTheHeader)
{
  RunFixture f;
  CapturePort port;
  port.m_bOpen = true;
  auto device = MakeCrocCut(&f.m_Cutter, port);
  f.m_Cutter.m_Settings.m_nUnitsPerInchDefault = 1016;
  device->m_nHeadX = 3000;
  device->m_nHeadY = 4000;
  device->m_nCutSpeed = 500;
  EXPECT_TRUE(device->DrawCross());
  EXPECT_EQ(port.Taken(), "PU2800,4000;PD3200,4000;PU3000,3800;PD3000,4200;PU3000,4000;U0,0;!PG;;:H A L0 ECN U ");
  EXPECT_EQ(device->m_nCrossX, 3000);
  EXPECT_EQ(device->m_nCrossY, 4000);
  const std::vector<uint64_t> pauses = f.m_Clock.GetPauseLengths();
  EXPECT_NE(std::find(pauses.begin(), pauses.end(), 2250u), pauses.end());
}

TEST(CrocCutDevice, StartMoveAndPrintAndCutOrigin)
{
  RunFixture f;
  CapturePort port;
  port.m_bOpen = true;
  g_nLaserOffsetX = 120;
  g_nLaserOffsetY = 80;
  auto device = MakeCrocCut(&f.m_Cutter, port);
  device->MoveToStart(1000, 1000);
  EXPECT_EQ(port.Taken(), "PU1120,920;");
  device->SetUseRegMarks(true);
  device->m_nOriginX = device->m_nOriginY = 0;
  device->AdjustRegMarksOrigin();
  g_nLaserOffsetX = 0;
  g_nLaserOffsetY = 0;
  EXPECT_EQ(device->m_nOriginX, -120);
  EXPECT_EQ(device->m_nOriginY, -80);
}

TEST(CrocCutDevice, ProbeScanAlsoOverTheNetworkAndFailureFailsTheStep)
{
  RunFixture f;
  CDV_VrimRegMarksBase& marks = f.m_Cutter.m_Settings.m_Marks;
  marks.SetScanKind(3);
  marks.SetExpectedMark(1, 1000, 1000);
  marks.SetExpectedMark(2, 9000, 1000);
  marks.SetExpectedMark(4, 9000, 7000);
  CapturePort port;  // answers nothing
  port.m_bOpen = true;
  TcpStandIn tcp;
  port.m_pSlots[kDV_SlotTcp] = &tcp;
  auto device = MakeCrocCut(&f.m_Cutter, port);
  device->m_pDocument = &f.m_Document;
  EXPECT_FALSE(device->SearchMarks(&marks));
  // No scan kind is set, and no sensor set-up block goes out.
  EXPECT_EQ(marks.GetScanKind(), 3);
  const std::string taken = port.Taken();
  EXPECT_EQ(taken.rfind("MK400,160,-400,160,19;MS;", 0), 0u) << taken;
  EXPECT_EQ(taken.find("TB99;"), std::string::npos);
  EXPECT_TRUE(device->ReadMarks(&marks));

  f.m_Cutter.m_Settings.m_nMarkMode = 2;
  f.m_Cutter.m_Settings.m_nRegMarkScanFlags = 1;
  device->SetUseRegMarks(true);
  EXPECT_FALSE(device->ScanRegMarks(nullptr));
  port.m_pSlots[kDV_SlotTcp] = nullptr;
}

TEST(CrocCutDevice, TheCatalogueFamilyMakesIt)
{
  RegisterCrocCutBrand();
  CDV_VrimCutter_CrocCut cutter;
  std::unique_ptr<CDV_VrimDevice> device(cutter.CreateDevice());
  auto* croc = dynamic_cast<CDV_VrimDeviceCrocCut*>(device.get());
  ASSERT_NE(croc, nullptr);
  EXPECT_EQ(croc->m_pCutter, &cutter);
  EXPECT_EQ(cutter.DisplayToDeviceSpeed(500), 500);
}

}  // namespace croc_cut_device_tests
