#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "document/objects/CDV_DuvuviObject.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "document/CDV_VrimPathList.h"
#include "foundation/CDV_XmlReader.h"
#include "foundation/CDV_XmlWriter.h"
#include "geometry/CDV_VrimPathPoint.h"
#include "geometry/CDV_VrimSubpath.h"
#include "support/TestSupport.h"

namespace duvuvi_object_test {

namespace {

// Every test starts from the environment's initial values.
class DuvuviObjectTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        GetDuvuviEnvironment() = CDV_DuvuviEnvironment();
        SetDuvuviShadowOutlineBuilder(nullptr);
    }
    void TearDown() override
    {
        GetDuvuviEnvironment() = CDV_DuvuviEnvironment();
        SetDuvuviShadowOutlineBuilder(nullptr);
    }
};

void AddSquare(CDV_DuvuviObject& o, float x0, float y0, float side)
{
    o.MoveTo(x0, y0);
    o.LineTo(x0 + side, y0);
    o.LineTo(x0 + side, y0 + side);
    o.LineTo(x0, y0 + side);
    o.ClosePath();
}

// A ring: an outer square of 10 and an inner one of 4.
void MakeRing(CDV_DuvuviObject& o)
{
    AddSquare(o, 0, 0, 10);
    AddSquare(o, 3, 3, 4);
}

// A shadow outline that is the object's bounding square grown by the offset.
CDV_DuvuviObject* FakeShadow(const CDV_DuvuviObject& src, double offset)
{
    auto* outline = new CDV_DuvuviObject;
    float xmin = 1e9f, ymin = 1e9f, xmax = -1e9f, ymax = -1e9f;
    for (const CDV_DuvuviContour* c : src.m_vecContours)
    {
        xmin = std::min(xmin, c->xmin);
        ymin = std::min(ymin, c->ymin);
        xmax = std::max(xmax, c->xmax);
        ymax = std::max(ymax, c->ymax);
    }
    const float d = static_cast<float>(offset);
    AddSquare(*outline, xmin - d, ymin - d, (xmax - xmin) + 2 * d);
    return outline;
}

TEST_F(DuvuviObjectTest, DefaultsFollowTheEnvironment)
{
    GetDuvuviEnvironment().defaultHeight = 2.0f;
    CDV_DuvuviObject o;
    EXPECT_EQ(2.0, o.GetWidth());
    EXPECT_EQ(2.0, o.GetHeight());
    EXPECT_EQ(3.0, o.GetShadowSize());
    EXPECT_EQ(kDV_DuvuviStyleNormal, o.GetStyle());
    EXPECT_EQ(1.0, o.m_dPointFactor);
}

TEST_F(DuvuviObjectTest, AnglesReduceAndSkewFollows)
{
    CDV_DuvuviObject o;
    struct Case { double in; double stored; };
    for (const Case& c : {Case{725, 5}, Case{-30, -30}, Case{360, 0}, Case{359.5, 359.5}})
    {
        o.SetAngle(c.in);
        EXPECT_EQ(c.stored, o.m_dAngle) << c.in;
        EXPECT_EQ(c.stored, o.m_dSkew) << c.in;
    }
    const int64_t before = GetDuvuviEnvironment().changeCounter;
    o.SetAngle(359.5);
    EXPECT_EQ(before, GetDuvuviEnvironment().changeCounter);
    o.SetAngle(10);
    EXPECT_EQ(before + 2, GetDuvuviEnvironment().changeCounter);  // skew and angle
    o.SetIndependentSkew(1);
    o.SetAngle(20);
    EXPECT_EQ(20, o.m_dAngle);
    EXPECT_EQ(10, o.m_dSkew);
    o.SetSkew(725);
    EXPECT_EQ(5, o.m_dSkew);
    o.SetIndependentSkew(0);  // the skew follows the angle again
    EXPECT_EQ(20, o.m_dSkew);
}

