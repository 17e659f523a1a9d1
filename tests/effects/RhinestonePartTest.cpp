#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "cutcommands/CDV_VrimCutJob.h"
#include "cutcommands/CDV_VrimCutJobHooks.h"
#include "document/objects/CDV_VrimConvertToPaths.h"
#include "document/fills/CDV_VrimLineFill.h"
#include "document/objects/CDV_VrimObjectDraw.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "document/objects/CDV_VrimObjectHooks.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPathList.h"
#include "document/fills/CDV_VrimRhinestoneHooks.h"
#include "document/selection/CDV_VrimSelectionServices.h"
#include "document/fills/CDV_VrimStoneTemplates.h"
#include "CutJobTestSupport.h"
#include "effects/CDV_VrimObjectRhinestone.h"
#include "effects/CDV_VrimObjectRhinestonePart.h"
#include "effects/CDV_VrimObjectUtilsOffset.h"
#include "effects/CDV_VrimRhinestoneFill.h"
#include "foundation/CDV_Color.h"
#include "geometry/CDV_VrimPathPoint.h"
#include "geometry/CDV_VrimSubpath.h"
#include "ui/CDV_DrawContext.h"

#include <cairo.h>

namespace rhinestone_part_test {

namespace {

// 3.2 mm in path units.
constexpr double kStone = 3.2 / 25.4 * 96.0;

CDV_Color Rgb(uint32_t rgb)
{
    CDV_Color c;
    c.SetFromRgbValue(rgb);
    return c;
}

CDV_VrimObjectShape* Square(double side)
{
    auto* shape = new CDV_VrimObjectShape();
    shape->m_pathList.AddRectangle(CDV_Box2d{0.0, 0.0, side, side});
    shape->RecomputeBoundsFromPaths();
    return shape;
}

// The start-up wiring of the stone objects and the cut hook, undone at the end of the test.
class RhinestoneParts : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InstallObjectOffsetHooks();
        InstallRhinestoneFillHooks();
        InstallRhinestoneSettingsHooks();
        InstallRhinestoneObjectHooks();
        GetCutJobHooks().getRhinestoneStones = &GetRhinestoneStones;
        m_settings.m_pStoneTemplate = &m_entry;
    }
    void TearDown() override
    {
        GetObjectHooks() = m_savedObjectHooks;
        GetSelectionServices() = m_savedServices;
        GetConvertHooks() = m_savedConvert;
        GetCutJobHooks() = m_savedCut;
        GetLineFillHooks() = m_savedLineHooks;
    }
    // A 200-unit square, stroke red and fill blue, carrying the settings' stones.
    CDV_VrimObjectShape* StonedSquare()
    {
        m_source.reset(Square(200.0));
        m_source->SetStrokeColor(Rgb(0x0000FF));
        m_source->SetFillColor(Rgb(0xFF0000));
        EXPECT_TRUE(m_source->SetRhinestoneFill(&m_settings, true));
        return m_source.get();
    }
    CDV_VrimObjectRhinestone* Stones() { return dynamic_cast<CDV_VrimObjectRhinestone*>(m_source->Rare().m_pRhinestoneObject); }

    const CDV_VrimObjectHooks m_savedObjectHooks = GetObjectHooks();
    const CDV_VrimSelectionServices m_savedServices = GetSelectionServices();
    const CDV_VrimConvertHooks m_savedConvert = GetConvertHooks();
    const CDV_VrimCutJobHooks m_savedCut = GetCutJobHooks();
    const CDV_VrimLineFillHooks m_savedLineHooks = GetLineFillHooks();
    CDV_VrimStoneTemplate m_entry{nullptr};
    CDV_VrimRhinestoneSettings m_settings;
    std::unique_ptr<CDV_VrimObjectShape> m_source;
};

