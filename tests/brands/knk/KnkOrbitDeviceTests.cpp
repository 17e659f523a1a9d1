// The KNK Zing Orbit device: rotary coordinates, the mode commands, the "MARK" search, the
// calibration exchange, the firmware file split and its transfer.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "devices/families/FamilyTestSupport.h"
#include "brands/knk/internal/CDV_VrimCutterSettings_KnkOrbit.h"
#include "brands/knk/machine/CDV_VrimDeviceKnkOrbit.h"

namespace knk_orbit_device_tests {

using namespace devtest;

namespace {

// Hands the device the Orbit record as its current settings, so a test can change m_Orbit between
// calls and the next command follows the new values.
class OrbitCutter : public TestCutter
{
public:
  OrbitCutter() : m_Orbit(this, "Zing Orbit") {}
  CDV_VrimCutterSettings* GetCurrentSettings() override { return &m_Orbit; }
  CDV_VrimCutterSettings_KnkOrbit m_Orbit;
};

// The device holds plain pointers to the cutter, the port and the document. It is declared last so
// that it is destroyed first, while those are still alive.
struct OrbitFixture
{
  OrbitFixture()
  {
    port.m_bOpen = true;
    // The classes have to be registered before CreateDeviceOfClass can find the Orbit's.
    InstallDeviceClasses();
    device.reset(dynamic_cast<CDV_VrimDeviceKnkOrbit*>(CreateDeviceOfClass(EDV_VrimDeviceClass::KnkOrbit, &cutter)));
    device->m_pPort = &port;
    device->m_pDocument = &f.m_Document;
    f.m_Document.m_nOrientation = kVrimOrientationHorizontal;
  }
  CDV_VrimCutterSettings_KnkOrbit& orbit() { return cutter.m_Orbit; }