TEST_F(DuvuviObjectTest, KeepAspectScalesTheOtherSideExceptOnSelectionBoxes)
{
    CDV_DuvuviObject o;
    o.m_dRefWidth = 1.0;
    o.m_dRefHeight = 0.5;
    o.m_bKeepAspectRatio = 1;
    EXPECT_TRUE(o.SetWidth(2));
    EXPECT_EQ(1.0, o.GetHeight());
    EXPECT_FALSE(o.SetWidth(0));
    EXPECT_FALSE(o.SetHeight(-1));
    EXPECT_EQ(2.0, o.GetWidth());

    CDV_DuvuviObject box;
    box.m_nKind = kDV_DuvuviKindSelectionBox;
    box.m_dRefWidth = 1.0;
    box.m_dRefHeight = 0.5;
    box.m_bKeepAspectRatio = 1;
    box.SetWidth(2);
    EXPECT_EQ(1.0, box.GetHeight());  // unchanged default
    EXPECT_EQ(2.0, box.GetWidth());
}

TEST_F(DuvuviObjectTest, GrowCountsRefusedResults)
{
    CDV_DuvuviObject o;
    const int64_t before = GetDuvuviEnvironment().changeCounter;
    o.GrowWidth(-5);
    EXPECT_EQ(1.0, o.GetWidth());
    EXPECT_EQ(before + 1, GetDuvuviEnvironment().changeCounter);
    o.GrowHeight(0.5);
    EXPECT_EQ(1.5, o.GetHeight());
    o.GrowHeight(0);
    EXPECT_EQ(before + 2, GetDuvuviEnvironment().changeCounter);
}

TEST_F(DuvuviObjectTest, ChildPositionIsClampedToTheParent)
{
    CDV_DuvuviObject parent;
    parent.SetSize(4, 3);
    CDV_DuvuviObject child;
    child.SetParent(&parent);
    struct Case { double x, y, ex, ey; };
    for (const Case& c : {Case{-5, 10, -0.5, 2.5}, Case{0, -10, 0, -2.5}, Case{9, 1, 3.5, 1}})
    {
        EXPECT_TRUE(child.SetPosition(c.x, c.y));
        EXPECT_DOUBLE_EQ(c.ex, child.GetX());
        EXPECT_DOUBLE_EQ(c.ey, child.GetY());
    }
    child.SetY(-7);
    EXPECT_EQ(-3.0, child.GetY());
    child.SetX(-7);  // x takes no bound
    EXPECT_EQ(-7.0, child.GetX());
    EXPECT_DOUBLE_EQ(0.0, child.GetParentOffsetX());
    parent.SetPosition(2, 1);
    EXPECT_DOUBLE_EQ(2.0, child.GetParentOffsetX());
    EXPECT_DOUBLE_EQ(1.0, child.GetParentOffsetY());
}

TEST_F(DuvuviObjectTest, MatClampKeepsAParentlessObjectOnTheMat)
{
    CDV_DuvuviEnvironment& env = GetDuvuviEnvironment();
    env.clampToMat = 1;
    env.matXMin = 0.286;
    env.matXMax = 11.714;
    env.matYMin = 0.25;
    env.matYMax = 5.75;
    CDV_DuvuviObject o;
    o.SetPosition(11.5, 0);
    EXPECT_NEAR(10.714, o.GetX(), 1e-12);
    EXPECT_EQ(0.25, o.GetY());
    o.SetPosition(0, 9);
    EXPECT_EQ(0.286, o.GetX());
    EXPECT_EQ(4.75, o.GetY());
    env.clampToMat = 0;
    o.SetPosition(-3, 40);
    EXPECT_EQ(-3.0, o.GetX());
    EXPECT_EQ(40.0, o.GetY());
}

TEST_F(DuvuviObjectTest, ShadowSizeIsLimitedAndRebuildsTheOutline)
{
    SetDuvuviShadowOutlineBuilder(FakeShadow);
    CDV_DuvuviObject o;
    o.m_dEmHeight = 100;
    AddSquare(o, 0, 0, 100);
    o.SetShadowSize(15);
    EXPECT_EQ(10.0, o.GetShadowSize());
    o.SetShadowSize(-1);
    EXPECT_EQ(0.0, o.GetShadowSize());
    o.SetShadowSize(3);
    o.SetStyle(kDV_DuvuviStyleShadow);
    ASSERT_NE(nullptr, o.m_pShadowOutline);
    // 0.031 em heights outside the design.
    EXPECT_NEAR(-3.1, o.GetShownContours()[0]->xmin, 1e-4);
    o.SetShadowSize(5);
    ASSERT_NE(nullptr, o.m_pShadowOutline);
    EXPECT_NEAR(-5.1, o.GetShownContours()[0]->xmin, 1e-4);
}