// Every subpath of the object's cut paths is the circle of the matching stone.
void ExpectCirclesOfStones(CDV_VrimObject* object, const std::vector<CDV_VrimStoneBox>& stones)
{
    CDV_VrimPathListReference paths;
    object->BuildCutPaths(paths);
    ASSERT_EQ(paths.GetSubpathCount(), static_cast<int64_t>(stones.size()));
    for (size_t i = 0; i < stones.size(); ++i)
    {
        const CDV_VrimSubpath* circle = paths.GetSubpath(static_cast<int64_t>(i));
        ASSERT_EQ(circle->GetPointCount(), 13) << i;
        EXPECT_TRUE(circle->m_bClosed);
        const CDV_Point centre = StoneCentre(stones[i]);
        // Left point, right point, top point.
        EXPECT_NEAR(circle->GetPoint(0)->m_dX, centre.x - kStone / 2.0, 1e-9) << i;
        EXPECT_NEAR(circle->GetPoint(0)->m_dY, centre.y, 1e-9) << i;
        EXPECT_NEAR(circle->GetPoint(6)->m_dX, centre.x + kStone / 2.0, 1e-9) << i;
        EXPECT_NEAR(circle->GetPoint(3)->m_dY, centre.y - kStone / 2.0, 1e-9) << i;
    }
}

TEST_F(RhinestoneParts, LayoutSplitsTheSetsIntoColouredParts)
{
    m_settings.m_bFill = true;
    CDV_VrimObjectShape* source = StonedSquare();
    CDV_VrimObjectRhinestone* stones = Stones();
    ASSERT_NE(stones, nullptr);
    EXPECT_EQ(stones->GetOutlineStoneCount(), 40);
    ASSERT_GT(stones->GetFillStoneCount(), 0);
    CDV_VrimObjectRhinestonePart* outline = stones->GetOutlinePart();
    CDV_VrimObjectRhinestonePart* fill = stones->GetFillPart();
    ASSERT_NE(outline, nullptr);
    ASSERT_NE(fill, nullptr);
    EXPECT_TRUE(outline->IsRhinestonePart());
    EXPECT_FALSE(stones->IsRhinestonePart());
    EXPECT_EQ(outline->GetOwner(), stones);
    EXPECT_EQ(outline->m_pathList.GetSubpathCount(), 40);
    EXPECT_EQ(fill->m_pathList.GetSubpathCount(), stones->GetFillStoneCount());
    // Outline stones in the stroke colour, fill stones in the fill colour, both solid.
    EXPECT_EQ(outline->m_clrFill.Edit().ToARGB(), 0xFF0000FFu);
    EXPECT_EQ(outline->m_clrStroke.Edit().ToARGB(), 0xFF0000FFu);
    EXPECT_EQ(fill->m_clrFill.Edit().ToARGB(), 0xFFFF0000u);
    EXPECT_EQ(fill->m_clrStroke.Edit().ToARGB(), 0xFFFF0000u);
    EXPECT_EQ(outline->m_nFillType, 1);
    EXPECT_EQ(fill->m_nStrokeType, 1);
    // A new stroke colour reaches the outline part only.
    source->SetStrokeColor(Rgb(0x00FF00));
    EXPECT_EQ(outline->m_clrFill.Edit().ToARGB(), 0xFF00FF00u);
    EXPECT_EQ(fill->m_clrFill.Edit().ToARGB(), 0xFFFF0000u);

    ExpectCirclesOfStones(outline, stones->OutlineStones());
    ExpectCirclesOfStones(fill, stones->FillStones());

    // The convert and cut hooks hand out the parts.
    EXPECT_EQ(GetConvertHooks().getRhinestonePart(stones, 0), outline);
    EXPECT_EQ(GetConvertHooks().getRhinestonePart(stones, 1), fill);
    EXPECT_EQ(GetRhinestonePart(stones, 2), nullptr);
    EXPECT_EQ(GetRhinestonePart(source, 0), nullptr);
    CDV_VrimRhinestoneStones parts;
    ASSERT_TRUE(GetRhinestoneStones(source, parts));
    EXPECT_EQ(parts.outlineStones, outline);
    EXPECT_EQ(parts.outlineStoneCount, 40);
    EXPECT_EQ(parts.fillStones, fill);
    EXPECT_EQ(parts.fillStoneCount, stones->GetFillStoneCount());
    CDV_VrimObjectShape plain;
    EXPECT_FALSE(GetRhinestoneStones(&plain, parts));
    EXPECT_EQ(parts.outlineStones, nullptr);
}

