// Moving, nudging, aligning and distributing the selected objects (inches).
#include <gtest/gtest.h>

#include <memory>

#include "SelectionTestSupport.h"

namespace selection_move_test {

using namespace vrimseltest;

namespace {

using Objects = std::vector<CDV_VrimObject*>;

// Bounds are kept in path units, so they are divided by the units per inch to compare with the
// inches that the selection methods take.
double Left(CDV_VrimObject* o)
{
    return o->GetBounds().minX / g_dUnitsPerInch;
}

double Top(CDV_VrimObject* o)
{
    return o->GetBounds().minY / g_dUnitsPerInch;
}

// Adds nothing to the shared fixture; it gives these tests a suite name of their own.
class SelectionMoveTest : public PageSelectionTest
{
};

TEST_F(SelectionMoveTest, MoveToKeepsTheObjectsTogether)
{
    CDV_VrimObject* a = Rect(1, 2, 1, 1);
    CDV_VrimObject* b = Rect(3, 5, 2, 1);
    // The joint top left corner goes to the target, and each object keeps its offset from it. The
    // corner moves from (1, 2) to (4, 4), a shift of (3, 2), so b goes from (3, 5) to (6, 7).
    EXPECT_TRUE(Sel().MoveTo(4, 4));
    EXPECT_DOUBLE_EQ(Left(a), 4.0);
    EXPECT_DOUBLE_EQ(Top(a), 4.0);
    EXPECT_DOUBLE_EQ(Left(b), 6.0);
    EXPECT_DOUBLE_EQ(Top(b), 7.0);
    double x = 0, y = 0;
    Sel().GetPosition(x, y);
    EXPECT_DOUBLE_EQ(x, 4.0);
    EXPECT_DOUBLE_EQ(y, 4.0);

    // Setting one coordinate leaves the other: left goes from 4 to 0.5 and the tops stay at 4.
    // SetTop then shifts by -3, which takes b from 7 to 4.
    EXPECT_TRUE(Sel().SetLeft(0.5));
    EXPECT_DOUBLE_EQ(Left(a), 0.5);
    EXPECT_DOUBLE_EQ(Top(a), 4.0);
    EXPECT_TRUE(Sel().SetTop(1.0));
    EXPECT_DOUBLE_EQ(Top(b), 4.0);
    // With no page and no objects there is nothing to move, and the call still reports success.
    EXPECT_TRUE(CDV_VrimSelection(nullptr).MoveTo(3, 3));
}

TEST_F(SelectionMoveTest, MovingAGroupMovesItsMembers)
{
    CDV_VrimObject* m1 = NewRect(0, 0, 1, 1);
    CDV_VrimObject* m2 = NewRect(2, 1, 1, 1);
    CDV_VrimObject* g = NewGroup({m1, m2});
    m_page.AddObject(g, 0, nullptr);
    // Only the group is selected. Its corner moves from (0, 0) to (1, 1), and the members must
    // follow by the same shift, m2 from (2, 1) to (3, 2).
    Sel().AddObject(g, false, false);
    Sel().MoveTo(1, 1);
    EXPECT_DOUBLE_EQ(Left(m1), 1.0);
    EXPECT_DOUBLE_EQ(Top(m1), 1.0);
    EXPECT_DOUBLE_EQ(Left(m2), 3.0);
    EXPECT_DOUBLE_EQ(Top(m2), 2.0);
    EXPECT_DOUBLE_EQ(Left(g), 1.0);
}

TEST_F(SelectionMoveTest, NudgesMoveByTheDistanceAndLeaveNoRefreshPending)
{
    CDV_VrimObject* a = Rect(1, 2, 1, 1);
    struct Case
    {
        void (CDV_VrimSelection::*nudge)(double);
        double left, top;
    };
    // The rows build on each other: each nudge starts where the one before ended, and the four
    // return the object to (1, 2). Reordering them changes the expected values.
    const Case cases[] = {
        {&CDV_VrimSelection::MoveRightBy, 1.25, 2.0},
        {&CDV_VrimSelection::MoveDownBy, 1.25, 2.25},
        {&CDV_VrimSelection::MoveLeftBy, 1.0, 2.25},
        {&CDV_VrimSelection::MoveUpBy, 1.0, 2.0},
    };
    for (const Case& c : cases) {
        (Sel().*c.nudge)(0.25);
        EXPECT_DOUBLE_EQ(Left(a), c.left);
        EXPECT_DOUBLE_EQ(Top(a), c.top);
        // Checked after each nudge, so no single direction can leave a fill update waiting.
        EXPECT_EQ(a->Rare().m_nPendingFillUpdate, 0);
    }
}

TEST_F(SelectionMoveTest, AligningToAReference)
{
    const CDV_Box2d R{1, 2, 9, 12};
    struct Case
    {
        const char* what;
        void (CDV_VrimSelection::*align)(const CDV_Box2d&);
        double left, top;  // of the object of size 2 x 4 that starts at (4, 5)
    };
    // R is 8 wide and 10 high. Right gives 9 - 2 = 7 and bottom 12 - 4 = 8. The object already
    // starts centred in R, at 5 - 1 = 4 and 7 - 2 = 5, so the two centre rows expect it to stay.
    const Case cases[] = {
        {"left", &CDV_VrimSelection::AlignLeft, 1, 5},
        {"centre horizontally", &CDV_VrimSelection::AlignCenterHorizontal, 4, 5},
        {"right", &CDV_VrimSelection::AlignRight, 7, 5},
        {"top", &CDV_VrimSelection::AlignTop, 4, 2},
        {"centre vertically", &CDV_VrimSelection::AlignCenterVertical, 4, 5},
        {"bottom", &CDV_VrimSelection::AlignBottom, 4, 8},
    };
    for (const Case& c : cases) {
        // A new page for each row, so that every alignment starts from (4, 5).
        CDV_VrimPage page(nullptr);
        CDV_VrimObject* o = NewRect(4, 5, 2, 4);
        // The second object shows that each object is aligned on its own. Moving the joint box,
        // which starts at 0, to the left edge at 1 would put o at 5 instead of 1.
        CDV_VrimObject* other = NewRect(0, 0, 1, 1);
        page.AddObject(o, 0, nullptr);
        page.AddObject(other, 0, nullptr);
        page.GetSelection()->AddObject(o, false, false);
        page.GetSelection()->AddObject(other, false, false);
        (page.GetSelection()->*c.align)(R);
        EXPECT_DOUBLE_EQ(Left(o), c.left) << c.what;
        EXPECT_DOUBLE_EQ(Top(o), c.top) << c.what;
        EXPECT_EQ(o->Rare().m_nPendingFillUpdate, 0) << c.what;
    }
}

TEST_F(SelectionMoveTest, AnObjectAlreadyInPlaceIsNotTouched)
{
    CDV_VrimObject* placed = Rect(1, 3, 1, 1);
    CDV_VrimObject* away = Rect(4, 3, 1, 1);
    // Reset once both objects exist, so that only changes made by the alignments are counted.
    ResetChangeCount();
    Sel().AlignTop(CDV_Box2d{0, 3, 10, 10});
    EXPECT_EQ(GetChangeCount(), 0);  // both tops already at 3: nothing moved
    Sel().AlignLeft(CDV_Box2d{1, 0, 10, 10});
    EXPECT_GT(GetChangeCount(), 0);
    EXPECT_DOUBLE_EQ(Left(away), 1.0);
    EXPECT_DOUBLE_EQ(Left(placed), 1.0);
}

TEST_F(SelectionMoveTest, DistributingLeftEdges)
{
    CDV_VrimObject* a = Rect(0, 1, 1, 1);
    CDV_VrimObject* b = Rect(5, 2, 1, 1);
    CDV_VrimObject* c = Rect(1, 3, 1, 1);
    // Objects are taken in the order of their left edges, a, c, b, not in the order of selection.
    // The first goes to 0, the last to 10 - 1 = 9, and the one between to the middle, 4.5.
    Sel().DistributeLeftEdges(CDV_Box2d{0, 0, 10, 10}, false);
    EXPECT_DOUBLE_EQ(Left(a), 0.0);
    EXPECT_DOUBLE_EQ(Left(c), 4.5);
    EXPECT_DOUBLE_EQ(Left(b), 9.0);
    // The tops stay.
    EXPECT_DOUBLE_EQ(Top(a), 1.0);
    EXPECT_DOUBLE_EQ(Top(b), 2.0);
    EXPECT_DOUBLE_EQ(Top(c), 3.0);
}

TEST_F(SelectionMoveTest, DistributingHorizontalGaps)
{
    CDV_VrimObject* w1 = Rect(0, 0, 1, 1);
    CDV_VrimObject* w3 = Rect(7, 0, 3, 1);
    CDV_VrimObject* w2 = Rect(2, 0, 2, 1);
    // The widths add up to 6, which leaves 12 - 6 = 6 for two gaps of 3: the objects span 0 to 1,
    // 4 to 6 and 9 to 12. They were selected as w1, w3, w2, so the order comes from their
    // positions.
    Sel().DistributeHorizontalGaps(CDV_Box2d{0, 0, 12, 12}, false);
    EXPECT_DOUBLE_EQ(Left(w1), 0.0);
    EXPECT_DOUBLE_EQ(Left(w2), 4.0);
    EXPECT_DOUBLE_EQ(Left(w3), 9.0);
}

TEST_F(SelectionMoveTest, TheOtherDistributions)
{
    struct Case
    {
        const char* what;
        void (CDV_VrimSelection::*distribute)(const CDV_Box2d&, bool);
        bool vertical;
        double sizes[3];
        double starts[3];
        // Indexed by object, not by place in the row: in the last case the second object starts at
        // 10 and ends up behind the third.
        double expected[3];
    };
    // Reference 0 to 12 on the axis; objects in the order of their starting edges.
    const Case cases[] = {
        {"right edges", &CDV_VrimSelection::DistributeRightEdges, false, {1, 2, 3}, {0, 3, 7}, {0, 4.5, 9}},
        {"centres", &CDV_VrimSelection::DistributeCentersHorizontal, false, {1, 2, 3}, {0, 3, 7}, {0, 4.5, 9}},
        {"top edges", &CDV_VrimSelection::DistributeTopEdges, true, {1, 2, 3}, {0, 3, 7}, {0, 4.5, 9}},
        {"bottom edges", &CDV_VrimSelection::DistributeBottomEdges, true, {1, 2, 3}, {0, 3, 7}, {0, 4.5, 9}},
        {"vertical centres", &CDV_VrimSelection::DistributeCentersVertical, true, {1, 2, 3}, {0, 3, 7}, {0, 4.5, 9}},
        {"vertical gaps", &CDV_VrimSelection::DistributeVerticalGaps, true, {1, 2, 3}, {0, 10, 5}, {0, 10, 4}},
    };
    // The first five rows share 4.5 because the sizes grow evenly. For right edges, 1 and 12 have
    // their middle at 6.5, less a width of 2; for centres, 0.5 and 10.5 have theirs at 5.5, less
    // half of it. The gaps row has 6 to spare, so two gaps of 3.
    for (const Case& c : cases) {
        CDV_VrimPage page(nullptr);
        CDV_VrimObject* o[3];
        for (int i = 0; i < 3; ++i) {
            o[i] = c.vertical ? NewRect(1, c.starts[i], 1, c.sizes[i]) : NewRect(c.starts[i], 1, c.sizes[i], 1);
            page.AddObject(o[i], 0, nullptr);
            page.GetSelection()->AddObject(o[i], false, false);
        }
        (page.GetSelection()->*c.distribute)(CDV_Box2d{0, 0, 12, 12}, false);
        for (int i = 0; i < 3; ++i) {
            EXPECT_DOUBLE_EQ(c.vertical ? Top(o[i]) : Left(o[i]), c.expected[i]) << c.what << " " << i;
            // The coordinate across the axis starts at 1 and must not change.
            EXPECT_DOUBLE_EQ(c.vertical ? Left(o[i]) : Top(o[i]), 1.0) << c.what << " " << i;
        }
    }
}

TEST_F(SelectionMoveTest, FewerThanThreeObjectsDoNotMove)
{
    CDV_VrimObject* a = Rect(0, 0, 1, 1);
    CDV_VrimObject* b = Rect(5, 0, 1, 1);
    // With two objects there is none in between to space out, so the call does nothing, not even
    // move the outer ones to the edges of the reference.
    Sel().DistributeLeftEdges(CDV_Box2d{0, 0, 10, 10}, false);
    EXPECT_DOUBLE_EQ(Left(b), 5.0);
    CDV_VrimObject* c = Rect(2, 0, 1, 1);
    // Leaving out the first leaves two.
    Sel().DistributeLeftEdges(CDV_Box2d{0, 0, 10, 10}, true);
    EXPECT_DOUBLE_EQ(Left(a), 0.0);
    EXPECT_DOUBLE_EQ(Left(b), 5.0);
    EXPECT_DOUBLE_EQ(Left(c), 2.0);
}

TEST_F(SelectionMoveTest, TheLeftOutFirstObjectStays)
{
    CDV_VrimObject* first = Rect(20, 0, 1, 1);
    CDV_VrimObject* a = Rect(0, 1, 1, 1);
    CDV_VrimObject* b = Rect(5, 2, 1, 1);
    CDV_VrimObject* c = Rect(1, 3, 1, 1);
    // The first selected object is left out both as something to move and as something to count.
    // The other three land as they would alone, at 0, 4.5 and 9; with all four taking part the
    // steps would be 3.
    Sel().DistributeLeftEdges(CDV_Box2d{0, 0, 10, 10}, true);
    EXPECT_DOUBLE_EQ(Left(first), 20.0);
    EXPECT_DOUBLE_EQ(Left(a), 0.0);
    EXPECT_DOUBLE_EQ(Left(c), 4.5);
    EXPECT_DOUBLE_EQ(Left(b), 9.0);
}

TEST_F(SelectionMoveTest, NegativeGapsOverlap)
{
    CDV_VrimObject* a = Rect(0, 0, 3, 1);
    CDV_VrimObject* b = Rect(1, 0, 3, 1);
    CDV_VrimObject* c = Rect(2, 0, 3, 1);
    // The widths add up to 9 in a reference of 7, so the two gaps share -2 and each is -1. The
    // objects span 0 to 3, 2 to 5 and 4 to 7, and the last still ends on the reference edge.
    Sel().DistributeHorizontalGaps(CDV_Box2d{0, 0, 7, 7}, false);
    EXPECT_DOUBLE_EQ(Left(a), 0.0);
    EXPECT_DOUBLE_EQ(Left(b), 2.0);
    EXPECT_DOUBLE_EQ(Left(c), 4.0);
}

}  // namespace

}  // namespace selection_move_test
