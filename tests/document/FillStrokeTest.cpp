// Object fill and stroke: the appearance setters, their change counting and forwarding.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "document/fills/CDV_VrimGradient.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "document/CDV_VrimPen.h"
#include "document/CDV_VrimPenSet.h"

namespace fill_stroke_test {

namespace {

// ToARGB returns the packed digits under an opaque alpha byte, so 0x0000F0 reads back as
// 0xFF0000F0.
CDV_Color Rgb(uint32_t packed)
{
    CDV_Color c;
    c.SetFromRgbValue(packed);
    return c;
}

}  // namespace

TEST(FillStroke, DefaultsOfANewObject)
{
    CDV_VrimObject o;
    // Starting from -1, which is no expected type, shows that the getter really wrote its result.
    int type = -1;
    o.GetFillType(type);
    EXPECT_EQ(type, 1);
    o.GetStrokeType(type);
    EXPECT_EQ(type, 1);
    CDV_Color c;
    o.GetFillColor(c);
    EXPECT_EQ(c.ToARGB(), 0xFF888888u);
    double v = 0;
    o.GetStrokeWidth(v);
    EXPECT_EQ(v, 1.0);
    o.GetStrokeMiter(v);
    EXPECT_EQ(v, 10.0);
    o.GetFillAlpha(v);
    EXPECT_EQ(v, 1.0);
}

TEST(FillStroke, SetFillTypeIgnoresTheMixedValueAndTypeZeroDropsGradientAndPattern)
{
    CDV_VrimObject o;
    // The temporary gradient is destroyed at the end of this statement, so the object can only
    // keep a copy of it.
    o.SetGradient(std::unique_ptr<CDV_VrimGradient>(new CDV_VrimGradient()).get(), nullptr);
    o.SetRare(&CDV_VrimObjectRareFields::m_pPatternFill, new CDV_VrimObject());
    o.SetFillType(3);
    const int64_t before = g_nChangeCount;
    // Type 4 stands for a mixed selection and is not a storable type: the fill stays 3, the
    // gradient stays, and no change is counted.
    o.SetFillType(4);
    int type = -1;
    o.GetFillType(type);
    EXPECT_EQ(type, 3);
    EXPECT_EQ(g_nChangeCount, before);
    ASSERT_NE(o.m_pGradient, nullptr);

    o.SetFillType(0);
    EXPECT_EQ(o.m_pGradient, nullptr);
    EXPECT_EQ(o.Rare().m_pPatternFill, nullptr);
    EXPECT_EQ(g_nChangeCount, before + 1);
    o.SetFillType(3);
    // The made-up pointer is never dereferenced. It only proves that GetGradient overwrites its
    // argument with null, and that going back to type 3 does not revive the dropped gradient.
    CDV_VrimGradient* g = reinterpret_cast<CDV_VrimGradient*>(1);
    o.GetGradient(g);
    EXPECT_EQ(g, nullptr);
}

TEST(FillStroke, StrokeWidthsOfZeroOrLessAreRefused)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double width;
        bool accepted;
        double stored;
    };
    // NaN is refused as well, which a plain test for width <= 0 would let through. Each row uses a
    // new object, so a refused width leaves the default of 1.0.
    const Case cases[] = {{0.0, false, 1.0}, {-1.0, false, 1.0}, {nan, false, 1.0}, {2.5, true, 2.5}};
    for (const Case& c : cases) {
        CDV_VrimObject o;
        EXPECT_EQ(o.SetStrokeWidth(c.width), c.accepted) << c.width;
        double w = 0;
        o.GetStrokeWidth(w);
        EXPECT_EQ(w, c.stored) << c.width;
    }
}