TEST_F(RhinestoneParts, PartsFollowTheCutActionAndSelectionOfTheSource)
{
    CDV_VrimObjectShape* source = StonedSquare();
    CDV_VrimObjectRhinestonePart* outline = Stones()->GetOutlinePart();
    ASSERT_NE(outline, nullptr);
    struct Case { int action; bool cut; };
    for (const Case c : {Case{0, true}, Case{1, true}, Case{4, false}, Case{9, false}})
    {
        source->m_nCutDrawType = c.action;
        int action = -1;
        outline->GetCutDrawType(action);
        EXPECT_EQ(action, c.action);
        EXPECT_EQ(outline->CanBeCut(), c.cut) << c.action;
    }
    source->m_nCutDrawType = 0;
    source->SetSelected(true, false);
    EXPECT_TRUE(outline->IsSelected());
    source->SetSelected(false, false);
    EXPECT_FALSE(outline->IsSelected());
    // Without a stone picture the parts hold no circles: nothing to cut.
    m_settings.m_pStoneTemplate = nullptr;
    StonedSquare();
    ASSERT_NE(Stones()->GetOutlinePart(), nullptr);
    EXPECT_EQ(Stones()->GetOutlinePart()->m_pathList.GetSubpathCount(), 0);
    EXPECT_FALSE(Stones()->GetOutlinePart()->CanBeCut());
}

// A colour cut of a rhinestone design sends one circle per stone: outline stones in the job of
// the stroke colour, fill stones in the job of the fill colour.
TEST_F(RhinestoneParts, ColourCutSendsOneCirclePerStone)
{
    m_settings.m_bFill = true;
    CDV_VrimObjectShape* source = StonedSquare();
    CDV_VrimObjectRhinestone* stones = Stones();
    ASSERT_NE(stones, nullptr);
    cutjobtest::FakeCutter cutter;
    CDV_VrimCutJobList list;
    list.m_colorGroups.SetObjects({source});
    CDV_VrimCutJobBuildOptions options;
    options.m_nColorJobs = 1;
    ASSERT_EQ(list.BuildJobs(options, &cutter), 2);
    const CDV_VrimCutJob* fillJob = list.GetJob(0);
    const CDV_VrimCutJob* outlineJob = list.GetJob(1);
    EXPECT_EQ(fillJob->m_strName.GetBuffer(), std::string(" Color #0000FF"));
    EXPECT_EQ(outlineJob->m_strName.GetBuffer(), std::string(" Color #FF0000"));
    ASSERT_EQ(fillJob->m_vObjects, std::vector<CDV_VrimObject*>{stones->GetFillPart()});
    ASSERT_EQ(outlineJob->m_vObjects, std::vector<CDV_VrimObject*>{stones->GetOutlinePart()});
    ExpectCirclesOfStones(outlineJob->m_vObjects.front(), stones->OutlineStones());
    ExpectCirclesOfStones(fillJob->m_vObjects.front(), stones->FillStones());

    // The first outline stones sit on the square's start corner, then one pitch along.
    const double pitch = (2.0 + 3.2) / 25.4 * 96.0;
    CDV_VrimPathListReference paths;
    outlineJob->m_vObjects.front()->BuildCutPaths(paths);
    ASSERT_EQ(paths.GetSubpathCount(), 40);
    EXPECT_NEAR(paths.GetSubpath(0)->GetPoint(0)->m_dX, -kStone / 2.0, 1e-9);
    EXPECT_NEAR(paths.GetSubpath(0)->GetPoint(0)->m_dY, 0.0, 1e-9);
    EXPECT_NEAR(paths.GetSubpath(1)->GetPoint(0)->m_dX, pitch - kStone / 2.0, 1e-9);
    EXPECT_NEAR(paths.GetSubpath(1)->GetPoint(0)->m_dY, 0.0, 1e-9);
}

