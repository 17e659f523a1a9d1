// The AM.CO.ZA device: the stream of each command language, the FlatCUT footer, the pen command
// at a tool change, and the catalogue's family making it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "DeviceTestSupport.h"
#include "cutters/CDV_VrimCutterSettingsToolData.h"
#include "cutters/families/CDV_VrimCutter_AmCoZa.h"
#include "devices/families/CDV_VrimDeviceAmCoZa.h"

using namespace devtest;

namespace {

struct AmCoZaCase
{
  int64_t subModel;
  int32_t language;
  const char* stream;
};

std::unique_ptr<CDV_VrimDeviceHpgl> MakeAmCoZa(CDV_VrimCutter* cutter, CapturePort& port)
{
  InstallDeviceClasses();
  auto* device = dynamic_cast<CDV_VrimDeviceHpgl*>(CreateDeviceOfClass("CDV_VrimDeviceAmCoZa", cutter));
  if (device != nullptr)
    device->m_pPort = &port;
  return std::unique_ptr<CDV_VrimDeviceHpgl>(device);
}

}  // namespace

TEST(AmCoZaDevice, HeaderMovesLinesFooterAndFinishByLanguageAndModel)
{
  // Header, a move, two lines, the footer and Finish(1) (the home text).
  const AmCoZaCase cases[] = {
      {1, 1, "IN;PA;SP1;PU10,10;PD20,10;PD20,20;!PG;@;@U0,0;!PG;@;@"},
      {21, 1, "IN;PA;SP1;PU10,10;PD20,10;PD20,20;!PG;U0,0;!PG;"},
      {0, 2, ";:H A L0 ECN U  U10,10;D20,10;D20,20; U F @  U0,0 U F @ "},
  };
  for (const AmCoZaCase& c : cases)
  {
    RunFixture f;
    f.m_Cutter.m_nSubModelIndex = c.subModel;
    f.m_Cutter.m_Settings.m_nCommandLanguage = c.language;
    CapturePort port;
    port.m_bOpen = true;
    std::unique_ptr<CDV_VrimDeviceHpgl> device = MakeAmCoZa(&f.m_Cutter, port);
    ASSERT_NE(device, nullptr);
    device->Initialize();
    device->MoveTo(10, 10);
    device->LineTo(20, 10);
    device->LineTo(20, 20);
    device->AppendFooter();
    device->Flush();
    device->Finish(1);
    EXPECT_EQ(port.Taken(), c.stream) << c.subModel << " " << c.language;
    device->Close();
  }
}

TEST(AmCoZaDevice, OnlyAChangeOfPenIsSent)
{
  RunFixture f;
  f.m_Cutter.m_Settings.m_nCommandLanguage = 1;
  CapturePort port;
  port.m_bOpen = true;
  std::unique_ptr<CDV_VrimDeviceHpgl> device = MakeAmCoZa(&f.m_Cutter, port);
  ASSERT_NE(device, nullptr);
  CDV_VrimCutterSettingsToolData first(nullptr, 0, kVrimToolCut), second(nullptr, 1, kVrimToolCut);
  device->ApplyToolData(&first);
  device->ApplyToolData(&first);
  device->ApplyToolData(&second);
  // Each change is flushed at once.
  EXPECT_EQ(port.m_vWrites, (std::vector<std::string>{"SP1;", "SP2;"}));
  EXPECT_EQ(device->m_nLastTool, 1);
  device->Close();
}

TEST(AmCoZaDevice, TheCatalogueFamilyMakesItsDevice)
{
  InstallDeviceClasses();
  CDV_VrimCutter_AmCoZa cutter;
  std::unique_ptr<CDV_VrimDevice> device(cutter.CreateDevice());
  ASSERT_NE(device, nullptr);
  EXPECT_NE(dynamic_cast<CDV_VrimDeviceAmCoZa*>(device.get()), nullptr);
  EXPECT_EQ(device->m_pCutter, &cutter);
}
