// Object attachments and generated fills: the path list that stands for the object, the dash
// object, and the rule that one generated fill replaces the others.
#include <gtest/gtest.h>

#include <memory>

#include "document/fills/CDV_VrimFillSettings.h"
#include "document/CDV_VrimLineStyle.h"
#include "document/objects/CDV_VrimObjectDash.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "ObjectTestShapes.h"

namespace attachments_test {

using vrimtest::NewRectShape;
using vrimtest::ScopedObjectHooks;

namespace {

// Generators that make a rectangle and count what they built.
struct FakeGenerators
{
    int lattices = 0;
    int pierces = 0;
    int lineFills = 0;
    void Install(CDV_VrimObjectHooks& hooks)
    {
        hooks.copyLatticeSettings = [](const CDV_VrimLatticeSettings&) { return new CDV_VrimLatticeSettings(); };
        hooks.copyPierceSettings = [](const CDV_VrimPierceSettings&) { return new CDV_VrimPierceSettings(); };
        hooks.newLatticeObject = [this](CDV_VrimObject* owner, const CDV_VrimLatticeSettings&) {
            ++lattices;
            CDV_VrimObject* o = NewRectShape(0, 0, 4, 4);
            o->SetFillOwner(owner);
            return o;
        };
        hooks.newPierceObject = [this](CDV_VrimObject*, const CDV_VrimPierceSettings&) {
            ++pierces;
            return NewRectShape(0, 0, 2, 2);
        };
        hooks.newLineFillObject = [this](CDV_VrimObject*, const CDV_VrimLineFillSettings&, CDV_VrimObject*) {
            ++lineFills;
            return NewRectShape(0, 0, 3, 3);
        };
    }
};

}  // namespace

TEST(Attachments, PathListOfAShadowObject)
{
    ScopedObjectHooks hooks;
    hooks->offsetOutline = [](CDV_VrimObject*, double d, int, double) -> CDV_VrimObject* {
        return NewRectShape(-d, -d, 10 + 2 * d, 10 + 2 * d);
    };
    std::unique_ptr<CDV_VrimObjectShape> s(NewRectShape(0, 0, 10, 10));
    s->SetStyle(1, true);
    ASSERT_NE(s->Rare().m_pStyleOutline, nullptr);
    EXPECT_EQ(s->GetPathList(4), &s->Rare().m_pStyleOutline->GetOwnPathList());
    EXPECT_EQ(s->GetPathList(0), &s->GetOwnPathList());
    EXPECT_EQ(s->CountEffectiveSubpaths(), 1);
    // A blackout (style 2) has no outline to hand out.
    s->SetStyle(2, true);
    EXPECT_EQ(s->GetPathList(4), &s->GetOwnPathList());
}

TEST(Attachments, LatticeFillDropsAPierce)
{
    ScopedObjectHooks hooks;
    FakeGenerators fakes;
    fakes.Install(*hooks);
    std::unique_ptr<CDV_VrimObjectShape> s(NewRectShape(0, 0, 10, 10));
    CDV_VrimPierceSettings pierce;
    CDV_VrimLatticeSettings lattice;
    EXPECT_TRUE(s->SetPierce(&pierce, true));
    ASSERT_NE(s->Rare().m_pPierceObject, nullptr);
    ASSERT_NE(s->GetPierce(), nullptr);
    EXPECT_EQ(s->GetPathList(0x10), &s->Rare().m_pPierceObject->GetOwnPathList());
    EXPECT_TRUE(s->SetLatticeFill(&lattice, true));
    EXPECT_EQ(s->Rare().m_pPierceObject, nullptr);
    EXPECT_EQ(s->GetPierce(), nullptr);
    ASSERT_NE(s->Rare().m_pLatticeObject, nullptr);
    EXPECT_NE(s->GetLatticeFill(), &lattice);  // a copy
    EXPECT_TRUE(s->HasFillObjects());
    // The generated object shares its owner's selection.
    s->SetSelected(true, false);
    EXPECT_TRUE(s->Rare().m_pLatticeObject->IsSelected());
    s->ReleaseFills(0xF);
    EXPECT_FALSE(s->HasFillObjects());
    EXPECT_EQ(s->GetLatticeFill(), nullptr);
}

TEST(Attachments, PathObjectBlocksGeneratedFills)
{
    ScopedObjectHooks hooks;
    FakeGenerators fakes;
    fakes.Install(*hooks);
    std::unique_ptr<CDV_VrimObjectShape> s(NewRectShape(0, 0, 10, 10));
    ASSERT_TRUE(s->EnsurePathObject(false));
    CDV_VrimLatticeSettings lattice;
    EXPECT_TRUE(s->SetLatticeFill(&lattice, true));
    EXPECT_EQ(s->GetLatticeFill(), nullptr);
    EXPECT_EQ(fakes.lattices, 0);
}

TEST(Attachments, RebuildLatticeFollowsThePendingState)
{
    ScopedObjectHooks hooks;
    FakeGenerators fakes;
    fakes.Install(*hooks);
    std::unique_ptr<CDV_VrimObjectShape> s(NewRectShape(96, 192, 10, 10));
    CDV_VrimLatticeSettings lattice;
    s->SetLatticeFill(&lattice, true);
    CDV_VrimObject* first = s->Rare().m_pLatticeObject;
    s->SetRare(&CDV_VrimObjectRareFields::m_nPendingFillUpdate, 1);
    s->RebuildLattice();
    EXPECT_EQ(s->Rare().m_pLatticeObject, first);
    EXPECT_EQ(s->Rare().m_nPendingFillUpdate, 0);
    EXPECT_DOUBLE_EQ(first->GetLeft(), 1.0);
    EXPECT_DOUBLE_EQ(first->GetTop(), 2.0);
    s->SetRare(&CDV_VrimObjectRareFields::m_nPendingFillUpdate, 2);
    s->RebuildLattice();
    EXPECT_EQ(fakes.lattices, 2);
    EXPECT_EQ(s->Rare().m_nPendingFillUpdate, 2);
    EXPECT_EQ(s->Rare().m_pLatticeObject->Rare().m_pFillOwner, s.get());
}

TEST(Attachments, GroupRebuildsOnlyItsChildren)
{
    ScopedObjectHooks hooks;
    FakeGenerators fakes;
    fakes.Install(*hooks);
    std::unique_ptr<CDV_VrimObjectGroup> g(new CDV_VrimObjectGroup());
    CDV_VrimObject* a = NewRectShape(0, 0, 10, 10);
    g->AddChild(a);
    CDV_VrimPierceSettings pierce;
    g->SetPierce(&pierce, false);
    EXPECT_EQ(g->GetPierce(), nullptr);
    ASSERT_NE(a->GetPierce(), nullptr);
    EXPECT_EQ(a->Rare().m_pPierceObject, nullptr);
    g->RebuildFills();
    EXPECT_NE(a->Rare().m_pPierceObject, nullptr);
    EXPECT_EQ(g->Rare().m_pPierceObject, nullptr);
    EXPECT_EQ(fakes.pierces, 1);
}

TEST(Attachments, CustomStrokeBuildsAndDropsTheDash)
{
    std::unique_ptr<CDV_VrimObjectShape> s(NewRectShape(0, 0, 10, 10));
    CDV_VrimLineStyle dashed, solid;
    double lengths[kVrimDashLengthCount] = {5, 5};
    dashed.SetLineDashPattern(lengths);
    const int64_t before = g_nChangeCount;
    s->SetCustomStroke(&dashed, true);
    EXPECT_GT(g_nChangeCount, before);
    ASSERT_NE(s->GetDash(false), nullptr);
    EXPECT_TRUE(s->HasDashPattern());
    EXPECT_EQ(s->GetDash(false)->m_pDashSource, s.get());
    s->SetCustomStroke(&solid, true);
    EXPECT_EQ(s->GetDash(false), nullptr);
    EXPECT_EQ(s->GetCustomStroke(), &solid);
    s->SetCustomStroke(&dashed, true);
    s->m_bWeld = 1;
    EXPECT_FALSE(s->RebuildDash(nullptr));
    EXPECT_EQ(s->GetDash(false), nullptr);
}

TEST(Attachments, PatternFillIntoWithoutAPatternObject)
{
    CDV_VrimObject o;
    const CDV_VrimPatternFill* out = reinterpret_cast<const CDV_VrimPatternFill*>(&o);
    EXPECT_TRUE(o.GetPatternFillInto(out));
    EXPECT_EQ(out, nullptr);
}

}  // namespace attachments_test