// A project file attaches the settings first; the rebuild makes the stones from that record.
TEST_F(RhinestoneParts, RebuildMakesTheStonesOfAReadRecord)
{
    std::unique_ptr<CDV_VrimObjectShape> source(Square(200.0));
    ASSERT_TRUE(source->SetRhinestoneFill(&m_settings, false));
    EXPECT_EQ(source->Rare().m_pRhinestoneObject, nullptr);
    source->RebuildRhinestone();
    auto* stones = dynamic_cast<CDV_VrimObjectRhinestone*>(source->Rare().m_pRhinestoneObject);
    ASSERT_NE(stones, nullptr);
    EXPECT_EQ(stones->GetOutlineStoneCount(), 40);
    ASSERT_NE(stones->GetOutlinePart(), nullptr);
    EXPECT_EQ(stones->GetOutlinePart()->m_pathList.GetSubpathCount(), 40);
}

// A stone picture: a group named after its file holding one black rectangle (path units) and
// one white one inside it.
CDV_VrimObject* Picture(const char* name, double w, double h)
{
    auto* group = new CDV_VrimObjectGroup();
    group->SetName(name);
    CDV_VrimObjectShape* body = Square(1.0);
    body->m_pathList.Clear();
    body->m_pathList.AddRectangle(CDV_Box2d{0.0, 0.0, w, h});
    body->RecomputeBoundsFromPaths();
    body->SetFillColor(Rgb(0x000000));
    body->SetStrokeType(0);
    group->AddChild(body);
    CDV_VrimObjectShape* shine = Square(1.0);
    shine->m_pathList.Clear();
    shine->m_pathList.AddRectangle(CDV_Box2d{0.0, 0.0, w / 10.0, h / 10.0});
    shine->RecomputeBoundsFromPaths();
    shine->SetFillColor(Rgb(0xFFFFFF));
    shine->SetStrokeType(0);
    group->AddChild(shine);
    group->RecomputeBoundsFromPaths();
    return group;
}

uint32_t PixelAt(CDV_DrawContext& ctx, int x, int y)
{
    ctx.Flush();
    cairo_surface_t* surface = ctx.GetSurface();
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    return *reinterpret_cast<const uint32_t*>(data + y * stride + x * 4);
}

struct FitCase
{
    const char* name;
    double w, h;  // picture, path units
    double fitW, fitH;  // inches
};

