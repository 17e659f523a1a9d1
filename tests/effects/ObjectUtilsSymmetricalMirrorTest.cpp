// The symmetrical mirror: the kept half of every outline and its mirror image meet on the axis.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "effects/CDV_VrimMirrorCenterLine.h"
#include "effects/internal/CDV_VrimObjectUtilsSymmetricalMirror.h"
#include "EffectsTestSupport.h"

namespace object_utils_symmetrical_mirror_test {

namespace {

using namespace effectstest;

// An object without a name may have a null buffer, which std::string must not be built from.
std::string NameOf(CDV_VrimObject* object)
{
    return object->m_strName.GetBuffer() ? object->m_strName.GetBuffer() : "";
}

// Stands in for the weeding box: the line across the outline's bounds.
CDV_VrimObjectShape* FakeCenterLine(CDV_VrimObject* outline, bool horizontal, double position)
{
    const CDV_Box2d b = outline->GetOwnPathList().m_rcBounds;
    // The position comes in inches and is scaled by the same 96 as in the fixture. An axis that
    // just touches the bounds gives no line: for bounds 48 to 144, position 1.0 is 96 and gives
    // one, 1.5 is 144 and gives none.
    const double at = position * 96.0;
    if (horizontal ? (at <= b.minY || at >= b.maxY) : (at <= b.minX || at >= b.maxX))
        return nullptr;
    if (horizontal)
        return NewPolylineShape({{{b.minX, at}, {b.maxX, at}}}, false);
    return NewPolylineShape({{{at, b.minY}, {at, b.maxY}}}, false);
}

// The units per inch and the centre line builder are both global. TearDown puts back the first and
// clears the second, also when a test stops at a failed assertion, so no test inherits them from
// an earlier one.
class SymmetricalMirrorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_saved = GetUnitsPerInch();
        SetUnitsPerInch(96.0);
    }
    void TearDown() override
    {
        SetUnitsPerInch(m_saved);
        SetVrimMirrorCenterLineBuilder(nullptr);
    }

    // As the mirror window runs it: a vertical axis at x (inches) or a horizontal one at y.
    int64_t Mirror(const std::vector<CDV_VrimObject*>& objects, int direction, double at, bool centerLine = false)
    {
        // Directions 0 and 1 keep the left or right side of a vertical axis, 2 and 3 the top or
        // bottom of a horizontal one. The axis reaches 20 inches either way, well beyond the
        // shapes used here. The returned count covers objects that the axis crossed, so 0 can
        // still mean that the tree was changed.
        CDV_VrimObjectUtilsSymmetricalMirror mirror;
        mirror.AddInputs(objects, 0);
        mirror.BakeTopLevelTransforms(objects);
        CDV_VrimMirrorOptions options;
        options.m_nDirection = direction;
        options.m_bAddCenterLine = centerLine ? 1 : 0;
        if (direction < 2)
            return mirror.Run({at, -20.0}, {at, 20.0}, options);
        return mirror.Run({-20.0, at}, {20.0, at}, options);
    }

    double m_saved = 96.0;
};

TEST_F(SymmetricalMirrorTest, ACircleOnTheAxisBecomesOneClosedOutlineFromTheKeptHalf)
{
    // Circle of radius 48 centred at (96, 96); axis 24 units right of the centre.
    struct Case { int direction; double keptMin, keptMax; };
    // The circle spans 48 to 144 and the axis is at 120. Direction 0 keeps 48 to 120, whose image
    // ends at 192; direction 1 keeps 120 to 144, whose image begins at 96.
    for (const Case c : {Case{0, 0.0, 240.0}, Case{1, 72.0, 312.0}}) {
        SCOPED_TRACE(c.direction);
        CDV_VrimObjectShape* circle = NewCircle(96, 96, 48);
        std::unique_ptr<CDV_VrimObjectRoot> root(NewRootWith({circle}));
        EXPECT_EQ(Mirror({circle}, c.direction, 120.0 / 96.0), 1);
        ASSERT_EQ(root->GetChildCount(), 1);
        CDV_VrimObject* result = root->GetChild(0);
        // A single closed subpath means that the kept arc and its image were joined at the axis.
        ASSERT_EQ(result->GetOwnPathList().GetSubpathCount(), 1);
        EXPECT_TRUE(result->GetOwnPathList().m_vecSubpaths[0]->m_bClosed);
        const CDV_Box2d box = PointBox(result, true);
        if (c.direction == 0) {
            EXPECT_NEAR(box.minX, 48.0, 1e-6);
            EXPECT_NEAR(box.maxX, 192.0, 1e-6);  // 48 mirrored about 120
        } else {
            EXPECT_NEAR(box.minX, 96.0, 1e-6);   // 144 mirrored about 120
            EXPECT_NEAR(box.maxX, 144.0, 1e-6);
        }
    }
}