TEST_F(DuvuviObjectTest, ShadowWithoutOutlineShowsTheOwnContours)
{
    CDV_DuvuviObject o;
    AddSquare(o, 0, 0, 10);
    o.SetStyle(kDV_DuvuviStyleShadow);
    EXPECT_EQ(nullptr, o.m_pShadowOutline);
    EXPECT_EQ(&o.m_vecContours, &o.GetShownContours());
}

TEST_F(DuvuviObjectTest, MixedStyleIsKept)
{
    CDV_DuvuviObject o;
    AddSquare(o, 0, 0, 10);
    o.m_dX = 1.0;  // an Update would move the points by 56 display units
    o.m_nStyle = kDV_DuvuviStyleMixed;
    const int64_t before = GetDuvuviEnvironment().changeCounter;
    o.SetStyle(kDV_DuvuviStyleNormal);
    EXPECT_EQ(kDV_DuvuviStyleMixed, o.GetStyle());
    EXPECT_EQ(before, GetDuvuviEnvironment().changeCounter);
    EXPECT_EQ(10.0f, o.m_XMax);
    EXPECT_EQ(10.0f, o.m_vecContours[0]->points[1]->x);
    // The same call on a normal object updates the points.
    o.m_nStyle = kDV_DuvuviStyleNormal;
    o.SetStyle(kDV_DuvuviStyleNormal);
    EXPECT_EQ(66.0f, o.m_vecContours[0]->points[1]->x);
}

TEST_F(DuvuviObjectTest, ClassifyContours)
{
    CDV_DuvuviObject single;
    AddSquare(single, 0, 0, 10);
    single.ClassifyContours(false);
    EXPECT_EQ(kDV_DuvuviContourExterior, single.m_vecContours[0]->type);

    CDV_DuvuviObject ring;
    MakeRing(ring);
    ring.ClassifyContours(false);
    EXPECT_EQ(kDV_DuvuviContourUnclassified, ring.m_vecContours[0]->type);
    EXPECT_EQ(kDV_DuvuviContourInterior, ring.m_vecContours[1]->type);
}

TEST_F(DuvuviObjectTest, ContourBuildingTypesEachPointBySegment)
{
    CDV_DuvuviObject o;
    o.MoveTo(0, 0);
    o.LineTo(10, 0);
    o.CurveTo(10, 5, 5, 10, 0, 10);
    o.ClosePath();
    ASSERT_EQ(1u, o.m_vecContours.size());
    const auto& pts = o.m_vecContours[0]->points;
    struct Expected { float x, y; int64_t type; };
    const Expected want[] = {{0, 0, 0}, {10, 0, 1}, {10, 5, 2}, {5, 10, 2}, {0, 10, 0}, {0, 0, 0}};
    ASSERT_EQ(6u, pts.size());
    for (size_t i = 0; i < 6; ++i)
    {
        EXPECT_EQ(want[i].x, pts[i]->ox) << i;
        EXPECT_EQ(want[i].y, pts[i]->oy) << i;
        EXPECT_EQ(want[i].type, pts[i]->type) << i;
    }
    EXPECT_EQ(nullptr, o.m_pCurrentContour);
    EXPECT_EQ(6, o.GetPointCount());
}

TEST_F(DuvuviObjectTest, RecomputePointsScalesRotatesAndMoves)
{
    CDV_DuvuviObject src;
    src.m_dEmWidth = 200;
    src.m_dEmHeight = 100;
    AddSquare(src, 0, 0, 100);
    CDV_DuvuviObject o;
    o.CopyFrom(src);
    // Width 2 at base width 2, point factor 56 / 100.
    EXPECT_EQ(2.0, o.m_dBaseWidth);
    EXPECT_EQ(2.0, o.GetWidth());
    EXPECT_DOUBLE_EQ(0.56, o.m_dPointFactor);
    o.SetPosition(1, 2);
    const CDV_DuvuviPoint* p = o.m_vecContours[0]->points[2];  // (100, 100)
    EXPECT_FLOAT_EQ(56 + 56, p->x);
    EXPECT_FLOAT_EQ(56 + 112, p->y);
    o.SetAngle(90);
    EXPECT_NEAR(-56 + 56, p->x, 1e-4);
    EXPECT_NEAR(56 + 112, p->y, 1e-4);
    // Copies share nothing.
    EXPECT_NE(src.m_vecContours[0], o.m_vecContours[0]);
    CDV_DuvuviObject* clone = o.Clone();
    EXPECT_EQ(200.0, clone->m_dEmWidth);
    EXPECT_EQ(4u, clone->m_vecContours[0]->points.size() - 1);
    EXPECT_EQ(0.0, clone->GetX());
    delete clone;
}

