// The effect frame: inputs per leaf, bounds, preview, refit and the apply in place.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>

#include "FxTestSupport.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPathList.h"
#include "document/selection/CDV_VrimSelection.h"
#include "effects/internal/fx/CDV_VrimFx.h"
#include "effects/internal/fx/CDV_VrimTranslateCurve.h"
#include "foundation/CDV_Color.h"

namespace fx_frame_test {

namespace {

// Results through the identity mapper; inputs named "empty" give an empty result, "none" none.
class IdentityFx : public CDV_VrimFx
{
public:
    // Must run after SetInput(), which fills m_inputs. An input that the loop skips gets no
    // m_pResult, while "empty" gets a list with no subpaths. The tests below rely on that
    // difference: the first case leaves the object alone, the second still replaces it.
    bool Calculate() override
    {
        // Comes before the loop because an input named "none" is skipped there and would otherwise
        // carry a result over from an earlier run.
        ClearResults();
        for (auto& entry : m_inputs) {
            const char* name = entry.first->m_strName.GetBuffer();
            // The pointer is tested before strcmp because comparing a null string is undefined. An
            // object without a name falls through to the mapper.
            if (name && std::strcmp(name, "none") == 0)
                continue;
            if (name && std::strcmp(name, "empty") == 0)
                entry.second.m_pResult = new CDV_VrimPathList();
            else
                entry.second.m_pResult = m_mapper.TranslatePathList(entry.second.m_pSource, m_boundsInches);
        }
        return true;
    }
    CDV_VrimTranslateCurve m_mapper;
};

// The tests compare colours built by this same helper, so they hold whatever the channel order of
// the packed value is.
CDV_Color Rgb(uint32_t packed)
{
    CDV_Color c;
    c.SetFromRgbValue(packed);
    return c;
}

class FxFrameTest : public ::testing::Test
{
protected:
    // Makes a 10 by 10 box whose top edge is at y = 0. Nothing here frees it, so a test has to
    // hand the pointer to a group or to the root with AddChild().
    CDV_VrimObjectShape* Leaf(double left, const char* name = nullptr)
    {
        CDV_VrimObjectShape* shape = fxtest::NewBox(left, 0.0, left + 10.0, 10.0);
        if (name)
            shape->SetName(name);
        return shape;
    }

