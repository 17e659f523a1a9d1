/*
 * Builds registration marks with three related mark sets on a one-page document and checks the
 * marked area, corner shapes, edge ticks and job code. A typical test puts a design or stored mark
 * data on the page, configures a set, calls BuildMarks and reads the result from the set's public
 * fields and GetMarkedArea. Settings have to be in place before BuildMarks, because that call
 * turns them into objects. Areas, positions and sizes of objects are in inches, bounds and
 * recorded tick points are in drawing units, and mark sizes and tick steps are set in millimetres.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "cutters/regmarks/CDV_VrimRegMarksHooks.h"
#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObjectDraw.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPage.h"
#include "document/CDV_VrimPathList.h"
#include "foundation/CDV_Color.h"
#include "foundation/CDV_Path.h"
#include "brands/vzk/internal/CDV_VrimRegMarks_AutoScanVzk.h"
#include "support/TestSupport.h"
#include "text/CDV_VrimFont.h"
#include "text/CDV_VrimFontList.h"
#include "text/CDV_VrimObjectGlyph.h"
#include "ui/CDV_DrawContext.h"

namespace vzk_mark_sets_test {

namespace {

// Drawing units per inch. A 15 mm mark is 15 / 25.4 * 96, about 56.7 units.
constexpr double kU = 96.0;
constexpr double kMm = 1.0 / 25.4;   // inches per millimetre

// Gives each test a fresh document with one empty page. The hooks live outside the fixture, so
// they are put back to their defaults before and after a test; otherwise a hook set by one test
// would change the marks of the next.
class VzkFixture : public testing::Test
{
protected:
    void SetUp() override
    {
        GetRegMarksHooks() = CDV_VrimRegMarksHooks();
        // The fixture keeps only a plain pointer for access and does not delete the page after
        // handing it to the document.
        m_pPage = new CDV_VrimPage(&m_document);
        m_document.AddPage(m_pPage);
    }
    void TearDown() override { GetRegMarksHooks() = CDV_VrimRegMarksHooks(); }

    // Takes inches and converts to units, so AddRect(2, 2, 3, 4) covers 2 to 5 inches across and 2
    // to 6 down. A failed ASSERT here leaves only this helper; the calling test goes on.
    void AddRect(double left, double top, double w, double h)
    {
        CDV_VrimObjectShape* shape = CDV_VrimObjectShape::Create();
        shape->GetOwnPathList().AddRectangle(CDV_Box2d{left * kU, top * kU, (left + w) * kU, (top + h) * kU});
        // The path was added directly to the shape's list, so the bounds are brought up to date
        // before the page gets the shape; the marked area is laid out around the design.
        shape->RecomputeBoundsFromPaths();
        ASSERT_TRUE(m_pPage->AddObject(shape, 0, nullptr));
    }

    // Expects left, top, right, bottom in inches. The right and bottom values are coordinates, not
    // a width and height.
    static void ExpectArea(const CDV_VrimRegMarksBase& marks, double l, double t, double r, double b)
    {
        double a[4];
        marks.GetMarkedArea(a);
        EXPECT_NEAR(a[0], l, 1e-9);
        EXPECT_NEAR(a[1], t, 1e-9);
        EXPECT_NEAR(a[2], r, 1e-9);
        EXPECT_NEAR(a[3], b, 1e-9);
    }

    static std::string Name(CDV_VrimObject* object) { return object ? object->m_strName.GetBuffer() : "<none>"; }

    CDV_VrimDocument m_document{nullptr};
    CDV_VrimPage* m_pPage = nullptr;
};

// An item with no content of its own: its presence as the page's scan attachment is what switches
// the i-Drell set to its sheet layout.
class SheetImage : public CDV_VrimPageItem
{
};

// Decodes a barcode picture with the external zbarimg program and returns its raw output, at most
// 127 bytes. The program ends each code with a newline, so callers compare against text that
// includes it.
std::string ReadCode(const std::string& png)
{
    FILE* pipe = popen(("zbarimg --quiet --raw '" + png + "' 2>/dev/null").c_str(), "r");
    if (!pipe)
        return "<no zbarimg>";
    char buffer[128] = {0};
    const size_t n = fread(buffer, 1, sizeof(buffer) - 1, pipe);
    pclose(pipe);
    return std::string(buffer, n);
}

// The area is set to known values first, so the check shows that a refused build leaves the
// earlier area alone as well as creating no corner mark.
TEST_F(VzkFixture, EmptyPageBuildsNothing)
{
    CDV_VrimRegMarks_AutoScanVzk vzk;
    CDV_VrimRegMarks_AutoScanVzk2 vzk2;
    CDV_VrimRegMarks_AutoScanVzkIDrell idrell;
    for (CDV_VrimRegMarksBase* marks : std::initializer_list<CDV_VrimRegMarksBase*>{&vzk, &vzk2, &idrell}) {
        marks->SetMarkedArea(1, 2, 3, 4);
        EXPECT_FALSE(marks->BuildMarks(&m_document, m_pPage));
        EXPECT_EQ(marks->m_pMarkTL, nullptr);
        ExpectArea(*marks, 1, 2, 3, 4);
    }
}

// A refused value must leave the previous one standing, hence the reads after each refusal.
// SetOffset takes millimetres but GetOffset answers in inches: the default 5 mm reads as about
// 0.197.
TEST_F(VzkFixture, SettersRefuseOutsideTheirRanges)
{
    CDV_VrimRegMarks_AutoScanVzk2 marks;
    EXPECT_EQ(marks.GetSize(), 25.0);
    EXPECT_FALSE(marks.SetSize(9.9));
    EXPECT_EQ(marks.GetSize(), 25.0);
    EXPECT_TRUE(marks.SetSize(50.0));
    EXPECT_EQ(marks.GetSize(), 50.0);
    EXPECT_FALSE(marks.SetThick(2.5));
    EXPECT_EQ(marks.GetThick(), 1.0);
    EXPECT_FALSE(marks.SetOffset(2.0));
    EXPECT_NEAR(marks.GetOffset(), 5 * kMm, 1e-12);
    marks.SetUseSegmentsY(true);
    EXPECT_FALSE(marks.UsesSegmentsY());
    // Changing the offset type also changes the offset: 30 mm / 25.4 is 1.1811 inches.
    marks.SetOffsetType(kVrimMarksInPageEdges);
    EXPECT_NEAR(marks.GetOffset(), 1.1811, 1e-4);
    CDV_VrimRegMarks_AutoScanVzk vzk;
    EXPECT_EQ(vzk.GetSize(), 15.0);
}

// No design is added, because in page-edge mode the mat size is enough to build from. Each side is
// inset by the mark size, and one side by 30 mm more: the left for Vzk and Vzk2, the right for the
// i-Drell.
TEST_F(VzkFixture, PageEdgesHorizontalPutTheExtraInsetOnOneEdge)
{
    ASSERT_TRUE(m_document.SetMatSize(12.0, 24.0));
    m_document.m_nOrientation = kVrimOrientationHorizontal;
    CDV_VrimRegMarks_AutoScanVzk vzk;
    vzk.SetOffsetType(kVrimMarksInPageEdges);
    ASSERT_TRUE(vzk.BuildMarks(&m_document, m_pPage));
    const double S = 15 * kMm;
    // On the 12 x 24 mat the left edge is 30 + 15 = 45 mm, about 1.772 inches, and the right edge
    // is 12 - 0.591 = 11.409.
    ExpectArea(vzk, 30 * kMm + S, S, 12 - S, 24 - S);
    EXPECT_NEAR(vzk.m_pMarkTL->GetBounds().minX, (30 * kMm + S) * kU, 1e-9);

    CDV_VrimRegMarks_AutoScanVzk2 vzk2;
    vzk2.SetOffsetType(kVrimMarksInPageEdges);
    // This set can carry a job code, which is switched off so that only the corner marks are under
    // test.
    vzk2.SetUseBarcode(false);
    ASSERT_TRUE(vzk2.BuildMarks(&m_document, m_pPage));
    ExpectArea(vzk2, 30 * kMm + 25 * kMm, 25 * kMm, 12 - 25 * kMm, 24 - 25 * kMm);

    CDV_VrimRegMarks_AutoScanVzkIDrell idrell;
    idrell.SetOffsetType(kVrimMarksInPageEdges);
    ASSERT_TRUE(idrell.BuildMarks(&m_document, m_pPage));
    ExpectArea(idrell, S, S, 12 - 30 * kMm - S, 24 - S);
}

// With mark type 1 the page's four insets widen the design's box directly, and the set's own
// offset and size no longer count towards the area.
TEST_F(VzkFixture, PageInsetsReplaceOffsetAndSize)
{
    AddRect(2, 2, 3, 4);
    m_pPage->m_nRegMarkType = 1;
    m_pPage->SetRegMarkRect(0.5, 0.6, 0.7, 0.8);
    CDV_VrimRegMarks_AutoScanVzk marks;
    ASSERT_TRUE(marks.BuildMarks(&m_document, m_pPage));
    // The expectation reads the insets back from the page instead of repeating the literals, so it
    // does not depend on how SetRegMarkRect stores them. Left and top are subtracted, right and
    // bottom added.
    ExpectArea(marks, 2 - m_pPage->m_rcReg[0], 2 - m_pPage->m_rcReg[1], 5 + m_pPage->m_rcReg[2],
               6 + m_pPage->m_rcReg[3]);
}

// Names number the corners and shapes mark the origin corner: two subpaths make a cross, one makes
// a bracket. On Vzk the cross is at the bottom right and is named 1.
TEST_F(VzkFixture, CornerShapesAndNames)
{
    AddRect(2, 2, 3, 4);
    CDV_VrimRegMarks_AutoScanVzk vzk;
    ASSERT_TRUE(vzk.BuildMarks(&m_document, m_pPage));
    EXPECT_EQ(Name(vzk.m_pMarkTL), "3");
    EXPECT_EQ(Name(vzk.m_pMarkTR), "4");
    EXPECT_EQ(Name(vzk.m_pMarkBR), "1");
    EXPECT_EQ(Name(vzk.m_pMarkBL), "2");
    double a[4];
    vzk.GetMarkedArea(a);
    const double R = a[2] * kU, B = a[3] * kU, S = 15 * kMm * kU;
    // The vertical Vzk cross at the bottom right overshoots by 10 units.
    const CDV_Box2d cross = vzk.m_pMarkBR->GetBounds();
    EXPECT_NEAR(cross.maxX, R + 10, 1e-9);
    EXPECT_NEAR(cross.maxY, B + 10, 1e-9);
    EXPECT_NEAR(cross.minX, R - S, 1e-9);
    EXPECT_EQ(vzk.m_pMarkBR->GetPathList(4)->GetSubpathCount(), 2);
    // GetExpected uses a third scale, 1016 to the inch. The right edge lies at 5 inches plus 5 +
    // 15 mm, about 5.787, which gives 5080 + 800 = 5880.
    EXPECT_NEAR(vzk.GetExpected(CDV_VrimRegMarksBase::kBR).x, a[2] * 1016, 1e-9);

    CDV_VrimRegMarks_AutoScanVzk2 vzk2;
    vzk2.SetUseBarcode(false);
    ASSERT_TRUE(vzk2.BuildMarks(&m_document, m_pPage));
    EXPECT_EQ(Name(vzk2.m_pMarkTL), "");
    // The vertical Vzk2 bracket at the top right is one open polyline of four points.
    EXPECT_EQ(vzk2.m_pMarkTR->GetPathList(4)->GetSubpathCount(), 1);

    // On a horizontal page the i-Drell numbering starts at the bottom left, and the two-subpath
    // cross stands there too.
    m_document.m_nOrientation = kVrimOrientationHorizontal;
    CDV_VrimRegMarks_AutoScanVzkIDrell idrell;
    ASSERT_TRUE(idrell.BuildMarks(&m_document, m_pPage));
    EXPECT_EQ(Name(idrell.m_pMarkBL), "1");
    EXPECT_EQ(Name(idrell.m_pMarkTL), "2");
    EXPECT_EQ(Name(idrell.m_pMarkTR), "3");
    EXPECT_EQ(Name(idrell.m_pMarkBR), "4");
    EXPECT_EQ(idrell.m_pMarkBL->GetPathList(4)->GetSubpathCount(), 2);
}

// A tick normally needs at least half a step left after it. At 120 mm a tick at 100 would leave
// 20, under 50, so Vzk2 and the i-Drell place none while Vzk still places one.
TEST_F(VzkFixture, ShortEdgesGetOneTickOnlyOnVzk)
{
    // The marked width is the design plus 2 × (5 + 15) mm: 120 mm, under 1.5 steps of 100 mm.
    AddRect(2, 2, 80 * kMm, 8);
    CDV_VrimRegMarks_AutoScanVzk vzk;
    CDV_VrimRegMarks_AutoScanVzkIDrell idrell;
    CDV_VrimRegMarks_AutoScanVzk2 vzk2;
    vzk2.SetUseBarcode(false);
    // Brings Vzk2 from its default 25 mm to the size of the other two, so all three sets have the
    // same 120 mm edge.
    vzk2.SetSize(15.0);
    for (CDV_VrimRegMarksBase* marks : std::initializer_list<CDV_VrimRegMarksBase*>{&vzk, &vzk2, &idrell}) {
        marks->SetUseSegmentsX(true);
        marks->SetSegmentX(100.0);
        ASSERT_TRUE(marks->BuildMarks(&m_document, m_pPage));
    }
    ASSERT_EQ(vzk.m_vSegmentMarksX1.size(), 1u);
    ASSERT_EQ(vzk.m_vSegmentMarksX2.size(), 1u);
    EXPECT_EQ(vzk2.m_vSegmentMarksX1.size(), 0u);
    EXPECT_EQ(idrell.m_vSegmentMarksX1.size(), 0u);
    // From the right corner leftward; the point is recorded.
    double a[4];
    vzk.GetMarkedArea(a);
    ASSERT_EQ(vzk.m_vSegmentPointsX1.size(), 1u);
    // Recorded points are in drawing units, so the area in inches is scaled before comparing. The
    // tick stands 100 mm from the right corner and thus 20 mm from the left one.
    EXPECT_NEAR(vzk.m_vSegmentPointsX1[0].x, a[2] * kU - 100 * kMm * kU, 1e-9);
    EXPECT_NEAR(vzk.m_vSegmentPointsX1[0].y, a[1] * kU, 1e-9);
    EXPECT_EQ(vzk2.m_vSegmentPointsX1.size(), 0u);
    // A step under one drawing unit gives no ticks.
    vzk.SetSegmentX(0.2);
    ASSERT_TRUE(vzk.BuildMarks(&m_document, m_pPage));
    EXPECT_EQ(vzk.m_vSegmentMarksX1.size(), 0u);
}

// With mark type 2 the page supplies the four corners itself, so no design is needed. Its Y switch
// is kept in m_bPageUseSegmentsY, apart from the set's own, which still reads false although ticks
// are made.
TEST_F(VzkFixture, PageStoredYSegmentsMakeTicksOnVzk2)
{
    m_pPage->m_nRegMarkType = 2;
    m_pPage->m_ptRegTL = {1, 1};
    m_pPage->m_ptRegTR = {7, 1};
    m_pPage->m_ptRegBL = {1, 11};
    m_pPage->m_ptRegBR = {7, 11};
    m_pPage->m_bRegUseSegY = true;
    m_pPage->m_dRegSegY = 100.0;
    CDV_VrimRegMarks_AutoScanVzk2 marks;
    marks.SetUseBarcode(false);
    ASSERT_TRUE(marks.BuildMarks(&m_document, m_pPage));
    EXPECT_FALSE(marks.UsesSegmentsY());
    EXPECT_TRUE(marks.m_bMarksFromPage);
    EXPECT_TRUE(marks.m_bPageUseSegmentsY);
    ExpectArea(marks, 1, 1, 7, 11);
    // 10 inches along the left and right edges, 100 mm steps: ticks at 1 to 2 steps (the third
    // would leave less than half a step).
    EXPECT_EQ(marks.m_vSegmentMarksY1.size(), 2u);
    EXPECT_EQ(marks.m_vSegmentMarksY2.size(), 2u);
}

// The sheet layout ignores the design: the area runs from 10 to 295 mm both ways, although the
// rectangle lies elsewhere.
TEST_F(VzkFixture, IDrellSheetLayoutWhenAScannedSheetIsOnThePage)
{
    AddRect(2, 2, 3, 4);
    m_pPage->SetScanAttachment(new SheetImage());
    CDV_VrimRegMarks_AutoScanVzkIDrell marks;
    ASSERT_TRUE(marks.BuildMarks(&m_document, m_pPage));
    ExpectArea(marks, 10 * kMm, 10 * kMm, 295 * kMm, 295 * kMm);
    EXPECT_EQ(Name(marks.m_pMarkTL), "");
    // The cross at the top left; arms of 10 mm whatever the size.
    const CDV_Box2d cross = marks.m_pMarkTL->GetBounds();
    // 10 mm is about 37.8 units, so the cross reaches from 27.8, with its 10 unit overshoot, to
    // 75.6.
    EXPECT_NEAR(cross.minX, 10 * kMm * kU - 10, 1e-9);
    EXPECT_NEAR(cross.maxX, 20 * kMm * kU, 1e-9);
    const CDV_Box2d l = marks.m_pMarkBR->GetBounds();
    EXPECT_NEAR(l.maxX - l.minX, 10 * kMm * kU, 1e-9);
    EXPECT_TRUE(marks.m_vSegmentMarksX1.empty());
}

// ---------------------------------------------------------------- job code

TEST_F(VzkFixture, BarcodeTextRules)
{
    CDV_VrimRegMarks_AutoScanVzk2 marks;
    marks.SetBarcodeKind(2);
    marks.SetRebuildMarks(false);
    EXPECT_FALSE(marks.SetBarcodeText(CDV_String("12")));
    EXPECT_FALSE(marks.SetBarcodeText(CDV_String("12a")));
    EXPECT_FALSE(marks.SetBarcodeText(CDV_String("1234567890123")));
    // Only an accepted text asks for a rebuild; a refused one changes neither the flag nor the
    // stored text.
    EXPECT_FALSE(marks.GetRebuildMarks());
    EXPECT_TRUE(marks.SetBarcodeText(CDV_String("123456789012")));
    EXPECT_TRUE(marks.GetRebuildMarks());
    marks.SetBarcodeKind(1);
    marks.SetRebuildMarks(false);
    EXPECT_FALSE(marks.SetBarcodeText(CDV_String("123456789")));
    EXPECT_FALSE(marks.SetBarcodeText(CDV_String("12a")));
    // The 12-digit text set under kind 2 survives the switch to kind 1, since the kind does not
    // recheck what is stored.
    EXPECT_EQ(std::string(marks.GetBarcodeText().GetBuffer()), "123456789012");
    EXPECT_TRUE(marks.SetBarcodeText(CDV_String("7")));
    EXPECT_TRUE(marks.GetRebuildMarks());
    EXPECT_EQ(std::string(marks.GetBarcodeText().GetBuffer()), "7");
}

// Each digit adds 15.8 mm to fixed ends of 3.16 and 1.26 mm: "123" is 51.82 mm long and
// "9876543210" is 162.42. The height stays 22 mm.
TEST_F(VzkFixture, OwnDigitCodeLength)
{
    CDV_VrimRegMarks_AutoScanVzk2 marks;
    for (const char* text : {"123", "9876543210"}) {
        std::unique_ptr<CDV_VrimObjectShape> shape(CDV_VrimObjectShape::Create());
        CDV_VrimObject* number = nullptr;
        ASSERT_TRUE(marks.BuildDigitCode(CDV_String(text), shape.get(), &number));
        // The number text comes back as a separate object that the caller has to free; it stays
        // null when no text could be made.
        std::unique_ptr<CDV_VrimObject> owned(number);
        const double n = static_cast<double>(std::string(text).size());
        const CDV_Box2d b = shape->GetBounds();
        EXPECT_NEAR((b.maxX - b.minX) / kU, (3.16 + 15.8 * n + 1.26) * kMm, 1e-9) << text;
        EXPECT_NEAR((b.maxY - b.minY) / kU, 22 * kMm, 1e-9) << text;
    }
    // Digit 0 is tall, tall, short, short, short.
    std::unique_ptr<CDV_VrimObjectShape> digit(CDV_VrimObjectShape::Create());
    marks.AddDigitBars(digit.get(), 0, 0, 0);
    CDV_VrimPathList* bars = digit->GetPathList(4);
    ASSERT_EQ(bars->GetSubpathCount(), 5);
    // 10 is not a digit and must add no bars, so the count stays at five.
    marks.AddDigitBars(digit.get(), 10, 0, 0);
    EXPECT_EQ(bars->GetSubpathCount(), 5);
}

// The code is built mirrored, so it is flipped back, drawn to a picture and decoded by an outside
// reader, which checks the bar pattern as well as the size.
TEST_F(VzkFixture, Code39ReadsBackWhenMirrored)
{
    CDV_VrimRegMarks_AutoScanVzk2 marks;
    std::unique_ptr<CDV_VrimObjectShape> shape(CDV_VrimObjectShape::Create());
    CDV_VrimObject* number = nullptr;
    ASSERT_TRUE(marks.BuildCode39(CDV_String("4711"), shape.get(), &number));
    std::unique_ptr<CDV_VrimObject> owned(number);
    double w = 0, h = 0;
    shape->GetSize(&w, &h);
    // Code 39 puts a start and a stop character around the text, so "4711" takes 6 characters of
    // 15.1 mm, less the last 1 mm gap: 89.6 mm.
    EXPECT_NEAR(w, (6 * 15.1 - 1) * kMm, 1e-9);
    EXPECT_NEAR(h, 10 * kMm, 1e-9);

    // Width and height are set independently next, which a kept aspect ratio would not allow.
    shape->SetKeepAspectRatio(false, false);
    shape->SetSize(-6.0, 1.5);   // mirrored back, drawn large
    shape->SetPosition(0.5, 0.5);
    CDV_DrawContext ctx;
    // 7 x 3 inches in drawing units. The 6 inch code at 0.5 leaves white on both sides, the quiet
    // zone a reader needs to find the start and stop characters.
    ASSERT_TRUE(ctx.Create(7 * 96, 3 * 96, 1));
    ctx.FillAll(0xFFFFFFu);
    shape->Draw(&ctx, kVrimDrawFill, nullptr, nullptr);
    vrimtest::TempDir dir;
    const std::string png = dir.File("code39.png");
    ASSERT_TRUE(ctx.SavePng(CDV_Path(png.c_str())));
    EXPECT_EQ(ReadCode(png), "4711\n");
}

// Slot 1 holds the upright code near the bottom right corner and slot 0 the turned one near the
// top left, each 50 mm in from the side and 5 mm from the edge.
TEST_F(VzkFixture, JobCodeIsPlacedKeptAndTurnedWithTheOrientation)
{
    AddRect(1, 1, 6, 9);
    CDV_VrimRegMarks_AutoScanVzk2 marks;
    marks.SetUseBarcode(true);
    marks.SetBarcodeKind(1);
    ASSERT_TRUE(marks.SetBarcodeText(CDV_String("1234")));
    ASSERT_TRUE(marks.BuildMarks(&m_document, m_pPage));
    CDV_VrimObject* code = marks.m_pCodeObjects[1];
    CDV_VrimObject* turned = marks.m_pCodeObjects[0];
    ASSERT_NE(code, nullptr);
    ASSERT_NE(turned, nullptr);
    // A successful build clears the request that SetBarcodeText raised, and later builds then
    // reuse the objects.
    EXPECT_FALSE(marks.GetRebuildMarks());
    double a[4];
    marks.GetMarkedArea(a);
    double x = 0, y = 0, w = 0, h = 0;
    code->GetPosition(&x, &y);
    code->GetSize(&w, &h);
    EXPECT_NEAR(x, a[2] - w - 50 * kMm, 1e-6);
    EXPECT_NEAR(y + h, a[3] - 5 * kMm, 1e-6);   // no number text without fonts: the pair is the code
    turned->GetPosition(&x, &y);
    EXPECT_NEAR(x, a[0] + 50 * kMm, 1e-6);
    EXPECT_NEAR(y, a[1] + 5 * kMm, 1e-6);

    // A rebuild without a new text keeps the objects.
    ASSERT_TRUE(marks.BuildMarks(&m_document, m_pPage));
    EXPECT_EQ(marks.m_pCodeObjects[1], code);
    EXPECT_EQ(marks.m_pCodeObjects[0], turned);

    // A horizontal page turns the upright code a quarter round.
    m_document.m_nOrientation = kVrimOrientationHorizontal;
    ASSERT_TRUE(marks.BuildMarks(&m_document, m_pPage));
    EXPECT_EQ(marks.m_pCodeObjects[1], code);
    double w2 = 0, h2 = 0;
    code->GetSize(&w2, &h2);
    // The same object is turned, not replaced, so width and height change places while the pointer
    // taken earlier remains valid.
    EXPECT_NEAR(w2, h, 1e-6);
    EXPECT_NEAR(h2, w, 1e-6);
}

// Leaving out the code is not a failure: BuildMarks succeeds and the marks stand. A code that was
// asked for but cannot be made fails the whole build.
TEST_F(VzkFixture, JobCodeAreaAndFailures)
{
    AddRect(1, 1, 3, 3);
    CDV_VrimRegMarks_AutoScanVzk2 marks;
    marks.SetUseBarcode(true);
    marks.SetBarcodeKind(2);
    ASSERT_TRUE(marks.SetBarcodeText(CDV_String("123")));
    marks.SetBarcodeArea(6.2598, 8.4646);
    ASSERT_TRUE(marks.BuildMarks(&m_document, m_pPage));
    EXPECT_NE(marks.m_pMarkTL, nullptr);
    EXPECT_EQ(marks.m_pCodeObjects[1], nullptr);
    EXPECT_EQ(marks.m_pCodeObjects[0], nullptr);
    // The text is not set again, so a build that left the code out must not have used it up.
    marks.SetBarcodeArea(0, 0);
    ASSERT_TRUE(marks.BuildMarks(&m_document, m_pPage));
    EXPECT_NE(marks.m_pCodeObjects[1], nullptr);

    // No code can be made of an empty text: no marks and a warning.
    CDV_VrimRegMarks_AutoScanVzk2 failing;
    failing.SetUseBarcode(true);
    failing.SetBarcodeKind(1);
    EXPECT_FALSE(failing.BuildMarks(&m_document, m_pPage));
    EXPECT_EQ(failing.m_pMarkTL, nullptr);
    EXPECT_EQ(failing.m_pCodeObjects[1], nullptr);
    // The warning tells this failure from the plain false that an empty page gives.
    EXPECT_FALSE(failing.GetJobCodeWarning().empty());

    // A set without a symbology places no code and builds its marks.
    CDV_VrimRegMarks_AutoScanVzk2 plain;
    plain.SetUseBarcode(true);
    EXPECT_TRUE(plain.BuildMarks(&m_document, m_pPage));
    EXPECT_NE(plain.m_pMarkTL, nullptr);
    EXPECT_EQ(plain.m_pCodeObjects[1], nullptr);
    EXPECT_TRUE(plain.GetJobCodeWarning().empty());
}

TEST_F(VzkFixture, NumberTextStandsRightAlignedAboveTheCode)
{
    CDV_VrimFontList fonts;
    ASSERT_TRUE(fonts.LoadSystemFonts(false));
    fonts.SortAndRemoveDuplicates();
    CDV_VrimRegMarks_AutoScanVzk2 marks;
    std::unique_ptr<CDV_VrimObjectShape> shape(CDV_VrimObjectShape::Create());
    CDV_VrimObject* number = nullptr;
    ASSERT_TRUE(marks.BuildDigitCode(CDV_String("305"), shape.get(), &number));
    std::unique_ptr<CDV_VrimObject> owned(number);
    // The current font list is static state and the list here is local, so it is withdrawn before
    // the list goes out of scope. Other tests also count on having no fonts, and therefore no
    // number text.
    CDV_VrimFont::SetCurrentFontList(nullptr);
    ASSERT_NE(number, nullptr);
    double x = 0, y = 0, w = 0, h = 0, tx = 0, ty = 0, tw = 0, th = 0;
    shape->GetPosition(&x, &y);
    shape->GetSize(&w, &h);
    number->GetPosition(&tx, &ty);
    number->GetSize(&tw, &th);
    EXPECT_NEAR(tx + tw, x + w, 1e-9);
    EXPECT_NEAR(ty + th, y - 2 * kMm, 1e-9);   // its bottom 2 mm above the code
    // An empty text of zero size could still pass the alignment checks, so a real height is
    // required.
    EXPECT_GT(th, 0.1);
    EXPECT_EQ(std::string(number->m_strName.GetBuffer()), "305");
    // "Arial" as fontconfig resolves it: Liberation Sans here.
    ASSERT_FALSE(number->m_vecChildren.empty());
    const auto* glyph = dynamic_cast<const CDV_VrimObjectGlyph*>(number->m_vecChildren.front());
    ASSERT_NE(glyph, nullptr);
    EXPECT_EQ(std::string(glyph->GetFont().GetName().GetBuffer()), "Liberation Sans");
}

// Checks which corner each run of ticks is measured from. The X and Y lists do not name a fixed
// edge: with the X switch on a horizontal page, Vzk starts along the left edge but the i-Drell
// along the top.
TEST_F(VzkFixture, TickRunsStartAtTheirCorners)
{
    AddRect(2, 2, 6, 8);
    const double s = 100 * kMm * kU;
    struct Case
    {
        CDV_VrimRegMarks_AutoScanVzkFamily::Kind kind;
        bool vertical;
        bool useX;
        // This text is also parsed below: "left edge" picks the edge, and a leading "top" or
        // "left" picks the start corner. Anything else counts from the bottom or right, so a new
        // case has to keep this wording.
        const char* edge;   // where the first tick of the first list stands
    };
    const Case cases[] = {
        {CDV_VrimRegMarks_AutoScanVzkFamily::kVzk, false, true, "top+s on the left edge"},
        {CDV_VrimRegMarks_AutoScanVzkFamily::kVzk, false, false, "right-s on the top edge"},
        {CDV_VrimRegMarks_AutoScanVzkFamily::kVzk2, true, false, "bottom-s on the left edge"},
        {CDV_VrimRegMarks_AutoScanVzkFamily::kVzk2, true, true, "right-s on the top edge"},
        {CDV_VrimRegMarks_AutoScanVzkFamily::kVzkIDrell, true, false, "top+s on the left edge"},
        {CDV_VrimRegMarks_AutoScanVzkFamily::kVzkIDrell, false, true, "left+s on the top edge"},
    };
    for (const Case& c : cases) {
        std::unique_ptr<CDV_VrimRegMarks_AutoScanVzkFamily> marks;
        if (c.kind == CDV_VrimRegMarks_AutoScanVzkFamily::kVzk)
            marks = std::make_unique<CDV_VrimRegMarks_AutoScanVzk>();
        else if (c.kind == CDV_VrimRegMarks_AutoScanVzkFamily::kVzk2)
            marks = std::make_unique<CDV_VrimRegMarks_AutoScanVzk2>();
        else
            marks = std::make_unique<CDV_VrimRegMarks_AutoScanVzkIDrell>();
        m_document.m_nOrientation = c.vertical ? kVrimOrientationVertical : kVrimOrientationHorizontal;
        marks->SetUseSegmentsX(c.useX);
        marks->SetUseSegmentsY(!c.useX);
        marks->SetSegmentX(100.0);
        marks->SetSegmentY(100.0);
        ASSERT_TRUE(marks->BuildMarks(&m_document, m_pPage)) << c.edge;
        double a[4];
        marks->GetMarkedArea(a);
        const double L = a[0] * kU, T = a[1] * kU, R = a[2] * kU, B = a[3] * kU;
        const auto& first = c.useX ? marks->m_vSegmentMarksX1 : marks->m_vSegmentMarksY1;
        const auto& other = c.useX ? marks->m_vSegmentMarksY1 : marks->m_vSegmentMarksX1;
        ASSERT_FALSE(first.empty()) << c.edge;
        EXPECT_TRUE(other.empty()) << c.edge;
        // The front entry is the tick nearest the start corner, one step away from it.
        const CDV_Box2d b = first.front()->GetBounds();
        const std::string edge = c.edge;
        if (edge.find("left edge") != std::string::npos) {
            EXPECT_NEAR(b.minX, L, 1e-9) << c.edge;
            const double y = edge.rfind("top", 0) == 0 ? T + s : B - s;
            // Along the edge the middle of the tick is compared, because its line thickness
            // spreads to both sides of the step; across the edge its outer side must lie on the
            // area's border.
            EXPECT_NEAR((b.minY + b.maxY) / 2, y, 1e-9) << c.edge;
        } else {
            EXPECT_NEAR(b.minY, T, 1e-9) << c.edge;
            const double x = edge.rfind("left", 0) == 0 ? L + s : R - s;
            EXPECT_NEAR((b.minX + b.maxX) / 2, x, 1e-9) << c.edge;
        }
    }
}

}  // namespace

}  // namespace vzk_mark_sets_test
