// The group container base, the ordinary group and the root object.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "ObjectTestShapes.h"
#include "document/CDV_VrimCutMaterialPreset.h"
#include "document/CDV_VrimDocumentHooks.h"
#include "document/fills/CDV_VrimGradient.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/CDV_VrimPen.h"
#include "geometry/CDV_Matrix3x3.h"

namespace group_test {

using vrimtest::NewRect;

namespace {

// Counts its destruction.
class CountedObject : public CDV_VrimObject
{
public:
    explicit CountedObject(int* deaths) : m_pDeaths(deaths) {}
    ~CountedObject() override { ++*m_pDeaths; }
    int* m_pDeaths;
};

}  // namespace

TEST(Group, AggregatesAnswerEmptyAgreeOrMixed)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* what;
        std::vector<double> widths;  // one child per width; empty: no children
        int answer;
    };
    const Case cases[] = {
        {"empty", {}, 1},
        {"one child", {2.0}, 0},
        {"agree", {1.5, 1.5}, 0},
        {"differ", {1.0, 1.5}, 2},
        {"nearly equal", {1.0, 1.0000001}, 2},
    };
    for (const Case& c : cases) {
        CDV_VrimObjectGroup group;
        for (double w : c.widths) {
            CDV_VrimObject* child = new CDV_VrimObject();
            child->SetStrokeWidth(w);
            group.AddChild(child);
        }
        double out = -7.0;
        EXPECT_EQ(group.GetStrokeWidth(out), c.answer) << c.what;
        EXPECT_EQ(out, c.widths.empty() ? -7.0 : c.widths[0]) << c.what;
    }

    // Two children whose opacities are both NaN do not agree.
    CDV_VrimObjectGroup group;
    for (int i = 0; i < 2; ++i) {
        CDV_VrimObject* child = new CDV_VrimObject();
        child->m_dStrokeAlpha = nan;
        group.AddChild(child);
    }
    double alpha = 0;
    EXPECT_EQ(group.GetStrokeAlpha(alpha), 2);
}

TEST(Group, NestedMixedValuesStayMixed)
{
    CDV_VrimObjectGroup outer;
    CDV_VrimObjectGroup* inner = new CDV_VrimObjectGroup();
    CDV_VrimObject* a = new CDV_VrimObject();
    CDV_VrimObject* b = new CDV_VrimObject();
    a->SetFillType(0);
    inner->AddChild(a);
    inner->AddChild(b);
    outer.AddChild(inner);
    int type = -1;
    EXPECT_EQ(outer.GetFillType(type), 2);
    // A setter reaches every descendant, and the group then agrees.
    outer.SetFillType(3);
    EXPECT_EQ(outer.GetFillType(type), 0);
    EXPECT_EQ(type, 3);
}

TEST(Group, FillAlphaOfAnEmptyContainerIsItsOwn)
{
    CDV_VrimObjectGroup group;
    EXPECT_TRUE(group.SetFillAlpha(0.5));
    double alpha = 0;
    EXPECT_EQ(group.GetFillAlpha(alpha), 1);
    EXPECT_EQ(alpha, 0.5);
    CDV_VrimObject* child = new CDV_VrimObject();
    group.AddChild(child);
    EXPECT_FALSE(group.SetFillAlpha(-1));
    EXPECT_EQ(group.GetFillAlpha(alpha), 0);
    EXPECT_EQ(alpha, 0.0);
}

TEST(Group, PointerAggregates)
{
    std::unique_ptr<CDV_VrimGradient> gradient(new CDV_VrimGradient());
    // Neither child has a gradient: they agree on none.
    {
        CDV_VrimObjectGroup group;
        group.AddChild(new CDV_VrimObject());
        group.AddChild(new CDV_VrimObject());
        CDV_VrimGradient* out = gradient.get();
        EXPECT_EQ(group.GetGradient(out), 0);
        EXPECT_EQ(out, nullptr);
    }
    // The first has none, the second has one: mixed, and the output holds the second's.
    {
        CDV_VrimObjectGroup group;
        group.AddChild(new CDV_VrimObject());
        CDV_VrimObject* second = new CDV_VrimObject();
        second->SetGradient(gradient.get(), nullptr);
        group.AddChild(second);
        CDV_VrimGradient* out = nullptr;
        EXPECT_EQ(group.GetGradient(out), 2);
        EXPECT_EQ(out, second->m_pGradient);
    }
    // The first has one, the second none: mixed.
    {
        CDV_VrimObjectGroup group;
        CDV_VrimObject* first = new CDV_VrimObject();
        first->SetGradient(gradient.get(), nullptr);
        group.AddChild(first);
        group.AddChild(new CDV_VrimObject());
        CDV_VrimGradient* out = nullptr;
        EXPECT_EQ(group.GetGradient(out), 2);
    }
    // Copies of one pen agree by their pen id.
    {
        CDV_VrimObjectGroup group;
        CDV_VrimPen pen;
        for (int i = 0; i < 2; ++i) {
            CDV_VrimObject* child = new CDV_VrimObject();
            child->SetStrokePen(&pen);
            group.AddChild(child);
        }
        CDV_VrimPen* out = nullptr;
        EXPECT_EQ(group.GetStrokePen(out), 0);
        ASSERT_NE(out, nullptr);
        EXPECT_EQ(out->m_nPenId, pen.m_nPenId);
        CDV_VrimPen other;
        group.GetChild(1)->SetStrokePen(&other);
        EXPECT_EQ(group.GetStrokePen(out), 2);
    }
}

