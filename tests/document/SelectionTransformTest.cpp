// Resizing and rotating the selection, transform snapshots, undo-item collectors and the saved
// id lists.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "document/undo/CDV_UndoAction.h"
#include "document/undo/CDV_UndoActionItem.h"
#include "SelectionTestSupport.h"
#include "UndoTestFakes.h"

namespace selection_transform_test {

namespace {

using namespace vrimseltest;

// Copies the transform out, so the saved value survives later changes to the object.
std::vector<double> Matrix(const CDV_VrimObject* o)
{
    return std::vector<double>(o->m_mtxTransform.begin(), o->m_mtxTransform.end());
}

class SelectionTransformTest : public PageSelectionTest
{
};

struct ResizeCase
{
    double w, h;  // current size
    bool keep;
    double newW, newH;
    double expectW, expectH;
};

class SelectionResizeTest : public SelectionTransformTest, public ::testing::WithParamInterface<ResizeCase>
{
};

TEST_P(SelectionResizeTest, GivesTheExpectedSize)
{
    const ResizeCase& c = GetParam();
    Rect(1, 1, c.w, c.h);
    EXPECT_TRUE(Sel().Resize(c.keep, false, c.newW, c.newH));
    double w = 0, h = 0;
    Sel().GetSize(w, h);
    EXPECT_NEAR(w, c.expectW, 1e-9);
    EXPECT_NEAR(h, c.expectH, 1e-9);
}

// A factor is new size over current size, so an axis whose current size is 0 has none. In the 0 x
// 2 row with keep, the height alone counts: 4 / 2 = 2. In the last row the width is unchanged and
// the height has no factor, so the 7 has no effect.
INSTANTIATE_TEST_SUITE_P(Cases, SelectionResizeTest,
                         ::testing::Values(
                             // 2 x 1 to 4 x 4: factors (2, 4) without keep.
                             ResizeCase{2, 1, false, 4, 4, 4, 4},
                             // With keep the width leads: factors (2, 2).
                             ResizeCase{2, 1, true, 4, 4, 4, 2},
                             // Only the height changes: the width follows, factors (3, 3).
                             ResizeCase{2, 1, true, 2, 3, 6, 3},
                             // A vertical line cannot be stretched horizontally; with keep the
                             // given height is used unchanged.
                             ResizeCase{0, 2, false, 5, 4, 0, 4},
                             ResizeCase{0, 2, true, 5, 4, 0, 4},
                             // Nothing valid and nothing changed: factors stay 1.
                             ResizeCase{0, 0, true, 0, 7, 0, 0}));

TEST_F(SelectionTransformTest, StrokeFlagMultipliesByTheMeanFactor)
{
    CDV_VrimObject* a = Rect(0, 0, 2, 1);
    a->m_dStrokeWidth = 1.0;
    // The factors are 4 / 2 = 2 and 4 / 1 = 4; their arithmetic mean 3 takes the stroke from 1 to
    // 3. A geometric mean would give about 2.83 and fail here.
    EXPECT_TRUE(Sel().Resize(false, true, 4, 4));
    EXPECT_DOUBLE_EQ(a->m_dStrokeWidth, 3.0);
    EXPECT_TRUE(Sel().Resize(false, false, 8, 8));
    EXPECT_DOUBLE_EQ(a->m_dStrokeWidth, 3.0);
    EXPECT_TRUE(Sel().SetWidth(false, false, 2));
    double w = 0, h = 0;
    Sel().GetSize(w, h);
    EXPECT_NEAR(w, 2.0, 1e-9);
    EXPECT_NEAR(h, 8.0, 1e-9);
    // With keep both axes scale by 4 / 8, so 2 x 8 becomes 1 x 4.
    EXPECT_TRUE(Sel().SetHeight(true, false, 4));
    Sel().GetSize(w, h);
    EXPECT_NEAR(w, 1.0, 1e-9);
    EXPECT_NEAR(h, 4.0, 1e-9);
    EXPECT_TRUE(CDV_VrimSelection(nullptr).Resize(true, true, 3, 3));
}

TEST_F(SelectionTransformTest, RotateOriginOfNoneOneAndSeveral)
{
    double x = -1, y = -1;
    // With nothing selected the outputs are not written, so x keeps its -1. Callers must test the
    // result before using the point.
    EXPECT_EQ(Sel().GetRotateOrigin(x, y), 0);
    EXPECT_EQ(x, -1);
    CDV_VrimObject* a = Rect(0, 0, 2, 2);
    a->SetRotationCenter(0.25, 0.75);
    // The marker 9 shows whether GetRotateOrigin writes the selection's own origin. For one object
    // it answers with that object's rotation centre and leaves these fields alone.
    Sel().m_dRotateOriginX = 9;
    Sel().m_dRotateOriginY = 9;
    Sel().GetRotateOrigin(x, y);
    EXPECT_DOUBLE_EQ(x, 0.25);
    EXPECT_DOUBLE_EQ(y, 0.75);
    EXPECT_EQ(Sel().m_dRotateOriginX, 9);
    // With two objects the origin is the centre of their joint box, 0 to 6 on both axes, so (3,
    // 3). The centre set on the first object no longer matters, and this time the point is stored
    // in the selection too.
    Rect(4, 2, 2, 4);
    EXPECT_EQ(Sel().GetRotateOrigin(x, y), 2);
    EXPECT_DOUBLE_EQ(x, 3.0);
    EXPECT_DOUBLE_EQ(y, 3.0);
    EXPECT_EQ(Sel().m_dRotateOriginX, 3.0);
    EXPECT_EQ(Sel().m_dRotateOriginY, 3.0);
    // Hands the same point to each selected object, which is what makes a following Rotate turn
    // them as one.
    Sel().SetRotateOrigin(1.5, 2.5);
    for (CDV_VrimObject* o : Sel().GetObjects()) {
        EXPECT_EQ(o->m_ptRotationCenter.x, 1.5);
        EXPECT_EQ(o->m_ptRotationCenter.y, 2.5);
    }
}

TEST_F(SelectionTransformTest, RotateTurnsEachObjectAboutItsOwnOrigin)
{
    CDV_VrimObject* a = Rect(0, 0, 2, 2);
    CDV_VrimObject* b = Rect(4, 0, 2, 2);
    a->SetRotationCenter(1, 1);
    b->SetRotationCenter(5, 1);
    EXPECT_TRUE(Sel().Rotate(90));
    // Squares turned about their centres keep their places.
    EXPECT_NEAR(a->GetBounds().minX / g_dUnitsPerInch, 0.0, 1e-9);
    EXPECT_NEAR(b->GetBounds().minX / g_dUnitsPerInch, 4.0, 1e-9);
    // About one shared origin they swing round it.
    Sel().SetRotateOrigin(3, 1);
    // A half turn about x = 3 maps x to 6 - x: the square at 0 to 2 lands on 4 to 6 and the other
    // on 0 to 2, so the two swap places.
    EXPECT_TRUE(Sel().Rotate(180));
    EXPECT_NEAR(a->GetBounds().minX / g_dUnitsPerInch, 4.0, 1e-9);
    EXPECT_NEAR(b->GetBounds().minX / g_dUnitsPerInch, 0.0, 1e-9);
    // Different angles skew.
    const std::vector<double> before = Matrix(a);
    EXPECT_TRUE(Sel().RotateXY(10, 0));
    EXPECT_NE(Matrix(a), before);
}

TEST_F(SelectionTransformTest, CommonRotateTypeAndKeepAspectRatio)
{
    EXPECT_EQ(Sel().GetCommonRotateType(), 0);
    // Set beforehand so that the reset by the next call can be seen.
    Sel().m_bMixed = 1;
    EXPECT_TRUE(Sel().GetCommonKeepAspectRatio());
    EXPECT_EQ(Sel().m_bMixed, 0);
    CDV_VrimObject* a = Rect(0, 0, 1, 1);
    CDV_VrimObject* b = Rect(2, 0, 1, 1);
    struct Case
    {
        int ta, tb, expect;
    };
    // The answer 2 stands for objects that disagree. Both orders of 0 and 1 are tried, so a result
    // taken from the first or last object alone would fail.
    for (const Case& c : {Case{0, 1, 2}, Case{1, 1, 1}, Case{1, 0, 2}, Case{0, 0, 0}}) {
        a->SetRotateType(c.ta);
        b->SetRotateType(c.tb);
        EXPECT_EQ(Sel().GetCommonRotateType(), c.expect) << c.ta << " " << c.tb;
    }
    Sel().SetRotateType(1);
    EXPECT_EQ(a->GetRotateType(), 1);
    EXPECT_EQ(b->GetRotateType(), 1);

    a->SetKeepAspectRatio(true, false);
    // With one object on and one off the answer is still true, so the return value alone cannot
    // tell a mixed selection from a uniform one; m_bMixed has to be read after the call.
    EXPECT_TRUE(Sel().GetCommonKeepAspectRatio());
    EXPECT_EQ(Sel().m_bMixed, 1);
    Sel().SetKeepAspectRatio(false);
    EXPECT_FALSE(Sel().GetCommonKeepAspectRatio());
    EXPECT_EQ(Sel().m_bMixed, 0);
}

TEST_F(SelectionTransformTest, SetKeepAspectRatioLeavesDescendants)
{
    CDV_VrimObject* child = NewRect(0, 0, 1, 1);
    CDV_VrimObjectGroup* group = NewGroup({child});
    m_page.AddObject(group, 0, nullptr);
    Sel().AddObject(group, false, false);
    // The selection holds the group alone. The flag must reach this top-level object and stop
    // there.
    Sel().SetKeepAspectRatio(true);
    EXPECT_TRUE(group->GetKeepAspectRatio());
    EXPECT_FALSE(child->GetKeepAspectRatio());
}

TEST_F(SelectionTransformTest, SnapshotsRoundTrip)
{
    CDV_VrimObject* a = Rect(0, 0, 2, 1);
    CDV_VrimObject* b = Rect(3, 3, 1, 1);
    const std::vector<double> ma = Matrix(a), mb = Matrix(b);
    const CDV_Box2d ba = a->GetBounds(), bb = b->GetBounds();
    Sel().SnapshotTransforms();
    EXPECT_EQ(Sel().m_bSnapshot, 1);
    // A drag: every step restores and applies the whole transform again.
    for (double angle : {10.0, 20.0, 30.0}) {
        // Without this restore each step would build on the one before, and the angles would add
        // up to 10 + 20 + 30 = 60 instead of ending at 30.
        Sel().RestoreTransforms();
        Sel().Resize(false, false, 5, 5);
        Sel().SetRotateOrigin(1, 1);
        Sel().Rotate(angle);
        EXPECT_NE(Matrix(a), ma);
    }
    Sel().RestoreTransforms();
    // Compared exactly, since restoring must bring back the stored numbers; inverse transforms
    // would leave rounding errors.
    EXPECT_EQ(Matrix(a), ma);
    EXPECT_EQ(Matrix(b), mb);
    EXPECT_NEAR(a->GetBounds().minX, ba.minX, 1e-9);
    EXPECT_NEAR(a->GetBounds().maxY, ba.maxY, 1e-9);
    EXPECT_NEAR(b->GetBounds().maxX, bb.maxX, 1e-9);
    // Restoring leaves the snapshot in force, so a drag can restore at each step.
    // ClearSnapshotFlag is what ends it.
    EXPECT_EQ(Sel().m_bSnapshot, 1);
    Sel().ClearSnapshotFlag();
    EXPECT_EQ(Sel().m_bSnapshot, 0);
}

TEST_F(SelectionTransformTest, SavedIdListsRoundTrip)
{
    CDV_VrimObject* a = Rect(0, 0, 1, 1);
    CDV_VrimObject* b = Rect(2, 0, 1, 1);
    CDV_VrimObject* c = Rect(4, 0, 1, 1);
    Sel().m_bStatus = 7;
    // Index 0 fills the first list; the 5 below fills the second, as 1 does further down. Each
    // save also copies the current m_bStatus into the marker of its list, hence 7 and 3.
    Sel().SaveSelectionIds(0);
    Sel().m_bStatus = 3;
    Sel().SaveSelectionIds(5);
    EXPECT_EQ(Sel().m_vecSavedIds0, (std::vector<int64_t>{a->m_nId, b->m_nId, c->m_nId}));
    EXPECT_EQ(Sel().m_vecSavedIds1, Sel().m_vecSavedIds0);
    EXPECT_EQ(Sel().m_bSavedMarker0, 7);
    EXPECT_EQ(Sel().m_bSavedMarker1, 3);

    Sel().DeselectAll();
    Sel().AddObject(c, false, false);
    ASSERT_TRUE(m_page.DeleteObject(b, nullptr, nullptr));
    // The selection is not cleared first, the deleted object is skipped.
    Sel().RestoreSelectionIds(0);
    // c was already selected and is not added twice, and a is appended after it, so the order is
    // c, a and not the saved order.
    EXPECT_EQ(Sel().GetObjects(), (std::vector<CDV_VrimObject*>{c, a}));
    EXPECT_TRUE(a->IsSelected());
    // A restore empties the list it used, so it works once per save; the other list keeps its
    // three ids, the deleted one included.
    EXPECT_TRUE(Sel().m_vecSavedIds0.empty());
    EXPECT_EQ(Sel().m_vecSavedIds1.size(), 3u);

    CDV_VrimSelection loose(nullptr);
    loose.AddObject(a, false, false);
    loose.SaveSelectionIds(1);
    loose.RestoreSelectionIds(1);
    EXPECT_EQ(loose.m_vecSavedIds1, (std::vector<int64_t>{a->m_nId}));
    Sel().m_vecPendingIds = {1, 2};
    Sel().ClearPendingIds();
    EXPECT_TRUE(Sel().m_vecPendingIds.empty());
}

TEST(SelectionUndoItemsTest, CollectorsAppendOneItemPerObject)
{
    vrimtest::ScopedUndoFakes fakes;
    CDV_VrimDocument document(nullptr);
    CDV_VrimPage* page = new CDV_VrimPage(&document);
    document.AddPage(page);
    CDV_VrimObject* c1 = NewRect(0, 0, 1, 1);
    CDV_VrimObject* c2 = NewRect(2, 0, 1, 1);
    CDV_VrimObjectGroup* group = NewGroup({c1, c2});
    CDV_VrimObject* loose = NewRect(5, 5, 1, 1);
    ASSERT_TRUE(page->AddObject(group, 0, nullptr));
    ASSERT_TRUE(page->AddObject(loose, 0, nullptr));
    CDV_VrimSelection& s = *page->GetSelection();
    s.AddObject(group, false, false);

    std::unique_ptr<CDV_UndoAction_Vrim> action(
        CDV_UndoAction_Vrim::New(document.m_pUndoManager, &document, "Colour", 0));
    ASSERT_TRUE(action);
    // This collector descends into groups: one selected group with two children gives three items,
    // the group ahead of its children. The 4 must arrive in each item as m_nSubKind.
    s.AddSimpleAppearanceUndoItems(action.get(), 4);
    ASSERT_EQ(action->GetItems().size(), 3u);
    std::vector<CDV_VrimObject*> objects;
    for (CDV_UndoActionItem_Vrim* item : action->GetItems()) {
        auto* simple = dynamic_cast<CDV_UndoActionItem_Vrim_EditObjectAppearanceSimple*>(item);
        ASSERT_NE(simple, nullptr);
        EXPECT_EQ(simple->m_nSubKind, 4);
        objects.push_back(simple->m_pObject);
    }
    EXPECT_EQ(objects, (std::vector<CDV_VrimObject*>{group, c1, c2}));

    s.AddObject(loose, false, false);
    // These two collectors stay at the top level. The selection now holds the group and the loose
    // object, so each adds 2 items after the first 3, making 7 in call order.
    s.AddTransformUndoItems(action.get());
    s.AddAppearanceUndoItems(action.get());
    ASSERT_EQ(action->GetItems().size(), 7u);
    EXPECT_EQ(action->GetItems()[3]->GetKind(), kUndoItemEditObjectTransform);
    EXPECT_EQ(action->GetItems()[4]->GetKind(), kUndoItemEditObjectTransform);
    EXPECT_EQ(action->GetItems()[5]->GetKind(), kUndoItemEditObjectAppearance);
    EXPECT_EQ(action->GetItems()[6]->GetKind(), kUndoItemEditObjectAppearance);
    s.AddTransformUndoItems(nullptr);
}

TEST(SelectionUndoItemsTest, UndoingAGroupRotationRestoresEveryChild)
{
    vrimtest::ScopedUndoFakes fakes;
    CDV_VrimDocument document(nullptr);
    CDV_VrimPage* page = new CDV_VrimPage(&document);
    document.AddPage(page);
    CDV_VrimObject* c1 = NewRect(0, 0, 1, 1);
    CDV_VrimObject* c2 = NewRect(2, 1, 1, 2);
    CDV_VrimObjectGroup* group = NewGroup({c1, c2});
    ASSERT_TRUE(page->AddObject(group, 0, nullptr));
    CDV_VrimSelection& s = *page->GetSelection();
    s.AddObject(group, false, false);
    const std::vector<double> g0 = Matrix(group), m1 = Matrix(c1), m2 = Matrix(c2);
    const CDV_Box2d b1 = c1->GetBounds();

    // The undoable-transform protocol of the callers.
    CDV_UndoAction_Vrim* action = CDV_UndoAction_Vrim::New(document.m_pUndoManager, &document, "Rotate", 0);
    ASSERT_NE(action, nullptr);
    action->WriteSnapshotBefore(0);
    s.SnapshotTransforms();
    double x = 0, y = 0;
    s.GetCenter(x, y);
    s.SetRotateOrigin(x, y);
    s.Rotate(45);
    // The group hands its transform down to its children.
    s.PushTopLevelTransforms();
    // Guards the test itself: had the children not moved, the comparisons after Undo would pass
    // without showing anything.
    ASSERT_NE(Matrix(c1), m1);
    ASSERT_GT(std::abs(c1->GetBounds().minX - b1.minX), 1e-3);
    // The collector adds an item for the group but none for its children, so undoing that one item
    // must also bring the children back. It runs after the change but before ClearSnapshotFlag.
    s.AddTransformUndoItems(action);
    ASSERT_TRUE(action->Commit());
    action->WriteSnapshotAfter(0);
    s.ClearSnapshotFlag();
    const std::vector<double> after1 = Matrix(c1);
    ASSERT_TRUE(document.m_pUndoManager->Add(action));

    document.m_pUndoManager->Undo();
    for (int i = 0; i < 9; ++i) {
        EXPECT_NEAR(group->m_mtxTransform[i], g0[i], 1e-5) << i;
        EXPECT_NEAR(c1->m_mtxTransform[i], m1[i], 1e-5) << i;
        EXPECT_NEAR(c2->m_mtxTransform[i], m2[i], 1e-5) << i;
    }
    // The bounds are checked apart from the matrices, since a child could have the right matrix
    // and stale bounds.
    EXPECT_NEAR(c1->GetBounds().minX, b1.minX, 1e-4);
    EXPECT_NEAR(c1->GetBounds().maxY, b1.maxY, 1e-4);
    document.m_pUndoManager->Redo();
    for (int i = 0; i < 9; ++i)
        EXPECT_NEAR(c1->m_mtxTransform[i], after1[i], 1e-4) << i;
}

}  // namespace

}  // namespace selection_transform_test
