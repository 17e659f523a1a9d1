// The Westvale KW Cutter device: its two dialects, the "TC25" search with the job number, the
// end of the last segment and the two sheets of a print-and-cut plot file.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "WestvaleTestSupport.h"
#include "brands/westvale/internal/CDV_VrimDeviceWestvaleKWCutter.h"

namespace westvale_kw_cutter_tests {

using namespace devtest;

namespace {

// The distances are 9000 - 1000 = 8000 across and 7000 - 1000 = 6000 down; mark 3 is not needed
// for them.
void ExpectedMarks(CDV_VrimRegMarksBase& marks)
{
  marks.SetExpectedMark(1, 1000, 1000);
  marks.SetExpectedMark(2, 9000, 1000);
  marks.SetExpectedMark(4, 9000, 7000);
}

}  // namespace

TEST(WestvaleKWCutter, HeadersAndFooters)
{
  struct Case
  {
    int64_t subModel;
    bool marks;
    const char* stream;
  };
  // Marks change both ends of sub-model 1's stream: HPGL's "IN;", which initialises the plotter,
  // is left out and "QR=0;SP0;" follows the footer. Sub-model 0 uses the other dialect, with
  // different moves as well.
  for (const Case& c : {Case{1, true, "SP1;PU10,10;PD20,10;SP0;!PG;QR=0;SP0;"}, Case{1, false, "IN;SP1;PU10,10;PD20,10;SP0;!PG;"},
                        Case{0, false, ";:H A L0 ECN U U10,10 D20,10  U F @ "}})
  {
    RunFixture f;
    f.m_Cutter.m_nSubModelIndex = c.subModel;
    CapturePort port;
    port.m_bOpen = true;
    auto device = MakeWestvaleDevice("CDV_VrimDeviceWestvaleKWCutter", &f.m_Cutter, port);
    ASSERT_NE(device, nullptr);
    // Header and footer both depend on this switch, so it is set before either is built.
    device->SetUseRegMarks(c.marks);
    device->BuildHeader();
    device->MoveTo(10, 10);
    device->LineTo(20, 10);
    device->AppendFooter();
    device->Flush();
    EXPECT_EQ(port.Taken(), c.stream) << c.subModel << " " << c.marks;
  }
}

TEST(WestvaleKWCutter, EndOfTheLastSegmentOnly)
{
  RunFixture f;
  f.m_Cutter.m_nSubModelIndex = 1;
  CapturePort port;
  port.m_bOpen = true;
  auto device = MakeWestvaleDevice("CDV_VrimDeviceWestvaleKWCutter", &f.m_Cutter, port);
  device->SetUseRegMarks(true);
  // A plot of two rows and two columns has four footers. Indices count from 0, so the last segment
  // is row 1, column 1, and a test of the row or column alone would end the job too early.
  device->m_nSegmentRows = 2;
  device->m_nSegmentColumns = 2;
  std::string ends;
  for (int64_t row = 0; row < 2; ++row)
    for (int64_t column = 0; column < 2; ++column)
    {
      device->m_nSegmentRow = row;
      device->m_nSegmentColumn = column;
      device->AppendFooter();
      device->Flush();
    }
  // Four plain footers, then "QR=0;SP0;" once, after the fourth.
  EXPECT_EQ(port.Taken(), "SP0;!PG;SP0;!PG;SP0;!PG;SP0;!PG;QR=0;SP0;");
}

TEST(WestvaleKWCutter, JobNumberOnEachSheetOfAPlotFile)
{
  struct Case
  {
    int64_t sheet;
    const char* number;
  };
  // Sheet 0 carries the job number itself and sheet 1 the second number derived from it. The
  // distance between the two is not fixed: 500 goes with 487, but 98 with 99 in the mark tests.
  for (const Case& c : {Case{1, "QR=000487;\n"}, Case{0, "QR=000500;\n"}})
  {
    RunFixture f;
    f.m_Cutter.m_nSubModelIndex = 1;
    ExpectedMarks(f.m_Cutter.m_Settings.m_Marks);
    f.m_Cutter.m_Settings.m_Marks.SetBarcodeNumber(500);
    f.m_Document.m_nOrientation = kVrimOrientationHorizontal;
    CapturePort port;
    auto device = MakeWestvaleDevice("CDV_VrimDeviceWestvaleKWCutter", &f.m_Cutter, port);
    device->m_pDocument = &f.m_Document;
    std::string written;
    device->m_pPlotFile = std::make_unique<PlotFileStandIn>(&written);
    device->m_nSheet = c.sheet;
    EXPECT_TRUE(device->SearchMarks(&f.m_Cutter.m_Settings.m_Marks));
    device->m_pPlotFile.reset();
    // For a horizontal sheet the width 8000 comes before the height 6000. The number line precedes
    // the search command.
    EXPECT_EQ(written, std::string(c.number) + "TC25,8000,6000,1,1,1;SP1;");
  }
}

TEST(WestvaleKWCutter, NoNumberLineToTheCutter)
{
  // The same search as above, but to the port instead of a plot file: the number 500 is set and
  // still no "QR=" line is sent.
  RunFixture f;
  f.m_Cutter.m_nSubModelIndex = 1;
  ExpectedMarks(f.m_Cutter.m_Settings.m_Marks);
  f.m_Cutter.m_Settings.m_Marks.SetBarcodeNumber(500);
  f.m_Cutter.m_Settings.m_nHomeX = 12;
  f.m_Document.m_nOrientation = kVrimOrientationVertical;
  CapturePort port;
  port.m_bOpen = true;
  auto device = MakeWestvaleDevice("CDV_VrimDeviceWestvaleKWCutter", &f.m_Cutter, port);
  device->m_pDocument = &f.m_Document;
  EXPECT_TRUE(device->SearchMarks(&f.m_Cutter.m_Settings.m_Marks));
  EXPECT_EQ(port.Taken(), "TC25,6000,8000,1,1,1;SP1;");
  EXPECT_EQ(f.m_Cutter.m_Settings.m_nHomeX, 0);
  // Reading back needs no mark set here: a null pointer is accepted and the call succeeds.
  EXPECT_TRUE(device->ReadMarks(nullptr));
}

TEST(WestvaleKWCutter, TwoSheetsOnlyForHpglModelsWithMarksInAPlotFile)
{
  RunFixture f;
  CapturePort port;
  auto device = MakeWestvaleDevice("CDV_VrimDeviceWestvaleKWCutter", &f.m_Cutter, port);
  std::string written;
  device->m_pPlotFile = std::make_unique<PlotFileStandIn>(&written);
  device->SetUseRegMarks(true);
  // File and marks are already in place, so the sub-model alone decides: 0 has one sheet, 2 has
  // two.
  f.m_Cutter.m_nSubModelIndex = 0;
  EXPECT_EQ(device->GetSheetCount(), 1);
  f.m_Cutter.m_nSubModelIndex = 2;
  EXPECT_EQ(device->GetSheetCount(), 2);
  // After sheet 0 the job is still pending because a second sheet follows; preparing sheet 1
  // clears the flag.
  device->m_nSheet = 0;
  device->PrepareSheet();
  EXPECT_TRUE(f.m_Cutter.m_Settings.m_bJobPending);
  device->m_nSheet = 1;
  device->PrepareSheet();
  EXPECT_FALSE(f.m_Cutter.m_Settings.m_bJobPending);
  // Marks and sub-model stay as they were, so the drop to one sheet comes from the missing plot
  // file.
  device->m_pPlotFile.reset();
  EXPECT_EQ(device->GetSheetCount(), 1);
}

TEST(WestvaleKWCutter, FinishSpeedAndCross)
{
  RunFixture f;
  f.m_Cutter.m_nSubModelIndex = 2;
  CapturePort port;
  port.m_bOpen = true;
  auto device = MakeWestvaleDevice("CDV_VrimDeviceWestvaleKWCutter", &f.m_Cutter, port);
  device->m_bHeaderSent = true;
  device->Finish(0);
  EXPECT_EQ(port.Taken(), "U F @ ");
  EXPECT_EQ(f.m_Clock.GetPauseLengths(), (std::vector<uint64_t>{2000}));
  ClearTaken(port);
  // Without software speed the call writes nothing. With it, the second argument becomes VS2 and
  // the third !FS3; the 1 and the 7 do not appear in the stream.
  device->SetSpeedPressure(1, 2, 3, 7);
  EXPECT_TRUE(port.m_vWrites.empty());
  f.m_Cutter.m_Settings.m_bUseSoftwareSpeed = true;
  device->SetSpeedPressure(1, 2, 3, 7);
  EXPECT_EQ(port.Taken(), "VS2;!FS3;");
  ClearTaken(port);
  // The KW300 goes back to the head; the others stay at the cross centre.
  EXPECT_TRUE(device->DrawCross());
  // The centre is 500 from the head at 0,0 on both axes, with arms of 200. Since the head returned
  // to 0,0, the second cross below has the same centre.
  EXPECT_EQ(port.Taken(), "PU300,500;PD700,500;PU500,300;PD500,700;PU0,0;");
  f.m_Cutter.m_nSubModelIndex = 1;
  ClearTaken(port);
  device->DrawCross();
  EXPECT_EQ(port.Taken(), "PU300,500;PD700,500;PU500,300;PD500,700;PU500,500;");
}

}  // namespace westvale_kw_cutter_tests
