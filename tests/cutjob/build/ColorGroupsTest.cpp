/*
 * Checks how objects are sorted into colour groups for cutting, and how those groups are moved,
 * refilled, regrouped and cleared. Each test builds its rectangles through one helper, hands their
 * raw pointers to SetObjects and reads the groups back by index. The helper owns the objects and
 * the groups only refer to them, so it is declared before the groups and is destroyed after them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "cutjob/build/CDV_VrimCutByColor.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/ObjectTestShapes.h"

namespace color_groups_test {

namespace {

CDV_Color Rgba(uint32_t rgb, double alpha = 1.0)
{
    CDV_Color c;
    c.SetFromRgbValue(rgb);
    // Set after the colour value, so the argument stands whatever SetFromRgbValue did to the
    // alpha.
    c.fAlpha = alpha;
    return c;
}

struct Objects {
    std::vector<std::unique_ptr<CDV_VrimObject>> owned;
    // A rectangle with a fill kind and colour and a stroke kind and colour.
    CDV_VrimObject* Add(int fillType, const CDV_Color& fill, int strokeType, const CDV_Color& stroke, int cutType = 0)
    {
        // The number of objects so far is the first argument, so successive rectangles get 0, 1, 2
        // and don't coincide.
        CDV_VrimObject* o = vrimtest::NewRect(owned.size(), 0, 1, 1);
        o->m_nFillType = fillType;
        o->m_clrFill = fill;
        o->m_nStrokeType = strokeType;
        o->m_clrStroke = stroke;
        o->m_nCutDrawType = cutType;
        // Ownership passes to the vector here; the returned pointer is valid as long as this
        // Objects is.
        owned.emplace_back(o);
        return o;
    }
};

}  // namespace

TEST(ColorGroups, AlphaMakesAnotherGroup)
{
    Objects o;
    CDV_VrimCutByColor::CUT_COLOR_GROUPS groups;
    // Both have the same colour value and differ only in alpha, 1.0 against 0.5.
    groups.SetObjects({o.Add(1, Rgba(0x0000FF), 0, Rgba(0)), o.Add(1, Rgba(0x0000FF, 0.5), 0, Rgba(0))});
    EXPECT_EQ(groups.GetGroupCount(), 2);
}

TEST(ColorGroups, NoFillTakesTheLineColour)
{
    Objects o;
    CDV_VrimCutByColor::CUT_COLOR_GROUPS groups;
    CDV_VrimObject* red = o.Add(0, Rgba(0), 1, Rgba(0x0000FF));
    // With neither fill nor line there is no colour to group by, so this one gets a group of its
    // own kind, although its stored colours are black.
    CDV_VrimObject* bare = o.Add(0, Rgba(0), 0, Rgba(0));
    groups.SetObjects({red, bare});
    ASSERT_EQ(groups.GetGroupCount(), 2);
    EXPECT_EQ(groups.GetGroup(0)->m_nKind, CDV_VrimCutByColor::kGroupColor);
    EXPECT_TRUE(groups.GetGroup(0)->m_Color.Equals(Rgba(0x0000FF)));
    EXPECT_EQ(groups.GetGroup(1)->m_nKind, CDV_VrimCutByColor::kGroupNoColor);
}

TEST(ColorGroups, MoveGroup)
{
    Objects o;
    CDV_VrimCutByColor::CUT_COLOR_GROUPS groups;
    CDV_VrimObject* a = o.Add(1, Rgba(0x0000FF), 0, Rgba(0));
    CDV_VrimObject* b = o.Add(1, Rgba(0x00FF00), 0, Rgba(0));
    CDV_VrimObject* c = o.Add(1, Rgba(0xFF0000), 0, Rgba(0));
    groups.SetObjects({a, b, c});
    auto order = [&] {
        std::vector<CDV_VrimObject*> out;
        groups.CollectAllObjects(out);
        return out;
    };
    // The target is a gap counted before the group is taken out, so a forward move lands one place
    // lower: A from 0 to gap 2 ends at index 1, giving B, A, C. A backward move, as from 2 to 0
    // below, lands on the target itself.
    EXPECT_TRUE(groups.MoveGroup(0, 2));
    EXPECT_EQ(order(), (std::vector<CDV_VrimObject*>{b, a, c}));
    EXPECT_TRUE(groups.MoveGroup(0, 2));  // back to A, B, C
    EXPECT_TRUE(groups.MoveGroup(2, 0));
    EXPECT_EQ(order(), (std::vector<CDV_VrimObject*>{c, a, b}));
    // With three groups the valid sources are 0 to 2. A move onto itself still counts as a
    // success.
    EXPECT_FALSE(groups.MoveGroup(3, 0));
    EXPECT_FALSE(groups.MoveGroup(-1, 0));
    EXPECT_TRUE(groups.MoveGroup(1, 1));
}

TEST(ColorGroups, SecondSetObjectsAddsNothingTwiceAndKeepsTicks)
{
    Objects o;
    CDV_VrimCutByColor::CUT_COLOR_GROUPS groups;
    CDV_VrimObject* a = o.Add(1, Rgba(0x0000FF), 0, Rgba(0));
    CDV_VrimObject* key = o.Add(1, Rgba(0), 0, Rgba(0), 5);
    CDV_VrimObject* gone = o.Add(1, Rgba(0x00FF00), 0, Rgba(0), 9);
    std::vector<CDV_VrimObject*> list{a, key, gone};
    groups.SetObjects(list);
    groups.GetGroup(0)->m_bEnabled = 0;
    groups.SetObjects(list);
    ASSERT_EQ(groups.GetGroupCount(), 1);
    // The cut type decides before the colour: the black object with type 5 joins the group of the
    // one before it, and the green one with type 9 is in no group. After two passes over the same
    // list each member is still there once.
    EXPECT_EQ(groups.GetGroup(0)->m_vObjects, (std::vector<CDV_VrimObject*>{a, key}));
    EXPECT_EQ(groups.GetGroup(0)->m_bEnabled, 0);
    EXPECT_EQ(groups.CountEnabledGroups(), 0);
    // Switching the mode regroups with every group enabled; the same mode changes nothing.
    EXPECT_FALSE(groups.SetGroupingMode(false));
    EXPECT_TRUE(groups.SetGroupingMode(true));
    EXPECT_EQ(groups.CountEnabledGroups(), groups.GetGroupCount());
}

TEST(ColorGroups, ImagesAndBounds)
{
    Objects o;
    CDV_VrimCutByColor::CUT_COLOR_GROUPS groups;
    CDV_VrimObject* img = o.Add(1, Rgba(0), 0, Rgba(0));
    // The image kind outweighs the fill, so this object goes to the images group and not to one
    // for black.
    img->m_nKind = kVrimKindImage;
    CDV_VrimObject* red = o.Add(1, Rgba(0x0000FF), 0, Rgba(0));
    groups.SetObjects({img, red});
    ASSERT_EQ(groups.GetGroupCount(), 2);
    EXPECT_EQ(groups.GetGroup(0)->m_nKind, CDV_VrimCutByColor::kGroupImages);
    CDV_Box2d box;
    EXPECT_TRUE(groups.GetEnabledBounds(box));
    EXPECT_GT(box.maxX, box.minX);
    groups.ClearGroups();
    EXPECT_EQ(groups.GetGroupCount(), 0);
    EXPECT_FALSE(groups.GroupObject(nullptr, 0));
}

}  // namespace color_groups_test