TEST(Group, CutMaterialPresetAggregate)
{
    CDV_VrimObjectGroup group;
    CDV_VrimCutMaterialPreset record;
    EXPECT_EQ(group.GetCutMaterialPresetInto(record), 1);
    group.AddChild(new CDV_VrimObject());
    group.AddChild(new CDV_VrimObject());
    EXPECT_EQ(group.GetCutMaterialPresetInto(record), 1);
    CDV_VrimCutMaterialPreset preset("Card", 5, 10, 0);
    EXPECT_TRUE(group.SetCutMaterialPreset(&preset));
    EXPECT_EQ(group.GetCutMaterialPresetInto(record), 0);
    EXPECT_STREQ(record.m_strName.GetBuffer(), "Card");
    group.GetChild(1)->SetCutMaterialPreset(nullptr);
    EXPECT_EQ(group.GetCutMaterialPresetInto(record), 2);
}

TEST(Group, DestroyingAContainerDestroysItsChildren)
{
    int deaths = 0;
    CountedObject* kept = new CountedObject(&deaths);
    {
        CDV_VrimObjectGroup group;
        group.AddChild(new CountedObject(&deaths));
        group.AddChild(kept);
        group.RemoveChild(kept, false, nullptr);
    }
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(kept->GetParent(), nullptr);
    delete kept;
    EXPECT_EQ(deaths, 2);
}

TEST(Group, EmptyGroupEdges)
{
    CDV_VrimObjectGroup group;
    EXPECT_TRUE(IsEmptyRect(group.GetBoundsWithStroke()));
    EXPECT_FALSE(group.HitTestOutline(0, 0, 0));
    EXPECT_TRUE(group.IsGroup());
    EXPECT_TRUE(group.IsGroupFamily());
    std::unique_ptr<CDV_VrimObject> copy(group.MakeGroupCopy());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetChildCount(), 0);
}

TEST(Group, BoundsWithStrokeAreTheUnionOfTheChildren)
{
    CDV_VrimObjectGroup group;
    group.AddChild(NewRect(1, 1, 1, 1));
    group.AddChild(NewRect(3, 2, 1, 1));
    const CDV_Box2d& b = group.GetBoundsWithStroke();
    EXPECT_DOUBLE_EQ(b.minX, 96 - 1);
    EXPECT_DOUBLE_EQ(b.minY, 96 - 1);
    EXPECT_DOUBLE_EQ(b.maxX, 4 * 96 + 1);
    EXPECT_DOUBLE_EQ(b.maxY, 3 * 96 + 1);
}

TEST(Group, MovingAGroupMovesItsChildren)
{
    CDV_VrimObjectGroup group;
    CDV_VrimObject* a = NewRect(1, 1, 1, 1);
    CDV_VrimObject* b = NewRect(3, 2, 1, 1);
    group.AddChild(a);
    group.AddChild(b);
    EXPECT_DOUBLE_EQ(group.GetLeft(), 1.0);
    group.SetPosition(2.0, 4.0);
    EXPECT_DOUBLE_EQ(group.GetLeft(), 2.0);
    EXPECT_DOUBLE_EQ(group.GetTop(), 4.0);
    EXPECT_DOUBLE_EQ(a->GetLeft(), 2.0);
    EXPECT_DOUBLE_EQ(b->GetLeft(), 4.0);
    EXPECT_DOUBLE_EQ(b->GetTop(), 5.0);
    EXPECT_DOUBLE_EQ(group.GetMatrix()[6], 96.0);
    EXPECT_DOUBLE_EQ(group.GetMatrix()[7], 3 * 96.0);

    // ApplyMatrix leaves the group with the identity and the children with the composition.
    double I[9];
    SetIdentityMatrix(I);
    group.ApplyMatrix(I, 2);
    EXPECT_TRUE(IsIdentityMatrix(group.GetMatrix()));
    EXPECT_DOUBLE_EQ(a->GetLeft(), 2.0);
    EXPECT_DOUBLE_EQ(b->GetTop(), 5.0);
}

TEST(Group, SetSizeScalesAndMirrors)
{
    CDV_VrimObjectGroup group;
    group.AddChild(NewRect(1, 1, 2, 1));
    group.AddChild(NewRect(3, 1, 2, 1));
    group.SetSize(0, 2);
    EXPECT_DOUBLE_EQ(group.GetWidth(), 4.0);
    EXPECT_DOUBLE_EQ(group.GetHeight(), 2.0);
    group.SetSize(-8, 2);
    EXPECT_DOUBLE_EQ(group.GetWidth(), 8.0);
    EXPECT_LT(group.GetMatrix()[0], 0.0);
}

