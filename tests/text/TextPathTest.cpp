// Text on a path: glyphs placed along a guide built from a shape, the walk along the guide, the
// start length, keeping in step with the shape and reopening from a project file.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "document/objects/CDV_VrimBreakText.h"
#include "document/objects/CDV_VrimObjectHooks.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/objects/CDV_VrimObjectTextOnPath.h"
#include "document/CDV_VrimTextHooks.h"
#include "foundation/CDV_XmlReader.h"
#include "foundation/CDV_XmlWriter.h"
#include "geometry/CDV_Matrix3x3.h"
#include "geometry/CDV_VrimSubpath.h"
#include "projectfile/CDV_VrimJurnV7.h"
#include "support/TestSupport.h"
#include "text/CDV_VrimObjectGroupTextPath.h"
#include "TextLayoutFixture.h"

namespace text_path_test {

namespace {

using vrimtest::GlyphPlace;

// A shape of one polyline subpath through the points (internal units).
CDV_VrimObjectShape* Polyline(const std::vector<CDV_Point>& points, bool closed)
{
    auto* shape = new CDV_VrimObjectShape();
    auto* s = new CDV_VrimSubpath(0);
    // The first point is read unconditionally, so the list must not be empty; a single point would
    // give a subpath without segments.
    s->MoveTo(points[0].x, points[0].y);
    for (size_t i = 1; i < points.size(); ++i)
        s->LineTo(points[i].x, points[i].y);
    if (closed)
        s->ClosePath();
    s->RecomputeBounds();
    shape->GetOwnPathList().AddSubpath(s);
    shape->GetOwnPathList().RecomputeBounds();
    return shape;
}

// A text-on-path group of a shape and a text bound to its guide.
struct PathGroup
{
    std::unique_ptr<CDV_VrimObjectGroupPath> group = std::make_unique<CDV_VrimObjectGroupPath>();
    CDV_VrimObjectShape* shape = nullptr;
    CDV_VrimObjectGroupTextPath* text = new CDV_VrimObjectGroupTextPath();

