// The check of a brand's DMPL device that sets a fixed speed when it starts and draws its cross
// with the wait for the head's travel home: the bytes it sends on the device tests' capture port.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "devices/hpgl/DeviceTestSupport.h"

namespace brandtest {

// With the software speed on, the start sends the header and the fixed speed 97 and keeps it as
// the cut speed; the cross at (3000, 4000) at speed 100 is drawn, sent home and followed by the
// start text, after a pause of 3250 ms for the travel.
template <class Device>
void ExpectFixedSpeedAndTravelCross()
{
  devtest::RunFixture f;
  f.m_Cutter.m_Settings.m_bUseSoftwareSpeed = true;
  devtest::CapturePort port;
  port.m_bOpen = true;
  Device device;
  device.m_pCutter = &f.m_Cutter;
  device.m_pPort = &port;
  device.m_pDocument = &f.m_Document;
  device.Initialize();
  EXPECT_EQ(port.Taken(), ";:H A L0 ECN U P1;US97;");
  EXPECT_EQ(device.m_nCutSpeed, 97);
  port.m_vWrites.clear();
  port.m_vTaken.clear();
  device.m_nHeadX = 3000;
  device.m_nHeadY = 4000;
  device.m_nCutSpeed = 100;
  EXPECT_TRUE(device.DrawCross());
  EXPECT_EQ(port.Taken(), "U2800,4000 D3200,4000 U3000,3800 D3000,4200 U3000,4000 U0,0;!PG;;:H A L0 ECN U ");
  EXPECT_EQ(f.m_Clock.GetPauseLengths(), (std::vector<uint64_t>{3250}));
  device.m_pPort = nullptr;
}

}  // namespace brandtest
