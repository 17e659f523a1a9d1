// Joining open path segments.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "document/CDV_VrimDocumentHooks.h"
#include "document/CDV_VrimPage.h"
#include "document/selection/CDV_VrimSelectionNodes.h"
#include "effects/CDV_VrimObjectUtilsPathSegmentJoin.h"
#include "EffectsTestSupport.h"

namespace segment_join_test {

using namespace effectstest;

namespace {

// Builds an object with one open subpath. The result is a bare pointer, so each test hands it to a
// root, a page or a unique_ptr.
CDV_VrimObject* Segment(const std::vector<CDV_Point>& points)
{
    return NewPolylineShape({points}, false);
}

// Walks the raw point list, so control points of curves would come out along with the anchors. The
// tests compare the result exactly, which works because a join copies coordinates and does not
// compute new ones.
std::vector<CDV_Point> PointsOf(const CDV_VrimSubpath* s)
{
    std::vector<CDV_Point> out;
    for (const CDV_VrimPathPoint* p : s->m_vecPoints)
        out.emplace_back(p->m_dX, p->m_dY);
    return out;
}

// A selection service for pages: the selected objects in a vector.
struct FakeSelectionHooks
{
    // A copy by value, taken in the initialiser list before the constructor body changes the live
    // hooks.
    CDV_VrimDocumentHooks saved;
    std::vector<CDV_VrimObject*> deselected;

    FakeSelectionHooks() : saved(GetDocumentHooks())
    {
        // Must stay a reference: the assignments below have to reach the shared hooks, not a copy.
        CDV_VrimDocumentHooks& hooks = GetDocumentHooks();
        // The selection handle is really a vector in disguise. The four hooks and Selected() must
        // all cast to the same vector type.
        hooks.newSelection = [](CDV_VrimPage*) {
            return reinterpret_cast<CDV_VrimSelection*>(new std::vector<CDV_VrimObject*>());
        };
        hooks.deleteSelection = [](CDV_VrimSelection* s) {
            delete reinterpret_cast<std::vector<CDV_VrimObject*>*>(s);
        };
        hooks.selectObject = [](CDV_VrimSelection* s, CDV_VrimObject* o) {
            reinterpret_cast<std::vector<CDV_VrimObject*>*>(s)->push_back(o);
        };
        // Captures this to record the call, so the struct must stay at its address for as long as
        // the hook is installed.
        hooks.deselectObject = [this](CDV_VrimSelection* s, CDV_VrimObject* o) {
            auto* v = reinterpret_cast<std::vector<CDV_VrimObject*>*>(s);
            v->erase(std::remove(v->begin(), v->end(), o), v->end());
            // Recorded even if the object was not selected, so a test sees every deselect request
            // and not just the effective ones.
            deselected.push_back(o);
        };
    }
    ~FakeSelectionHooks() { GetDocumentHooks() = saved; }
    static std::vector<CDV_VrimObject*>& Selected(CDV_VrimPage& page)
    {
        // Valid only for a page whose selection came from the fake newSelection; the cast would
        // misread any other selection.
        return *reinterpret_cast<std::vector<CDV_VrimObject*>*>(page.GetSelection());
    }
};

// A page made under the fake selection service, so that its selection is a plain vector.
struct PageWithFakeSelection
{
    // Must be declared before the page. Members are built in order and destroyed in reverse, so
    // the hooks are in place before the page is made and are put back only after it is gone, which
    // pairs newSelection with the matching deleteSelection.
    FakeSelectionHooks fake;
    CDV_VrimPage page{nullptr};

    // Puts the object on the page, after those already there.
    CDV_VrimObject* Put(CDV_VrimObject* o)
    {
        page.GetRoot()->AddChild(o);
        return o;
    }
    // Goes through the installed hook, as program code would, instead of pushing into the vector
    // directly.
    void Select(CDV_VrimObject* o) { GetDocumentHooks().selectObject(page.GetSelection(), o); }
    std::vector<CDV_VrimObject*>& Selected() { return FakeSelectionHooks::Selected(page); }
};

enum End { kFirst, kLast };

// The two ends picked for a join, as the node selection holds them: one end of subpath rIndex of
// objR and one end of subpath sIndex of objS.
struct PickedEnds
{
    // Both pointers are borrowed from the objects' path lists. After a successful join only r may
    // still be read, since the subpath of s has left its object.
    CDV_VrimSubpath* r;
    CDV_VrimSubpath* s;
    CDV_VrimNodeSelection nodes;