TEST_F(DuvuviObjectTest, CopyFromAnEmptyEmBoxStaysFinite)
{
    CDV_DuvuviObject src;
    AddSquare(src, 0, 0, 10);
    CDV_DuvuviObject o;
    o.CopyFrom(src);
    EXPECT_TRUE(std::isfinite(o.m_dPointFactor));
    EXPECT_TRUE(std::isfinite(o.m_vecContours[0]->points[2]->x));
}

TEST_F(DuvuviObjectTest, HitTestAndRects)
{
    CDV_DuvuviObject o;
    AddSquare(o, 0, 0, 1);
    o.SetPosition(1, 1);  // points from 56 to 57
    EXPECT_EQ(&o, o.HitTest(56.5, 56.5));
    EXPECT_FALSE(o.IsHit(10, 10));
    GetDuvuviEnvironment().originX = 3.7;
    int64_t rect[4];
    o.GetRect(rect);
    EXPECT_EQ(59, rect[0]);
    EXPECT_EQ(56, rect[1]);
    EXPECT_EQ(115, rect[2]);
    EXPECT_EQ(112, rect[3]);
    o.GetAbsoluteRect(rect);
    EXPECT_EQ(56, rect[0]);
}

int64_t CountSubpaths(CDV_VrimObject& group)
{
    int64_t n = 0;
    for (int64_t i = 0; i < group.GetChildCount(); ++i)
        n += group.GetChild(i)->GetOwnPathList().GetSubpathCount();
    return n;
}

TEST_F(DuvuviObjectTest, BlackoutExportKeepsOnlyTheOuterContour)
{
    CDV_DuvuviObject ring;
    MakeRing(ring);
    ring.Update();
    CDV_VrimObjectGroup normal;
    EXPECT_TRUE(ring.ExportToDocument(&normal, 7));
    EXPECT_EQ(7, ring.m_nExportTag);
    EXPECT_EQ(2, CountSubpaths(normal));

    ring.SetStyle(kDV_DuvuviStyleBlackout);
    CDV_VrimObjectGroup blackout;
    EXPECT_TRUE(ring.ExportToDocument(&blackout, 0));
    ASSERT_EQ(1, blackout.GetChildCount());
    EXPECT_EQ(1, CountSubpaths(blackout));
    EXPECT_FALSE(ring.ExportToDocument(nullptr, 0));
}

TEST_F(DuvuviObjectTest, ExportRoundsOnlyTheFirstPoint)
{
    CDV_DuvuviObject o;
    o.MoveTo(0, 0);
    o.LineTo(1, 0);
    o.CurveTo(1, 1, 0.5, 1, 0, 1);
    o.ClosePath();
    o.SetPosition(0.01, 0.02);  // offsets 0.56 and 1.12 display units
    CDV_VrimObjectGroup group;
    ASSERT_TRUE(o.ExportToDocument(&group, 0));
    CDV_VrimSubpath* s = group.GetChild(0)->GetOwnPathList().GetSubpath(0);
    ASSERT_NE(nullptr, s);
    ASSERT_GE(s->GetPointCount(), 3);
    EXPECT_EQ(0.0, s->m_vecPoints[0]->m_dX);
    EXPECT_EQ(1.0, s->m_vecPoints[0]->m_dY);
    EXPECT_NEAR(1.56, s->m_vecPoints[1]->m_dX, 1e-4);  // point factor 1: (1, 0) + offsets
    EXPECT_NEAR(1.12, s->m_vecPoints[1]->m_dY, 1e-4);
    EXPECT_TRUE(s->m_bClosed);
}