TEST_F(SymmetricalMirrorTest, UncrossedOutlinesGainTheirImageOrGoByTheirSide)
{
    CDV_VrimObjectShape* left = NewRect(0, 0, 48, 48);
    CDV_VrimObjectShape* right = NewRect(144, 0, 192, 48);
    std::unique_ptr<CDV_VrimObjectRoot> root(NewRootWith({left, right}));
    // The axis at 96 lies between the rectangles. Direction 0 keeps the left one and adds its
    // image at 144 to 192 as a second subpath, while the right one is removed. Nothing was
    // crossed, so the count is 0.
    EXPECT_EQ(Mirror({left, right}, 0, 1.0), 0);
    ASSERT_EQ(root->GetChildCount(), 1);
    CDV_VrimObject* kept = root->GetChild(0);
    ASSERT_EQ(kept->GetOwnPathList().GetSubpathCount(), 2);
    const CDV_Box2d box = PointBox(kept, true);
    EXPECT_NEAR(box.minX, 0.0, 1e-9);
    EXPECT_NEAR(box.maxX, 192.0, 1e-9);
}

TEST_F(SymmetricalMirrorTest, AHorizontalAxisKeepsTheTopOrTheBottom)
{
    struct Case { int direction; double minY, maxY; };
    // Y grows downwards here: direction 2, the top, keeps the smaller y values and direction 3 the
    // larger ones.
    for (const Case c : {Case{2, 0.0, 96.0}, Case{3, 48.0, 96.0}}) {
        SCOPED_TRACE(c.direction);
        // Square 0..96 tall, axis at y = 72: the top keeps 0..72 -> 0..144; the bottom 72..96 -> 48..96.
        CDV_VrimObjectShape* square = NewRect(0, 0, 96, 96);
        std::unique_ptr<CDV_VrimObjectRoot> root(NewRootWith({square}));
        EXPECT_EQ(Mirror({square}, c.direction, 0.75), 1);
        ASSERT_EQ(root->GetChildCount(), 1);
        CDV_VrimObject* result = root->GetChild(0);
        ASSERT_EQ(result->GetOwnPathList().GetSubpathCount(), 1);
        EXPECT_TRUE(result->GetOwnPathList().m_vecSubpaths[0]->m_bClosed);
        const CDV_Box2d box = PointBox(result, true);
        EXPECT_NEAR(box.minY, c.direction == 2 ? 0.0 : 48.0, 1e-6);
        EXPECT_NEAR(box.maxY, c.direction == 2 ? 144.0 : 96.0, 1e-6);
    }
}

