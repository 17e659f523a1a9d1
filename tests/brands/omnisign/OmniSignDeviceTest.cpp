// The OmniSign Plus device: the Terrak dialect's stream under its own class, the cross that waits
// for the head's travel home, the software speed and force, the marks through the Terrak
// four-mark exchange, and the brand's registration of the device and of the mat's label.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "brands/omnisign/machine/CDV_VrimDeviceOmniSignPlus.h"
#include "brands/omnisign/CDV_VrimOmniSignBrand.h"
#include "brands/terrak/TerrakMarkFixture.h"
#include "cutters/CDV_VrimDeviceClasses.h"
#include "support/DeviceRegistrationCheck.h"
#include "workspace/mat/CDV_VrimControlMatUI.h"
#include "cutters/CDV_VrimMatBrands.h"

namespace omnisign_device_test {

using namespace devtest;

TEST(OmniSignDevice, StreamPacketAndFinish)
{
  RunFixture f;
  CapturePort port;
  port.m_bOpen = true;
  auto device = MakeDeviceOn<CDV_VrimDeviceOmniSignPlus>(&f.m_Cutter, port);
  EXPECT_EQ(device->m_nPacketSize, 64);
  RunShortStream(*device);
  EXPECT_EQ(port.Taken(), ";:H A L0 ECN U PA;U10,10;D20,10;D20,20;!PG;U0,0;!PG; ");
  EXPECT_FALSE(device->m_bHeaderSent);
  // A second finish right after it sends nothing.
  const std::string before = port.Taken();
  device->Finish(0);
  EXPECT_EQ(port.Taken(), before);
  EXPECT_TRUE(f.m_Clock.GetPauseLengths().empty());
}

TEST(OmniSignDevice, CrossWaitsAndSendsTheHeaderAgain)
{
  RunFixture f;
  CapturePort port;
  port.m_bOpen = true;
  auto device = MakeDeviceOn<CDV_VrimDeviceOmniSignPlus>(&f.m_Cutter, port);
  device->m_nHeadX = 3000;
  device->m_nHeadY = 4000;
  device->m_nCutSpeed = 100;
  EXPECT_TRUE(device->DrawCross());
  EXPECT_EQ(port.Taken(), "U2800,4000;D3200,4000;U3000,3800;D3000,4200;U3000,4000;U0,0;!PG;;:H A L0 ECN U PA;");
  EXPECT_EQ(f.m_Clock.GetPauseLengths(), (std::vector<uint64_t>{3250}));
}

TEST(OmniSignDevice, SpeedAndForceWithSoftwareSpeedOnly)
{
  RunFixture f;
  CapturePort port;
  port.m_bOpen = true;
  auto device = MakeDeviceOn<CDV_VrimDeviceOmniSignPlus>(&f.m_Cutter, port);
  device->m_pDocument = &f.m_Document;
  device->SetSpeedPressure(5, 10, 20, 7);
  EXPECT_TRUE(port.m_vWrites.empty());
  f.m_Cutter.m_Settings.m_bUseSoftwareSpeed = true;
  device->SetSpeedPressure(5, 10, 20, 7);
  device->SetSpeedPressure(5, 10, 20, 4);
  EXPECT_EQ(port.Taken(), "P1;US5;VS10;!FS20;P1;!FS20;");
  ClearTaken(port);
  device->Initialize();
  EXPECT_EQ(port.Taken(), ";:H A L0 ECN U PA;P1;US500;");
  EXPECT_EQ(device->m_nCutSpeed, 500);
}

// The search and the read go through the Terrak exchange once it is installed, and fail without one.
TEST(OmniSignDevice, MarksThroughTheTerrakExchange)
{
  TerrakMarkFixture<CDV_VrimDeviceOmniSignPlus> m;
  SetFourMarkExchange(nullptr);
  EXPECT_FALSE(m.device->SearchMarks(&m.marks()));
  EXPECT_FALSE(m.device->ReadMarks(&m.marks()));
  EXPECT_TRUE(m.port.m_vWrites.empty());
  InstallTerrakFourMarkExchange();
  EXPECT_TRUE(m.device->SearchMarks(&m.marks()));
  m.port.ScriptRead(kTerrakMarkReply);
  EXPECT_TRUE(m.device->ReadMarks(&m.marks()));
  EXPECT_EQ(m.port.m_vWrites, (std::vector<std::string>{":TB;SN1,1;!1:0,0;!2:4000,0;!3:0,3000;!4:4000,3000;", ":OZ;"}));
  EXPECT_EQ(m.Measured(), kTerrakHorizontalMarks);
}

// The OmniSign Plus row asks for its device by class constant, and the mat's label comes from the
// brand's registration.
TEST(OmniSignDevice, TheBrandRegistersTheDeviceAndTheMatLabel)
{
  TestCutter cutter;
  ClearMatBrands();
  EXPECT_EQ(CDV_VrimControlMatUI::GetBrandLabel(kVrimOmniSignMatLogo), "");
  vrimtest::ExpectRegistersDevice<CDV_VrimDeviceOmniSignPlus>(EDV_VrimDeviceClass::OmniSignPlus, RegisterOmniSignBrand,
                                                              &cutter);
  EXPECT_EQ(CDV_VrimControlMatUI::GetBrandLabel(kVrimOmniSignMatLogo), "OmniSign Plus");
  ClearDeviceClasses();
}

}  // namespace omnisign_device_test
