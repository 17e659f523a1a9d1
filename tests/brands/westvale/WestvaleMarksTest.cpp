/*
 * Builds the Westvale mark sets on a test page and checks the numbering, the codes, the geometry,
 * the settings and the correction that come out. A KW Cutter build takes its job number from the
 * set itself or from a counter shared by the process and kept in a file, then lays out marks,
 * codes and label within the area. The fixture resets that counter and points the data folder at a
 * temporary directory, since state left by one test would change the next one's numbers. Geometry
 * is compared in millimetres or 96ths of an inch, and the placement transform at the end is shared
 * too.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>

#include "document/objects/CDV_VrimObjectShape.h"
#include "foundation/CDV_PrefsManager.h"
#include "foundation/CDV_VrimAppFolders.h"
#include "foundation/CDV_XmlReader.h"
#include "brands/westvale/internal/CDV_VrimRegMarksWestvale.h"
#include "brands/westvale/CDV_VrimWestvaleBrand.h"
#include "cutters/CDV_VrimDeviceClasses.h"
#include "cutters/regmarks/CDV_VrimRegMarksClasses.h"
#include "cutters/regmarks/CDV_VrimRegMarksHooks.h"
#include "MarkSetTestSupport.h"
#include "brands/BrandMarkSetsTestSupport.h"
#include "support/TestSupport.h"

namespace westvale_marks_test {

namespace {

using namespace marktest;
using KW = CDV_VrimRegMarks_AutoScanWestvaleKWCutter;

// This opens an element, not an XML declaration, as there is no question mark. The contents built
// on it must therefore end with the closing xml tag.
const std::string kFileHead = "<xml version=\"1.0\" encoding=\"UTF-8\">\n";

// Gives each test a fresh counter and an empty data folder. Both are process-wide, so they are
// reset before and after the test.
class WestvaleFixture : public MarkSetFixture
{
protected:
  void SetUp() override
  {
    MarkSetFixture::SetUp();
    KW::ResetJobCounter();
    ResetAppFoldersForTesting();
    UseDataFolder(m_dir.Str());
    // A mat of 12 by 12 inches, 304.8 mm a side, from which the layout tests derive their right
    // and bottom edges.
    m_document.SetMatSize(12.0, 12.0);
  }
  void TearDown() override
  {
    // Undone before the base class takes down its part, so no later test finds folders that point
    // into the deleted temporary directory.
    ResetAppFoldersForTesting();
    KW::ResetJobCounter();
    MarkSetFixture::TearDown();
  }
  void UseDataFolder(const std::string& path)
  {
    // Reset first, because a test may call this again to replace the folder chosen in SetUp.
    ResetAppFoldersForTesting();
    auto* folders = new CDV_VrimAppFolders();
    folders->GetFolder(kDV_AppFolderData).SetPath(path);
    RegisterAppFolders(folders, nullptr);
  }
  // Only the path: the file does not exist until a build saves the counter or a test writes it.
  std::string CounterFile() const { return m_dir.File("ArmsKWCutter.dat"); }

  vrimtest::TempDir m_dir;
};

// ---------------------------------------------------------------- job counter

TEST_F(WestvaleFixture, FirstJobWithoutACounterFileIsNumbered98AndSaved)
{
  AddRect(2, 2, 4, 4);
  KW marks;
  marks.SetDefaults();
  ASSERT_TRUE(marks.BuildMarks(&m_document, m_pPage));
  // Consecutive job numbers are 97 apart: 98 here, 195 for the next job below, and 292 after a
  // file that holds 195.
  EXPECT_EQ(marks.GetBarcodeNumber(), 98);
  EXPECT_EQ(marks.GetJobCounterError(), "");
  EXPECT_EQ(vrimtest::ReadBytes(CounterFile()), kFileHead + "<arms_prefs bc=\"98\">\n</arms_prefs>\n</xml>\n");
  // The second number (N2) is in the first QR code.
  EXPECT_EQ(ReadCodeWithZbar(marks.m_pCodeObjects[2]), "000099\n");
  EXPECT_EQ(ReadCodeWithZbar(marks.m_pCodeObjects[3]), "000098\n");

  // A rebuild keeps the number; the next job steps to 195.
  ASSERT_TRUE(marks.BuildMarks(&m_document, m_pPage));
  EXPECT_EQ(marks.GetBarcodeNumber(), 98);
  // A new object stands for a new job. It starts without a number, so its build advances the
  // shared counter, whereas the rebuild above already had one.
  KW next;
  next.SetDefaults();
  ASSERT_TRUE(next.BuildMarks(&m_document, m_pPage));
  EXPECT_EQ(next.GetBarcodeNumber(), 195);
  EXPECT_EQ(vrimtest::ReadBytes(CounterFile()), kFileHead + "<arms_prefs bc=\"195\">\n</arms_prefs>\n</xml>\n");
}

TEST_F(WestvaleFixture, CounterReadFromTheFileStepsToTheNextJob)
{
  // The file holds the last number used, not the next one. The build loads 195 and steps on to
  // 292.
  ASSERT_TRUE(vrimtest::WriteBytes(CounterFile(), kFileHead + "<arms_prefs bc=\"195\">\n</arms_prefs>\n</xml>\n"));
  AddRect(2, 2, 4, 4);
  KW marks;
  ASSERT_TRUE(marks.BuildMarks(&m_document, m_pPage));
  EXPECT_TRUE(KW::IsJobCounterLoaded());
  EXPECT_EQ(marks.GetBarcodeNumber(), 292);
  EXPECT_EQ(KW::GetJobCounter(), 292u);
}

TEST_F(WestvaleFixture, NumberBroughtByThePageIsUsedUnchangedAndNotSaved)
{
  // The page brings its own corner positions, in inches, and the set its own number. The build
  // then leaves the counter alone: it stays 0 and no file appears.
  m_pPage->m_nRegMarkType = 2;
  m_pPage->m_ptRegTL = {1, 1};
  m_pPage->m_ptRegTR = {9, 1};
  m_pPage->m_ptRegBL = {1, 11};
  m_pPage->m_ptRegBR = {9, 11};
  AddRect(2, 2, 4, 4);
  KW marks;
  marks.SetBarcodeNumber(500);
  ASSERT_TRUE(marks.BuildMarks(&m_document, m_pPage));
  EXPECT_EQ(marks.GetBarcodeNumber(), 500);
  EXPECT_EQ(ReadCodeWithZbar(marks.m_pCodeObjects[3]), "000500\n");
  // The second code carries a number derived from the first, here 487 for 500.
  EXPECT_EQ(ReadCodeWithZbar(marks.m_pCodeObjects[2]), "000487\n");
  EXPECT_FALSE(CDV_Path(CounterFile().c_str()).FileExists());
  EXPECT_EQ(KW::GetJobCounter(), 0u);
}

// Three kinds of damage: text that is not XML, a number with a letter behind it, and a wrong
// element name. Treating any of them as an absent file would restart at 98 and repeat numbers
// already used.
TEST_F(WestvaleFixture, UnreadableCounterFileFailsTheBuildAndKeepsTheFile)
{
  for (const std::string& content :
       {std::string("not a counter <"), kFileHead + "<arms_prefs bc=\"12x\">\n</arms_prefs>\n</xml>\n",
        kFileHead + "<other bc=\"5\"/>\n</xml>\n"})
  {
    // The counter is unloaded in each round, so that the build has to read the new content.
    KW::ResetJobCounter();
    ASSERT_TRUE(vrimtest::WriteBytes(CounterFile(), content));
    AddRect(2, 2, 4, 4);
    KW marks;
    EXPECT_FALSE(marks.BuildMarks(&m_document, m_pPage)) << content;
    EXPECT_NE(marks.GetJobCounterError(), "") << content;
    EXPECT_EQ(marks.GetBarcodeNumber(), 0) << content;
    // The failure comes before anything is built: no number and no top-left mark, and the file
    // keeps its bytes.
    EXPECT_EQ(marks.m_pMarkTL, nullptr);
    EXPECT_FALSE(KW::IsJobCounterLoaded());
    EXPECT_EQ(vrimtest::ReadBytes(CounterFile()), content);
  }
}

TEST_F(WestvaleFixture, FailedSaveIsReported)
{
  UseDataFolder(m_dir.File("missing/folder"));
  AddRect(2, 2, 4, 4);
  KW marks;
  // A failed save does not fail the build: the job gets 98 and its marks. The error text is the
  // one sign of it, so a caller has to look there as well as at the result.
  ASSERT_TRUE(marks.BuildMarks(&m_document, m_pPage));
  EXPECT_EQ(marks.GetBarcodeNumber(), 98);
  EXPECT_NE(marks.GetJobCounterError().find("cannot be saved"), std::string::npos);
}

TEST_F(WestvaleFixture, SevenDigitNumbersKeepTheWholeNumberInTheQrCode)
{
  AddRect(2, 2, 4, 4);
  KW marks;
  marks.SetDefaults();
  marks.SetBarcodeNumber(1234567);
  ASSERT_TRUE(marks.BuildMarks(&m_document, m_pPage));
  // Six digits are a minimum width, not a limit: 98 is padded to 000098, but 1234567 is not
  // shortened.
  EXPECT_EQ(ReadCodeWithZbar(marks.m_pCodeObjects[3]), "1234567\n");
  ASSERT_NE(marks.m_pLabelObject, nullptr);
  EXPECT_EQ(marks.m_pLabelObject->GetChildCount(), 6);
}

// ---------------------------------------------------------------- bar code

TEST(WestvaleBarCode, DigitGroupsAndStartBars)
{
  KW marks;
  std::unique_ptr<CDV_VrimObjectShape> shape(CDV_VrimObjectShape::Create());
  // The width adds up from the groups: the start bars take 6 mm and each of the six digits 16 mm,
  // so 6 + 6 * 16 = 102 mm.
  marks.AddNumberBars(1234567, shape.get(), 0.0, 0.0);  // the last six digits: 234567
  const auto bars = Polylines(shape.get());
  // Two start bars and three bars for each of six digits make 20. The digit at place k, counted
  // from 0, begins at bar 2 + 3 * k, so the last one begins at bar 17.
  ASSERT_EQ(bars.size(), 20u);
  // Each bar as (left, right) in mm.
  auto span = [&](size_t i) { return std::make_pair(bars[i][0].x / kMm, bars[i][2].x / kMm); };
  EXPECT_NEAR(span(0).first, 0.0, 1e-9);
  EXPECT_NEAR(span(0).second, 2.0, 1e-9);
  EXPECT_NEAR(span(1).first, 4.0, 1e-9);
  EXPECT_NEAR(span(1).second, 6.0, 1e-9);
  // Digit 2 (n w n w n n) from 6 mm: bars 8-12, 14-18, 20-22.
  EXPECT_NEAR(span(2).first, 8.0, 1e-9);
  // A digit alternates gap and bar, gap first; n is 2 mm and w is 4 mm. From 6 mm the gap ends at
  // 8, the wide bar at 12, the next gap at 14 and the next wide bar at 18.
  EXPECT_NEAR(span(2).second, 12.0, 1e-9);
  EXPECT_NEAR(span(3).first, 14.0, 1e-9);
  EXPECT_NEAR(span(3).second, 18.0, 1e-9);
  EXPECT_NEAR(span(4).first, 20.0, 1e-9);
  EXPECT_NEAR(span(4).second, 22.0, 1e-9);
  // Digit 7 (n n w n n w), the last group from 86 mm: bars 88-90, 94-96, 98-102.
  EXPECT_NEAR(span(17).first, 88.0, 1e-9);
  EXPECT_NEAR(span(17).second, 90.0, 1e-9);
  EXPECT_NEAR(span(18).first, 94.0, 1e-9);
  EXPECT_NEAR(span(18).second, 96.0, 1e-9);
  EXPECT_NEAR(span(19).first, 98.0, 1e-9);
  EXPECT_NEAR(span(19).second, 102.0, 1e-9);
  const auto box = BoxMm(shape.get());
  EXPECT_NEAR(box[2] - box[0], 102.0, 1e-9);
  EXPECT_NEAR(box[3] - box[1], 10.0, 1e-9);
  int type = -1;
  shape->GetFillType(type);
  EXPECT_EQ(type, 1);
}

TEST(WestvaleBarCode, DigitOutsideTheRangeAddsNothing)
{
  KW marks;
  std::unique_ptr<CDV_VrimObjectShape> shape(CDV_VrimObjectShape::Create());
  // 10 and -1 lie just outside the digits 0 to 9. They are ignored without an error and leave the
  // shape empty, while 0 adds its three bars.
  marks.AddDigitBars(shape.get(), 10, 0.0, 0.0);
  marks.AddDigitBars(shape.get(), -1, 0.0, 0.0);
  EXPECT_EQ(Polylines(shape.get()).size(), 0u);
  marks.AddDigitBars(shape.get(), 0, 0.0, 0.0);
  EXPECT_EQ(Polylines(shape.get()).size(), 3u);
}

// ---------------------------------------------------------------- layout

TEST_F(WestvaleFixture, VerticalLayoutInsideThePageEdges)
{
  KW marks;
  marks.SetDefaults();
  ASSERT_TRUE(marks.BuildMarks(&m_document, m_pPage));
  // The default margins are 20 mm, or 0.7874 in, on three sides and 40 mm, or 1.5748 in, at the
  // top.
  ExpectArea(marks, 0.7874, 1.5748, 12 - 0.7874, 12 - 0.7874);
  const double L = 0.7874 * 25.4, T = 1.5748 * 25.4, R = 304.8 - L, B = 304.8 - L;
  const auto tl = Polylines(marks.m_pMarkTL);
  ASSERT_EQ(tl.size(), 1u);
  ASSERT_EQ(tl[0].size(), 4u);
  // The mark is one open line of four points: from 10.5 mm below the corner up to it, 35 mm along
  // the top and 5.5 mm down again.
  ExpectPoint(tl[0][0], L, T + 10.5);
  ExpectPoint(tl[0][1], L, T);
  ExpectPoint(tl[0][2], L + 35, T);
  ExpectPoint(tl[0][3], L + 35, T + 5.5);
  const auto qr2 = BoxMm(marks.m_pCodeObjects[2]);
  // Positions along the top add up: the code starts 5 mm after the mark's 35 mm, is 10 mm wide and
  // leaves 4.5 mm, so the bars start at 54.5 and end at 54.5 + 102 = 156.5.
  EXPECT_NEAR(qr2[0], L + 40, 1e-3);
  EXPECT_NEAR(qr2[1], T - 5, 1e-3);
  const auto bar2 = BoxMm(marks.m_pCodeObjects[0]);
  EXPECT_NEAR(bar2[0], L + 54.5, 1e-6);
  EXPECT_NEAR(bar2[1], T - 5, 1e-6);
  EXPECT_NEAR(bar2[2], L + 156.5, 1e-6);
  const auto qr1 = BoxMm(marks.m_pCodeObjects[3]);
  // The bottom row is measured from the right edge: the code fills R - 49 to R - 39, the bars R -
  // 157 to R - 55.
  EXPECT_NEAR(qr1[0], R - 39 - 10, 1e-3);
  EXPECT_NEAR(qr1[1], B - 5, 1e-3);
  const auto bar1 = BoxMm(marks.m_pCodeObjects[1]);
  EXPECT_NEAR(bar1[0], R - 157, 1e-6);
  EXPECT_NEAR(bar1[1], B - 5, 1e-6);
  // Flipped: the start bars are now at the right end.
  const auto flipped = Polylines(marks.m_pCodeObjects[1]);
  ASSERT_EQ(flipped.size(), 20u);
  // Mirroring exchanges the left and right corners of a bar, so the larger x is taken. The first
  // start bar must end at R - 157 + 102 = R - 55.
  EXPECT_NEAR(std::max(flipped[0][0].x, flipped[0][2].x) / kMm, R - 55, 1e-6);
  const auto arrow = Polylines(marks.m_pExtraShape);
  ASSERT_EQ(arrow.size(), 1u);
  ExpectPoint(arrow[0][0], R - 166.5, B + 7);
  const auto br = Polylines(marks.m_pMarkBR);
  ExpectPoint(br[0][3], R - 35, B - 5.5);
  const auto bl = Polylines(marks.m_pMarkBL);
  ExpectPoint(bl[0][2], L + 15, B);
  ASSERT_NE(marks.m_pLabelObject, nullptr);
  const auto label = BoxMm(marks.m_pLabelObject);
  EXPECT_NEAR(label[0], L + 20, 1e-6);
  EXPECT_NEAR(label[1], B + 6, 1e-6);
  ExpectExpected(marks, CDV_VrimRegMarksBase::kBR, 12 - 0.7874, 12 - 0.7874);
}

TEST_F(WestvaleFixture, HorizontalLayoutTurnsTheCodes)
{
  // A quarter turn of the vertical layout: what ran along the top now runs down the right side,
  // and the large margin moves to the left.
  Horizontal(12.0, 12.0);
  KW marks;
  marks.SetDefaults();
  ASSERT_TRUE(marks.BuildMarks(&m_document, m_pPage));
  // Left takes the top margin, top the right one, right the bottom one, bottom the left one.
  ExpectArea(marks, 1.5748, 0.7874, 12 - 0.7874, 12 - 0.7874);
  // L is now the 40 mm margin and T the 20 mm one. The right and bottom margins are also 20 mm,
  // which is why T serves for both.
  const double L = 1.5748 * 25.4, T = 0.7874 * 25.4, R = 304.8 - T, B = 304.8 - T;
  const auto tr = Polylines(marks.m_pMarkTR);
  ExpectPoint(tr[0][3], R - 5.5, T + 35);
  const auto qr1 = BoxMm(marks.m_pCodeObjects[3]);
  EXPECT_NEAR(qr1[0], R - 5, 1e-3);
  EXPECT_NEAR(qr1[1], T + 40, 1e-3);
  const auto bar1 = BoxMm(marks.m_pCodeObjects[1]);
  EXPECT_NEAR(bar1[0], R - 5, 1e-6);
  // Down the right side the code takes 40 to 50 mm, and the bars follow after 5.5 mm. Their box is
  // turned too, 10 wide and 102 high.
  EXPECT_NEAR(bar1[1], T + 55.5, 1e-6);
  EXPECT_NEAR(bar1[2] - bar1[0], 10, 1e-6);
  EXPECT_NEAR(bar1[3] - bar1[1], 102, 1e-6);
  const auto bar2 = BoxMm(marks.m_pCodeObjects[0]);
  EXPECT_NEAR(bar2[0], L - 5, 1e-6);
  EXPECT_NEAR(bar2[1], B - 156.5, 1e-6);
  const auto qr2 = BoxMm(marks.m_pCodeObjects[2]);
  EXPECT_NEAR(qr2[0], L - 5, 1e-3);
  // On the left side the order is bars first, then 4.5 mm, then the code, so its top lies 50 mm
  // above the bottom edge.
  EXPECT_NEAR(qr2[1], B - 156.5 + 102 + 4.5, 1e-3);
  EXPECT_EQ(ReadCodeWithZbar(marks.m_pCodeObjects[2]), "000099\n");
  const auto arrow = Polylines(marks.m_pExtraShape);
  ExpectPoint(arrow[0][0], R + 7, T + 166.5);
  // The number turned upright beside the bottom-right mark.
  ASSERT_NE(marks.m_pLabelObject, nullptr);
  const auto label = BoxMm(marks.m_pLabelObject);
  // Taller than wide shows that the text was turned and not merely moved.
  EXPECT_GT(label[3] - label[1], label[2] - label[0]);
  EXPECT_NEAR(label[0], R - 10.5 + (label[2] - label[0]) + 12, 1e-6);
  EXPECT_NEAR(label[1], B - 15.5 - 12, 1e-6);
}

TEST(WestvaleMarks, ProjectAttributesTakeOnlyTheBarCodeFlag)
{
  // Type, margin, size and number in this element differ from the defaults, so the unchanged
  // values below prove that they were ignored.
  const std::string xml = "<regmark ty=\"o\" mg=\"3\" sz=\"50\" ubc=\"0\" bc=\"77\"/>";
  CDV_XmlReader reader;
  ASSERT_TRUE(reader.OpenMemory(xml.data(), xml.size()));
  CDV_XmlNode root;
  ASSERT_TRUE(reader.GetRootElement(root));
  KW marks;
  // The flag starts as true, so the false afterwards must come from ubc="0".
  ASSERT_TRUE(marks.UsesBarcode());
  marks.ReadProjectAttributes(root);
  EXPECT_FALSE(marks.UsesBarcode());
  EXPECT_EQ(marks.GetBarcodeNumber(), 0);
  EXPECT_EQ(marks.GetSize(), 20.0);
  EXPECT_EQ(marks.GetOffsetType(), kVrimMarksInPageEdges);
}

// ---------------------------------------------------------------- segment marks

TEST_F(WestvaleFixture, SegmentStepsOnStoredPositions)
{
  // The stored corners give an area of 8 by 10 inches, 203.2 by 254 mm. Segment lengths are in
  // millimetres, while the resulting points are in 96ths of an inch.
  m_pPage->m_nRegMarkType = 2;
  m_pPage->m_ptRegTL = {1, 1};
  m_pPage->m_ptRegTR = {9, 1};
  m_pPage->m_ptRegBL = {1, 11};
  m_pPage->m_ptRegBR = {9, 11};
  m_pPage->m_bRegUseSegY = true;
  m_pPage->m_dRegSegY = 300.0;  // longer than the 254 mm edge: one step, no marks
  KW marks;
  // The set is given a number, so the build does not need the counter file.
  marks.SetBarcodeNumber(98);
  ASSERT_TRUE(marks.BuildMarks(&m_document, m_pPage));
  EXPECT_TRUE(marks.m_vSegmentMarksY1.empty());
  // A length beyond the edge is cut down to the edge itself, so the step is 254 and not 300.
  EXPECT_NEAR(marks.m_dSegmentStep, 254.0, 1e-9);

  m_pPage->m_dRegSegY = 127.0;  // exactly half the edge: two steps
  m_pPage->m_bRegUseSegX = true;
  m_pPage->m_dRegSegX = 101.6;  // 8 in edge over 4 in steps: two steps
  ASSERT_TRUE(marks.BuildMarks(&m_document, m_pPage));
  // With both directions in use this value is the step in Y; the X step is 101.6.
  EXPECT_NEAR(marks.m_dSegmentStep, 127.0, 1e-9);
  // Two steps have one boundary between them, hence one point per side. The list holds one entry
  // after the second build on the same object.
  ASSERT_EQ(marks.m_vSegmentPointsY1.size(), 1u);
  // The edge starts at 1 inch and the step is 5 inches, so the point lies at 6. The partner point
  // sits at the same boundary on the right edge, x = 9.
  EXPECT_NEAR(marks.m_vSegmentPointsY1[0].y, 6 * 96.0, 1e-9);
  EXPECT_NEAR(marks.m_vSegmentPointsY2[0].x, 9 * 96.0, 1e-9);
  // The X run: one T on the top and the bottom edge at x = 5 in, and one cross inside.
  ASSERT_EQ(marks.m_vSegmentPointsX1.size(), 1u);
  EXPECT_NEAR(marks.m_vSegmentPointsX1[0].x, 5 * 96.0, 1e-9);
  EXPECT_NEAR(marks.m_vSegmentPointsX2[0].y, 11 * 96.0, 1e-9);
  ASSERT_EQ(marks.m_vExtraObjects.size(), 1u);
  const auto cross = Polylines(marks.m_vExtraObjects[0]);
  ASSERT_EQ(cross.size(), 2u);
  // The cross stands where the two boundaries meet, at 5 and 6 inches, and its horizontal line
  // starts 10 mm to the left of that.
  EXPECT_NEAR(cross[0][0].x, 5 * 96.0 - 10 * kMm, 1e-9);
  EXPECT_NEAR(cross[0][0].y, 6 * 96.0, 1e-9);
  // The T on the top edge: a 20 mm bar on the edge and a 15 mm stem downward.
  const auto t = Polylines(marks.m_vSegmentMarksX1[0]);
  ASSERT_EQ(t.size(), 2u);
  EXPECT_NEAR(t[0][1].x - t[0][0].x, 20 * kMm, 1e-9);
  EXPECT_NEAR(t[1][1].y - t[1][0].y, 15 * kMm, 1e-9);
}

TEST(WestvaleMarks, SegmentStepUnderOneUnitBuildsNothing)
{
  CDV_VrimDocument document(nullptr);
  auto* page = new CDV_VrimPage(&document);
  document.AddPage(page);
  page->m_nRegMarkType = 2;
  page->m_ptRegTL = {1, 1};
  page->m_ptRegTR = {9, 1};
  page->m_ptRegBL = {1, 11};
  page->m_ptRegBR = {9, 11};
  KW marks;
  // This test runs without the fixture's temporary data folder, so the number is preset to keep
  // the build away from the counter.
  marks.SetBarcodeNumber(98);
  marks.SetUseSegmentsX(true);
  marks.SetUseSegmentsY(true);
  // At 0.1 mm the 254 mm edge would need 2540 steps. The build still succeeds, but the segment
  // marks are left out.
  marks.SetSegmentX(0.1);
  marks.SetSegmentY(0.1);
  ASSERT_TRUE(marks.BuildMarks(&document, page));
  EXPECT_TRUE(marks.m_vSegmentMarksX1.empty());
  EXPECT_TRUE(marks.m_vSegmentMarksY1.empty());
  EXPECT_TRUE(marks.m_vExtraObjects.empty());
}

// ---------------------------------------------------------------- settings

TEST(WestvaleMarks, ThicknessRanges)
{
  // The kw column covers a range that includes both ends, 0.2 and 4.0. The fixed column stands for
  // the two sets that accept 1.0 alone.
  struct Case
  {
    double value;
    bool kw, fixed;
  };
  const Case cases[] = {{1.0, true, true},    {0.2, true, false},   {4.0, true, false},
                        {0.19, false, false}, {4.01, false, false}, {1.1, true, false}};
  for (const Case& c : cases)
  {
    // New objects in each round, so a refused value is compared with the default 1.0 and not with
    // a thickness accepted earlier.
    KW kw;
    CDV_VrimRegMarks_AutoScanOrvex3 orvex;
    CDV_VrimRegMarks_AutoScanLumaTip3 luma;
    EXPECT_EQ(kw.SetThick(c.value), c.kw) << c.value;
    EXPECT_EQ(kw.GetThick(), c.kw ? c.value : 1.0);
    EXPECT_EQ(orvex.SetThick(c.value), c.fixed) << c.value;
    EXPECT_EQ(luma.SetThick(c.value), c.fixed) << c.value;
    EXPECT_EQ(orvex.GetThick(), 1.0);
    EXPECT_EQ(luma.GetThick(), 1.0);
  }
  // A stored thickness never survives ReadPrefs.
  KW kw;
  ASSERT_TRUE(kw.SetThick(3.0));
  // The stored value 3.0 is itself within the range, so the return to 1.0 is not a rejection by
  // SetThick.
  ReadPrefsWithThick(kw, 3.0);
  EXPECT_EQ(kw.GetThick(), 1.0);
}

TEST(WestvaleMarks, ConstructionAndDefaults)
{
  KW kw;
  EXPECT_EQ(kw.GetScanMode(), 2);
  EXPECT_FALSE(kw.m_bProgramStartsScan);
  EXPECT_TRUE(kw.UsesBarcode());
  EXPECT_EQ(kw.GetOffsetType(), kVrimMarksInPageEdges);
  // Moved off its default first, so that the next check shows SetDefaults restoring it.
  kw.SetOffsetType(kVrimMarksAroundDesign);
  kw.SetDefaults();
  EXPECT_EQ(kw.GetOffsetType(), kVrimMarksInPageEdges);
  // The offset is the exact quotient 20 / 25.4, but the margins are the rounded constants 1.5748
  // and 0.7874, which is why those compare exactly.
  EXPECT_NEAR(kw.GetOffset(), 20.0 / 25.4, 1e-12);
  EXPECT_EQ(kw.GetMarginTop(), 1.5748);
  EXPECT_EQ(kw.GetMarginLeft(), 0.7874);
  CDV_VrimRegMarks_AutoScanOrvex3 orvex;
  EXPECT_EQ(orvex.GetScanMode(), 0);
  EXPECT_EQ(orvex.GetMarkType(), kVrimMarks4);
  orvex.SetSize(30.0);
  orvex.SetDefaults();
  EXPECT_EQ(orvex.GetSize(), 20.0);
  EXPECT_NEAR(orvex.GetOffset(), 0.7874015748031497, 1e-12);
  CDV_VrimRegMarks_AutoScanLumaTip3 luma;
  EXPECT_EQ(luma.GetScanMode(), 2);
}

// ---------------------------------------------------------------- Orvex3 correction

TEST(WestvaleMarks, Orvex3FourMarkCorrection)
{
  // The transform is process-wide; it is reset here and at the end, so that no other test works
  // with this correction.
  ResetCutCalibrationTransform();
  CDV_VrimRegMarks_AutoScanOrvex3 marks;
  // Inches, in the order TL, TR, BL, BR. The device positions use 1016 units to the inch.
  const double e[4][2] = {{1, 1}, {9, 1}, {1, 11}, {9, 11}};
  for (int i = 0; i < 4; ++i)
  {
    marks.SetExpectedMark(i + 1, e[i][0] * 1016, e[i][1] * 1016);
    // All four marks are shifted by the same 0.1 and -0.2 inches. A pure shift must come out as
    // offset alone, with scale 1 and no rotation. Mark numbers count from 1, the measured array
    // from 0.
    marks.m_ptMeasured[i] = {(e[i][0] + 0.1) * 1016, (e[i][1] - 0.2) * 1016};
  }
  marks.ComputeCorrection(nullptr);
  const CDV_VrimCutPlacementTransform& t = CutPlacementTransform();
  EXPECT_NEAR(t.m_dOffsetX, 0.1, 1e-9);
  EXPECT_NEAR(t.m_dOffsetY, -0.2, 1e-9);
  EXPECT_NEAR(t.m_dScaleX, 1.0, 1e-12);
  EXPECT_NEAR(t.m_dScaleY, 1.0, 1e-12);
  EXPECT_NEAR(t.m_dRotation, 0.0, 1e-9);
  // The centre is the expected top-left mark at 1,1 and not the middle of the area.
  EXPECT_NEAR(t.m_dCenterX, 1.0, 1e-12);
  EXPECT_NEAR(t.m_dCenterY, 1.0, 1e-12);
  // The quad in the order TL, TR, BL, BR.
  EXPECT_NEAR(PerspectiveCorrection().m_ptExpected[2].y, 11.0, 1e-12);
  EXPECT_NEAR(PerspectiveCorrection().m_ptMeasured[3].x, 9.1, 1e-12);
  EXPECT_EQ(marks.GetCorrectionError(), "");

  // Coincident expected marks: identity and the marks reported unusable.
  for (int i = 0; i < 4; ++i)
    marks.SetExpectedMark(i + 1, 1016, 1016);
  // Marks on one point span no width or height to scale by. The offset of 0.1 from the run above
  // must also go, or the next cut would use an outdated correction.
  marks.ComputeCorrection(nullptr);
  EXPECT_EQ(CutPlacementTransform().m_dOffsetX, 0.0);
  EXPECT_EQ(CutPlacementTransform().m_dScaleX, 1.0);
  EXPECT_TRUE(PerspectiveCorrection().IsEmpty());
  EXPECT_EQ(marks.GetCorrectionError(), "marks could not be used");
  ResetCutCalibrationTransform();
}

// The brand registers each set under the constant the Westvale, KW Cutter and LumaTip records ask
// for, each of exactly its class.
TEST(WestvaleMarks, TheBrandRegistersTheSets)
{
  brandtest::ExpectBrandRegistersMarkSets(
      RegisterWestvaleBrand, {{EDV_VrimRegMarksClass::AutoScanWestvaleKWCutter, typeid(KW)},
                              {EDV_VrimRegMarksClass::AutoScanOrvex3, typeid(CDV_VrimRegMarks_AutoScanOrvex3)},
                              {EDV_VrimRegMarksClass::AutoScanLumaTip3, typeid(CDV_VrimRegMarks_AutoScanLumaTip3)}});
}

}  // namespace

}  // namespace westvale_marks_test
