// The object base class and the object tree: ids, id lists, attributes handed down, the cut
// material preset, the child list, z-order, walks and kind tests.
#include <gtest/gtest.h>

#include <memory>

#include "ObjectTestShapes.h"
#include "document/CDV_VrimCutMaterialPreset.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "document/objects/CDV_VrimObjectHooks.h"

namespace object_tree_test {

using vrimtest::NewRect;

namespace {

CDV_VrimObjectGroup* NewContainer(int32_t kind)
{
    CDV_VrimObjectGroup* g = new CDV_VrimObjectGroup();
    g->m_nKind = kind;
    return g;
}

std::vector<int64_t> ChildIds(CDV_VrimObject* parent)
{
    std::vector<int64_t> ids;
    for (int64_t i = 0; i < parent->GetChildCount(); ++i)
        ids.push_back(parent->GetChild(i)->m_nId);
    return ids;
}

CDV_Color Packed(uint32_t rgb)
{
    CDV_Color c;
    c.SetFromRgbValue(rgb);
    return c;
}

}  // namespace

TEST(ObjectBase, IdsStartAtOneAndAreConsecutive)
{
    const int64_t saved = g_nNextObjectId;
    g_nNextObjectId = 1;  // the value at start
    {
        CDV_VrimObject a, b;
        EXPECT_EQ(a.m_nId, 1);
        EXPECT_EQ(b.m_nId, 2);
    }
    EXPECT_EQ(g_nNextObjectId, 3);
    g_nNextObjectId = std::max<int64_t>(saved, 3);
    CDV_VrimObject c, d;
    EXPECT_EQ(d.m_nId, c.m_nId + 1);
}

TEST(ObjectBase, DefaultsOfANewObject)
{
    CDV_VrimObject o;
    EXPECT_EQ(o.m_nKind, 0);
    EXPECT_EQ(o.m_nFillType, 1);
    EXPECT_EQ(o.m_clrFill, Packed(0x888888));
    EXPECT_EQ(o.m_clrStroke, Packed(0x888888));
    EXPECT_EQ(o.m_clrLayer, Packed(0));
    EXPECT_EQ(o.m_dShadowSize, 0.05);
    EXPECT_EQ(o.m_dStrokeWidth, 1.0);
    EXPECT_EQ(o.Rare().m_nHandleMode, 5);
    EXPECT_EQ(o.Rare().m_dDataSourceWidth, 3.0);
    EXPECT_EQ(o.GetOwnPathList().GetOwner(), &o);
    EXPECT_TRUE(IsEmptyRect(o.GetBounds()));
    EXPECT_EQ(g_dUnitsPerInch, 96.0);
}

TEST(ObjectBase, AddIdRules)
{
    CDV_VrimObject o;
    o.AddIdA(5, true);
    o.AddIdA(5, true);
    EXPECT_EQ(o.m_vecIdListA.Get(), (std::vector<uint32_t>{5}));
    o.AddIdA(7, false);
    EXPECT_EQ(o.m_vecIdListA.Get(), (std::vector<uint32_t>{7}));
    o.AddIdA(0, true);
    o.AddIdA(0, false);
    EXPECT_EQ(o.m_vecIdListA.Get(), (std::vector<uint32_t>{7}));
    o.AddIdB(3, true);
    o.AddIdB(4, true);
    o.AddIdB(3, true);
    o.RemoveIdB(3);
    EXPECT_EQ(o.m_vecIdListB.Get(), (std::vector<uint32_t>{4}));
}

TEST(ObjectBase, CollectIdsPutsTheChildrenFirst)
{
    std::unique_ptr<CDV_VrimObjectGroup> g(new CDV_VrimObjectGroup());
    g->m_vecIdListA.Edit().push_back(1);  // containers hand AddIdA on to their children
    CDV_VrimObject* a = new CDV_VrimObject();
    CDV_VrimObject* b = new CDV_VrimObject();
    a->AddIdA(2, true);
    b->AddIdA(3, true);
    g->AddChild(a);
    g->AddChild(b);
    std::vector<uint32_t> ids;
    g->CollectIdsA(ids, true);
    EXPECT_EQ(ids, (std::vector<uint32_t>{2, 3, 1}));
    ids.clear();
    g->CollectIdsA(ids, false);
    EXPECT_EQ(ids, (std::vector<uint32_t>{1}));

    CDV_VrimObject empty;
    std::unique_ptr<CDV_VrimObjectGroup> holder(new CDV_VrimObjectGroup());
    EXPECT_FALSE(holder->HasIdListA());
    holder->AddChild(new CDV_VrimObject());
    holder->GetChild(0)->AddIdA(9, true);
    EXPECT_TRUE(holder->HasIdListA());

    b->MergeIdListA(g.get());
    b->MergeIdListA(a);
    EXPECT_EQ(b->m_vecIdListA.Get(), (std::vector<uint32_t>{1, 2, 3}));
}

TEST(ObjectBase, LayerColourStopsAtFolders)
{
    std::unique_ptr<CDV_VrimObjectGroup> group(NewContainer(kVrimKindGroup));
    CDV_VrimObjectGroup* folder = NewContainer(kVrimKindFolder);
    CDV_VrimObject* shape = new CDV_VrimObject();
    folder->AddChild(shape);
    group->AddChild(folder);
    const CDV_Color red = Packed(0x0000FF);
    const CDV_Color before = shape->m_clrLayer;
    group->SetLayerColorRecursive(red);
    EXPECT_EQ(group->m_clrLayer, red);
    EXPECT_EQ(folder->m_clrLayer, red);
    EXPECT_EQ(shape->m_clrLayer, before);
    const int64_t count = g_nChangeCount;
    group->SetLayerColorRecursive(red);
    EXPECT_EQ(g_nChangeCount, count);
}

TEST(ObjectBase, MarkSkipsTextObjects)
{
    std::unique_ptr<CDV_VrimObjectGroup> group(new CDV_VrimObjectGroup());
    CDV_VrimObject* text = new CDV_VrimObject();
    text->m_nKind = kVrimKindText;
    group->AddChild(text);
    group->SetMarkRecursive(true, true);
    EXPECT_TRUE(group->m_bExpanded);
    EXPECT_FALSE(text->m_bExpanded);
}

TEST(ObjectBase, DataSourceLimits)
{
    std::unique_ptr<CDV_VrimObject> o(NewRect(1, 1, 2, 1));
    EXPECT_FALSE(o->SetDataSourceWidth(0));
    EXPECT_FALSE(o->SetDataSourceWidth(-1));
    double w = 0;
    o->GetDataSourceWidth(w);
    EXPECT_EQ(w, 3.0);
    EXPECT_TRUE(o->SetDataSourceWidthType(1));
    o->GetDataSourceWidth(w);
    EXPECT_DOUBLE_EQ(w, 2.0);
    EXPECT_TRUE(o->SetDataSourceHeightType(1));
    double h = 0;
    o->GetDataSourceHeight(h);
    EXPECT_DOUBLE_EQ(h, 1.0);
}

TEST(ObjectBase, CutMaterialPresetSwitchesCutAndDraw)
{
    const CDV_VrimCutMaterialPreset cut("Vinyl", 10, 20, 0);
    const CDV_VrimCutMaterialPreset draw("Pen", 10, 20, 1);
    struct Case {
        int action;
        const CDV_VrimCutMaterialPreset* preset;
        int expected;
    } cases[] = {{0, &draw, 1}, {1, &cut, 0}, {2, &cut, 2}, {2, &draw, 1}};
    for (const Case& c : cases) {
        CDV_VrimObject o;
        o.m_nCutDrawType = c.action;
        EXPECT_TRUE(o.SetCutMaterialPreset(c.preset));
        int action = -1;
        o.GetCutDrawType(action);
        EXPECT_EQ(action, c.expected) << c.action;
        CDV_VrimCutMaterialPreset record;
        EXPECT_EQ(o.GetCutMaterialPresetInto(record), 0);
        EXPECT_EQ(record, *c.preset);
    }
    CDV_VrimObject o;
    CDV_VrimCutMaterialPreset record("x", 0, 0, 0);
    EXPECT_EQ(o.GetCutMaterialPresetInto(record), 1);
    EXPECT_STREQ(record.m_strName.GetBuffer(), "");
    o.SetCutMaterialPreset(&cut);
    const int64_t count = g_nChangeCount;
    o.SetCutMaterialPreset(nullptr);
    EXPECT_EQ(o.GetCutMaterialPreset(), nullptr);
    EXPECT_EQ(g_nChangeCount, count + 1);

    // Editing a preset updates every object that carries an equal one.
    std::unique_ptr<CDV_VrimObjectGroup> g(new CDV_VrimObjectGroup());
    CDV_VrimObject* child = new CDV_VrimObject();
    child->SetCutMaterialPreset(&cut);
    g->AddChild(child);
    CDV_VrimCutMaterialPreset edited("Vinyl", 33, 44, 0);
    CDV_VrimObject::UpdateCutMaterialPresetRecursive(g.get(), &edited);
    EXPECT_EQ(child->GetCutMaterialPreset()->m_nSpeed, 33);
}

TEST(ObjectBase, ReleaseContentKeepsNamesFlagsAndChildren)
{
    std::unique_ptr<CDV_VrimObjectGroup> g(new CDV_VrimObjectGroup());
    g->SetName("Layer");
    g->m_bVisible = 0;
    g->m_bLocked = 1;
    g->m_bSelected = 1;
    g->AddChild(new CDV_VrimObject());
    g->AddIdA(4, true);
    g->GetOwnPathList().AddRectangle(CDV_Box2d{0, 0, 1, 1});
    g->ReleaseContent();
    EXPECT_STREQ(g->m_strName.GetBuffer(), "Layer");
    EXPECT_EQ(g->m_bVisible, 0);
    EXPECT_EQ(g->m_bLocked, 1);
    EXPECT_EQ(g->m_bSelected, 0);
    EXPECT_EQ(g->GetChildCount(), 1);
    EXPECT_TRUE(g->m_vecIdListA->empty());
    EXPECT_EQ(g->GetOwnPathList().GetSubpathCount(), 0);
}

TEST(ObjectBase, BaseDestructorLeavesTheChildrenAlive)
{
    CDV_VrimObject* child = new CDV_VrimObject();
    {
        CDV_VrimObject plain;
        plain.AddChild(child);
        EXPECT_EQ(child->GetParent(), &plain);
    }
    EXPECT_EQ(child->GetParent(), nullptr);
    child->Invalidate();
    delete child;
}

TEST(ObjectBase, DeletingAListedChildLeavesNoDanglingEntry)
{
    std::unique_ptr<CDV_VrimObjectGroup> g(new CDV_VrimObjectGroup());
    CDV_VrimObject* a = new CDV_VrimObject();
    CDV_VrimObject* b = new CDV_VrimObject();
    g->AddChild(a);
    g->AddChild(b);
    delete a;
    ASSERT_EQ(g->GetChildCount(), 1);
    EXPECT_EQ(g->GetChild(0), b);
}

TEST(ObjectBase, SwitchBetweenCutAndDraw)
{
    CDV_VrimObject o;
    o.SwitchToDraw();
    EXPECT_EQ(o.m_nCutDrawType, 1);
    o.SwitchDrawToCut();
    EXPECT_EQ(o.m_nCutDrawType, 0);
    o.m_nCutDrawType = 2;
    o.SwitchDrawToCut();
    EXPECT_EQ(o.m_nCutDrawType, 2);
    const int64_t count = g_nChangeCount;
    o.SetCutDrawType(10);
    EXPECT_EQ(o.m_nCutDrawType, 2);
    o.SetCutDrawType(2);
    EXPECT_EQ(g_nChangeCount, count);
}

TEST(ObjectBase, ChangeCounterHelpers)
{
    const int64_t saved = g_nChangeCount;
    ResetChangeCount();
    AddChangeCount(3);
    EXPECT_EQ(GetChangeCount(true), 3);
    EXPECT_EQ(GetChangeCount(), 0);
    CDV_VrimObject parent, child;
    parent.AddChild(&child);
    ResetChangeCount();
    child.m_bPreviewDirty = 0;
    parent.m_bPreviewDirty = 0;
    child.Invalidate();
    EXPECT_EQ(g_nChangeCount, 2);
    EXPECT_EQ(parent.m_bPreviewDirty, 1);
    parent.RemoveChild(&child, false, nullptr);
    g_nChangeCount = saved;
    EXPECT_FALSE(SetUnitsPerInch(0.0));
    EXPECT_FALSE(SetUnitsPerInch(-96.0));
    EXPECT_EQ(g_dUnitsPerInch, 96.0);
}

// ---------------------------------------------------------------------------------------------
// The child list

TEST(ObjectTree, InsertChildClampsTheIndex)
{
    std::unique_ptr<CDV_VrimObjectGroup> g(new CDV_VrimObjectGroup());
    CDV_VrimObject* a = new CDV_VrimObject();
    CDV_VrimObject* b = new CDV_VrimObject();
    CDV_VrimObject* c = new CDV_VrimObject();
    CDV_VrimObject* d = new CDV_VrimObject();
    EXPECT_TRUE(g->AddChild(a));
    EXPECT_TRUE(g->AddChild(b));
    EXPECT_TRUE(g->InsertChild(c, -5));
    EXPECT_EQ(g->GetChild(0), c);
    EXPECT_TRUE(g->InsertChild(d, 99));
    EXPECT_EQ(g->GetChild(3), d);
    // Already a child: true, nothing changes.
    EXPECT_TRUE(g->InsertChild(a, 0));
    EXPECT_EQ(g->GetChildCount(), 4);
    EXPECT_EQ(g->IndexOfChild(a), 1);
    EXPECT_FALSE(g->InsertChild(nullptr, 0));
    EXPECT_EQ(g->GetChild(-1), nullptr);
    EXPECT_EQ(g->GetChild(4), nullptr);
    EXPECT_EQ(a->GetParent(), g.get());
}

TEST(ObjectTree, InsertChildRefusesCycles)
{
    std::unique_ptr<CDV_VrimObjectGroup> outer(new CDV_VrimObjectGroup());
    CDV_VrimObjectGroup* inner = new CDV_VrimObjectGroup();
    outer->AddChild(inner);
    EXPECT_TRUE(outer->IsAncestorOf(inner));
    EXPECT_FALSE(inner->IsAncestorOf(outer.get()));
    EXPECT_FALSE(inner->InsertChild(outer.get(), 0));
    EXPECT_FALSE(inner->InsertChild(inner, 0));
    EXPECT_EQ(inner->GetChildCount(), 0);
    // A child listed by another container must leave it first.
    std::unique_ptr<CDV_VrimObjectGroup> other(new CDV_VrimObjectGroup());
    EXPECT_FALSE(other->AddChild(inner));
    EXPECT_TRUE(inner->RemoveFromParent());
    EXPECT_TRUE(other->AddChild(inner));
}

TEST(ObjectTree, BoundsOnInsert)
{
    std::unique_ptr<CDV_VrimObjectGroup> container(new CDV_VrimObjectGroup());
    container->AddChild(new CDV_VrimObjectGroup());
    EXPECT_TRUE(IsEmptyRect(container->GetBounds()));
    EXPECT_TRUE(IsEmptyRect(container->GetControlBounds()));
    CDV_VrimObject* shape = NewRect(1, 2, 3, 4);
    container->AddChild(shape);
    EXPECT_EQ(container->GetBounds().minX, shape->GetBounds().minX);
    EXPECT_EQ(container->GetBounds().maxY, shape->GetBounds().maxY);
    CDV_VrimObject* other = NewRect(10, 0, 1, 1);
    container->AddChild(other);
    EXPECT_DOUBLE_EQ(container->GetLeft(), 1.0);
    EXPECT_DOUBLE_EQ(container->GetTop(), 0.0);
    EXPECT_DOUBLE_EQ(container->GetWidth(), 10.0);
}

TEST(ObjectTree, LayerColourOnInsert)
{
    std::unique_ptr<CDV_VrimObjectGroup> folder(NewContainer(kVrimKindFolder));
    std::unique_ptr<CDV_VrimObjectGroup> group(NewContainer(kVrimKindGroup));
    folder->m_clrLayer = Packed(0x00FF00);
    group->m_clrLayer = Packed(0xFF0000);
    CDV_VrimObject* a = new CDV_VrimObject();
    CDV_VrimObject* b = new CDV_VrimObject();
    a->m_clrLayer = Packed(0x123456);
    b->m_clrLayer = Packed(0x123456);
    folder->AddChild(a);
    group->AddChild(b);
    EXPECT_EQ(a->m_clrLayer, Packed(0x123456));
    EXPECT_EQ(b->m_clrLayer, Packed(0xFF0000));
}

TEST(ObjectTree, RemoveChildKeepsThePlaceOnThePage)
{
    std::unique_ptr<CDV_VrimObjectGroup> g(new CDV_VrimObjectGroup());
    CDV_VrimObject* a = NewRect(0, 0, 1, 1);
    CDV_VrimObject* b = NewRect(2, 0, 1, 1);
    CDV_VrimObject* c = NewRect(4, 0, 1, 1);
    g->AddChild(a);
    g->AddChild(b);
    g->AddChild(c);
    // The container carries a transform (a move by 10 units); the child's points already show it.
    g->m_mtxTransform.Edit()[6] = 10.0;
    b->Transform(g->m_mtxTransform, 0);
    const double shownX = b->GetOwnPathList().GetSubpath(0)->m_vecPoints[0]->m_dX;
    EXPECT_DOUBLE_EQ(shownX, 2 * 96.0 + 10.0);
    int64_t index = -1;
    EXPECT_TRUE(g->RemoveChild(b, false, &index));
    std::unique_ptr<CDV_VrimObject> removed(b);
    EXPECT_EQ(index, 1);
    EXPECT_EQ(g->GetChildCount(), 2);
    EXPECT_EQ(b->GetParent(), nullptr);
    EXPECT_DOUBLE_EQ(b->GetOwnPathList().GetSubpath(0)->m_vecPoints[0]->m_dX, shownX);
    EXPECT_DOUBLE_EQ(b->m_mtxTransform[6], 10.0);
    // A deleting removal of the last child.
    EXPECT_TRUE(g->RemoveChild(c, true, nullptr));
    EXPECT_DOUBLE_EQ(g->GetWidth(), 1.0);
}

TEST(ObjectTree, ZOrderMoves)
{
    auto make = [](std::unique_ptr<CDV_VrimObjectGroup>& g, CDV_VrimObject* kids[3]) {
        g.reset(new CDV_VrimObjectGroup());
        for (int i = 0; i < 3; ++i) {
            kids[i] = new CDV_VrimObject();
            g->AddChild(kids[i]);
        }
    };
    std::unique_ptr<CDV_VrimObjectGroup> g;
    CDV_VrimObject* k[3];
    make(g, k);
    const int64_t first = k[0]->m_nId;
    k[0]->BringToFront();
    EXPECT_EQ(ChildIds(g.get()), (std::vector<int64_t>{first + 1, first + 2, first}));

    // Moves that change nothing leave the change counter alone.
    struct Case {
        int child;
        void (CDV_VrimObject::*move)();
    } noops[] = {{2, &CDV_VrimObject::BringToFront},
                 {2, &CDV_VrimObject::BringForward},
                 {0, &CDV_VrimObject::SendBackward},
                 {0, &CDV_VrimObject::SendToBack}};
    for (const Case& c : noops) {
        make(g, k);
        const std::vector<int64_t> before = ChildIds(g.get());
        const int64_t count = g_nChangeCount;
        (k[c.child]->*c.move)();
        EXPECT_EQ(g_nChangeCount, count);
        EXPECT_EQ(ChildIds(g.get()), before);
    }
    make(g, k);
    int64_t count = g_nChangeCount;
    k[2]->SendToBack();
    EXPECT_EQ(g->GetChild(0), k[2]);
    EXPECT_EQ(g_nChangeCount, count + 1);
    k[2]->BringForward();
    EXPECT_EQ(g->GetChild(1), k[2]);
    k[2]->SendBackward();
    EXPECT_EQ(g->GetChild(0), k[2]);
    CDV_VrimObject loose;
    count = g_nChangeCount;
    loose.BringToFront();
    EXPECT_EQ(g_nChangeCount, count);
}

TEST(ObjectTree, FindChildByIdLooksOneLevelDown)
{
    std::unique_ptr<CDV_VrimObjectGroup> g(new CDV_VrimObjectGroup());
    CDV_VrimObjectGroup* sub = new CDV_VrimObjectGroup();
    CDV_VrimObject* grandchild = new CDV_VrimObject();
    sub->AddChild(grandchild);
    g->AddChild(new CDV_VrimObject());
    g->AddChild(sub);
    int64_t index = -1;
    EXPECT_EQ(g->FindChildById(sub->m_nId, &index), sub);
    EXPECT_EQ(index, 1);
    EXPECT_EQ(g->FindChildById(grandchild->m_nId, nullptr), nullptr);
    EXPECT_TRUE(g->IsAncestorOf(grandchild));
}

TEST(ObjectTree, WalksUpTheTree)
{
    std::unique_ptr<CDV_VrimObjectGroup> root(NewContainer(kVrimKindRoot));
    CDV_VrimObjectGroup* top = new CDV_VrimObjectGroup();
    CDV_VrimObjectGroup* folder = NewContainer(kVrimKindFolder);
    CDV_VrimObject* leaf = new CDV_VrimObject();
    root->AddChild(top);
    top->AddChild(folder);
    folder->AddChild(leaf);
    EXPECT_EQ(top->GetTopLevelAncestor(), nullptr);
    EXPECT_EQ(folder->GetTopLevelAncestor(), top);
    EXPECT_EQ(leaf->GetTopLevelAncestor(), top);
    EXPECT_EQ(leaf->GetTopLevelGroup(), top);
    EXPECT_EQ(folder->GetTopLevelGroup(), top);
    // A parent that is not a container gives no group.
    CDV_VrimObject* plain = new CDV_VrimObject();
    CDV_VrimObject* inner = new CDV_VrimObject();
    plain->AddChild(inner);
    top->AddChild(plain);
    EXPECT_EQ(inner->GetTopLevelGroup(), nullptr);
    EXPECT_EQ(inner->GetTopLevelAncestor(), top);
    plain->RemoveChild(inner, true, nullptr);
    EXPECT_EQ(leaf->GetEnclosingFolder(), folder);
    EXPECT_EQ(top->GetEnclosingFolder(), nullptr);
    EXPECT_EQ(top->GetDepth(), 0);
    EXPECT_EQ(leaf->GetDepth(), 2);
    CDV_VrimObject detached;
    EXPECT_EQ(detached.GetDepth(), 0);
}

TEST(ObjectTree, PreviousSibling)
{
    std::unique_ptr<CDV_VrimObjectGroup> g(new CDV_VrimObjectGroup());
    CDV_VrimObject* k[4];
    for (auto& p : k) {
        p = new CDV_VrimObject();
        g->AddChild(p);
    }
    int64_t index = -7;
    EXPECT_EQ(k[1]->GetPreviousSibling(&index), k[0]);
    EXPECT_EQ(index, 0);
    EXPECT_EQ(k[3]->GetPreviousSibling(&index), k[2]);
    EXPECT_EQ(index, 2);
    index = -7;
    EXPECT_EQ(k[0]->GetPreviousSibling(&index), nullptr);
    EXPECT_EQ(index, 0);
    CDV_VrimObject loose;
    index = -7;
    EXPECT_EQ(loose.GetPreviousSibling(&index), nullptr);
    EXPECT_EQ(index, -7);
}

TEST(ObjectTree, CutAndPrintTests)
{
    struct Case {
        int action;
        bool cut, print;
    } cases[] = {{0, true, true}, {4, false, true}, {9, false, true}, {3, true, false}, {5, true, false}};
    for (const Case& c : cases) {
        std::unique_ptr<CDV_VrimObject> o(NewRect(0, 0, 1, 1));
        o->m_nCutDrawType = c.action;
        EXPECT_EQ(o->CanBeCut(), c.cut) << c.action;
        EXPECT_EQ(o->IsPrintable(), c.print) << c.action;
    }
    std::unique_ptr<CDV_VrimObject> hidden(NewRect(0, 0, 1, 1));
    hidden->m_bVisible = 0;
    EXPECT_FALSE(hidden->CanBeCut());
    CDV_VrimObject empty;
    EXPECT_FALSE(empty.CanBeCut());
    std::vector<CDV_VrimObject*> out;
    empty.CollectCuttable(out);
    hidden->CollectPrintable(out);
    EXPECT_TRUE(out.empty());
    empty.m_nKind = kVrimKindImage;
    EXPECT_FALSE(empty.IsVectorKind());
    empty.CollectVisibleImages(out);
    EXPECT_EQ(out.size(), 1u);
    empty.CollectVisibleSkipImages(out, 1);
    EXPECT_EQ(out.size(), 1u);
}

TEST(ObjectTree, HideNamedPartsIsCaseSensitive)
{
    std::unique_ptr<CDV_VrimObjectGroup> g(new CDV_VrimObjectGroup());
    CDV_VrimObject* pieces = new CDV_VrimObject();
    CDV_VrimObject* other = new CDV_VrimObject();
    pieces->SetName("Pieces");
    other->SetName("pieces");
    g->AddChild(pieces);
    g->AddChild(other);
    EXPECT_EQ(g->HideNamedParts(), 0);
    EXPECT_FALSE(pieces->IsVisible());
    EXPECT_TRUE(other->IsVisible());
}

TEST(ObjectTree, VisibilityFollowsHiddenContainers)
{
    std::unique_ptr<CDV_VrimObjectGroup> g(new CDV_VrimObjectGroup());
    CDV_VrimObject* child = new CDV_VrimObject();
    g->AddChild(child);
    g->SetVisible(false);
    EXPECT_FALSE(child->IsVisible());
    const int64_t count = g_nChangeCount;
    child->SetVisible(true);
    EXPECT_FALSE(child->IsVisible());
    EXPECT_EQ(g_nChangeCount, count);
    g->SetVisible(true);
    EXPECT_TRUE(child->IsVisible());
}

TEST(ObjectTree, RemoveEmptyContainersAndLeaves)
{
    std::unique_ptr<CDV_VrimObjectGroup> g(new CDV_VrimObjectGroup());
    CDV_VrimObjectGroup* full = new CDV_VrimObjectGroup();
    CDV_VrimObject* leaf = new CDV_VrimObject();
    full->AddChild(leaf);
    full->AddChild(new CDV_VrimObjectGroup());
    g->AddChild(new CDV_VrimObjectGroup());
    g->AddChild(full);
    g->RemoveEmptyContainers(true);
    ASSERT_EQ(g->GetChildCount(), 1);
    EXPECT_EQ(full->GetChildCount(), 1);
    std::vector<CDV_VrimObject*> leaves;
    g->CollectLeaves(leaves, 0);
    EXPECT_EQ(leaves, (std::vector<CDV_VrimObject*>{leaf}));
    leaf->m_bLocked = 1;
    leaves.clear();
    g->CollectLeaves(leaves, 2);
    EXPECT_TRUE(leaves.empty());
}

TEST(ObjectTree, TextOnPathPairUsesTheTextHook)
{
    CDV_VrimObjectHooks& hooks = GetObjectHooks();
    const auto saved = hooks.getTextMode;
    hooks.getTextMode = [](const CDV_VrimObject* text) { return text->Rare().m_nUserValue; };
    std::unique_ptr<CDV_VrimObjectGroup> g(new CDV_VrimObjectGroup());
    CDV_VrimObject* path = new CDV_VrimObject();
    CDV_VrimObject* text = new CDV_VrimObject();
    text->m_nKind = kVrimKindText;
    g->AddChild(path);
    g->AddChild(text);
    CDV_VrimObject *t = nullptr, *p = nullptr;
    EXPECT_FALSE(g->GetTextOnPathPair(&t, &p));
    text->SetUserValue(2);
    EXPECT_TRUE(g->GetTextOnPathPair(&t, &p));
    EXPECT_EQ(t, text);
    EXPECT_EQ(p, path);
    hooks.getTextMode = saved;
}

TEST(ObjectTree, SortByTreeOrder)
{
    CDV_VrimObject a, b, c;
    a.m_nOrder = 3;
    b.m_nOrder = 1;
    c.m_nOrder = 2;
    std::vector<CDV_VrimObject*> v = {&a, &b, &c};
    CDV_VrimObject::SortObjectPointers(v);
    EXPECT_EQ(v, (std::vector<CDV_VrimObject*>{&b, &c, &a}));
}

// Whatever the order in which children come (one without outline, a container among them), a
// container's bounds after each addition are the union of its children's, and so are those of
// the containers that hold it, two levels up.
TEST(ObjectTree, AddingChildrenKeepsTheUnionOfTheirBounds)
{
    const auto boxes = [](CDV_VrimObject* o) {
        const CDV_Box2d& c = o->GetControlBounds();
        const CDV_Box2d& b = o->GetBoundsInternal();
        return std::vector<double>{c.minX, c.minY, c.maxX, c.maxY, b.minX, b.minY, b.maxX, b.maxY};
    };
    const std::vector<std::vector<int>> orders = {{0, 1, 2, 3}, {1, 2, 0, 3}, {3, 1, 0, 2}, {1, 3, 2, 0}};
    for (const std::vector<int>& order : orders) {
        SCOPED_TRACE(::testing::PrintToString(order));
        auto top = std::unique_ptr<CDV_VrimObjectGroup>(NewContainer(kVrimKindGroup));
        top->AddChild(vrimtest::NewRectShape(50, 50, 1, 1));
        CDV_VrimObjectGroup* outer = NewContainer(kVrimKindGroup);
        top->AddChild(outer);
        outer->AddChild(vrimtest::NewRectShape(100, 100, 5, 5));
        CDV_VrimObjectGroup* group = NewContainer(kVrimKindGroup);
        outer->AddChild(group);
        for (int which : order) {
            CDV_VrimObject* child = nullptr;
            if (which == 0)
                child = vrimtest::NewRectShape(0, 0, 10, 10);
            else if (which == 1)
                child = CDV_VrimObjectShape::Create();  // no outline: it does not count
            else if (which == 2)
                child = vrimtest::NewRectShape(20, 5, 10, 35);
            else {
                CDV_VrimObjectGroup* inner = NewContainer(kVrimKindGroup);
                inner->AddChild(vrimtest::NewRectShape(-5, -5, 6, 6));
                child = inner;
            }
            ASSERT_TRUE(group->AddChild(child));
            const std::vector<double> added = boxes(group), addedOuter = boxes(outer), addedTop = boxes(top.get());
            top->RecomputeBoundsFromChildren();
            EXPECT_EQ(added, boxes(group));
            EXPECT_EQ(addedOuter, boxes(outer));
            EXPECT_EQ(addedTop, boxes(top.get()));
        }
        EXPECT_EQ(boxes(group), (std::vector<double>{-5, -5, 30, 40, -5, -5, 30, 40}));
        EXPECT_EQ(boxes(outer), (std::vector<double>{-5, -5, 105, 105, -5, -5, 105, 105}));
        EXPECT_EQ(boxes(top.get()), (std::vector<double>{-5, -5, 105, 105, -5, -5, 105, 105}));
    }
}

// Moving a container moves its children and leaves every container on the way the union of its
// children's bounds; with 0x20 the ancestors of the moved container keep theirs.
TEST(ObjectTree, MovingContainersKeepsEveryLevelsBounds)
{
    const auto box = [](CDV_VrimObject* o) {
        const CDV_Box2d& c = o->GetControlBounds();
        return std::vector<double>{c.minX, c.minY, c.maxX, c.maxY};
    };
    struct Case
    {
        bool moveOuter;
        int flags;
        std::vector<double> inner, outer;
    };
    const Case cases[] = {
        {true, 0, {10, 0, 40, 10}, {10, 0, 110, 50}},   // the whole tree moves by 10
        {false, 0, {10, 0, 40, 10}, {10, 0, 100, 50}},  // the inner group alone moves
        {false, 0x20, {10, 0, 40, 10}, {0, 0, 100, 50}},  // ... and its holder is left alone
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.moveOuter << " " << c.flags);
        auto outer = std::unique_ptr<CDV_VrimObjectGroup>(NewContainer(kVrimKindGroup));
        CDV_VrimObjectGroup* inner = NewContainer(kVrimKindGroup);
        inner->AddChild(vrimtest::NewRectShape(0, 0, 10, 10));
        inner->AddChild(vrimtest::NewRectShape(20, 0, 10, 10));
        outer->AddChild(inner);
        outer->AddChild(vrimtest::NewRectShape(90, 40, 10, 10));
        const double move[9] = {1, 0, 0, 0, 1, 0, 10, 0, 1};
        (c.moveOuter ? static_cast<CDV_VrimObject*>(outer.get()) : inner)->Transform(move, c.flags);
        EXPECT_EQ(box(inner), c.inner);
        EXPECT_EQ(box(outer.get()), c.outer);
        EXPECT_EQ(box(inner->GetChild(1)), (std::vector<double>{30, 0, 40, 10}));
    }
}

}  // namespace object_tree_test