// A stroke holds no gradient here, so the swap falls back on the solid fill colour stored beside
// it, 0x112233. The old stroke type 0 becomes the fill type, and the gradient is dropped.
TEST(FillStroke, SwapTurnsAGradientFillIntoAColourStroke)
{
    CDV_VrimObject o;
    const CDV_Color fill = Rgb(0x112233);
    o.SetFillColor(fill);
    o.SetStrokeColor(Rgb(0x445566));
    std::unique_ptr<CDV_VrimGradient> gradient(new CDV_VrimGradient());
    EXPECT_TRUE(o.SetGradient(gradient.get(), nullptr));
    o.SetFillType(3);
    o.SetStrokeType(0);

    o.SwapFillAndStroke();
    int type = -1;
    o.GetStrokeType(type);
    EXPECT_EQ(type, 1);
    CDV_Color stroke;
    o.GetStrokeColor(stroke);
    EXPECT_TRUE(stroke == fill);
    o.GetFillType(type);
    EXPECT_EQ(type, 0);
    EXPECT_EQ(o.m_pGradient, nullptr);
}

TEST(FillStroke, SwapTurnsAPenStrokeIntoAColourFill)
{
    CDV_VrimObject o;
    CDV_VrimPen pen;
    pen.Set(Rgb(0x0000FF), "Red");
    o.SetStrokeType(2);
    // The pen is set after the type because choosing type 2 can pick a pen by itself when global
    // sets exist.
    o.SetStrokePen(&pen);
    o.SetFillType(0);
    o.SwapFillAndStroke();
    int type = -1;
    o.GetFillType(type);
    EXPECT_EQ(type, 1);
    // The fill receives the pen's colour as a plain colour of type 1; the pen itself does not move
    // across.
    CDV_Color fill;
    o.GetFillColor(fill);
    EXPECT_EQ(fill.ToARGB(), 0xFF0000FFu);
    o.GetStrokeType(type);
    EXPECT_EQ(type, 0);
}

TEST(FillStroke, AnEqualColourChangesNothing)
{
    CDV_VrimObject o;
    o.SetFillColor(Rgb(0x010203));
    const int64_t before = g_nChangeCount;
    o.SetFillColor(Rgb(0x010203));
    // Cap 0 and fill rule 0 are the values a new object already has, so setting them counts
    // nothing. The two real changes further down add one each.
    o.SetStrokeCap(0);
    o.SetFillRule(0);
    EXPECT_EQ(g_nChangeCount, before);
    o.SetFillRule(1);
    o.SetCompositeMode(3);
    EXPECT_EQ(g_nChangeCount, before + 2);
}

TEST(FillStroke, PenStrokeTakesTheNearestPenOfTheGlobalSets)
{
    // Without global pen sets the type changes but no pen is chosen.
    ASSERT_EQ(FindPenSetByOwner(nullptr), nullptr);
    CDV_VrimObject plain;
    plain.SetStrokeColor(Rgb(0x0000F0));
    plain.SetStrokeType(2);
    int type = 0;
    plain.GetStrokeType(type);
    EXPECT_EQ(type, 2);
    EXPECT_EQ(plain.Rare().m_pStrokePen, nullptr);
    CDV_Color c;
    plain.GetStrokeColor(c);
    EXPECT_EQ(c.ToARGB(), 0xFF0000F0u);

    CDV_VrimPenSetList* list = CreatePenSetList(nullptr);
    ASSERT_NE(list, nullptr);
    CDV_VrimPenSet* set = new CDV_VrimPenSet();
    // Black goes in first, so Red is pen 1. The stroke colour 0x0000F0 is 15 away from Red's
    // 0x0000FF in its low byte but 240 away from black, so Red is the nearest.
    for (uint32_t colour : {0x000000u, 0x0000FFu}) {
        CDV_VrimPen* pen = new CDV_VrimPen();
        pen->Set(Rgb(colour), colour ? "Red" : "Black");
        set->AddPen(pen);
    }
    list->AddSet(set);
    CDV_VrimObject o;
    o.SetStrokeColor(Rgb(0x0000F0));
    o.SetStrokeType(2);
    ASSERT_NE(o.Rare().m_pStrokePen, nullptr);
    EXPECT_STREQ(o.Rare().m_pStrokePen->m_strName.GetBuffer(), "Red");
    EXPECT_EQ(o.Rare().m_pStrokePen->m_nPenId, set->GetPen(1)->m_nPenId);
    // Once a pen is chosen, the stroke colour reported is the pen's, not the 0x0000F0 set before.
    o.GetStrokeColor(c);
    EXPECT_EQ(c.ToARGB(), 0xFF0000FFu);
    // The object owns a copy.
    EXPECT_NE(o.Rare().m_pStrokePen, set->GetPen(1));
    o.SetStrokePen(nullptr);
    EXPECT_EQ(o.Rare().m_pStrokePen, nullptr);
    // The list under the null owner is global. Left in place, it would break the check at the top
    // of this test on a repeated run and give pens to strokes in other tests.
    DestroyPenSetList(nullptr);
}