// The picture is fitted into the stone: a square picture by its diagonal, any other keeping its
// proportions within the stone; the offsets centre it on the stone's left point.
TEST_F(RhinestoneParts, StonePicturesAreFittedAndTinted)
{
    const double d = 3.2 / 25.4;
    const FitCase cases[] = {
        {"Stone Sq.svg", 96.0, 96.0, d / std::sqrt(2.0), d / std::sqrt(2.0)},
        {"stone SQ.SVG", 96.0, 96.0, d / std::sqrt(2.0), d / std::sqrt(2.0)},
        {"Stone Round.svg", 192.0, 96.0, d, d / 2.0},
        {"Stone Tall.svg", 48.0, 96.0, d / 2.0, d},
    };
    for (const FitCase& c : cases)
    {
        CDV_VrimStoneTemplate entry(Picture(c.name, c.w, c.h));
        CDV_VrimRhinestoneSettings s;
        s.m_pStoneTemplate = &entry;
        CDV_VrimObjectRhinestone stone;
        stone.SetStrokeColor(Rgb(0x0000FF));
        ASSERT_TRUE(stone.SetRhinestoneFill(&s, true));
        CDV_VrimObject* clone = stone.GetStoneTemplateClone(0);
        ASSERT_NE(clone, nullptr) << c.name;
        // The fill set's picture is made too (no fill stone to fit it to).
        EXPECT_NE(stone.GetStoneTemplateClone(1), nullptr);
        double w = 0.0, h = 0.0;
        clone->GetSize(&w, &h);
        EXPECT_NEAR(w, c.fitW, 1e-9) << c.name;
        EXPECT_NEAR(h, c.fitH, 1e-9) << c.name;
        EXPECT_NEAR(stone.GetStoneTemplateOffsetX(0), (d - c.fitW) / 2.0, 1e-9) << c.name;
        EXPECT_NEAR(stone.GetStoneTemplateOffsetY(0), -c.fitH / 2.0, 1e-9) << c.name;
        // Black (0, 0, 0) tinted with red (255, 0, 0) is (127, 0, 0); white stays white.
        ASSERT_EQ(clone->GetChildCount(), 2);
        CDV_Color body, shine;
        clone->GetChild(0)->GetFillColor(body);
        clone->GetChild(1)->GetFillColor(shine);
        EXPECT_EQ(body.ToARGB(), 0xFF00007Fu) << c.name;
        EXPECT_EQ(shine.ToARGB(), 0xFFFFFFFFu) << c.name;
        // The entry's drawing keeps its own colour.
        CDV_Color original;
        entry.m_pDrawing->GetChild(0)->GetFillColor(original);
        EXPECT_EQ(original.ToARGB(), 0xFF000000u);
        // A copy of the object has its own fitted picture.
        std::unique_ptr<CDV_VrimObject> copy(stone.Clone(1, 0xFFFF));
        auto* stones = dynamic_cast<CDV_VrimObjectRhinestone*>(copy.get());
        ASSERT_NE(stones, nullptr);
        ASSERT_NE(stones->GetStoneTemplateClone(0), nullptr);
        EXPECT_NE(stones->GetStoneTemplateClone(0), clone);
        stones->GetStoneTemplateClone(0)->GetSize(&w, &h);
        EXPECT_NEAR(w, c.fitW, 1e-9) << c.name;
        EXPECT_NEAR(stones->GetStoneTemplateOffsetY(0), -c.fitH / 2.0, 1e-9) << c.name;
        EXPECT_EQ(stones->GetOutlineStoneCount(), 1);
    }
    // 0.0891 inch for a 3.2 mm stone.
    EXPECT_NEAR(d / std::sqrt(2.0), 0.0891, 5e-5);
}

// A single stone scaled keeps its picture fitted: twice the stone, twice the picture.
TEST_F(RhinestoneParts, AScaledSingleStoneRefitsItsPicture)
{
    CDV_VrimStoneTemplate entry(Picture("Stone Sq.svg", 96.0, 96.0));
    m_settings.m_pStoneTemplate = &entry;
    const double d = 3.2 / 25.4;
    for (const bool single : {true, false})
    {
        CDV_VrimObjectRhinestone stone;
        ASSERT_TRUE(stone.SetRhinestoneFill(&m_settings, true));
        stone.SetSingleStone(single);
        stone.Scale(4, 2.0, 1.5);
        double w = 0.0, h = 0.0;
        stone.GetSize(&w, &h);
        EXPECT_NEAR(w, 2.0 * d, 1e-9);
        ASSERT_NE(stone.GetStoneTemplateClone(0), nullptr);
        stone.GetStoneTemplateClone(0)->GetSize(&w, &h);
        const double side = (single ? 2.0 : 1.0) * d / std::sqrt(2.0);
        EXPECT_NEAR(w, side, 1e-9) << single;
        EXPECT_NEAR(h, side, 1e-9) << single;
        EXPECT_NEAR(stone.GetStoneTemplateOffsetY(0), -side / 2.0, 1e-9) << single;
    }
}

