/*
 * Builds SkyCut registration mark sets on a test document and checks the job number, the job code
 * drawn from it, and the limits on thickness and offset type. BuildMarks takes the number from an
 * injected clock when the barcode is on, then places the code objects along an edge of the marked
 * area; the tests read them back through m_pCodeObjects, where slot 3 is the QR code and slot 5
 * the number as text. The clock and the last issued number live outside the mark sets, so each
 * test that needs a known number sets the clock and resets the numbers before building, and undoes
 * both afterwards.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>

#include "MarkDrawingTestSupport.h"
#include "MarkSetTestSupport.h"
#include "brands/BrandMarkSetsTestSupport.h"
#include "brands/skycut/internal/CDV_VrimRegMarksSkyCut.h"
#include "brands/skycut/CDV_VrimSkyCutBrand.h"
#include "cutters/regmarks/CDV_VrimRegMarksClasses.h"
#include "cutters/regmarks/CDV_VrimRegMarksHooks.h"

namespace sky_cut_marks_test {

namespace {

using namespace marktest;

class SkyCutFixture : public MarkSetFixture
{
protected:
  void SetUp() override
  {
    MarkSetFixture::SetUp();
    ResetSkyCutJobNumbers();
    // The lambda reads m_nNow at each call, so a test moves time by assigning the field. It holds
    // a pointer to the fixture, so TearDown has to drop it before the fixture is destroyed.
    SetSkyCutJobClock([this] { return m_nNow; });
  }
  void TearDown() override
  {
    SetSkyCutJobClock(nullptr);
    ResetSkyCutJobNumbers();
    MarkSetFixture::TearDown();
  }
  uint64_t m_nNow = 819000000;
};

TEST_F(SkyCutFixture, NoBarCodeGivesNoNumber)
{
  AddRect(2, 2, 4, 4);
  CDV_VrimRegMarksSkyCut marks;
  ASSERT_TRUE(marks.BuildMarks(&m_document, m_pPage));
  EXPECT_EQ(marks.GetBarcodeNumber(), 0);
  for (CDV_VrimObject* code : marks.m_pCodeObjects)
    EXPECT_EQ(code, nullptr);
  // The corner mark is still built, so the null code slots come from the barcode being off and not
  // from a build that did nothing.
  EXPECT_NE(marks.m_pMarkTL, nullptr);
}

TEST_F(SkyCutFixture, JobCodeReadsTheNumberAndSitsOnTheBottomEdge)
{
  AddRect(2, 2, 4, 4);
  CDV_VrimRegMarksSkyCut marks;
  marks.SetDefaults();
  marks.SetUseBarcode(true);
  // Must be set before BuildMarks, which is where the number is taken; otherwise the fixture's
  // start value would be read.
  m_nNow = 123456;
  ASSERT_TRUE(marks.BuildMarks(&m_document, m_pPage));
  EXPECT_EQ(marks.GetBarcodeNumber(), 123456);
  double area[4];
  marks.GetMarkedArea(area);
  // The area comes in inches as left, top, right, bottom, while BoxMm answers in millimetres.
  const double L = area[0] * 25.4, R = area[2] * 25.4, B = area[3] * 25.4;
  const auto qr = BoxMm(marks.m_pCodeObjects[3]);
  // The QR code is centred on the middle of the bottom edge: its left and top lie 4 mm before the
  // centre point, so half of it hangs below the edge.
  EXPECT_NEAR(qr[0], (L + R) / 2 - 4, 1e-3);
  EXPECT_NEAR(qr[1], B - 4, 1e-3);
  ASSERT_NE(marks.m_pCodeObjects[5], nullptr);
  // One child for each of the six digits of 123456.
  EXPECT_EQ(marks.m_pCodeObjects[5]->GetChildCount(), 6);
  const auto text = BoxMm(marks.m_pCodeObjects[5]);
  EXPECT_NEAR(text[2], R - (20 + 16), 1e-6);
  EXPECT_NEAR((text[1] + text[3]) / 2, B, 1e-6);
  EXPECT_EQ(ReadCodeWithZbar(marks.m_pCodeObjects[3]), "123456\n");
}

TEST_F(SkyCutFixture, HorizontalJobCodeTurnsOntoTheRightEdge)
{
  Horizontal(12, 12);
  AddRect(2, 2, 4, 4);
  CDV_VrimRegMarksSkyCutCircle marks;
  marks.SetDefaults();
  marks.SetUseBarcode(true);
  ASSERT_TRUE(marks.BuildMarks(&m_document, m_pPage));
  double area[4];
  marks.GetMarkedArea(area);
  const double T = area[1] * 25.4, R = area[2] * 25.4, B = area[3] * 25.4;
  const auto qr = BoxMm(marks.m_pCodeObjects[3]);
  // The same layout turned: the code is now centred on the right edge at mid-height, and the text
  // starts 21 mm below the top instead of ending 36 mm before the right.
  EXPECT_NEAR(qr[0], R - 4, 1e-3);
  EXPECT_NEAR(qr[1], (T + B) / 2 - 4, 1e-3);
  ASSERT_NE(marks.m_pCodeObjects[5], nullptr);
  const auto text = BoxMm(marks.m_pCodeObjects[5]);
  EXPECT_NEAR((text[0] + text[2]) / 2, R, 1e-6);
  EXPECT_NEAR(text[1], T + 5 + 16, 1e-6);
  EXPECT_GT(text[3] - text[1], text[2] - text[0]);  // turned upright
}

TEST_F(SkyCutFixture, JobsInTheSameSecondGetDistinctNumbers)
{
  AddRect(2, 2, 4, 4);
  CDV_VrimRegMarksSkyCut first, second;
  first.SetUseBarcode(true);
  second.SetUseBarcode(true);
  ASSERT_TRUE(first.BuildMarks(&m_document, m_pPage));
  ASSERT_TRUE(second.BuildMarks(&m_document, m_pPage));
  EXPECT_EQ(first.GetBarcodeNumber(), 819000000);
  // The clock has not moved since the first set took 819000000, so the second gets the next number
  // up rather than a duplicate.
  EXPECT_EQ(second.GetBarcodeNumber(), 819000001);
  // A set keeps its number; a later clock wins again.
  m_nNow = 819000100;
  ASSERT_TRUE(first.BuildMarks(&m_document, m_pPage));
  EXPECT_EQ(first.GetBarcodeNumber(), 819000000);
  CDV_VrimRegMarksSkyCutA3 third;
  third.SetUseBarcode(true);
  ASSERT_TRUE(third.BuildMarks(&m_document, m_pPage));
  EXPECT_EQ(third.GetBarcodeNumber(), 819000100);
}

TEST(SkyCutMarks, ThicknessIsRefusedOutsideItsRange)
{
  CDV_VrimRegMarksSkyCut marks;
  EXPECT_FALSE(marks.SetThick(2.5));
  EXPECT_EQ(marks.GetThick(), 1.0);
  EXPECT_TRUE(marks.SetThick(1.5));
  EXPECT_EQ(marks.GetThick(), 1.5);
  EXPECT_FALSE(marks.SetThick(0.5));
  // A refused value leaves the last accepted one, 1.5, in place. Preferences behave differently: a
  // stored 1.8 puts the thickness back to 1.0.
  EXPECT_EQ(marks.GetThick(), 1.5);
  ReadPrefsWithThick(marks, 1.8);
  EXPECT_EQ(marks.GetThick(), 1.0);
  CDV_VrimRegMarksSkyCutCircle circle;
  EXPECT_EQ(circle.GetMarkType(), kVrimMarks4c);
  EXPECT_EQ(circle.GetSize(), 5.0);
  EXPECT_FALSE(circle.SetThick(2.5));
}

TEST(SkyCutMarks, A3SetsKeepThePageEdges)
{
  CDV_VrimRegMarksSkyCutA3 a3;
  CDV_VrimRegMarksSkyCutA3Circle a3c;
  // The list type is spelled out because the two pointers have different types, from which a bare
  // brace list could not deduce one.
  for (CDV_VrimRegMarksBase* marks : std::initializer_list<CDV_VrimRegMarksBase*>{&a3, &a3c})
  {
    EXPECT_EQ(marks->GetOffsetType(), kVrimMarksInPageEdges);
    marks->SetOffsetType(kVrimMarksAroundDesign);
    marks->SetDefaults();
    EXPECT_EQ(marks->GetOffsetType(), kVrimMarksInPageEdges);
    EXPECT_EQ(marks->GetScanMode(), 2);
  }
  CDV_VrimRegMarksSkyCut plain;
  plain.SetOffsetType(kVrimMarksAroundDesign);
  plain.SetDefaults();
  // The plain set is the contrast: its SetDefaults leaves the chosen offset type alone, while the
  // A3 sets go back to the page edges.
  EXPECT_EQ(plain.GetOffsetType(), kVrimMarksAroundDesign);
}

TEST_F(MarkDrawingFixture, SkyCutNumberTextIsDrawnAndPrinted)
{
  // This fixture installs no job clock, so the test sets one itself and clears it at the end.
  SetSkyCutJobClock([] { return uint64_t{424242}; });
  ResetSkyCutJobNumbers();
  CDV_VrimRegMarksSkyCut marks;
  // The fixture's page stores its mark positions: its job-code flag is the one used.
  m_pPage->m_bRegUseBarcode = true;
  ASSERT_TRUE(marks.BuildMarks(&m_document, m_pPage));
  ASSERT_NE(marks.m_pCodeObjects[5], nullptr);
  for (bool print : {false, true})
  {
    Draw(marks, print);
    EXPECT_GT(DarkPixelsOver(m_ctx, marks.m_pCodeObjects[5]), 20) << print;
    EXPECT_GT(DarkPixelsOver(m_ctx, marks.m_pCodeObjects[3]), 20) << print;
  }
  SetSkyCutJobClock(nullptr);
  ResetSkyCutJobNumbers();
}

// The brand registers each set under the constant the records of the SkyCut protocol's cutters
// ask for, each of exactly its class.
TEST(SkyCutMarks, TheBrandRegistersTheSets)
{
  brandtest::ExpectBrandRegistersMarkSets(
      RegisterSkyCutBrand, {{EDV_VrimRegMarksClass::SkyCut, typeid(CDV_VrimRegMarksSkyCut)},
                            {EDV_VrimRegMarksClass::SkyCutCircle, typeid(CDV_VrimRegMarksSkyCutCircle)},
                            {EDV_VrimRegMarksClass::SkyCutA3, typeid(CDV_VrimRegMarksSkyCutA3)},
                            {EDV_VrimRegMarksClass::SkyCutA3Circle, typeid(CDV_VrimRegMarksSkyCutA3Circle)}});
}

}  // namespace

}  // namespace sky_cut_marks_test