TEST(FillStroke, AlphaAndMiterFilters)
{
    CDV_VrimObject o;
    // A false result means different things here: a negative alpha is stored as 0, while a
    // negative miter is dropped and the old 10 stays.
    EXPECT_FALSE(o.SetFillAlpha(-0.5));
    double v = 1;
    o.GetFillAlpha(v);
    EXPECT_EQ(v, 0.0);
    EXPECT_TRUE(o.SetStrokeAlpha(0.25));
    o.GetStrokeAlpha(v);
    EXPECT_EQ(v, 0.25);
    EXPECT_FALSE(o.SetStrokeMiter(-1));
    o.GetStrokeMiter(v);
    EXPECT_EQ(v, 10.0);
    EXPECT_TRUE(o.SetStrokeMiter(4));
    o.GetStrokeMiter(v);
    EXPECT_EQ(v, 4.0);
}

TEST(FillStroke, MultiplyStrokeWidthReachesTheSubtreeUnlessTheResultIsNotPositive)
{
    CDV_VrimObjectGroup group;
    CDV_VrimObject* child = new CDV_VrimObject();
    child->SetStrokeWidth(2.0);
    group.AddChild(child);
    // The product decides, not the factor alone: 2.0 * -1.0 is negative, so the child keeps 2.0,
    // and the later 2.0 * 1.5 stores 3.0.
    group.MultiplyStrokeWidth(-1.0);
    double w = 0;
    child->GetStrokeWidth(w);
    EXPECT_EQ(w, 2.0);
    group.MultiplyStrokeWidth(1.5);
    child->GetStrokeWidth(w);
    EXPECT_EQ(w, 3.0);
}

TEST(FillStroke, AChangeInsideAGroupMarksEveryAncestor)
{
    CDV_VrimObjectGroup outer;
    CDV_VrimObjectGroup* inner = new CDV_VrimObjectGroup();
    CDV_VrimObject* leaf = new CDV_VrimObject();
    inner->AddChild(leaf);
    outer.AddChild(inner);
    // Building the tree may already have set these flags, so they are cleared to make sure that
    // the width change is what sets them. The counter is read after building for the same reason.
    outer.m_bPreviewDirty = 0;
    inner->m_bPreviewDirty = 0;
    const int64_t before = g_nChangeCount;
    leaf->SetStrokeWidth(7.0);
    EXPECT_EQ(g_nChangeCount, before + 3);  // one per object the notification climbs through
    EXPECT_EQ(inner->m_bPreviewDirty, 1);
    EXPECT_EQ(outer.m_bPreviewDirty, 1);
}

TEST(FillStroke, SetGradientFitsACopyToTheRectangle)
{
    CDV_VrimObject o;
    std::unique_ptr<CDV_VrimGradient> source(new CDV_VrimGradient());
    const CDV_Box2d rect{0, 0, 96, 48};
    EXPECT_TRUE(o.SetGradient(source.get(), &rect));
    ASSERT_NE(o.m_pGradient, nullptr);
    EXPECT_NE(o.m_pGradient, source.get());
    EXPECT_TRUE(o.SetGradientPoints(0, 0, 1, 1));
    // Passing no gradient removes the current one and still returns false, so the result tells
    // whether a gradient is now set, not whether anything changed. Without one, SetGradientPoints
    // has nothing to move and fails too.
    EXPECT_FALSE(o.SetGradient(nullptr, nullptr));
    EXPECT_EQ(o.m_pGradient, nullptr);
    EXPECT_FALSE(o.SetGradientPoints(0, 0, 1, 1));
}

}  // namespace fill_stroke_test
