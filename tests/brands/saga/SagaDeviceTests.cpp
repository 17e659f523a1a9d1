// The Saga device: header by mark mode, finish, sensor set-up over TCP or the probe scan
// otherwise, the cross and the origin of a print-and-cut job (the brand registers the device the
// families' rows ask for).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "brands/saga/machine/CDV_VrimDeviceSaga.h"
#include "brands/saga/CDV_VrimSagaBrand.h"
#include "devices/families/FamilyTestSupport.h"
#include "cutters/families/CDV_VrimCutter_ArtCreation.h"
#include "cutters/families/CDV_VrimCutter_Arthur.h"
#include "cutters/families/CDV_VrimCutter_GalaxyToKingCut.h"
#include "brands/saga/internal/CDV_VrimCutter_Saga.h"
#include "cutters/families/CDV_VrimCutter_SecaboSeiki.h"
#include "cutters/families/CDV_VrimCutter_StmRobotics.h"
#include "cutters/families/CDV_VrimCutter_Workhorse.h"
#include "devices/core/CDV_VrimDeviceGlobals.h"

namespace saga_device_tests {

using namespace devtest;

namespace {

// The factory returns the HP-GL base type, so fields such as m_edgeH1 need this cast. It gives
// null for a device of another class, which is why the construction test asserts on it before
// using it.
CDV_VrimDeviceSaga* AsSaga(const std::unique_ptr<CDV_VrimDeviceHpgl>& device)
{
  return dynamic_cast<CDV_VrimDeviceSaga*>(device.get());
}

// The Saga device as the families' rows make it, by class constant: the brand registers it.
std::unique_ptr<CDV_VrimDeviceHpgl> MakeSaga(CDV_VrimCutter* cutter, CapturePort& port)
{
  // MakeDevice finds the class by its name string, so the brand has to be registered first.
  // Several tests come through here, so the registration runs repeatedly in one process.
  RegisterSagaBrand();
  return MakeDevice("CDV_VrimDeviceSaga", cutter, port);
}

}  // namespace

TEST(SagaDevice, ConstructionValuesAndHeaderByMarkMode)
{
  RunFixture f;
  CapturePort port;
  auto device = MakeSaga(&f.m_Cutter, port);
  ASSERT_NE(AsSaga(device), nullptr);
  EXPECT_EQ(device->m_nPacketSize, 64);
  EXPECT_TRUE(device->m_bBuffered);
  EXPECT_EQ(device->m_nPacketPauseMs, 10u);
  EXPECT_TRUE(AsSaga(device)->m_edgeH1.empty());
  EXPECT_EQ(AsSaga(device)->m_nMissingPoints, 0);

  // Mark mode 2 gives the plain HP-GL header and mode 1 the Saga one. The second expectation holds
  // the new header alone, so BuildHeader replaces the pending text, whereas MoveTo and LineTo
  // append to it.
  f.m_Cutter.m_Settings.m_nMarkMode = 2;
  device->BuildHeader();
  EXPECT_EQ(device->m_strCommands.str(), "IN;");
  f.m_Cutter.m_Settings.m_nMarkMode = 1;
  device->BuildHeader();
  EXPECT_EQ(device->m_strCommands.str(), ";:H A L0 ECN;");
  device->MoveTo(10, 20);
  device->LineTo(30, 40);
  EXPECT_EQ(device->m_strCommands.str(), ";:H A L0 ECN;PU10,20;PD30,40;");
}

TEST(SagaDevice, SoftwareSpeed)
{
  RunFixture f;
  CapturePort port;
  auto device = MakeSaga(&f.m_Cutter, port);
  // Starts from empty text, so that the two calls which must add nothing can be compared with an
  // empty string.
  device->m_strCommands.clear();
  device->AppendSpeedForce();  // no document: nothing
  EXPECT_EQ(device->m_strCommands.str(), "");
  device->m_pDocument = &f.m_Document;
  device->AppendSpeedForce();  // no software speed: nothing
  EXPECT_EQ(device->m_strCommands.str(), "");
  f.m_Cutter.m_Settings.m_bUseSoftwareSpeed = true;
  device->AppendSpeedForce();
  // The expected value goes through the cutter's own conversion, so the test follows the model's
  // speed scale and fixes just the display speed, 500.
  const int64_t speed = f.m_Cutter.DisplayToDeviceSpeed(500);
  EXPECT_EQ(device->m_strCommands.str(), "P1;US" + std::to_string(speed) + ";");
  // The speed is also kept on the device, not just sent: the wait after a cross depends on this
  // field.
  EXPECT_EQ(device->m_nCutSpeed, speed);
}

TEST(SagaDevice, FinishByFlags)
{
  struct Case
  {
    uint64_t flags;
    std::string sent;
    bool keepsHead;
  };
  // Bit 0 sends the head home and wins over bit 1, so 3 acts like 1. Bit 1 alone sends the pending
  // text "PU5,5;" before the page end and saves the head position. In the other three cases the
  // pending text is not sent and the saved position is 0,0.
  const Case cases[] = {
      {1, "U0,0;!PG; ", false},
      {3, "U0,0;!PG; ", false},
      {0, "!PG; ", false},
      {2, "PU5,5;!PG;", true},
  };
  for (const Case& c : cases)
  {
    RunFixture f;
    CapturePort port;
    port.m_bOpen = true;
    auto device = MakeSaga(&f.m_Cutter, port);
    device->m_strCommands = "PU5,5;";
    device->m_nHeadX = 5, device->m_nHeadY = 6;
    // Finish does its work just when a header went out before. Without this flag the port would
    // stay empty, as the end of the test shows.
    device->m_bHeaderSent = true;
    device->Finish(c.flags);
    EXPECT_EQ(port.Taken(), c.sent) << c.flags;
    EXPECT_FALSE(device->m_bHeaderSent);
    EXPECT_EQ(device->m_nSavedX, c.keepsHead ? 5 : 0);
    EXPECT_EQ(device->m_nSavedY, c.keepsHead ? 6 : 0);
    const std::vector<uint64_t> pauses = f.m_Clock.GetPauseLengths();
    ASSERT_FALSE(pauses.empty());
    // Other pauses may come before it, so the test looks at the last one: a full second after the
    // page end.
    EXPECT_EQ(pauses.back(), 1000u);
  }
  // A closed port sends nothing but the header flag is still cleared; without a header nothing.
  RunFixture f;
  CapturePort port;
  auto device = MakeSaga(&f.m_Cutter, port);
  device->m_bHeaderSent = true;
  device->Finish(1);
  EXPECT_FALSE(device->m_bHeaderSent);
  // Opening the port before the second call shows that its silence comes from the cleared flag and
  // not from a closed port. The empty pause list covers both calls.
  port.m_bOpen = true;
  device->Finish(1);
  EXPECT_EQ(port.Taken(), "");
  EXPECT_TRUE(f.m_Clock.GetPauseLengths().empty());
}

TEST(SagaDevice, SensorSetupOverTcp)
{
  // The orientation changes just the last area command: its two lengths are exchanged on a
  // vertical document.
  for (const bool vertical : {false, true})
  {
    RunFixture f;
    f.m_Document.m_nOrientation = vertical ? kVrimOrientationVertical : kVrimOrientationHorizontal;
    CDV_VrimRegMarksBase& marks = f.m_Cutter.m_Settings.m_Marks;
    marks.m_dSize = 20.0;
    marks.m_dThick = 0.25;
    marks.SetMarkedArea(1.0, 2.0, 9.0, 8.0);  // 8 by 6 inches
    // Starts from another scan kind than the 3 expected below, so that the change made by
    // SearchMarks is visible.
    marks.SetScanKind(0);
    CapturePort port;
    port.m_bOpen = true;
    TcpStandIn tcp;
    // A filled TCP slot is what makes SearchMarks send the sensor set-up. The next test leaves the
    // slot alone and gets the probe scan.
    port.m_pSlots[kDV_SlotTcp] = &tcp;
    auto device = MakeSaga(&f.m_Cutter, port);
    device->m_pDocument = &f.m_Document;
    EXPECT_TRUE(device->SearchMarks(&marks));
    // 20 / 20.54 * 1016 = 989.3 and 0.25 / 20.54 * 1016 = 12.4, truncated (the machine's divisor).
    const std::string area = vertical ? "TB24,6096,8128;" : "TB24,8128,6096;";
    // The area is sent in units of 1016 to the inch: 8 * 1016 = 8128 and 6 * 1016 = 6096. The
    // whole sequence is compared, so a change in the order of the commands fails here too.
    EXPECT_EQ(port.Taken(),
              "TB99;TB57,1,1;TB59,0,0;TB50,0;TB51,989;TB52,2;TB53,12;TB54,0,0;TB55,1;" + area + "TB99;");
    EXPECT_EQ(marks.GetScanKind(), 3);
    // The TCP path raises the packet size from the 64 set at construction, while the probe scan
    // keeps it.
    EXPECT_EQ(device->m_nPacketSize, 1024);
    EXPECT_TRUE(device->ReadMarks(&marks));
    // tcp is declared after port and so is destroyed before it. Clearing the slot keeps port from
    // holding a pointer to a dead object.
    port.m_pSlots[kDV_SlotTcp] = nullptr;
  }
}

TEST(SagaDevice, ProbeScanWithoutTcp)
{
  RunFixture f;
  CDV_VrimRegMarksBase& marks = f.m_Cutter.m_Settings.m_Marks;
  // Scan kind 3 and the home position 40 below are values the probe scan must reset to 0. Starting
  // at 0 would hide a missing reset.
  marks.SetScanKind(3);
  marks.SetExpectedMark(1, 1000, 1000);
  marks.SetExpectedMark(2, 9000, 1000);
  marks.SetExpectedMark(4, 9000, 7000);
  f.m_Cutter.m_Settings.m_nHomeX = 40;
  // With no answer from the machine every probe fails, so the scan has to give up by itself and
  // report false.
  CapturePort port;  // answers nothing
  port.m_bOpen = true;
  auto device = MakeSaga(&f.m_Cutter, port);
  device->m_pDocument = &f.m_Document;
  EXPECT_FALSE(device->SearchMarks(&marks));
  EXPECT_EQ(marks.GetScanKind(), 0);
  EXPECT_EQ(f.m_Cutter.m_Settings.m_nHomeX, 0);
  EXPECT_EQ(device->m_nPacketSize, 64);
  // Four probes at the first four positions of corner 1's first edge, each unanswered.
  const std::string taken = port.Taken();
  // rfind with start position 0 matches at the very beginning or not at all, so this checks the
  // first probe as a prefix.
  EXPECT_EQ(taken.rfind("MK400,160,-400,160,19;MS;", 0), 0u) << taken;
  size_t probes = 0;
  // Counts the probes by the "MS;" that closes each of them. The search goes on one character
  // after the last hit, so no hit is counted twice.
  for (size_t at = taken.find("MS;"); at != std::string::npos; at = taken.find("MS;", at + 1))
    ++probes;
  EXPECT_EQ(probes, 4u);

  // The job step turns a failed scan into a failed run step.
  f.m_Cutter.m_Settings.m_nMarkMode = 2;
  f.m_Cutter.m_Settings.m_nRegMarkScanFlags = 1;
  device->SetUseRegMarks(true);
  EXPECT_FALSE(device->ScanRegMarks(nullptr));
}

TEST(SagaDevice, CrossWaitsForTheTravelAndSendsTheHeaderAgain)
{
  RunFixture f;
  CapturePort port;
  port.m_bOpen = true;
  auto device = MakeSaga(&f.m_Cutter, port);
  // The horizontal stroke reaches 200 units to either side of the head: 1000 - 200 = 800 and 1000
  // + 200 = 1200, both at y 500.
  device->m_nHeadX = 1000, device->m_nHeadY = 500;
  device->m_nCutSpeed = 0;  // a speed of 0 waits the base pause only
  EXPECT_TRUE(device->DrawCross());
  const std::string taken = port.Taken();
  // After the cross the head goes home and the page ends, then the header follows for the job
  // still to come. The double semicolon is no slip: the Saga header itself begins with one.
  const std::string tail = "U0,0;!PG;;:H A L0 ECN;";
  ASSERT_GE(taken.size(), tail.size());
  EXPECT_EQ(taken.substr(taken.size() - tail.size()), tail);
  EXPECT_EQ(taken.find("PU800,500;PD1200,500;"), 0u) << taken;
  const std::vector<uint64_t> pauses = f.m_Clock.GetPauseLengths();
  // The base pause may stand anywhere among the recorded ones, so it is searched for and its
  // position left open.
  EXPECT_NE(std::find(pauses.begin(), pauses.end(), 2000u), pauses.end());
}

TEST(SagaDevice, StartMoveAndOriginOfAPrintAndCutJob)
{
  RunFixture f;
  CapturePort port;
  port.m_bOpen = true;
  // These offsets are globals that outlive the test, hence the reset to 0 at its end. The start
  // move adds the first to x and subtracts the second from y: 100 + 30 = 130 and 100 - 40 = 60.
  g_nLaserOffsetX = 30;
  g_nLaserOffsetY = 40;
  auto device = MakeSaga(&f.m_Cutter, port);
  device->MoveToStart(100, 100);
  EXPECT_EQ(port.Taken(), "PU130,60;");

  // "Saga": the process-wide pair.
  f.m_Cutter.m_Settings.m_nLaserOffsetX = 120;
  f.m_Cutter.m_Settings.m_nLaserOffsetY = 80;
  f.m_Cutter.m_nSubModelIndex = 0;
  device->SetUseRegMarks(true);
  device->m_nOriginX = device->m_nOriginY = 0;
  device->AdjustRegMarksOrigin();
  EXPECT_EQ(device->m_nOriginX, -30);
  EXPECT_EQ(device->m_nOriginY, -40);

  // "Rido RIVA": the record's pair with the axes exchanged (no mark set here).
  f.m_Cutter.m_nSubModelIndex = 1;
  f.m_Cutter.m_Settings.m_bHasMarks = false;
  device->m_nOriginX = device->m_nOriginY = 0;
  device->AdjustRegMarksOrigin();
  EXPECT_EQ(device->m_nOriginX, -80);
  EXPECT_EQ(device->m_nOriginY, -120);

  // With a mark set: the marked area's corner plus the found-minus-expected mark 2 on a
  // horizontal document.
  f.m_Cutter.m_Settings.m_bHasMarks = true;
  f.m_Document.m_nOrientation = kVrimOrientationHorizontal;
  device->m_pDocument = &f.m_Document;
  CDV_VrimRegMarksBase& marks = f.m_Cutter.m_Settings.m_Marks;
  marks.SetMarkedArea(1.0, 2.0, 9.0, 8.0);
  marks.SetExpectedMark(2, 9000, 1000);
  marks.SetMeasuredTR(9012.5, 990.0);
  auto* family = dynamic_cast<CDV_VrimDeviceFamily*>(device.get());
  // The corner is taken from the device itself, so the expectations below test the mark shift and
  // the offsets without repeating the corner's own arithmetic.
  family->PlaceOriginAtMarkedArea();
  const int64_t cornerX = device->m_nOriginX, cornerY = device->m_nOriginY;
  device->m_nOriginX = device->m_nOriginY = 0;
  device->AdjustRegMarksOrigin();
  // Mark 2 was found 9012.5 - 9000 = 12.5 to the right and 990 - 1000 = -10 in y. The x sum is
  // truncated to an integer before the offset of 80 is taken off.
  EXPECT_EQ(device->m_nOriginX, static_cast<int64_t>(12.5 + static_cast<double>(cornerX)) - 80);
  EXPECT_EQ(device->m_nOriginY, cornerY - 10 - 120);

  // Without marks in use nothing changes.
  device->SetUseRegMarks(false);
  // A nonzero start value tells an untouched origin from one that was reset to 0.
  device->m_nOriginX = device->m_nOriginY = 7;
  device->AdjustRegMarksOrigin();
  EXPECT_EQ(device->m_nOriginX, 7);
  g_nLaserOffsetX = 0;
  g_nLaserOffsetY = 0;
  device->Close();
}

TEST(SagaDevice, TheCatalogueFamiliesMakeIt)
{
  // CreateDevice is called on the cutters directly here, without MakeSaga, so the test makes both
  // registrations itself.
  InstallDeviceClasses();
  RegisterSagaBrand();
  CDV_VrimCutter_Saga saga;
  CDV_VrimCutter_Workhorse workhorse;
  CDV_VrimCutter_Arthur arthur;
  CDV_VrimCutter_ArtCreation artCreation;
  CDV_VrimCutter_StmRobotics stm;
  CDV_VrimCutter_Galaxy galaxy;
  CDV_VrimCutter_Seiki seiki;
  for (CDV_VrimCutter* cutter : std::initializer_list<CDV_VrimCutter*>{&saga, &workhorse, &arthur, &artCreation,
                                                                       &stm, &galaxy, &seiki})
  {
    // CreateDevice returns a raw pointer that the caller owns. A null result makes the cast null
    // as well, so a failed creation fails the check under the cutter's name.
    std::unique_ptr<CDV_VrimDevice> device(cutter->CreateDevice());
    EXPECT_NE(dynamic_cast<CDV_VrimDeviceSaga*>(device.get()), nullptr) << cutter->m_strDisplayName.GetBuffer();
  }
}

}  // namespace saga_device_tests