TEST(Group, PrintAndCutPairIsPlacedByTheOutline)
{
    CDV_VrimObjectGroup group;
    CDV_VrimObject* outline = NewRect(1, 1, 2, 2);
    outline->SetCutDrawType(3);
    CDV_VrimObject* image = NewRect(0, 0, 5, 5);
    image->m_nKind = kVrimKindImage;
    image->SetCutDrawType(4);
    group.AddChild(outline);
    group.AddChild(image);
    EXPECT_DOUBLE_EQ(group.GetLeft(), 0.0);
    group.SetPrintCutGroup(true);
    EXPECT_TRUE(group.IsPrintCutGroup());
    double x = 0, y = 0, w = 0, h = 0;
    group.GetPosition(&x, &y);
    group.GetSize(&w, &h);
    EXPECT_DOUBLE_EQ(x, 1.0);
    EXPECT_DOUBLE_EQ(y, 1.0);
    EXPECT_DOUBLE_EQ(w, 2.0);
    EXPECT_DOUBLE_EQ(h, 2.0);
}

TEST(Group, ReleaseChildKeepsItsPlaceOnThePage)
{
    CDV_VrimObjectGroup group;
    CDV_VrimObject* a = NewRect(1, 1, 1, 1);
    group.AddChild(a);
    group.AddChild(NewRect(3, 1, 1, 1));
    group.Translate(4, 1.0, 0.0);
    CDV_VrimObject stranger;
    EXPECT_FALSE(group.ReleaseChild(&stranger));
    ASSERT_TRUE(group.ReleaseChild(a));
    std::unique_ptr<CDV_VrimObject> released(a);
    EXPECT_EQ(a->GetParent(), nullptr);
    EXPECT_EQ(group.GetChildCount(), 1);
    EXPECT_DOUBLE_EQ(a->GetLeft(), 2.0);
}

TEST(Group, ConvertToFolderNeedsAFolderFactory)
{
    CDV_VrimDocumentHooks& hooks = GetDocumentHooks();
    const auto saved = hooks.newFolder;
    hooks.newFolder = nullptr;
    CDV_VrimObjectGroup group;
    group.AddChild(new CDV_VrimObject());
    EXPECT_EQ(group.ConvertToFolder(), nullptr);
    EXPECT_EQ(group.GetChildCount(), 1);
    hooks.newFolder = []() -> CDV_VrimObject* {
        CDV_VrimObjectGroup_Base* folder = new CDV_VrimObjectGroup_Base();
        folder->m_nKind = kVrimKindFolder;
        return folder;
    };
    std::unique_ptr<CDV_VrimObject> folder(group.ConvertToFolder());
    ASSERT_NE(folder, nullptr);
    EXPECT_EQ(folder->GetChildCount(), 1);
    EXPECT_EQ(group.GetChildCount(), 0);
    hooks.newFolder = saved;
}

// ---------------------------------------------------------------------------------------------
// Root object

TEST(Root, PassesOperationsToTheLayers)
{
    CDV_VrimObjectRoot root;
    EXPECT_EQ(root.m_nKind, kVrimKindRoot);
    EXPECT_EQ(root.m_nId, 0);
    std::vector<CDV_VrimObject*> out;
    root.CollectCuttable(out);
    EXPECT_TRUE(out.empty());

    CDV_VrimObject* a = NewRect(1, 1, 1, 1);
    CDV_VrimObject* b = NewRect(2, 2, 1, 1);
    root.AddChild(a);
    root.AddChild(b);
    root.SetVisible(false);
    EXPECT_TRUE(root.IsVisible());
    EXPECT_FALSE(a->IsVisible());
    EXPECT_FALSE(b->IsVisible());
    root.SetLocked(true);
    EXPECT_FALSE(root.IsLocked());
    EXPECT_TRUE(a->IsLocked());
    root.m_bSelected = 1;
    EXPECT_FALSE(root.IsSelected());

    EXPECT_EQ(root.FindDescendantById(0), nullptr);
    EXPECT_EQ(root.FindDescendantById(b->m_nId), b);
}

TEST(Root, ApplyingATranslationMovesTheLayersAndLeavesTheRootAlone)
{
    CDV_VrimObjectRoot root;
    CDV_VrimObject* a = NewRect(1, 1, 1, 1);
    root.AddChild(a);
    double M[9];
    SetIdentityMatrix(M);
    M[6] = 96.0;
    root.ApplyMatrix(M, 2);
    EXPECT_TRUE(IsIdentityMatrix(root.GetMatrix()));
    // The points are baked at their new place (the cached bounds follow at the next refresh).
    EXPECT_DOUBLE_EQ(a->GetOwnPathList().m_rcBounds.minX, 2 * 96.0);
    EXPECT_TRUE(IsIdentityMatrix(a->GetMatrix()));
}

TEST(Root, DeletingTheRootDeletesTheTree)
{
    int deaths = 0;
    {
        CDV_VrimObjectRoot root;
        CDV_VrimObjectGroup* group = new CDV_VrimObjectGroup();
        group->AddChild(new CountedObject(&deaths));
        root.AddChild(group);
        root.AddChild(new CountedObject(&deaths));
    }
    EXPECT_EQ(deaths, 2);
}

}  // namespace group_test