    PickedEnds(CDV_VrimObject* objR, int64_t rIndex, End rEnd, CDV_VrimObject* objS, int64_t sIndex, End sEnd)
        : r(objR->GetOwnPathList().GetSubpath(rIndex)), s(objS->GetOwnPathList().GetSubpath(sIndex))
    {
        // The order matters: the first node added marks the subpath that survives, the second the
        // one that is absorbed.
        nodes.AddNode(objR, rEnd == kFirst ? r->GetFirstPoint() : r->GetLastPoint(), r, 0);
        nodes.AddNode(objS, sEnd == kFirst ? s->GetFirstPoint() : s->GetLastPoint(), s, 0);
    }
};

}  // namespace

// The gap is applied to x and y alike, which shows that the tolerance holds per axis: at 0.79 the
// straight distance is about 1.12, yet the ends join. At 0.8 they do not, because the comparison
// is strict.
TEST(SegmentJoin, EndsJoinOnlyWhenCloserThanTheTolerance)
{
    struct Case {
        double gap;
        bool joins;
    };
    for (const Case& c : {Case{0.0, true}, Case{0.79, true}, Case{0.8, false}, Case{1.5, false}}) {
        CDV_VrimObject* a = Segment({{0, 0}, {10, 0}});
        CDV_VrimObject* b = Segment({{10 + c.gap, c.gap}, {20, 5}});
        std::unique_ptr<CDV_VrimObjectRoot> root(NewRootWith({a, b}));
        CDV_VrimObjectUtilsPathSegmentJoin join;
        join.AddInput(a, 0);
        join.AddInput(b, 0);
        // Zero is expected whether or not the ends joined, so this result is no count of joins;
        // the child count below tells the two outcomes apart.
        EXPECT_EQ(join.JoinOpenSegments(), 0);
        EXPECT_EQ(root->GetChildCount(), c.joins ? 1 : 2) << c.gap;
        // Two points plus two, less the meeting point, which is kept once: 3.
        EXPECT_EQ(a->GetOwnPathList().GetSubpath(0)->GetPointCount(), c.joins ? 3 : 2) << c.gap;
    }
}

// The end of a moves as it grows: after taking b it ends at (20,0), where c begins. The first
// input survives and the others are emptied and removed.
TEST(SegmentJoin, ThreeCollinearSegmentsBecomeOne)
{
    CDV_VrimObject* a = Segment({{0, 0}, {10, 0}});
    CDV_VrimObject* b = Segment({{10, 0}, {20, 0}});
    CDV_VrimObject* c = Segment({{20, 0}, {30, 0}});
    std::unique_ptr<CDV_VrimObjectRoot> root(NewRootWith({a, b, c}));
    CDV_VrimObjectUtilsPathSegmentJoin join;
    join.AddInputs({a, b, c}, 0);
    join.JoinOpenSegments();
    ASSERT_EQ(root->GetChildCount(), 1);
    EXPECT_EQ(root->GetChild(0), a);
    ASSERT_EQ(a->GetOwnPathList().GetSubpathCount(), 1);
    const std::vector<CDV_Point> expected = {{0, 0}, {10, 0}, {20, 0}, {30, 0}};
    EXPECT_EQ(PointsOf(a->GetOwnPathList().GetSubpath(0)), expected);
    // a alone reached only x = 10, so its bounds must follow the points it took over.
    EXPECT_DOUBLE_EQ(a->GetBoundsInternal().maxX, 30.0);
}

// a always survives and keeps its direction. Where like ends meet, b is reversed: in the third
// case b runs (2,0) to (1,0), so its shared point is dropped and (2,0) is appended.
TEST(SegmentJoin, EachMeetingCaseKeepsThePathInOrder)
{
    struct Case {
        std::vector<CDV_Point> a, b, joined;
    };
    const Case cases[] = {
        {{{0, 0}, {1, 0}}, {{1, 0}, {2, 0}}, {{0, 0}, {1, 0}, {2, 0}}},   // last to first
        {{{1, 0}, {2, 0}}, {{0, 0}, {1, 0}}, {{0, 0}, {1, 0}, {2, 0}}},   // first to last
        {{{0, 0}, {1, 0}}, {{2, 0}, {1, 0}}, {{0, 0}, {1, 0}, {2, 0}}},   // last to last
        {{{1, 0}, {2, 0}}, {{1, 0}, {0, 0}}, {{0, 0}, {1, 0}, {2, 0}}},   // first to first
    };
    for (const Case& c : cases) {
        CDV_VrimObject* a = Segment(c.a);
        CDV_VrimObject* b = Segment(c.b);
        std::unique_ptr<CDV_VrimObjectRoot> root(NewRootWith({a, b}));
        // JoinPass edits this vector, taking out the objects it empties, while its return value
        // counts the joins.
        std::vector<CDV_VrimObject*> objects = {a, b};
        CDV_VrimObjectUtilsPathSegmentJoin join;
        EXPECT_EQ(join.JoinPass(objects), 1);
        EXPECT_EQ(objects.size(), 1u);
        EXPECT_EQ(PointsOf(a->GetOwnPathList().GetSubpath(0)), c.joined);
    }
}

// Both arcs run left to right, so last meets last: b is appended in reverse, and as the first ends
// meet too, the path is closed.
TEST(SegmentJoin, TwoArcsMeetingAtBothEndsClose)
{
    CDV_VrimObject* a = Segment({{0, 0}, {5, 5}, {10, 0}});
    CDV_VrimObject* b = Segment({{0, 0}, {5, -5}, {10, 0}});
    std::unique_ptr<CDV_VrimObjectRoot> root(NewRootWith({a, b}));
    CDV_VrimObjectUtilsPathSegmentJoin join;
    join.AddInputs({a, b}, 0);
    join.JoinOpenSegments();
    ASSERT_EQ(root->GetChildCount(), 1);
    const CDV_VrimSubpath* s = a->GetOwnPathList().GetSubpath(0);
    EXPECT_TRUE(s->m_bClosed);
    // Three anchors plus three, less the two shared ends, so the start is not counted twice.
    EXPECT_EQ(s->GetAnchorCount(), 4);
}

TEST(SegmentJoin, CubicSegmentsTravelWithTheirControlPoints)
{
    CDV_VrimObject* a = Segment({{0, 0}, {10, 0}});
    CDV_VrimObjectShape* b = CDV_VrimObjectShape::Create();
    CDV_VrimSubpath* curve = NewPolyline({{20, 0}}, false);
    // Adds two control points and an end to the start point, four points in all. Reversed onto a
    // without the shared end they give 2 + 3 = 5, with the control points at x = 10 and then x =
    // 20.
    curve->CurveTo(20, 5, 10, 5, 10, 0);  // ends on a's end
    b->GetOwnPathList().AddSubpath(curve);
    std::unique_ptr<CDV_VrimObjectRoot> root(NewRootWith({a, b}));
    std::vector<CDV_VrimObject*> objects = {a, b};
    CDV_VrimObjectUtilsPathSegmentJoin join;
    ASSERT_EQ(join.JoinPass(objects), 1);
    const CDV_VrimSubpath* s = a->GetOwnPathList().GetSubpath(0);
    ASSERT_EQ(s->GetPointCount(), 5);
    EXPECT_TRUE(s->GetPoint(2)->IsControlPoint());
    EXPECT_DOUBLE_EQ(s->GetPoint(2)->m_dX, 10.0);
    EXPECT_TRUE(s->GetPoint(3)->IsControlPoint());
    EXPECT_DOUBLE_EQ(s->GetPoint(3)->m_dX, 20.0);
    EXPECT_DOUBLE_EQ(s->GetPoint(4)->m_dX, 20.0);
}

// This holds for an object that is the sole input: a pass needs at least two objects. With more
// objects, subpaths of the same object are compared with each other as well, as the pairwise model
// in SegmentJoinLargeTest.cpp does.
TEST(SegmentJoin, SegmentsOfOneObjectAreNotJoined)
{
    CDV_VrimObject* a = NewPolylineShape({{{0, 0}, {10, 0}}, {{10, 0}, {20, 0}}}, false);
    std::unique_ptr<CDV_VrimObjectRoot> root(NewRootWith({a}));
    CDV_VrimObjectUtilsPathSegmentJoin join;
    join.AddInput(a, 0);
    join.JoinOpenSegments();
    EXPECT_EQ(a->GetOwnPathList().GetSubpathCount(), 2);
}

// The dot at (3,3) touches neither end of the line, so it is removed for having a single point and
// not through a join.
TEST(SegmentJoin, SinglePointObjectsDisappear)
{
    CDV_VrimObject* dot = NewPolylineShape({{{3, 3}}}, false);
    CDV_VrimObject* line = Segment({{0, 0}, {10, 0}});
    std::unique_ptr<CDV_VrimObjectRoot> root(NewRootWith({dot, line}));
    CDV_VrimObjectUtilsPathSegmentJoin join;
    join.AddInputs({dot, line}, 0);
    join.JoinOpenSegments();
    ASSERT_EQ(root->GetChildCount(), 1);
    EXPECT_EQ(root->GetChild(0), line);
}

TEST(SegmentJoin, DeletedObjectsLeaveThePageSelection)
{
    PageWithFakeSelection p;
    CDV_VrimObject* a = p.Put(Segment({{0, 0}, {10, 0}}));
    CDV_VrimObject* b = p.Put(Segment({{10, 0}, {20, 0}}));
    p.Select(a);
    p.Select(b);
    CDV_VrimObjectUtilsPathSegmentJoin join;
    join.AddInputs({a, b}, 0);
    join.JoinOpenSegments();
    // b is gone by now; its pointer is only compared here, never followed.
    EXPECT_EQ(p.fake.deselected, (std::vector<CDV_VrimObject*>{b}));
    EXPECT_EQ(p.Selected(), (std::vector<CDV_VrimObject*>{a}));
}

// Unlike the tolerance join, joining picked ends keeps both end points, so (10,0) appears twice
// and the path has four points.
TEST(SegmentJoin, SelectedEndsFirstOfRAndLastOfS)
{
    PageWithFakeSelection p;
    CDV_VrimObject* objR = p.Put(Segment({{10, 0}, {20, 0}}));
    CDV_VrimObject* objS = p.Put(Segment({{0, 0}, {10, 0}}));
    // Only the object about to be emptied is selected, so an empty selection afterwards proves
    // that it was taken out.
    p.Select(objS);
    PickedEnds ends(objR, 0, kFirst, objS, 0, kLast);
    CDV_VrimObjectUtilsPathSegmentJoin join;
    EXPECT_EQ(join.JoinSelectedEnds(ends.nodes), objR);
    const std::vector<CDV_Point> expected = {{0, 0}, {10, 0}, {10, 0}, {20, 0}};
    EXPECT_EQ(PointsOf(ends.r), expected);
    // A successful join uses up the node selection and clears the selected mark on the points.
    EXPECT_EQ(ends.nodes.GetCount(), 0);
    for (const CDV_VrimPathPoint* point : ends.r->m_vecPoints)
        EXPECT_EQ(point->m_bSelected, 0);
    // The emptied object left the page and the selection.
    EXPECT_EQ(p.page.GetRoot()->GetChildCount(), 1);
    EXPECT_TRUE(p.Selected().empty());
}

// The picked ends lie well apart, so no tolerance applies here. R keeps its direction; S goes
// before it or after it depending on the end picked on R, and is reversed when both picks are the
// same kind of end. First with first turns S into (0,6), (0,5) ahead of (10,0).
TEST(SegmentJoin, SelectedEndsTable)
{
    struct Case {
        const char* name;
        End rEnd, sEnd;
        std::vector<CDV_Point> joined;
    };
    // R runs (10,0)->(20,0); S runs (0,5)->(0,6).
    const Case cases[] = {
        {"first of R, first of S", kFirst, kFirst, {{0, 6}, {0, 5}, {10, 0}, {20, 0}}},
        {"first of R, last of S", kFirst, kLast, {{0, 5}, {0, 6}, {10, 0}, {20, 0}}},
        {"last of R, first of S", kLast, kFirst, {{10, 0}, {20, 0}, {0, 5}, {0, 6}}},
        {"last of R, last of S", kLast, kLast, {{10, 0}, {20, 0}, {0, 6}, {0, 5}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CDV_VrimObject* objR = Segment({{10, 0}, {20, 0}});
        CDV_VrimObject* objS = Segment({{0, 5}, {0, 6}});
        std::unique_ptr<CDV_VrimObjectRoot> root(NewRootWith({objR, objS}));
        PickedEnds ends(objR, 0, c.rEnd, objS, 0, c.sEnd);
        CDV_VrimObjectUtilsPathSegmentJoin join;
        join.JoinSelectedEnds(ends.nodes);
        EXPECT_EQ(PointsOf(ends.r), c.joined);
        EXPECT_EQ(root->GetChildCount(), 1);
    }
}

// Here R and S share an owner: the absorbed subpath must go, but the object has to stay, as it
// still holds the result.
TEST(SegmentJoin, SelectedEndsOnOneObjectKeepTheSegmentOnce)
{
    CDV_VrimObject* obj = NewPolylineShape({{{10, 0}, {20, 0}}, {{0, 0}, {10, 0}}}, false);
    std::unique_ptr<CDV_VrimObjectRoot> root(NewRootWith({obj}));
    PickedEnds ends(obj, 0, kFirst, obj, 1, kLast);
    CDV_VrimObjectUtilsPathSegmentJoin join;
    EXPECT_EQ(join.JoinSelectedEnds(ends.nodes), obj);
    ASSERT_EQ(obj->GetOwnPathList().GetSubpathCount(), 1);
    EXPECT_EQ(obj->GetOwnPathList().GetSubpath(0), ends.r);
    EXPECT_EQ(ends.r->GetPointCount(), 4);
    EXPECT_EQ(root->GetChildCount(), 1);
}

TEST(SegmentJoin, SelectedEndsKeepTheRestOfTheSecondObject)
{
    CDV_VrimObject* objR = Segment({{10, 0}, {20, 0}});
    CDV_VrimObject* objS = NewPolylineShape({{{0, 0}, {10, 0}}, {{50, 50}, {60, 60}}}, false);
    std::unique_ptr<CDV_VrimObjectRoot> root(NewRootWith({objR, objS}));
    PickedEnds ends(objR, 0, kFirst, objS, 0, kLast);
    CDV_VrimObjectUtilsPathSegmentJoin join;
    join.JoinSelectedEnds(ends.nodes);
    ASSERT_EQ(root->GetChildCount(), 2);
    // Only the joined subpath is taken out; the one starting at (50,50) moves up to index 0 and
    // keeps its object alive.
    ASSERT_EQ(objS->GetOwnPathList().GetSubpathCount(), 1);
    EXPECT_DOUBLE_EQ(objS->GetOwnPathList().GetSubpath(0)->GetFirstPoint()->m_dX, 50.0);
}

// Two picks on different subpaths are required. One pick, or both ends of one subpath, gives null
// and leaves the path as it was.
TEST(SegmentJoin, SelectedEndsRefuseOtherSelections)
{
    CDV_VrimObject* objR = Segment({{10, 0}, {20, 0}});
    std::unique_ptr<CDV_VrimObjectRoot> root(NewRootWith({objR}));
    CDV_VrimSubpath* r = objR->GetOwnPathList().GetSubpath(0);
    CDV_VrimObjectUtilsPathSegmentJoin join;
    CDV_VrimNodeSelection one;
    one.AddNode(objR, r->GetFirstPoint(), r, 0);
    EXPECT_EQ(join.JoinSelectedEnds(one), nullptr);
    // A refused join leaves the node selection intact, whereas a successful one empties it.
    EXPECT_EQ(one.GetCount(), 1);
    CDV_VrimNodeSelection same;
    same.AddNode(objR, r->GetFirstPoint(), r, 0);
    same.AddNode(objR, r->GetLastPoint(), r, 0);
    EXPECT_EQ(join.JoinSelectedEnds(same), nullptr);
    EXPECT_EQ(r->GetPointCount(), 2);
}

// Works on objects without a root and returns a new object that the caller owns. Null means that
// no ends met, as with the last pair, whose nearest ends are 40 units apart.
TEST(SegmentJoin, JoinSegmentsOfTwoLeavesTheInputsAlone)
{
    std::unique_ptr<CDV_VrimObject> a(Segment({{0, 0}, {10, 0}}));
    std::unique_ptr<CDV_VrimObject> b(Segment({{10, 0}, {20, 0}}));
    CDV_VrimObjectUtilsPathSegmentJoin join;
    std::unique_ptr<CDV_VrimObject> joined(join.JoinSegmentsOfTwo(a.get(), b.get()));
    ASSERT_NE(joined, nullptr);
    ASSERT_EQ(joined->GetOwnPathList().GetSubpathCount(), 1);
    EXPECT_EQ(joined->GetOwnPathList().GetSubpath(0)->GetPointCount(), 3);
    EXPECT_EQ(a->GetOwnPathList().GetSubpath(0)->GetPointCount(), 2);
    EXPECT_EQ(b->GetOwnPathList().GetSubpathCount(), 1);
    std::unique_ptr<CDV_VrimObject> apart(Segment({{50, 0}, {60, 0}}));
    EXPECT_EQ(join.JoinSegmentsOfTwo(a.get(), apart.get()), nullptr);
}

}  // namespace segment_join_test
