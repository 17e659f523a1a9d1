/*
 * Checks the geometry of the Summa squares and bar and the job codes of the SkyCut sets, with
 * boxes converted to millimetres. A SkyCut set takes its job number from a replaceable clock while
 * it builds its marks, so a test must set the time before calling BuildMarks. The numbers handed
 * out are remembered across sets, which is why the SkyCut fixture resets them around each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "MarkSetTestSupport.h"
#include "printcut/regmarks/internal/CDV_VrimRegMarksSkyCut.h"
#include "printcut/regmarks/internal/CDV_VrimRegMarksSumma.h"

namespace summa_sky_cut_marks_test {

namespace {

using namespace marktest;

// Replaces the clock with a member, so a test moves time by assigning m_nNow and the numbers
// become predictable.
class SkyCutFixture : public MarkSetFixture
{
protected:
    void SetUp() override
    {
        MarkSetFixture::SetUp();
        // Later numbers depend on those already given out, so a test that expects an exact number
        // has to start from a reset.
        ResetSkyCutJobNumbers();
        SetSkyCutJobClock([this] { return m_nNow; });
    }
    void TearDown() override
    {
        // The clock lambda captures this and must be removed before the fixture goes away.
        SetSkyCutJobClock(nullptr);
        ResetSkyCutJobNumbers();
        MarkSetFixture::TearDown();
    }
    uint64_t m_nNow = 819000000;
};

// ---------------------------------------------------------------- Summa

TEST_F(MarkSetFixture, SummaSquaresKeepTheOffsetInsideAndGrowOutside)
{
    AddRect(2, 3, 4, 5);
    CDV_VrimRegMarks_AutoScanSumma marks;
    marks.SetDefaults();
    ASSERT_TRUE(marks.BuildMarks(&m_document, m_pPage));
    // In millimetres the left edge is 50.8, so the top-left square spans 37.8 to 40.8: a 3 mm
    // square whose inner corner keeps the 10 mm distance.
    const double design[4] = {2 * 25.4, 3 * 25.4, 6 * 25.4, 8 * 25.4};
    // Outer corners 13 mm from the design, inner corners 10 mm.
    const auto tl = BoxMm(marks.m_pMarkTL);
    EXPECT_NEAR(tl[0], design[0] - 13, 1e-3);
    EXPECT_NEAR(tl[1], design[1] - 13, 1e-3);
    EXPECT_NEAR(tl[2], design[0] - 10, 1e-3);
    EXPECT_NEAR(tl[3], design[1] - 10, 1e-3);
    const auto br = BoxMm(marks.m_pMarkBR);
    EXPECT_NEAR(br[2], design[2] + 13, 1e-3);
    EXPECT_NEAR(br[0], design[2] + 10, 1e-3);
    const auto tr = BoxMm(marks.m_pMarkTR);
    EXPECT_NEAR(tr[0], design[2] + 10, 1e-3);
    EXPECT_NEAR(tr[1], design[1] - 13, 1e-3);
    // The expected position is the outer corner of the square, 13 mm out, not its centre or its
    // inner corner.
    EXPECT_NEAR(marks.GetExpected(CDV_VrimRegMarksBase::kTL).x / 1016 * 25.4, design[0] - 13, 1e-3);
    int fill = -1, stroke = -1;
    marks.m_pMarkBL->GetFillType(fill);
    marks.m_pMarkBL->GetStrokeType(stroke);
    // Filled and without an outline, so a stroke adds nothing to the 3 mm.
    EXPECT_EQ(fill, 1);
    EXPECT_EQ(stroke, 0);
    EXPECT_EQ(marks.m_pExtraShape, nullptr);
    EXPECT_TRUE(marks.m_vSegmentMarksY1.empty());
}

TEST_F(MarkSetFixture, SummaOposBarAlongTheBottomEdge)
{
    m_pPage->m_nRegMarkType = 2;
    m_pPage->m_ptRegTL = {1, 1};
    m_pPage->m_ptRegTR = {9, 1};
    m_pPage->m_ptRegBL = {1, 11};
    m_pPage->m_ptRegBR = {9, 11};
    CDV_VrimRegMarks_AutoScanSummaOposXY marks;
    EXPECT_EQ(marks.GetMarkType(), kVrimMarksOpos);
    ASSERT_TRUE(marks.BuildMarks(&m_document, m_pPage));
    ExpectArea(marks, 1, 1, 9, 11);   // stored positions: no growth
    ASSERT_NE(marks.m_pBar, nullptr);
    const auto bar = BoxMm(marks.m_pBar);
    // The bar stays 10 mm clear of both side edges: 35.4 to 218.6 mm.
    EXPECT_NEAR(bar[0], 25.4 + 10, 1e-9);
    EXPECT_NEAR(bar[2], 9 * 25.4 - 10, 1e-9);
    // The centre line lies 5 mm above the bottom edge at 279.4 mm, and the bar is 3 mm thick, so
    // it spans 272.9 to 275.9.
    EXPECT_NEAR(bar[1], 11 * 25.4 - 5 - 1.5, 1e-9);
    EXPECT_NEAR(bar[3], 11 * 25.4 - 5 + 1.5, 1e-9);
    // A rebuild replaces the bar; a copy takes the values without it.
    ASSERT_TRUE(marks.BuildMarks(&m_document, m_pPage));
    EXPECT_NE(marks.m_pBar, nullptr);
    // Moves the inset to a new value so that the copy can be shown to have taken it.
    marks.m_dBarInset = 12.0;
    CDV_VrimRegMarks_AutoScanSummaOposXY copy(marks);
    EXPECT_EQ(copy.m_pBar, nullptr);
    EXPECT_EQ(copy.m_dBarInset, 12.0);
    ASSERT_TRUE(copy.BuildMarks(&m_document, m_pPage));
    // The target has built its own bar by now. Assignment must leave it with a bar that is not the
    // source's, since two sets pointing to one object could both lay claim to it.
    copy = marks;
    EXPECT_NE(copy.m_pBar, nullptr);
    EXPECT_NE(copy.m_pBar, marks.m_pBar);
}

TEST(SummaMarks, OnlyOneMillimetreLines)
{
    // Values on both sides of 1.0 are refused, and the old thickness stays.
    for (double value : {0.9, 1.5, 2.0}) {
        CDV_VrimRegMarks_AutoScanSumma marks;
        EXPECT_FALSE(marks.SetThick(value)) << value;
        EXPECT_EQ(marks.GetThick(), 1.0);
    }
    CDV_VrimRegMarks_AutoScanSummaOposXY opos;
    EXPECT_TRUE(opos.SetThick(1.0));
    // Reading preferences does not go round the limit: 2.0 is not taken over.
    ReadPrefsWithThick(opos, 2.0);
    EXPECT_EQ(opos.GetThick(), 1.0);
    EXPECT_EQ(opos.GetSize(), 3.0);
    EXPECT_EQ(opos.GetScanMode(), 2);
}

// ---------------------------------------------------------------- SkyCut

TEST_F(SkyCutFixture, NoBarCodeGivesNoNumber)
{
    AddRect(2, 2, 4, 4);
    CDV_VrimRegMarksSkyCut marks;
    ASSERT_TRUE(marks.BuildMarks(&m_document, m_pPage));
    EXPECT_EQ(marks.GetBarcodeNumber(), 0);
    // With the bar code off every code slot stays empty, while the marks themselves are still
    // built.
    for (CDV_VrimObject* code : marks.m_pCodeObjects)
        EXPECT_EQ(code, nullptr);
    EXPECT_NE(marks.m_pMarkTL, nullptr);
}

TEST_F(SkyCutFixture, JobCodeReadsTheNumberAndSitsOnTheBottomEdge)
{
    AddRect(2, 2, 4, 4);
    CDV_VrimRegMarksSkyCut marks;
    marks.SetDefaults();
    marks.SetUseBarcode(true);
    // Set before the build, because that is when the number is taken from the clock.
    m_nNow = 123456;
    ASSERT_TRUE(marks.BuildMarks(&m_document, m_pPage));
    EXPECT_EQ(marks.GetBarcodeNumber(), 123456);
    double area[4];
    marks.GetMarkedArea(area);
    const double L = area[0] * 25.4, R = area[2] * 25.4, B = area[3] * 25.4;
    const auto qr = BoxMm(marks.m_pCodeObjects[3]);
    // The code is 8 mm wide and centred on the middle of the bottom edge, hence the 4 mm to the
    // left and above.
    EXPECT_NEAR(qr[0], (L + R) / 2 - 4, 1e-3);
    EXPECT_NEAR(qr[1], B - 4, 1e-3);
    ASSERT_NE(marks.m_pCodeObjects[5], nullptr);
    // One child for each digit of 123456.
    EXPECT_EQ(marks.m_pCodeObjects[5]->GetChildCount(), 6);
    const auto text = BoxMm(marks.m_pCodeObjects[5]);
    // The number ends 20 + 16 = 36 mm before the right edge and is centred vertically on the
    // bottom edge.
    EXPECT_NEAR(text[2], R - (20 + 16), 1e-6);
    EXPECT_NEAR((text[1] + text[3]) / 2, B, 1e-6);
    // Decodes the drawn code, which shows that it carries the same number as the set and not
    // merely that an object exists.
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
    // The same layout turned a quarter: the code is now centred on the right edge, halfway between
    // top and bottom.
    EXPECT_NEAR(qr[0], R - 4, 1e-3);
    EXPECT_NEAR(qr[1], (T + B) / 2 - 4, 1e-3);
    ASSERT_NE(marks.m_pCodeObjects[5], nullptr);
    const auto text = BoxMm(marks.m_pCodeObjects[5]);
    EXPECT_NEAR((text[0] + text[2]) / 2, R, 1e-6);
    // The number begins 5 + 16 = 21 mm below the top edge.
    EXPECT_NEAR(text[1], T + 5 + 16, 1e-6);
    EXPECT_GT(text[3] - text[1], text[2] - text[0]);   // turned upright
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
    // The clock has not moved, so the second set gets the last number plus one.
    EXPECT_EQ(second.GetBarcodeNumber(), 819000001);
    // A set keeps its number; a later clock wins again.
    m_nNow = 819000100;
    ASSERT_TRUE(first.BuildMarks(&m_document, m_pPage));
    EXPECT_EQ(first.GetBarcodeNumber(), 819000000);
    // A different class draws on the same run of numbers. The clock at 819000100 is ahead of the
    // last number, 819000001, so the clock value is used as it is.
    CDV_VrimRegMarksSkyCutA3 third;
    third.SetUseBarcode(true);
    ASSERT_TRUE(third.BuildMarks(&m_document, m_pPage));
    EXPECT_EQ(third.GetBarcodeNumber(), 819000100);
}

TEST(SkyCutMarks, ThicknessIsRefusedOutsideItsRange)
{
    CDV_VrimRegMarksSkyCut marks;
    // A refused thickness leaves the old value in place instead of being pulled to the nearest
    // limit: 0.5 below leaves 1.5.
    EXPECT_FALSE(marks.SetThick(2.5));
    EXPECT_EQ(marks.GetThick(), 1.0);
    EXPECT_TRUE(marks.SetThick(1.5));
    EXPECT_EQ(marks.GetThick(), 1.5);
    EXPECT_FALSE(marks.SetThick(0.5));
    EXPECT_EQ(marks.GetThick(), 1.5);
    // 1.8 from the preferences ends as 1.0, not as the 1.5 set before, so reading does more than
    // skip a bad value.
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
    for (CDV_VrimRegMarksBase* marks : std::initializer_list<CDV_VrimRegMarksBase*>{&a3, &a3c}) {
        EXPECT_EQ(marks->GetOffsetType(), kVrimMarksInPageEdges);
        // Tries to move the set away from the page edges; SetDefaults has to bring it back.
        marks->SetOffsetType(kVrimMarksAroundDesign);
        marks->SetDefaults();
        EXPECT_EQ(marks->GetOffsetType(), kVrimMarksInPageEdges);
        EXPECT_EQ(marks->GetScanMode(), 2);
    }
    // The counterpart: the plain set keeps the chosen offset type through SetDefaults, so the rule
    // belongs to the A3 sets alone among those tested here.
    CDV_VrimRegMarksSkyCut plain;
    plain.SetOffsetType(kVrimMarksAroundDesign);
    plain.SetDefaults();
    EXPECT_EQ(plain.GetOffsetType(), kVrimMarksAroundDesign);
}

}  // namespace

}  // namespace summa_sky_cut_marks_test