TEST_F(DuvuviObjectTest, CheckOutsideMat)
{
    CDV_DuvuviObject o;
    AddSquare(o, 0, 0, 1);
    o.SetPosition(0.1, 0.5);
    std::vector<CDV_DuvuviObject*> out;
    o.CheckOutsideMat(out, 0.286, 11.714, 0.25, 5.75);
    ASSERT_EQ(1u, out.size());
    EXPECT_EQ(1, o.m_bOutsideMat);
    o.SetPosition(1, 1);
    out.clear();
    o.CheckOutsideMat(out, 0.286, 11.714, 0.25, 5.75);
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(0, o.m_bOutsideMat);

    CDV_DuvuviObject welded;
    AddSquare(welded, 0, 0, 1);
    welded.Update();
    welded.m_bWeld = 1;
    welded.m_bOutsideMat = 1;
    welded.CheckOutsideMat(out, 5, 6, 5, 6);
    EXPECT_EQ(1, welded.m_bOutsideMat);
    EXPECT_TRUE(out.empty());

    CDV_DuvuviObject twoPoints;
    twoPoints.MoveTo(0, 0);
    twoPoints.LineTo(50, 50);
    twoPoints.m_bOutsideMat = 1;
    twoPoints.CheckOutsideMat(out, 5, 6, 5, 6);
    EXPECT_EQ(0, twoPoints.m_bOutsideMat);
}

TEST_F(DuvuviObjectTest, SplitHullPointsSortsAndSplits)
{
    CDV_DuvuviHullPoint a{}, b{};
    std::vector<CDV_DuvuviHullPoint> lower, upper;
    ASSERT_TRUE(SplitHullPoints({{5, 0}, {0, 0}, {2, -3}, {2, 3}, {10, 0}}, a, b, lower, upper));
    EXPECT_EQ(0, a.x);
    EXPECT_EQ(10, b.x);
    ASSERT_EQ(1u, lower.size());
    EXPECT_EQ(3, lower[0].y);  // (3 - 0)(0 - 10) < 0
    ASSERT_EQ(2u, upper.size());
    EXPECT_EQ(-3, upper[0].y);
    EXPECT_EQ(5, upper[1].x);
    EXPECT_FALSE(SplitHullPoints({{1, 1}}, a, b, lower, upper));
}

// ---- XML ----

std::string WriteWith(const std::function<void(CDV_XmlWriter&)>& body)
{
    vrimtest::TempDir dir;
    CDV_FileTypeInfo options;
    InitFileTypeInfo(options);
    options.m_bHeader = false;
    CDV_XmlWriter writer;
    const std::string file = dir.File("out.xml");
    if (!writer.Open(file.c_str(), options, false))
        return "<open failed>";
    body(writer);
    if (!writer.Close())
        return "<close failed>";
    std::string text = vrimtest::ReadBytes(file);
    // Without the first line the writer still ends the file with one line feed of its own.
    if (!text.empty() && text.back() == '\n')
        text.pop_back();
    return text;
}

struct ParsedXml
{
    vrimtest::TempDir dir;
    CDV_XmlReader reader;
    CDV_XmlNode root;
    explicit ParsedXml(const std::string& text)
    {
        vrimtest::WriteBytes(dir.File("in.xml"), text);
        if (reader.OpenFile(dir.File("in.xml").c_str()))
            reader.GetRootElement(root);
    }
};

TEST_F(DuvuviObjectTest, WriteOutlinesByteExact)
{
    CDV_DuvuviObject o;
    o.m_dEmWidth = 2.5;
    o.m_dEmHeight = 10;
    o.MoveTo(0, 0);
    o.CurveTo(1, 0, 1, 1, 0, 1);
    o.ClosePath();
    o.m_vecContours[0]->type = kDV_DuvuviContourInterior;
    o.m_vecContours[0]->points[0]->type = 9;
    const std::string text = WriteWith([&](CDV_XmlWriter& w) { o.WriteOutlines(w); });
    EXPECT_EQ("<outlines emw=\"2.5\" emh=\"10\" >\n"
              "<path t=\"i\" xmin=\"0\" xmax=\"1\" ymin=\"0\" ymax=\"1\" >\n"
              "<pt x=\"0\" y=\"0\" t=\"\" />\n"
              "<pt x=\"1\" y=\"0\" t=\"co\" />\n"
              "<pt x=\"1\" y=\"1\" t=\"co\" />\n"
              "<pt x=\"0\" y=\"1\" t=\"l\" />\n"
              "<pt x=\"0\" y=\"0\" t=\"l\" />\n"
              "</path>\n"
              "</outlines>\n",
              text);
}