    // Declared before the selection on purpose or not, the order matters: members are destroyed in
    // reverse, so the selection goes away while the objects it lists still exist.
    std::unique_ptr<CDV_VrimObjectRoot> m_root{new CDV_VrimObjectRoot()};
    CDV_VrimSelection m_selection{nullptr};
};

// Two leaves in the inner group, one in the outer and the lone shape make four inputs. The groups
// themselves are no keys of the input map.
TEST_F(FxFrameTest, AGroupGivesOneInputPerLeafAndTheBoundsOfTheSelection)
{
    auto* outer = new CDV_VrimObjectGroup();
    auto* inner = new CDV_VrimObjectGroup();
    inner->AddChild(Leaf(0.0));
    inner->AddChild(Leaf(20.0));
    outer->AddChild(inner);
    outer->AddChild(Leaf(40.0));
    m_root->AddChild(outer);
    // The right edge is at 86 + 10 = 96 units, which is exactly one inch at 96 units per inch, so
    // the inch bounds can be checked against 1.0.
    CDV_VrimObjectShape* lone = Leaf(86.0);
    m_root->AddChild(lone);
    m_selection.AddToList(outer, false);
    m_selection.AddToList(lone, false);

    IdentityFx fx;
    ASSERT_TRUE(fx.SetInput(&m_selection, 0));
    EXPECT_EQ(fx.GetInputs().size(), 4u);
    EXPECT_EQ(fx.GetInputs().count(outer), 0u);
    EXPECT_DOUBLE_EQ(fx.GetBoundsPath().minX, 0.0);
    EXPECT_DOUBLE_EQ(fx.GetBoundsPath().maxX, 96.0);
    EXPECT_DOUBLE_EQ(fx.GetBoundsInches().maxX, 1.0);
    EXPECT_DOUBLE_EQ(fx.GetBoundsInches().maxY, 10.0 / 96.0);
    // Without flattening the source is the object's own list.
    EXPECT_EQ(fx.GetInputs().at(lone).m_pSource, &lone->GetOwnPathList());
    EXPECT_EQ(fx.GetInputs().at(lone).m_pFlattened, nullptr);
}

// The effect is new, so the bounds it keeps are its initial ones and maxX reads 0. SetInput() and
// Apply() both report success although there is nothing to work on.
TEST_F(FxFrameTest, AnEmptySelectionKeepsThePreviousBoundsAndGivesNoInputs)
{
    IdentityFx fx;
    ASSERT_TRUE(fx.SetInput(&m_selection, kVrimFxInputFlatten));
    EXPECT_TRUE(fx.GetInputs().empty());
    EXPECT_DOUBLE_EQ(fx.GetBoundsPath().maxX, 0.0);
    EXPECT_TRUE(fx.Apply());
    EXPECT_TRUE(fx.GetResults().empty());
}

TEST_F(FxFrameTest, FlattenedInputsReplaceCurvesByShortLinesAndAreCollectedOnce)
{
    CDV_VrimObjectShape* circle = CDV_VrimObjectShape::Create();
    circle->GetOwnPathList().AddCircle(CDV_Box2d{0.0, 0.0, 96.0, 96.0});
    // The circle went straight into the path list, so the bounds of the shape are recomputed
    // before the selection is read.
    circle->RecomputeBoundsFromPaths();
    m_root->AddChild(circle);
    m_selection.AddToList(circle, false);
    IdentityFx fx;
    fx.SetInput(&m_selection, kVrimFxInputFlatten);
    // Reaching the leaf again replaces (and frees) its first record.
    fx.CollectInputs(circle, kVrimFxInputFlatten);
    ASSERT_EQ(fx.GetInputs().size(), 1u);
    const CDV_VrimFxInput& input = fx.GetInputs().at(circle);
    ASSERT_NE(input.m_pFlattened, nullptr);
    // With flattening the source points at the flattened copy, so an effect that reads m_pSource
    // gets short lines without knowing about the flag.
    EXPECT_EQ(input.m_pSource, input.m_pFlattened);
    const CDV_VrimSubpath* s = input.m_pFlattened->GetSubpath(0);
    for (const CDV_VrimPathPoint* p : s->m_vecPoints) {
        EXPECT_TRUE(p->IsAnchor());
        // The circle has its centre at (48, 48) and radius 48. A four-cubic circle strays from the
        // true one by about 0.03 % of the radius, some 0.013 units here, which the tolerance
        // covers.
        EXPECT_NEAR(std::hypot(p->m_dX - 48.0, p->m_dY - 48.0), 48.0, 0.05);
    }
    // A circle of 301 units flattened into short lines.
    EXPECT_GT(s->GetPointCount(), 300);
    // The object itself is untouched.
    EXPECT_EQ(circle->GetOwnPathList().GetSubpath(0)->GetPointCount(), 13);
}

// Shape b is named "none" and gets no result, so the preview holds one child for two inputs. The
// fill of a then shows whether the style was copied: flag 0 leaves it out, kVrimFxResultCopyFlags
// brings it over.
TEST_F(FxFrameTest, BuildPreviewGivesDefaultShapesForInputsWithResults)
{
    CDV_VrimObjectShape* a = Leaf(0.0);
    CDV_VrimObjectShape* b = Leaf(20.0, "none");
    a->SetFillColor(Rgb(0x0000FF));
    m_root->AddChild(a);
    m_root->AddChild(b);
    m_selection.AddToList(a, false);
    m_selection.AddToList(b, false);
    IdentityFx fx;
    fx.SetInput(&m_selection, 0);
    fx.Calculate();
    // The caller owns the returned group, hence the unique_ptr. A preview can be built again from
    // the same results with other flags.
    std::unique_ptr<CDV_VrimObjectGroup> preview(fx.BuildPreview(0));
    ASSERT_EQ(preview->GetChildCount(), 1);
    CDV_Color fill;
    preview->GetChild(0)->GetFillColor(fill);
    EXPECT_FALSE(fill == Rgb(0x0000FF));
    std::unique_ptr<CDV_VrimObjectGroup> styled(fx.BuildPreview(kVrimFxResultCopyFlags));
    styled->GetChild(0)->GetFillColor(fill);
    EXPECT_TRUE(fill == Rgb(0x0000FF));
    // The document is untouched by previews.
    EXPECT_EQ(m_root->GetChild(0), a);
}

TEST_F(FxFrameTest, ApplyPutsEachResultInItsInputsPlaceWithItsIdentity)
{
    auto* group = new CDV_VrimObjectGroup();
    CDV_VrimObjectShape* first = Leaf(0.0, "first");
    CDV_VrimObjectShape* empty = Leaf(20.0, "empty");
    CDV_VrimObjectShape* kept = Leaf(40.0, "none");
    group->AddChild(first);
    group->AddChild(empty);
    group->AddChild(kept);
    m_root->AddChild(group);
    first->SetFillColor(Rgb(0x00FF00));
    first->SetVisible(false);
    // Assigned out of order on purpose of the check below, which expects 3 before 7 in the shape
    // that takes this one's place.
    first->GetIdListA()->assign({7, 3});
    first->GetIdListB()->assign({9});
    // The ids are copied before Apply(), which replaces these two shapes in the group. Afterwards
    // the test goes through GetChild() and does not read the old pointers.
    const int64_t firstId = first->m_nId;
    const int64_t emptyId = empty->m_nId;
    m_selection.AddToList(group, false);

    IdentityFx fx;
    fx.SetInput(&m_selection, kVrimFxInputFlatten);
    fx.Calculate();
    // Refitting works on the results, so it belongs between Calculate() and Apply(). The input was
    // flattened, and the fitted curves may stray a little from the box, hence the 0.2 tolerance
    // below.
    fx.RefitResults();
    ASSERT_TRUE(fx.Apply());
    ASSERT_EQ(group->GetChildCount(), 3);
    CDV_VrimObject* r0 = group->GetChild(0);
    CDV_VrimObject* r1 = group->GetChild(1);
    EXPECT_EQ(r0->m_nKind, kVrimKindShape);
    EXPECT_EQ(r0->m_nId, firstId);
    EXPECT_STREQ(r0->m_strName.GetBuffer(), "first");
    EXPECT_FALSE(r0->IsVisible());
    CDV_Color fill;
    r0->GetFillColor(fill);
    EXPECT_TRUE(fill == Rgb(0x00FF00));
    EXPECT_EQ(*r0->GetIdListA(), (std::vector<uint32_t>{3, 7}));
    EXPECT_EQ(*r0->GetIdListB(), (std::vector<uint32_t>{9}));
    // The refitted outline keeps the box within the fitting tolerance.
    const CDV_Box2d box = fxtest::PointsBox(fxtest::Anchors(&r0->GetOwnPathList()));
    EXPECT_NEAR(box.minX, 0.0, 0.2);
    EXPECT_NEAR(box.maxX, 10.0, 0.2);
    // An empty result still gives a shape, without subpaths.
    EXPECT_EQ(r1->m_nId, emptyId);
    EXPECT_EQ(r1->GetOwnPathList().GetSubpathCount(), 0);
    // An input without a result stays as it was.
    EXPECT_EQ(group->GetChild(2), kept);
    // Counts the shapes made for "first" and "empty"; the input named "none" adds nothing.
    EXPECT_EQ(fx.GetResults().size(), 2u);
}

TEST_F(FxFrameTest, ATextBecomesAPlainGroupWithItsIdNamesAndState)
{
    auto* text = new CDV_VrimObjectGroup();
    text->m_nKind = kVrimKindText;
    text->SetName("Hello");
    text->AddChild(Leaf(0.0));
    text->AddChild(Leaf(20.0));
    // A sibling on either side of the text shows that the new group takes the same position, index
    // 1, and is not appended at the end.
    CDV_VrimObjectShape* before = Leaf(50.0);
    m_root->AddChild(before);
    m_root->AddChild(text);
    m_root->AddChild(Leaf(80.0));
    text->SetLocked(true);
    const int64_t textId = text->m_nId;
    m_selection.AddToList(text, false);

    IdentityFx fx;
    fx.SetInput(&m_selection, kVrimFxInputFlatten);
    fx.Calculate();
    ASSERT_TRUE(fx.Apply());
    ASSERT_EQ(m_root->GetChildCount(), 3);
    EXPECT_EQ(m_root->GetChild(0), before);
    CDV_VrimObject* group = m_root->GetChild(1);
    EXPECT_EQ(group->m_nKind, kVrimKindGroup);
    EXPECT_EQ(group->m_nId, textId);
    EXPECT_STREQ(group->m_strName.GetBuffer(), "Hello");
    EXPECT_TRUE(group->IsLocked());
    ASSERT_EQ(group->GetChildCount(), 2);
    EXPECT_EQ(group->GetChild(0)->m_nKind, kVrimKindShape);
    // The results list the shapes and the new group.
    EXPECT_EQ(fx.GetResults().size(), 3u);
}

TEST_F(FxFrameTest, RemoveEmptyContainersClimbsWhileParentsEmpty)
{
    auto* outer = new CDV_VrimObjectGroup();
    auto* inner = new CDV_VrimObjectGroup();
    outer->AddChild(inner);
    m_root->AddChild(outer);
    CDV_VrimObjectShape* other = Leaf(0.0);
    m_root->AddChild(other);
    IdentityFx fx;
    // The call starts at the inner group, which is empty. Removing it empties the outer group,
    // which goes too, and the climb ends at the root, which still holds the other shape. Neither
    // group pointer is used after this.
    fx.RemoveEmptyContainers(inner);
    ASSERT_EQ(m_root->GetChildCount(), 1);
    EXPECT_EQ(m_root->GetChild(0), other);
    // A shape is no empty container, so the call leaves it in place.
    fx.RemoveEmptyContainers(other);
    EXPECT_EQ(m_root->GetChildCount(), 1);
}

}  // namespace

}  // namespace fx_frame_test
