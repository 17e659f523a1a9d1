// Object cut action, tool and cut output: substitutes in an output, the cuttable area and the
// cut paths.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "document/fills/CDV_VrimFillSettings.h"
#include "document/CDV_VrimLineStyle.h"
#include "document/objects/CDV_VrimObjectDash.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "document/objects/CDV_VrimObjectNames.h"
#include "document/objects/CDV_VrimObjectOutput.h"
#include "ObjectTestShapes.h"

namespace cut_output_test {

using vrimtest::AddPolyline;
using vrimtest::NewRectShape;
using vrimtest::ScopedObjectHooks;

// With a null context, the cut action and the flag bits decide between the object itself and null.
// Bit 4 withholds action 4, bit 2 withholds action 3 and bit 0x40 withholds action 1, while action
// 9 yields null even with no flag set.
TEST(CutOutput, ResolveLinkedObjectByActionAndFlags)
{
    std::unique_ptr<CDV_VrimObjectShape> s(NewRectShape(0, 0, 10, 10));
    struct Case
    {
        int action;
        int flags;
        bool self;
    };
    // A bit acts on its own action: action 1 with flag 4 still resolves to the object. The last
    // row sets 0x40, 4 and 2 together (0x46), and action 0 passes all three.
    const Case cases[] = {
        {9, 0, false}, {4, 4, false}, {4, 0, true}, {3, 2, false}, {3, 0, true}, {1, 0x40, false}, {1, 4, true},
        {0, 0x46, true},
    };
    for (const Case& c : cases) {
        s->m_nCutDrawType = c.action;
        EXPECT_EQ(s->ResolveLinkedObject(c.flags, nullptr), c.self ? s.get() : nullptr)
            << "action " << c.action << " flags " << c.flags;
    }
}

TEST(CutOutput, DashIsHandedOverOnce)
{
    std::unique_ptr<CDV_VrimObjectShape> s(NewRectShape(0, 0, 10, 10));
    CDV_VrimLineStyle dashed;
    // The entries after the first two are zero by aggregate initialization, so the pattern is 2
    // on, 2 off.
    double lengths[kVrimDashLengthCount] = {2, 2};
    dashed.SetLineDashPattern(lengths);
    s->SetCustomStroke(&dashed, true);
    CDV_VrimObjectDash* dash = s->GetDash(false);
    ASSERT_NE(dash, nullptr);
    // Both values are set after the dash already exists, so finding them in the dash further down
    // shows that they were carried over later, not when it was built.
    s->m_nOrder = 42;
    s->m_bSelected = 1;
    // Without detaching, the dash stands for the object and stays with it.
    EXPECT_EQ(s->ResolveLinkedObject(0, nullptr), dash);
    EXPECT_EQ(s->GetDash(false), dash);
    // Flag 0x10 detaches the dash and the caller becomes its owner, hence the unique_ptr. It is
    // declared after the shape, so the dash is destroyed first.
    std::unique_ptr<CDV_VrimObject> taken(s->ResolveLinkedObject(0x10, nullptr));
    EXPECT_EQ(taken.get(), dash);
    EXPECT_EQ(taken->m_nOrder, 42);
    EXPECT_EQ(taken->m_bSelected, 1);
    // Null here shows two things: the shape has let go of its pointer, so the dash is not deleted
    // twice, and asking with false does not build a new one.
    EXPECT_EQ(s->GetDash(false), nullptr);
    // The dash is gone: a second call hands over no dash.
    EXPECT_EQ(s->ResolveLinkedObject(0x10, nullptr), s.get());
}

TEST(CutOutput, SubstitutesWeldAndCrop)
{
    std::unique_ptr<CDV_VrimObjectShape> s(NewRectShape(0, 0, 10, 10));
    CDV_VrimOutputContext parent, child;
    // The copy is stored under the parent context but looked up through the child, so the search
    // has to follow m_pParentContext.
    child.m_pParentContext = &parent;
    // A raw pointer, because the shape owns the copy once SetCopyFor has taken it.
    CDV_VrimObject* copy = NewRectShape(0, 0, 5, 5);
    s->SetCopyFor(copy, &parent);
    EXPECT_EQ(s->ResolveLinkedObject(0, &child), copy);
    s->SetCopyFor(nullptr, &parent);  // deletes the copy
    EXPECT_TRUE(!s->m_mapCopies || s->m_mapCopies->empty());

    s->m_bWeld = 1;
    // A welded object without a result resolves to null, not to itself, so the unwelded outline
    // does not reach the output.
    EXPECT_EQ(s->ResolveLinkedObject(0, nullptr), nullptr);
    std::unique_ptr<CDV_VrimObjectShape> result(NewRectShape(0, 0, 20, 10));
    // The unique_ptr keeps ownership of the result, so the shape must just borrow the pointer. The
    // same holds for the cropped copy below.
    s->SetWeldResult(result.get(), false);
    EXPECT_EQ(s->GetWeldStandIn(), result.get());
    EXPECT_EQ(s->ResolveLinkedObject(0, nullptr), result.get());
    // An object may be its own weld result, and it then resolves to itself although its weld flag
    // is set.
    s->SetWeldResult(s.get(), true);
    EXPECT_EQ(s->ResolveLinkedObject(0, nullptr), s.get());
    // The weld flag is cleared so that the steps below exercise the outside-area rule without the
    // weld rule.
    s->m_bWeld = 0;

    std::unique_ptr<CDV_VrimObjectShape> cropped(NewRectShape(0, 0, 3, 3));
    // This follows the weld pattern: flagged without a cropped copy gives null, and flagged with
    // one gives that copy.
    s->m_bOutsideArea = 1;
    EXPECT_EQ(s->ResolveLinkedObject(0, nullptr), nullptr);
    s->SetCroppedCopy(cropped.get());
    EXPECT_EQ(s->ResolveLinkedObject(0, nullptr), cropped.get());
}

TEST(CutOutput, FlagIfOutsideAreaAtTheRightEdge)
{
    // 96·right is inside; one unit more is outside.
    std::unique_ptr<CDV_VrimObjectShape> inside(NewRectShape(10, 10, 182, 40));
    // The right edge is 10 + 183 = 193, one more than the limit of 96 * 2 = 192. Vertically both
    // shapes end at 50, far inside 96 * 10 = 960, so the right edge alone decides.
    std::unique_ptr<CDV_VrimObjectShape> outside(NewRectShape(10, 10, 183, 40));
    std::vector<CDV_VrimObject*> list;
    // The four numbers are the left, right, top and bottom limits, in units 96 times as large as
    // the object coordinates.
    EXPECT_FALSE(inside->FlagIfOutsideArea(list, 0, 2, 0, 10));
    EXPECT_EQ(inside->m_bOutsideArea, 0);
    // 10 + 182 lands exactly on 192, so an edge equal to the limit still counts as inside.
    EXPECT_DOUBLE_EQ(inside->Rare().m_rcPointExtent.maxX, 192);
    EXPECT_TRUE(outside->FlagIfOutsideArea(list, 0, 2, 0, 10));
    EXPECT_EQ(outside->m_bOutsideArea, 1);
    EXPECT_EQ(list, (std::vector<CDV_VrimObject*>{outside.get()}));
    // Welded objects are skipped.
    outside->m_bWeld = 1;
    // Emptied first, so that the check below speaks for the second call alone. The shape's outside
    // flag is still 1 from the first call, yet the weld flag makes the answer false.
    list.clear();
    EXPECT_FALSE(outside->FlagIfOutsideArea(list, 0, 2, 0, 10));
    EXPECT_TRUE(list.empty());
}

TEST(CutOutput, ToolAndCutActionSetters)
{
    CDV_VrimObject o;
    // A negative tool is stored as 0. The out variable starts at -1, so the 0 read back must have
    // been written by GetTool.
    o.SetTool(-3);
    int64_t tool = -1;
    o.GetTool(tool);
    EXPECT_EQ(tool, 0);
    // The change counter is global and other tests move it too, so differences are compared and
    // not absolute values.
    const int64_t before = g_nChangeCount;
    // The tool is already 0 here, and setting an equal value must not count as a change.
    o.SetTool(0);
    EXPECT_EQ(g_nChangeCount, before);
    o.SetTool(2);
    EXPECT_EQ(g_nChangeCount, before + 1);
    o.SetWeld(1);
    uint8_t weld = 0;
    o.GetWeld(weld);
    EXPECT_EQ(weld, 1);
}

TEST(CutOutput, CutActionTenChangesNothingAndDoesNotForward)
{
    // The hooks supply the lattice copy and the lattice object, so they must be in place before
    // SetLatticeFill. Being declared before the shape, they also outlive it.
    ScopedObjectHooks hooks;
    hooks->copyLatticeSettings = [](const CDV_VrimLatticeSettings&) { return new CDV_VrimLatticeSettings(); };
    hooks->newLatticeObject = [](CDV_VrimObject*, const CDV_VrimLatticeSettings&) -> CDV_VrimObject* {
        return NewRectShape(0, 0, 2, 2);
    };
    std::unique_ptr<CDV_VrimObjectShape> s(NewRectShape(0, 0, 10, 10));
    CDV_VrimLatticeSettings lattice;
    s->SetLatticeFill(&lattice, true);
    ASSERT_NE(s->Rare().m_pLatticeObject, nullptr);
    s->m_nCutDrawType = 3;
    // The shape and its lattice object get different actions, 3 and 5, so that forwarding to the
    // lattice object becomes visible.
    s->Rare().m_pLatticeObject->m_nCutDrawType = 5;
    const int64_t before = g_nChangeCount;
    // The known actions run from 0 to 9, so 10 is the first value past the end. It is ignored as a
    // whole: no store, no forward, no count.
    s->SetCutDrawType(10);
    EXPECT_EQ(s->m_nCutDrawType, 3);
    EXPECT_EQ(s->Rare().m_pLatticeObject->m_nCutDrawType, 5);
    EXPECT_EQ(g_nChangeCount, before);
    // The current value still forwards (only the lattice object's change counts).
    s->SetCutDrawType(3);
    EXPECT_EQ(s->m_nCutDrawType, 3);
    EXPECT_EQ(s->Rare().m_pLatticeObject->m_nCutDrawType, 3);
    EXPECT_EQ(g_nChangeCount, before + 1);
}

TEST(CutOutput, CutPathsByStyle)
{
    std::unique_ptr<CDV_VrimObjectShape> s(NewRectShape(0, 0, 40, 40));
    CDV_Box2d hole;
    hole.minX = 10;
    hole.minY = 10;
    hole.maxX = 20;
    hole.maxY = 20;
    // The hole becomes a second subpath beside the outline, which gives the count of 2 below.
    s->GetOwnPathList().AddRectangle(hole);
    CDV_VrimPathListReference out;
    s->BuildCutPaths(out);
    EXPECT_EQ(out.GetSubpathCount(), 2);
    s->m_nStyle = 2;
    // The same list is passed to all three calls. The counts 2, 1 and 0 show that a call replaces
    // the earlier contents and does not append to them.
    s->BuildCutPaths(out);
    EXPECT_EQ(out.GetSubpathCount(), 1);
    // The style is still 2 here, so the drop from 1 to 0 comes from the visibility flag.
    s->m_bVisible = 0;
    s->BuildCutPaths(out);
    EXPECT_EQ(out.GetSubpathCount(), 0);
}

TEST(CutOutput, CutActionWords)
{
    // The position of a word is its action number, so the order of this table is part of the
    // check: "cut" is 0 and "none" is 9.
    const char* words[] = {"cut",     "draw",       "score",    "printcut_cut", "printcut_print",
                           "colorlayerkey_cut", "flexcut", "flexcutvzk", "creasing", "none"};
    for (int i = 0; i < 10; ++i) {
        EXPECT_STREQ(GetCutActionName(i), words[i]);
        EXPECT_EQ(ParseCutActionName(words[i]), i);
    }
    // Action 7 has two spellings. Both parse to 7, but the name given back for 7 is "flexcutvzk",
    // so parsing and naming are not exact inverses.
    EXPECT_EQ(ParseCutActionName("flexcutgcc"), 7);
    EXPECT_EQ(GetCutActionName(10), nullptr);
    EXPECT_EQ(GetCutActionName(-1), nullptr);
    // The comparison respects case. Unknown words and null both give -1, which is no valid action.
    EXPECT_EQ(ParseCutActionName("Cut"), -1);
    EXPECT_EQ(ParseCutActionName(nullptr), -1);
}

}  // namespace cut_output_test