TEST_F(DuvuviObjectTest, ReadOutlines)
{
    ParsedXml xml("<outlines emh=\"20\"><path t=\"e\" xmin=\"-1\"><pt x=\"1\" y=\"2\" t=\"c\"/>"
                  "<pt x=\"3\" y=\"4\" t=\"x\"/><other/></path><path><pt/></path><junk/></outlines>");
    ASSERT_TRUE(xml.root.IsElement());
    CDV_DuvuviObject o;
    o.m_dEmWidth = 7;
    o.ReadOutlines(xml.root);
    EXPECT_EQ(7.0, o.m_dEmWidth);
    EXPECT_EQ(20.0, o.m_dEmHeight);
    ASSERT_EQ(2u, o.m_vecContours.size());
    const CDV_DuvuviContour& c = *o.m_vecContours[0];
    EXPECT_EQ(kDV_DuvuviContourExterior, c.type);
    EXPECT_EQ(-1.0f, c.xmin);
    EXPECT_EQ(3.0f, c.xmax);
    ASSERT_EQ(2u, c.points.size());
    EXPECT_EQ(kDV_DuvuviPointCurve, c.points[0]->type);
    EXPECT_EQ(kDV_DuvuviPointLine, c.points[1]->type);
    EXPECT_EQ(4.0f, c.points[1]->oy);
    EXPECT_EQ(kDV_DuvuviContourUnclassified, o.m_vecContours[1]->type);
    EXPECT_EQ(0.0f, o.m_vecContours[1]->points[0]->ox);
    EXPECT_EQ(nullptr, o.m_pCurrentContour);
}

TEST_F(DuvuviObjectTest, CommonAttributesRoundTrip)
{
    CDV_DuvuviObject o;
    o.SetPosition(1.5, 2);
    o.SetStyle(kDV_DuvuviStyleShadowBlackout);
    o.SetWeld(true);
    o.m_bKeepAspectRatio = 1;
    const std::string text = WriteWith([&](CDV_XmlWriter& w) {
        w.WriteString("<shape name=\"n");
        o.WriteCommonAttributes(w);
        w.WriteString("\" />\n");
    });
    EXPECT_EQ("<shape name=\"n\" x=\"1.5\" y=\"2\" w=\"1\" h=\"1\" slant=\"0\" angle=\"0\" skew=\"0\" "
              "flip=\"false\" weld=\"true\" keep_aspect_ratio=\"true\" style=\"shadow_blackout\" "
              "shadow_size=\"3\" />\n",
              text);
    ParsedXml xml(text);
    CDV_DuvuviObject back;
    back.ReadCommonAttributes(xml.root);
    EXPECT_EQ(kDV_DuvuviStyleShadowBlackout, back.GetStyle());
    EXPECT_EQ(1, back.m_bWeld);
    EXPECT_EQ(1, back.m_bKeepAspectRatio);
    EXPECT_EQ(0.0, back.GetX());  // position belongs to the derived readers
}

TEST_F(DuvuviObjectTest, CommonAttributeWords)
{
    struct Case { const char* attrs; uint8_t keep; int32_t style; double shadow; };
    const Case cases[] = {
        {"keep_aspect_ratio=\"TRUE\" style=\"blackout\"", 1, 2, 3.0},
        {"keep_aspect_ratio=\"1\" style=\"Shadow\"", 0, 0, 3.0},
        {"style=\"mixed\" shadow_size=\"4.5\"", 0, 4, 4.5},
        {"shadow_size=\"1e300\"", 0, 0, 10.0},
        {"shadow_size=\"-2\"", 0, 0, 0.0},
    };
    for (const Case& c : cases)
    {
        ParsedXml xml(std::string("<glyph ") + c.attrs + "/>");
        CDV_DuvuviObject o;
        const int64_t before = GetDuvuviEnvironment().changeCounter;
        o.ReadCommonAttributes(xml.root);
        EXPECT_EQ(c.keep, o.m_bKeepAspectRatio) << c.attrs;
        EXPECT_EQ(c.style, o.GetStyle()) << c.attrs;
        EXPECT_EQ(c.shadow, o.GetShadowSize()) << c.attrs;
        EXPECT_EQ(before, GetDuvuviEnvironment().changeCounter) << c.attrs;
    }
}

}  // namespace

}  // namespace duvuvi_object_test