    explicit PathGroup(CDV_VrimObjectShape* s, double start = 0.0) : shape(s)
    {
        // The guide must exist before m_pPathObject is read. The checks here are EXPECT because
        // the fatal ASSERT macros cannot be used in a constructor.
        EXPECT_TRUE(shape->EnsurePathObject(false));
        auto* guide = dynamic_cast<CDV_VrimObjectPath*>(shape->Rare().m_pPathObject);
        EXPECT_NE(guide, nullptr);
        group->AddChild(text);
        group->AddChild(shape);
        // Binding comes before the start length: an unbound text accepts SetPathOffset but stays
        // at 0, so a start set earlier would be lost.
        EXPECT_TRUE(text->BindToPath(guide));
        EXPECT_TRUE(text->SetPathOffset(start));
    }
};

class TextPath : public vrimtest::TextLayoutFixture
{
};

TEST_F(TextPath, AnUnboundTextRefusesGlyphsAndKeepsOffsetZero)
{
    CDV_VrimObjectGroupTextPath text;
    EXPECT_EQ(text.GetLayoutKind(), kVrimTextLayoutOnPath);
    // Without a guide there is nowhere to place a glyph, so typing reports 0 glyphs taken instead
    // of failing.
    EXPECT_EQ(Type(text, u"ab"), 0);
    EXPECT_EQ(text.GetPathOffset(), 0.0);
    EXPECT_TRUE(text.SetPathOffset(0.0));
    // The return value only tells that the length is acceptable, not that it was stored: 12 gives
    // true, yet the offset reads back as 0. A negative length is refused even without a guide.
    EXPECT_TRUE(text.SetPathOffset(12.0));
    EXPECT_EQ(text.GetPathOffset(), 0.0);
    EXPECT_FALSE(text.SetPathOffset(-1.0));
    EXPECT_FALSE(text.BindToPath(nullptr));
}

TEST_F(TextPath, TheFirstGlyphStartsAtTheGuidesFirstPointAndFollowsItsDirection)
{
    PathGroup g(Polyline({{10, 20}, {1010, 20}}, false));
    ASSERT_EQ(Type(*g.text, u"Hi"), 2);
    const GlyphPlace first = Place(g.text->GetGlyphAt(0));
    EXPECT_NEAR(first.ox, 10.0, 1e-6);
    EXPECT_NEAR(first.oy, 20.0, 1e-6);
    EXPECT_NEAR(first.Angle(), 0.0, 1e-9);
    // The second glyph's ink middle lies one advance on, at its own ink middle.
    const GlyphPlace second = Place(g.text->GetGlyphAt(1));
    // GetAdvanceLength(1) sums the advances of the glyphs before index 1, here just "H". Adding
    // the ink middle of "i" gives the length at which the guide is sampled for that glyph.
    const double s = g.text->GetAdvanceLength(1) + InkMiddle(g.text->GetGlyphAt(1));
    EXPECT_NEAR(second.mx, 10.0 + s, 1e-6);
    EXPECT_NEAR(second.my, 20.0, 1e-6);
    // The text refers to the very path object kept by the shape, not to an equal copy of it.
    EXPECT_EQ(g.text->GetPathObject(), g.shape->Rare().m_pPathObject);
}

TEST_F(TextPath, GlyphsBeyondAnOpenGuidesEndSitOneUnitBeforeIt)
{
    // A guide of 150 units: the third and later "W"s do not fit.
    PathGroup g(Polyline({{0, 0}, {100, 0}, {100, 50}}, false));
    ASSERT_EQ(Type(*g.text, u"WWWW"), 4);
    for (int i = 2; i < 4; ++i) {
        const GlyphPlace p = Place(g.text->GetGlyphAt(i));
        // The last segment runs from (100, 0) to (100, 50), so one unit before its end is (100,
        // 49), and its direction is 90 degrees. Both glyphs are held at this same point, one on
        // top of the other.
        EXPECT_NEAR(p.mx, 100.0, 1e-6) << i;
        EXPECT_NEAR(p.my, 49.0, 1e-6) << i;
        // The stored guide angle is compared as well as the angle measured on the placed glyph, so
        // a glyph that records the direction but is not turned by it would fail.
        EXPECT_NEAR(g.text->GetGlyphAt(i)->m_dPathAngle, 90.0, 1e-9);
        EXPECT_NEAR(p.Angle(), 90.0, 1e-6);
    }
}

TEST_F(TextPath, SegmentsUpDownAndRightToLeftTurnTheGlyphs)
{
    struct Case
    {
        std::vector<CDV_Point> points;
        double angle;
    };
    // The angle is that of the segment's direction with y counted as given: dy = -500 yields -90,
    // dy = 500 yields 90, and (400, 400) yields 45.
    const Case cases[] = {
        {{{0, 0}, {0, -500}}, -90.0},
        {{{0, 0}, {0, 500}}, 90.0},
        {{{0, 0}, {-500, 0}}, 180.0},
        {{{0, 0}, {400, 400}}, 45.0},
    };
    for (const Case& c : cases) {
        PathGroup g(Polyline(c.points, false));
        ASSERT_EQ(Type(*g.text, u"A"), 1);
        CDV_VrimObjectGlyph* glyph = g.text->GetGlyphAt(0);
        EXPECT_NEAR(glyph->m_dPathAngle, c.angle, 1e-9);
        const GlyphPlace p = Place(glyph);
        // The difference is taken modulo a full turn, because 180 and -180 are the same direction:
        // -180 - 180 = -360, whose remainder by 360 is 0.
        EXPECT_NEAR(std::remainder(p.Angle() - c.angle, 360.0), 0.0, 1e-6);
        // The origin stays on the guide's first point.
        EXPECT_NEAR(p.ox, 0.0, 1e-6);
        EXPECT_NEAR(p.oy, 0.0, 1e-6);
    }
}

TEST_F(TextPath, AClosedGuideWrapsPastItsStart)
{
    // A square of 100: perimeter 400; a start length of 390 puts the ink middle past the start.
    PathGroup g(Polyline({{0, 0}, {100, 0}, {100, 100}, {0, 100}}, true), 390.0);
    ASSERT_EQ(Type(*g.text, u"o"), 1);
    CDV_VrimObjectGlyph* glyph = g.text->GetGlyphAt(0);
    const double c = InkMiddle(glyph);
    // The test only means something if the ink middle passes the perimeter: 390 + c must exceed
    // 400, so c has to be above 10.
    ASSERT_GT(c, 10.0);
    const GlyphPlace p = Place(glyph);
    // With c = 14, for example, the length 404 wraps to 4 on the first side, where y is 0 and the
    // angle is 0. Had the walk stayed on the closing side, the angle would be -90.
    EXPECT_NEAR(p.mx, 390.0 + c - 400.0, 1e-6);
    EXPECT_NEAR(p.my, 0.0, 1e-6);
    EXPECT_NEAR(glyph->m_dPathAngle, 0.0, 1e-9);
}

TEST_F(TextPath, TheWalkSkipsEmptySegmentsAndRefusesAnEmptyGuide)
{
    // P receives the point at the given length and N the end point of the segment it lies on,
    // which together give the direction there.
    CDV_Point P, N;
    // Twice round a closed square and on by 50.
    const std::vector<CDV_Point> square = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
    // The first flag says the guide is closed, the second that lengths beyond the perimeter wrap.
    // 850 - 2 * 400 = 50, which lies on the side ending at (100, 0).
    ASSERT_TRUE(CDV_VrimObjectGroupTextPath::PointAtLength(square, true, true, 850.0, &P, &N));
    EXPECT_NEAR(P.x, 50.0, 1e-9);
    EXPECT_EQ(N.x, 100.0);
    // The closing segment is walked too.
    ASSERT_TRUE(CDV_VrimObjectGroupTextPath::PointAtLength(square, true, true, 350.0, &P, &N));
    EXPECT_NEAR(P.y, 50.0, 1e-9);
    EXPECT_EQ(N.x, 0.0);
    EXPECT_EQ(N.y, 0.0);
    // Without wrap a closed guide ends like an open one.
    ASSERT_TRUE(CDV_VrimObjectGroupTextPath::PointAtLength(square, true, false, 450.0, &P, &N));
    EXPECT_NEAR(P.x, 0.0, 1e-9);
    EXPECT_NEAR(P.y, 1.0, 1e-9);
    // A last segment of length 0 gives its direction to nothing: the one before it counts.
    const std::vector<CDV_Point> tail = {{0, 0}, {100, 0}, {100, 0}};
    // The wrap flag changes nothing on an open guide: 500 is past the length of 100 and ends at
    // 99, one unit short of it.
    ASSERT_TRUE(CDV_VrimObjectGroupTextPath::PointAtLength(tail, false, true, 500.0, &P, &N));
    EXPECT_NEAR(P.x, 99.0, 1e-9);
    EXPECT_EQ(N.x, 100.0);
    // A negative length extrapolates back along the first segment.
    ASSERT_TRUE(CDV_VrimObjectGroupTextPath::PointAtLength(tail, false, true, -5.0, &P, &N));
    EXPECT_NEAR(P.x, -5.0, 1e-9);
    // A guide of length 0 and a length that is no number fail.
    const std::vector<CDV_Point> dot = {{5, 5}, {5, 5}, {5, 5}};
    EXPECT_FALSE(CDV_VrimObjectGroupTextPath::PointAtLength(dot, true, true, 10.0, &P, &N));
    EXPECT_FALSE(CDV_VrimObjectGroupTextPath::PointAtLength(square, true, true, NAN, &P, &N));
    // A single point has no segment and so no direction, which is why even length 0 fails.
    EXPECT_FALSE(CDV_VrimObjectGroupTextPath::PointAtLength({{1, 1}}, false, true, 0.0, &P, &N));
}

TEST_F(TextPath, TheStartLengthMovesTheTextAndAdvanceLengthsCountGlyphs)
{
    PathGroup g(Polyline({{0, 0}, {2000, 0}}, false));
    ASSERT_EQ(Type(*g.text, u"abc"), 3);
    const double before = Place(g.text->GetGlyphAt(0)).ox;
    // No Relayout call follows: setting the offset must itself lay the glyphs out again.
    EXPECT_TRUE(g.text->SetPathOffset(48.0));
    EXPECT_EQ(g.text->GetPathOffset(), 48.0);
    EXPECT_NEAR(Place(g.text->GetGlyphAt(0)).ox, before + 48.0, 1e-6);
    EXPECT_FALSE(g.text->SetPathOffset(-1.0));
    EXPECT_EQ(g.text->GetPathOffset(), 48.0);

    EXPECT_EQ(g.text->GetAdvanceLength(0), 0.0);
    // Advance widths are stored in a larger unit than lengths on the guide, and a factor of 96
    // converts them.
    const double all = 96.0 * (g.text->GetGlyphAt(0)->m_dAdvanceWidth + g.text->GetGlyphAt(1)->m_dAdvanceWidth +
                               g.text->GetGlyphAt(2)->m_dAdvanceWidth);
    EXPECT_DOUBLE_EQ(g.text->GetAdvanceLength(3), all);
    // An index beyond the last glyph is clamped, so 99 gives the same sum as 3 for this text of
    // three glyphs.
    EXPECT_DOUBLE_EQ(g.text->GetAdvanceLength(99), all);
    // The hooks of the object model answer the same.
    CDV_VrimTextHooks& hooks = GetTextHooks();
    EXPECT_EQ(hooks.getPathOffset(g.text), 48.0);
    EXPECT_DOUBLE_EQ(hooks.getGlyphPathOffset(g.text, 3), all);
    EXPECT_FALSE(hooks.setPathOffset(g.text, -1.0));
}

TEST_F(TextPath, DeletingAGlyphPullsTheRestBack)
{
    PathGroup g(Polyline({{0, 0}, {2000, 0}}, false));
    ASSERT_EQ(Type(*g.text, u"abc"), 3);
    // The selection's end is exclusive: 0 to 1 covers only "a", which is why DeleteText reports
    // one glyph and "b" moves up to index 0.
    g.text->SetSelection(0, 1);
    EXPECT_EQ(g.text->DeleteText(0, nullptr), 1);
    ASSERT_EQ(g.text->GetChildCount(), 2);
    EXPECT_EQ(g.text->GetGlyphAt(0)->GetCharacter(), u'b');
    EXPECT_NEAR(Place(g.text->GetGlyphAt(0)).ox, 0.0, 1e-6);
    // Index 0 is "b" by now, so "c" is expected one advance of "b" from the guide's start, not one
    // advance of the deleted "a".
    EXPECT_NEAR(Place(g.text->GetGlyphAt(1)).ox, 96.0 * g.text->GetGlyphAt(0)->m_dAdvanceWidth, 1e-6);
}

TEST_F(TextPath, ChangingTheShapeLaysTheTextOutAlongItAgain)
{
    PathGroup g(Polyline({{0, 0}, {2000, 0}}, false), 24.0);
    ASSERT_EQ(Type(*g.text, u"ab"), 2);
    // The shape turns into a vertical line: its guide is rebuilt and the text follows.
    CDV_VrimSubpath* s = g.shape->GetOwnPathList().GetSubpath(0);
    // A point holds its coordinates twice, as current and as base values; both are changed so that
    // the old line cannot come back from either.
    s->GetPoint(1)->m_dX = s->GetPoint(1)->m_dBaseX = 0.0;
    s->GetPoint(1)->m_dY = s->GetPoint(1)->m_dBaseY = 2000.0;
    // Writing to the points tells nobody. This call passes the change on, and the text is laid out
    // again without being touched by the test.
    g.shape->GetOwnPathList().UpdateBoundsAndNotify();
    const GlyphPlace p = Place(g.text->GetGlyphAt(0));
    EXPECT_NEAR(p.ox, 0.0, 1e-6);
    // The start length of 24 is kept and now measured downwards, so the first glyph moves from
    // (24, 0) to (0, 24).
    EXPECT_NEAR(p.oy, 24.0, 1e-6);
    EXPECT_NEAR(p.Angle(), 90.0, 1e-6);
    EXPECT_EQ(g.text->GetPathOffset(), 24.0);
}

TEST_F(TextPath, AMatrixShowsOnTheGlyphsWithoutBecomingTheTextsTransform)
{
    PathGroup g(Polyline({{0, 0}, {500, 0}}, false));
    ASSERT_EQ(Type(*g.text, u"ab"), 2);
    const GlyphPlace before = Place(g.text->GetGlyphAt(1));
    double T[9];
    // A pure translation by (10, 20): the linear part is the identity.
    SetAffine(T, 1, 0, 0, 1, 10, 20);
    g.text->ApplyMatrix(T, 4);
    const GlyphPlace moved = Place(g.text->GetGlyphAt(1));
    EXPECT_NEAR(moved.ox, before.ox + 10.0, 1e-6);
    EXPECT_NEAR(moved.oy, before.oy + 20.0, 1e-6);
    // The move goes into the glyphs' own placement. Since the text keeps no transform of its own,
    // nothing remains to reapply it after the next layout.
    EXPECT_TRUE(IsIdentityMatrix(g.text->m_mtxTransform));
    // The next layout follows the guide again.
    g.text->Relayout();
    EXPECT_NEAR(Place(g.text->GetGlyphAt(1)).ox, before.ox, 1e-6);
}

TEST_F(TextPath, APathTextReopensBoundToItsPath)
{
    PathGroup g(Polyline({{0, 0}, {300, 0}, {300, 300}}, false), 30.0);
    ASSERT_EQ(Type(*g.text, u"abcd"), 4);
    // The last glyph turned on its own as well.
    g.text->SetSelection(3, 4);
    g.text->SetRotation(false, 30.0);
    const GlyphPlace last = Place(g.text->GetGlyphAt(3));
    const CDV_Box2d box = g.text->GetGlyphAt(3)->GetBoundsInternal();

    vrimtest::TempDir dir;
    const std::string file = dir.File("path.xml");
    CDV_VrimJurnV7 jurn;
    CDV_FileTypeInfo info;
    InitFileTypeInfo(info);
    {
        CDV_XmlWriter w;
        ASSERT_TRUE(w.Open(file.c_str(), info, true));
        w.WriteString("<objects>\n");
        jurn.WriteObject(g.group.get(), w);
        w.WriteString("</objects>");
        ASSERT_TRUE(w.Close());
    }
    const std::string bytes = vrimtest::ReadBytes(file);
    EXPECT_NE(bytes.find("start_length=\"30\""), std::string::npos);
    // The trailing space makes the search match the complete tag name followed by attributes, not
    // a longer name that begins the same way.
    EXPECT_NE(bytes.find("<group_text_path "), std::string::npos);

    auto holder = std::make_unique<CDV_VrimObjectGroup>();
    holder->m_nKind = kVrimKindRoot;
    CDV_XmlReader reader;
    ASSERT_TRUE(reader.OpenFile(file.c_str()));
    CDV_XmlNode root, objects;
    ASSERT_TRUE(reader.GetRootElement(root));
    CDV_XmlNodeList list;
    root.GetChildren(list);
    // The first child of the root is the objects element written by hand above; ReadObjects takes
    // its children, not the root's.
    ASSERT_TRUE(list.GetItem(0, objects));
    jurn.ReadObjects(holder.get(), objects);
    ASSERT_EQ(holder->GetChildCount(), 1);
    CDV_VrimObject* group = holder->GetChild(0);
    ASSERT_EQ(group->m_nKind, kVrimKindTextOnPath);
    auto* text = dynamic_cast<CDV_VrimObjectGroupTextPath*>(CDV_VrimObjectGroupPath::GetTextMember(group));
    ASSERT_NE(text, nullptr);
    ASSERT_NE(text->GetGuide(), nullptr);
    // Binding must point at the guide of the shape that was read, so that later changes to that
    // shape still reach the text.
    EXPECT_EQ(text->GetGuide(), CDV_VrimObjectGroupPath::GetPathMember(group)->Rare().m_pPathObject);
    EXPECT_EQ(text->GetPathOffset(), 30.0);
    ASSERT_EQ(text->GetChildCount(), 4);
    const GlyphPlace again = Place(text->GetGlyphAt(3));
    // The position may differ slightly because coordinates pass through decimal text, whereas the
    // start length and the rotation, both 30, must come back exactly.
    EXPECT_NEAR(again.mx, last.mx, 1e-3);
    EXPECT_NEAR(again.my, last.my, 1e-3);
    EXPECT_NEAR(again.Angle(), last.Angle(), 1e-6);
    EXPECT_EQ(text->GetGlyphAt(3)->m_dRotation, 30.0);
    const CDV_Box2d boxAgain = text->GetGlyphAt(3)->GetBoundsInternal();
    EXPECT_NEAR(boxAgain.minX, box.minX, 1e-2);
    EXPECT_NEAR(boxAgain.maxY, box.maxY, 1e-2);
}

TEST_F(TextPath, SplittingIntoWordsKeepsEveryGlyphOnItsPlaceOfThePath)
{
    auto holder = std::make_unique<CDV_VrimObjectGroup>();
    PathGroup g(Polyline({{0, 0}, {400, 0}, {400, 400}}, false), 12.0);
    ASSERT_EQ(Type(*g.text, u"ab cd"), 5);
    std::vector<GlyphPlace> before;
    // Index 2 is the space. It separates the words and ends up in neither piece, so its place is
    // not recorded.
    for (int i : {0, 1, 3, 4})
        before.push_back(Place(g.text->GetGlyphAt(i)));
    // The split puts its result where the group was, so the group needs a parent. From here the
    // holder owns it, while g.text still points into it.
    holder->AddChild(g.group.release());

    ASSERT_TRUE(BreakPathTextIntoWords(g.text));
    ASSERT_EQ(holder->GetChildCount(), 1);
    CDV_VrimObject* folder = holder->GetChild(0);
    ASSERT_EQ(folder->GetChildCount(), 2);
    std::vector<GlyphPlace> after;
    // The pieces come in reading order, "ab" then "cd", so the places collected here line up with
    // indices 0, 1, 3 and 4 of the original text.
    for (int64_t p = 0; p < 2; ++p) {
        CDV_VrimObject* piece = folder->GetChild(p);
        ASSERT_EQ(piece->m_nKind, kVrimKindTextOnPath);
        auto* text = dynamic_cast<CDV_VrimObjectGroupTextPath*>(CDV_VrimObjectGroupPath::GetTextMember(piece));
        ASSERT_NE(text, nullptr);
        ASSERT_NE(text->GetGuide(), nullptr);
        ASSERT_EQ(text->GetChildCount(), 2);
        for (int64_t i = 0; i < 2; ++i)
            after.push_back(Place(text->GetGlyphAt(i)));
    }
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < before.size(); ++i) {
        // The second word must keep its distance from the guide's start, including the 12 units of
        // start length and the width of the lost space; starting it at 0 would fail here.
        EXPECT_NEAR(after[i].ox, before[i].ox, 1e-6) << i;
        EXPECT_NEAR(after[i].oy, before[i].oy, 1e-6) << i;
    }
}

}  // namespace

}  // namespace text_path_test