// The stones are drawn as their circles with the tinted picture on each; a new stroke colour
// re-tints the picture of the outline stones.
TEST_F(RhinestoneParts, StonesDrawTheirPictures)
{
    CDV_VrimStoneTemplate entry(Picture("Stone Sq.svg", 96.0, 96.0));
    m_settings.m_pStoneTemplate = &entry;
    m_settings.m_dStoneSize = 12.0;  // 45.35 units: picture side 32.07 around the centre
    CDV_VrimObjectRhinestone stone;
    stone.SetStrokeColor(Rgb(0x0000FF));
    stone.SetFillColor(Rgb(0x00FF00));
    stone.SetStrokeType(0);
    ASSERT_TRUE(stone.SetRhinestoneFill(&m_settings, true));
    ASSERT_EQ(stone.OutlineStones().size(), 1u);
    const CDV_VrimStoneBox box = stone.OutlineStones().front();
    const double r = 12.0 / 25.4 * 96.0 / 2.0;
    EXPECT_NEAR(box.x1 - box.x0, 2.0 * r, 1e-9);
    // Drawn 50 units in from the corner.
    const int c = static_cast<int>(std::lround(StoneCentre(box).x)) + 50;
    ASSERT_EQ(static_cast<int>(std::lround(StoneCentre(box).y)) + 50, c);
    const int inside = static_cast<int>(box.x0) + 50 + 4;  // in the circle, outside the picture
    const uint32_t white = 0xFFFFFFFFu, darkRed = 0xFF7F0000u, green = 0xFF00FF00u;
    {
        // Pictures only.
        CDV_DrawContext ctx;
        ASSERT_TRUE(ctx.Create(160, 160, 1));
        ctx.FillAll(0xFFFFFFu);
        ctx.Translate(50.0, 50.0);
        stone.Draw(&ctx, 0, nullptr, nullptr);
        EXPECT_EQ(PixelAt(ctx, c, c), darkRed);
        EXPECT_EQ(PixelAt(ctx, inside, c), white);  // in the circle, outside the picture
        EXPECT_EQ(PixelAt(ctx, 150, 150), white);
    }
    {
        // Filled circles under the pictures.
        CDV_DrawContext ctx;
        ASSERT_TRUE(ctx.Create(160, 160, 1));
        ctx.FillAll(0xFFFFFFu);
        ctx.Translate(50.0, 50.0);
        stone.Draw(&ctx, kVrimDrawFill, nullptr, nullptr);
        EXPECT_EQ(PixelAt(ctx, c, c), darkRed);
        EXPECT_EQ(PixelAt(ctx, inside, c), green);
        // The pictures stay off where the request asks for outlines only.
        ctx.FillAll(0xFFFFFFu);
        stone.Draw(&ctx, kVrimDrawFill | kVrimDrawOutlineMode, nullptr, nullptr);
        EXPECT_EQ(PixelAt(ctx, c, c), green);
    }
    {
        stone.SetStrokeColor(Rgb(0xFF0000));  // blue
        CDV_DrawContext ctx;
        ASSERT_TRUE(ctx.Create(160, 160, 1));
        ctx.FillAll(0xFFFFFFu);
        ctx.Translate(50.0, 50.0);
        stone.Draw(&ctx, 0, nullptr, nullptr);
        EXPECT_EQ(PixelAt(ctx, c, c), 0xFF00007Fu);
    }
}

// A laid-out fill draws through its parts: every stone of the source gets its picture.
TEST_F(RhinestoneParts, ASourceDrawsThePicturesOfItsStones)
{
    CDV_VrimStoneTemplate entry(Picture("Stone Sq.svg", 96.0, 96.0));
    m_settings.m_pStoneTemplate = &entry;
    m_settings.m_dStoneSize = 12.0;
    CDV_VrimObjectShape* source = StonedSquare();
    CDV_VrimObjectRhinestone* stones = Stones();
    ASSERT_NE(stones, nullptr);
    ASSERT_NE(stones->GetOutlinePart(), nullptr);
    ASSERT_NE(stones->GetOutlinePart()->GetStoneTemplateClone(0), nullptr);
    CDV_DrawContext ctx;
    ASSERT_TRUE(ctx.Create(320, 320, 1));
    ctx.FillAll(0xFFFFFFu);
    ctx.Translate(50.0, 50.0);
    source->Draw(&ctx, kVrimDrawFill, nullptr, nullptr);
    for (const CDV_VrimStoneBox& box : stones->OutlineStones())
    {
        const CDV_Point p = StoneCentre(box);
        EXPECT_EQ(PixelAt(ctx, static_cast<int>(std::lround(p.x)) + 50, static_cast<int>(std::lround(p.y)) + 50),
                  0xFF7F0000u)
            << p.x << " " << p.y;
    }
    EXPECT_EQ(PixelAt(ctx, 150, 150), 0xFFFFFFFFu);
}

}  // namespace

}  // namespace rhinestone_part_test
