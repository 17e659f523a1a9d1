// Object state flags: selection, visibility, lock and clip mode.
#include <gtest/gtest.h>

#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectGroup.h"

namespace object_state_test {

TEST(ObjectState, SelectingAGroupIsNotADocumentChange)
{
    CDV_VrimObjectGroup group;
    CDV_VrimObject* child = new CDV_VrimObject();
    group.AddChild(child);
    const int64_t before = g_nChangeCount;
    group.SetSelected(true, false);
    EXPECT_TRUE(group.IsSelected());
    EXPECT_FALSE(child->IsSelected());
    group.SetSelected(true, true);
    EXPECT_TRUE(child->IsSelected());
    EXPECT_EQ(g_nChangeCount, before);
}

TEST(ObjectState, GeneratedObjectsShareTheirOwnersSelection)
{
    CDV_VrimObject owner;
    CDV_VrimObject* lattice = new CDV_VrimObject();
    lattice->SetRare(&CDV_VrimObjectRareFields::m_pFillOwner, &owner);
    owner.SetRare(&CDV_VrimObjectRareFields::m_pLatticeObject, lattice);
    owner.SetSelected(true, false);
    EXPECT_TRUE(lattice->IsSelected());
    owner.m_bSelected = 0;
    EXPECT_FALSE(lattice->IsSelected());
}

TEST(ObjectState, AChildOfAHiddenGroupCannotBeShown)
{
    CDV_VrimObjectGroup group;
    CDV_VrimObject* child = new CDV_VrimObject();
    group.AddChild(child);
    group.SetVisible(false);
    EXPECT_FALSE(child->IsVisible());
    const int64_t before = g_nChangeCount;
    child->SetVisible(true);
    EXPECT_FALSE(child->IsVisible());
    EXPECT_EQ(g_nChangeCount, before);
    group.SetVisible(true);
    EXPECT_TRUE(child->IsVisible());
}

TEST(ObjectState, ToggleVisibleKeepsAHiddenChildHidden)
{
    CDV_VrimObjectGroup group;
    CDV_VrimObject* shown = new CDV_VrimObject();
    CDV_VrimObject* hidden = new CDV_VrimObject();
    group.AddChild(shown);
    group.AddChild(hidden);
    hidden->SetVisible(false);
    group.ToggleVisible();
    EXPECT_FALSE(group.IsVisible());
    EXPECT_FALSE(shown->IsVisible());
    EXPECT_FALSE(hidden->IsVisible());
}

TEST(ObjectState, LockingReachesEveryDescendant)
{
    CDV_VrimObjectGroup group;
    CDV_VrimObject* child = new CDV_VrimObject();
    group.AddChild(child);
    group.m_bLocked = 1;
    const int64_t before = g_nChangeCount;
    group.SetLocked(true);
    EXPECT_TRUE(child->IsLocked());
    EXPECT_EQ(g_nChangeCount, before + 1);  // only the child changed
    group.ToggleLocked();
    EXPECT_FALSE(group.IsLocked());
    EXPECT_FALSE(child->IsLocked());
}

TEST(ObjectState, SetClipCountsOnlyAChange)
{
    CDV_VrimObject o;
    const int64_t before = g_nChangeCount;
    o.SetClip(0);
    EXPECT_EQ(g_nChangeCount, before);
    o.SetClip(2);
    int clip = 0;
    o.GetClip(clip);
    EXPECT_EQ(clip, 2);
    EXPECT_EQ(g_nChangeCount, before + 1);
}

}  // namespace object_state_test