TEST_F(SymmetricalMirrorTest, AGroupWithACrossingChildBecomesAFolderWithItsNames)
{
    CDV_VrimObjectGroup* group = new CDV_VrimObjectGroup();
    group->SetName("Pair");
    CDV_VrimObjectShape* a = NewCircle(96, 96, 48);
    a->SetName("A");
    CDV_VrimObjectShape* b = NewRect(0, 0, 24, 24);
    b->SetName("B");
    group->AddChild(a);
    group->AddChild(b);
    std::unique_ptr<CDV_VrimObjectRoot> root(NewRootWith({group}));
    // A is cut by the axis at 96, while B at 0 to 24 lies clear of it and gains an image at 168 to
    // 192, hence its two subpaths. The count covers A alone. Names and child order have to survive
    // the change from group to folder.
    EXPECT_EQ(Mirror({group}, 0, 1.0), 1);
    ASSERT_EQ(root->GetChildCount(), 1);
    CDV_VrimObject* folder = root->GetChild(0);
    EXPECT_EQ(folder->m_nKind, kVrimKindFolder);
    EXPECT_EQ(NameOf(folder), "Pair");
    ASSERT_EQ(folder->GetChildCount(), 2);
    EXPECT_EQ(NameOf(folder->GetChild(0)), "A");
    EXPECT_EQ(NameOf(folder->GetChild(1)), "B");
    EXPECT_EQ(folder->GetChild(1)->GetOwnPathList().GetSubpathCount(), 2);
}

TEST_F(SymmetricalMirrorTest, HiddenAndLockedObjectsStayAsTheyAre)
{
    for (const bool hide : {true, false}) {
        CDV_VrimObjectShape* circle = NewCircle(96, 96, 48);
        std::unique_ptr<CDV_VrimObjectRoot> root(NewRootWith({circle}));
        if (hide)
            circle->SetVisible(false);
        else
            circle->SetLocked(true);
        // The axis passes through the circle's centre, so without the flag this would count 1;
        // either flag alone is enough to exclude the object.
        EXPECT_EQ(Mirror({circle}, 0, 1.0), 0);
        ASSERT_EQ(root->GetChildCount(), 1);
        EXPECT_EQ(root->GetChild(0)->GetOwnPathList().GetSubpathCount(), 1);
        EXPECT_NEAR(PointBox(root->GetChild(0), true).maxX, 144.0, 1e-9);
    }
}

TEST_F(SymmetricalMirrorTest, TheCenterLineOptionGroupsTheOutlineWithACenterLine)
{
    // The builder has to be installed before the mirror runs, as the option takes its line from
    // there.
    SetVrimMirrorCenterLineBuilder(&FakeCenterLine);
    CDV_VrimObjectShape* circle = NewCircle(96, 96, 48);
    circle->SetName("Round");
    circle->SetFillColor(Rgb(0x00FF00));
    std::unique_ptr<CDV_VrimObjectRoot> root(NewRootWith({circle}));
    EXPECT_EQ(Mirror({circle}, 0, 1.0, true), 1);
    ASSERT_EQ(root->GetChildCount(), 1);
    CDV_VrimObject* group = root->GetChild(0);
    EXPECT_EQ(group->m_nKind, kVrimKindGroup);
    EXPECT_EQ(NameOf(group), "Round");
    // The outline comes first and the line second. The group takes over the name, while the fill
    // stays on the outline.
    ASSERT_EQ(group->GetChildCount(), 2);
    EXPECT_TRUE(group->GetChild(0)->m_clrFill == Rgb(0x00FF00));
    CDV_VrimObject* line = group->GetChild(1);
    EXPECT_EQ(NameOf(line), "center");
    EXPECT_EQ(line->m_nFillType, 0);
    EXPECT_TRUE(line->m_clrStroke == Rgb(0x000000));
    const CDV_Box2d box = PointBox(line, true);
    EXPECT_NEAR(box.minX, 96.0, 1e-9);
    EXPECT_NEAR(box.maxX, 96.0, 1e-9);

    // Without the option the mirrored shape stays in its own place, without a line.
    CDV_VrimObjectShape* plain = NewCircle(96, 96, 48);
    std::unique_ptr<CDV_VrimObjectRoot> other(NewRootWith({plain}));
    // The builder is still installed at this point, so the missing line is due to the option
    // alone.
    EXPECT_EQ(Mirror({plain}, 0, 1.0, false), 1);
    ASSERT_EQ(other->GetChildCount(), 1);
    EXPECT_EQ(other->GetChild(0)->m_nKind, kVrimKindShape);
}

}  // namespace

}  // namespace object_utils_symmetrical_mirror_test