  RunFixture f;
  OrbitCutter cutter;
  CapturePort port;
  std::unique_ptr<CDV_VrimDeviceKnkOrbit> device;
};

}  // namespace

TEST(KnkOrbitDevice, RotaryCoordinatesByMode)
{
  OrbitFixture o;
  ASSERT_NE(o.device, nullptr);
  EXPECT_EQ(o.device->m_nPacketSize, 64);
  o.orbit().m_nOrbitMode = CDV_VrimCutterSettings_KnkOrbit::kOrbitC;
  o.orbit().m_dDiameter = 1.0;
  o.device->MoveTo(1596, 1200);
  // The head position keeps the caller's coordinate; the rotary conversion applies to what is
  // sent.
  EXPECT_EQ(o.device->m_nHeadX, 1596);
  o.orbit().m_nOrbitMode = CDV_VrimCutterSettings_KnkOrbit::kOrbitE;
  o.device->LineTo(0, 1200);
  // In kOrbitE mode y is held within -900 and 900, so -5000 goes out as -900. The -6000 that
  // follows ends at the same converted point, which is why it counts as a repeat although the
  // arguments differ.
  o.device->LineTo(100, -5000);
  // The same point again is not sent.
  o.device->LineTo(100, -6000);
  o.orbit().m_nOrbitMode = CDV_VrimCutterSettings_KnkOrbit::kOrbitNone;
  o.device->LineTo(1596, 1200);
  o.device->Flush();
  // At diameter 1.0 the rotary modes stretch x by about 3.82: 1596 becomes 6100 and 100 becomes
  // 382. kOrbitC leaves y at 1200, and kOrbitNone sends both coordinates unchanged.
  EXPECT_EQ(o.port.Taken(), "U6100,1200;D0,900;D382,-900;D1596,1200;");
}

TEST(KnkOrbitDevice, JobHasNoHeaderButModesSpeedsAndFooter)
{
  OrbitFixture o;
  o.orbit().m_bUseSoftwareSpeed = true;
  o.orbit().m_nOrbitMode = CDV_VrimCutterSettings_KnkOrbit::kOrbitC;
  o.orbit().m_ZeroOffset.m_bEnableMotor = true;
  EXPECT_TRUE(o.device->BuildHeader());
  o.device->AppendJobSettings();
  o.device->AppendSpeedForce();
  o.orbit().m_nOrbitMode = CDV_VrimCutterSettings_KnkOrbit::kOrbitE;
  o.orbit().m_ZeroOffset.m_bEnableMotor = false;
  o.device->AppendJobSettings();
  o.device->AppendFooter();
  o.device->Flush();
  // BuildHeader adds no text. kOrbitC gives MODE2 and kOrbitE gives MODE1, while MEN follows
  // m_bEnableMotor.
  EXPECT_EQ(o.port.Taken(), "MODE2;MEN1;US500;VS500;MODE1;MEN0;@;");
  EXPECT_TRUE(o.device->DrawCross());
  EXPECT_TRUE(o.device->LaserOn(true));
  o.device->SetSpeedPressure(1, 2, 3, 4);
  o.orbit().m_nHomeX = 5;
  EXPECT_TRUE(o.device->ResetDevice());
  EXPECT_EQ(o.orbit().m_nHomeX, 0);
  // Taken returns everything sent so far, so the job text comes first again. The commands after it
  // reach the port without a Flush from the test. ResetDevice also clears the stored home
  // position.
  EXPECT_EQ(o.port.Taken(), "MODE2;MEN1;US500;VS500;MODE1;MEN0;@;CHECK;FS3;RESET1;");
}

TEST(KnkOrbitDevice, MarkSearchByTheMachine)
{
  OrbitFixture o;
  CDV_VrimRegMarksBase marks(&o.cutter);
  marks.SetExpectedMark(1, 1000, 1000);
  marks.SetExpectedMark(2, 5000, 1000);
  marks.SetExpectedMark(4, 5000, 4000);
  o.orbit().m_nHomeX = 7;
  EXPECT_TRUE(o.device->SearchMarks(&marks));
  EXPECT_EQ(o.orbit().m_nHomeX, 0);
  EXPECT_TRUE(o.device->ReadMarks(&marks));
  // The positions are sent relative to mark 1 at (1000, 1000): mark 2 becomes 4000,0 and mark 4
  // becomes 4000,3000. Mark 3 is never set, so the corner for MARKD comes from the others.
  EXPECT_EQ(o.port.Taken(), "MARKA0,0;MARKB4000,0;MARKC4000,3000;MARKD0,3000;CT1;");
}

TEST(KnkOrbitDevice, CalibrationExchange)
{
  struct Case
  {
    std::vector<std::string> reads;
    int64_t calX, calY;
    bool result;
    const char* sent;
  };
  // The machine answers with y before x, and CMD:21 writes them in that order too. An answer may
  // arrive in pieces and contain spaces; the first row equals the settings, so nothing is written.
  // The second row differs, so the settings' 30 and 40 are sent. Text without the RCMD reply, an x
  // of 22 digits and silence each fail without a write.
  const Case cases[] = {
      {{"RCMD=20, 225", " , -1638 ;"}, -1638, 225, true, "CMD:20;"},
      {{"RCMD=20,225,-1638;"}, 40, 30, true, "CMD:20;CMD:21,30,40;"},
      {{"", "", "xx;"}, 40, 30, false, "CMD:20;"},
      {{"RCMD=20,225,-1638123456789012345", "678;"}, 40, 30, false, "CMD:20;"},
      {{}, 40, 30, false, "CMD:20;"},
  };
  for (const Case& c : cases)
  {
    OrbitFixture o;
    o.orbit().m_ZeroOffset.m_bCalibrated = true;
    o.orbit().m_ZeroOffset.m_nCalX = c.calX;
    o.orbit().m_ZeroOffset.m_nCalY = c.calY;
    for (const std::string& r : c.reads)
      o.port.ScriptRead(r);
    EXPECT_EQ(o.device->SendJobSetup(), c.result) << c.sent;
    EXPECT_EQ(o.port.Taken(), c.sent);
    // At most ten reads, 20 ms apart.
    EXPECT_LE(o.f.m_Clock.GetPauseLengths().size(), 10u);
  }
  // Here m_bCalibrated keeps its default; the exchange is skipped and that counts as success.
  OrbitFixture off;
  EXPECT_TRUE(off.device->SendJobSetup());
  EXPECT_TRUE(off.port.m_vWrites.empty());
}

TEST(KnkOrbitDevice, FirmwareFileSplitAndChecks)
{
  OrbitFixture o;
  const std::string good = o.f.m_Dir.File("good.bin");
  ASSERT_TRUE(vrimtest::WriteBytes(good, std::string("\x01\x02") + "PGZINGAxyz;;;;Prest"));
  ASSERT_TRUE(o.device->LoadPlotFile(CDV_Path(good.c_str())));
  // The header starts after the two leading bytes and ends with its first semicolon, 11 bytes
  // later at offset 13. The body starts at the ";;P" found at 14, so the extra semicolon at 13
  // belongs to neither part.
  EXPECT_EQ(o.device->m_nHeaderOffset, 2);
  EXPECT_EQ(o.device->m_nHeaderLength, 11);
  EXPECT_EQ(std::string(o.device->m_HeaderData.begin(), o.device->m_HeaderData.end()), "PGZINGAxyz;");
  EXPECT_EQ(o.device->m_nBodyOffset, 14);
  EXPECT_EQ(std::string(o.device->m_BodyData.begin(), o.device->m_BodyData.end()), ";;Prest");

  // The first file lacks the full PGZINGA tag, the other two have no ";;P". A failed load also
  // drops the header of the file loaded before it.
  for (const std::string& bad : {std::string("PGZINGxyz;;P"), std::string("PGZINGAxyz;P;"),
                                 std::string("PGZINGAxyz;;;Q")})
  {
    const std::string path = o.f.m_Dir.File("bad.bin");
    ASSERT_TRUE(vrimtest::WriteBytes(path, bad));
    EXPECT_FALSE(o.device->LoadPlotFile(CDV_Path(path.c_str()))) << bad;
    EXPECT_TRUE(o.device->m_HeaderData.empty());
  }
  EXPECT_FALSE(o.device->LoadPlotFile(CDV_Path(o.f.m_Dir.File("missing.bin").c_str())));
  const std::string big = o.f.m_Dir.File("big.bin");
  // Both markers are present in this file, so what gets it refused is its length of just over 16
  // MiB.
  ASSERT_TRUE(vrimtest::WriteBytes(big, "PGZINGAxyz;;P" + std::string(16u * 1024u * 1024u, 'x')));
  EXPECT_FALSE(o.device->LoadPlotFile(CDV_Path(big.c_str())));
  EXPECT_FALSE(o.device->SendLoadedFile());
  EXPECT_TRUE(o.port.m_vWrites.empty());
}

TEST(KnkOrbitDevice, FirmwareTransferHandshake)
{
  OrbitFixture o;
  const std::string path = o.f.m_Dir.File("fw.bin");
  const std::string body = ";;P" + std::string(127, 'b');  // 130 bytes
  ASSERT_TRUE(vrimtest::WriteBytes(path, "PGZINGAh;" + body));
  ASSERT_TRUE(o.device->LoadPlotFile(CDV_Path(path.c_str())));
  o.port.ScriptRead("PGRE");
  // PGREADY arrives in two reads with the bytes 0x11 0x60 in between, so the pieces must be joined
  // across tries and those bytes dropped. The literal is split because A and D are hex digits and
  // would extend the \x60 escape.
  o.port.ScriptRead(std::string("\x11\x60" "ADY", 5));
  o.port.ScriptRead("");
  o.port.ScriptRead(std::string("\x11\x60PG", 4));
  // The explicit length keeps the zero byte in the string; without it the text would stop after
  // the O.
  o.port.ScriptRead(std::string("O\0K", 3));
  EXPECT_TRUE(o.device->SendLoadedFile());
  ASSERT_EQ(o.port.m_vWrites.size(), 5u);
  EXPECT_EQ(o.port.m_vWrites[0], "PGZINGAh;");
  EXPECT_EQ(o.port.m_vWrites[1], "PGZINGAh;");
  EXPECT_EQ(o.port.m_vWrites[2], body.substr(0, 64));
  EXPECT_EQ(o.port.m_vWrites[3], body.substr(64, 64));
  EXPECT_EQ(o.port.m_vWrites[4], body.substr(128));
  // Two header tries wait 20 ms each. The 130 bytes of the body then go out as blocks of 64, 64
  // and 2, with three waits of 10 ms.
  EXPECT_EQ(o.f.m_Clock.GetPauseLengths(), (std::vector<uint64_t>{20, 20, 10, 10, 10}));
}

TEST(KnkOrbitDevice, FirmwareTransferGivesUp)
{
  OrbitFixture o;
  const std::string path = o.f.m_Dir.File("fw.bin");
  ASSERT_TRUE(vrimtest::WriteBytes(path, "PGZINGAh;;;Pbody"));
  ASSERT_TRUE(o.device->LoadPlotFile(CDV_Path(path.c_str())));
  // Never ready: a hundred header tries.
  EXPECT_FALSE(o.device->SendLoadedFile());
  EXPECT_EQ(o.port.m_vWrites.size(), 100u);
  // A header the port did not take whole is not answered: no read follows.
  o.port.m_vWrites.clear();
  // This answer would end the tries at the first read, so a hundred writes show that it was never
  // read after a short write.
  o.port.ScriptRead("PGREADY");
  o.port.m_nTakeMax = 3;
  EXPECT_FALSE(o.device->SendLoadedFile());
  EXPECT_EQ(o.port.m_vWrites.size(), 100u);
}

TEST(KnkOrbitDevice, ConnectionTestSendsTheFooterTwice)
{
  OrbitFixture o;
  // The port starts closed, so TestConnection has to open it itself.
  o.port.m_bOpen = false;
  EXPECT_TRUE(o.device->TestConnection(&o.f.m_Document));
  EXPECT_EQ(o.port.Taken(), "US14;U0,500;U0,0;@;@;");
  EXPECT_EQ(o.f.m_Clock.GetPauseLengths().back(), 1000u);
}

TEST(KnkOrbitDevice, RunStartsWithModesAndEndsWithTheFooter)
{
  RunFixture f;
  OrbitCutter cutter;
  cutter.m_Orbit.m_pRunDocument = &f.m_Document;
  cutter.m_Orbit.m_pRunJob = &f.m_Job;
  cutter.m_Orbit.m_pRunJobList = &f.m_JobList;
  cutter.m_Orbit.m_nOrbitMode = CDV_VrimCutterSettings_KnkOrbit::kOrbitC;
  ScriptedDevice<CDV_VrimDeviceKnkOrbit> device(&cutter);
  device.m_Script = [](CDV_VrimHpglCommandList& list) { Put(list, MakePath({{0, 0}, {1596, 0}, {1596, 100}})); };
  ASSERT_TRUE(device.SendJob(&cutter.m_Orbit, nullptr));
  const std::string taken = device.m_Capture.Taken();
  // No header text: the mode commands first, rotary steps, the footer last.
  EXPECT_EQ(taken, "MODE2;MEN0;U0,0;D6100,0;D6100,100;U0,0;@;");
}

TEST(KnkOrbitDevice, ConnectKeepsTheMachineCalibrationInStep)
{
  OrbitFixture o;
  o.port.m_bOpen = false;
  o.orbit().m_ZeroOffset.m_bCalibrated = true;
  o.orbit().m_ZeroOffset.m_nCalX = -1600;
  o.orbit().m_ZeroOffset.m_nCalY = 200;
  o.port.ScriptRead("RCMD=20,225,-1638;");
  EXPECT_TRUE(o.device->Connect(&o.f.m_Document, nullptr));
  // The machine reports y 225 and x -1638, the settings hold 200 and -1600, so Connect overwrites
  // the machine's values with the settings'.
  EXPECT_EQ(o.port.Taken(), "CMD:20;CMD:21,200,-1600;");
  EXPECT_TRUE(o.device->m_bPortOpen);
  // Outside Connect the command strings are not a calibration exchange.
  o.device->InitCommandStrings(0);
  EXPECT_EQ(o.port.Taken(), "CMD:20;CMD:21,200,-1600;");
  o.port.m_bFind = false;
  // The flag is still set from the successful Connect, so it is cleared before the port is made
  // impossible to find.
  o.device->m_bPortOpen = false;
  EXPECT_FALSE(o.device->Connect(&o.f.m_Document, nullptr));
  EXPECT_EQ(o.device->m_nLastError, 19);
}

namespace {

// Fixed bounds 1001 wide and 401 high; the odd sizes give half units, which makes the rounding
// visible.
class BoundedOrbit : public CDV_VrimDeviceKnkOrbit
{
public:
  void GetJobBounds(TDV_DeviceRect& out) override { out = {100, 200, 1101, 601}; }
};

}  // namespace

TEST(KnkOrbitDevice, OriginByOrbitAndCutModeRoundedAwayFromZero)
{
  struct Case
  {
    int32_t orbitMode;
    int64_t cutMode;
    bool marks;
    int32_t orientation;
    int64_t x, y;
  };
  // In kOrbitE, x is the right edge plus half the width: 1101 + 500.5 = 1601.5, sent as -1602.
  // Horizontal y is the middle, 400.5, giving -401; vertical y is 601 + 200.5 = 801.5, giving
  // -802. Cut mode 2 gives the same horizontal origin, but only without marks. The kOrbitC row
  // takes the negated right and top edges as they are.
  const Case cases[] = {
      {CDV_VrimCutterSettings_KnkOrbit::kOrbitE, 0, true, kVrimOrientationHorizontal, -1602, -401},
      {CDV_VrimCutterSettings_KnkOrbit::kOrbitE, 0, false, kVrimOrientationVertical, -1602, -802},
      {CDV_VrimCutterSettings_KnkOrbit::kOrbitNone, 2, false, kVrimOrientationHorizontal, -1602, -401},
      {CDV_VrimCutterSettings_KnkOrbit::kOrbitC, 1, false, kVrimOrientationHorizontal, -1101, -200},
      {CDV_VrimCutterSettings_KnkOrbit::kOrbitNone, 0, false, kVrimOrientationHorizontal, 0, 0},
      {CDV_VrimCutterSettings_KnkOrbit::kOrbitNone, 2, true, kVrimOrientationHorizontal, 0, 0},
  };
  for (const Case& c : cases)
  {
    RunFixture f;
    OrbitCutter cutter;
    cutter.m_Orbit.m_nOrbitMode = c.orbitMode;
    cutter.m_Orbit.m_nCutMode = c.cutMode;
    cutter.m_Orbit.m_nOriginOffsetX = 50;  // not added by this device
    f.m_Document.m_nOrientation = c.orientation;
    BoundedOrbit device;
    device.m_pCutter = &cutter;
    device.m_pDocument = &f.m_Document;
    device.SetUseRegMarks(c.marks);
    device.ComputeOrigin();
    EXPECT_EQ(device.m_nOriginX, c.x) << c.orbitMode << " " << c.cutMode;
    EXPECT_EQ(device.m_nOriginY, c.y) << c.orbitMode << " " << c.cutMode;
  }
}

}  // namespace knk_orbit_device_tests
