// Object output hooks: print command lists, print coordinates, SVG path steps and the scaled
// preview drawing.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "document/objects/CDV_VrimObjectOutput.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "ObjectTestShapes.h"
#include "ui/CDV_DrawContext.h"

namespace output_hooks_test {

using vrimtest::AddPolyline;
using vrimtest::NewRectShape;
using vrimtest::ScopedObjectHooks;

namespace {

// Restores the print globals.
struct ScopedPrintSetup
{
    double rx = g_dPrintResolutionX, ry = g_dPrintResolutionY, ox = g_dPrintOriginX, oy = g_dPrintOriginY;
    int32_t rotation = g_nPrintRotation;
    double w = g_dPrintPageWidth, h = g_dPrintPageHeight;
    ~ScopedPrintSetup()
    {
        g_dPrintResolutionX = rx;
        g_dPrintResolutionY = ry;
        g_dPrintOriginX = ox;
        g_dPrintOriginY = oy;
        g_nPrintRotation = rotation;
        g_dPrintPageWidth = w;
        g_dPrintPageHeight = h;
    }
};

void DeleteAll(std::vector<CDV_VrimPrintCommands*>& lists)
{
    for (CDV_VrimPrintCommands* l : lists)
        delete l;
    lists.clear();
}

}  // namespace

TEST(OutputHooks, ClosedAndOpenSubpathsGiveTwoPrintLists)
{
    ScopedPrintSetup setup;
    std::unique_ptr<CDV_VrimObjectShape> s(NewRectShape(0, 0, 96, 96));
    CDV_Box2d second;
    second.minX = 192;
    second.minY = 0;
    second.maxX = 288;
    second.maxY = 96;
    s->GetOwnPathList().AddRectangle(second);
    AddPolyline(s.get(), {{0, 192}, {96, 192}}, false);
    std::vector<CDV_VrimPrintCommands*> lists;
    EXPECT_TRUE(s->BuildPrintCommands(lists));
    ASSERT_EQ(lists.size(), 2u);
    EXPECT_EQ(lists[0]->m_nClosed, 1);
    EXPECT_EQ(lists[0]->m_nPointCount, 12);
    EXPECT_EQ(lists[0]->m_clrColor, s->m_clrFill);
    ASSERT_EQ(lists[0]->m_vecCommands.size(), 10u);  // two moves and eight lines
    EXPECT_EQ(lists[0]->m_vecCommands[5].kind, CDV_VrimPrintCommands::kMove);
    EXPECT_EQ(lists[0]->m_vecCommands[5].x[0], 192);
    EXPECT_EQ(lists[1]->m_nClosed, 0);
    ASSERT_EQ(lists[1]->m_vecCommands.size(), 2u);
    EXPECT_EQ(lists[1]->m_vecCommands[1].x[0], 96);
    EXPECT_EQ(lists[1]->m_vecCommands[1].y[0], 192);
    DeleteAll(lists);
    // A hidden object prints nothing.
    s->m_bVisible = 0;
    EXPECT_TRUE(s->BuildPrintCommands(lists));
    EXPECT_TRUE(lists.empty());
}

TEST(OutputHooks, PrintCoordinatesByOrientation)
{
    ScopedPrintSetup setup;
    g_dPrintPageWidth = 8.5;
    g_dPrintPageHeight = 11;
    g_dPrintResolutionX = 300;
    g_dPrintResolutionY = 300;
    struct Case
    {
        int rotation;
        double x, y;
        int64_t X, Y;
    };
    const Case cases[] = {
        {0, 96, 48, 300, 150},
        {180, 0, 0, 2550, 3300},
        {-90, 96, 0, 2550, 300},
        {90, 96, 0, 0, 3000},
    };
    for (const Case& c : cases) {
        g_nPrintRotation = c.rotation;
        int64_t X = 0, Y = 0;
        MapPrintPoint(c.x, c.y, X, Y);
        EXPECT_EQ(X, c.X) << c.rotation;
        EXPECT_EQ(Y, c.Y) << c.rotation;
    }
    g_nPrintRotation = 0;
    g_dPrintOriginX = 10.5;
    int64_t X = 0, Y = 0;
    MapPrintPoint(96, 0, X, Y);
    EXPECT_EQ(X, 289);  // truncated
}

TEST(OutputHooks, SvgPathAtScaleSeventyTwo)
{
    ScopedObjectHooks hooks;
    std::vector<CDV_VrimSvgPathStep> got;
    uint32_t colour = 0;
    static int token = 0;
    hooks->newSvgPath = [&](uint32_t argb, const std::vector<CDV_VrimSvgPathStep>& steps) {
        got = steps;
        colour = argb;
        return reinterpret_cast<CDV_SvgObject*>(&token);
    };
    std::unique_ptr<CDV_VrimObjectShape> s(CDV_VrimObjectShape::Create());
    CDV_VrimPathList& list = s->GetOwnPathList();
    list.MoveTo(0, 8, 16);
    list.LineTo(96, 16);
    list.CurveTo(100, 20, 104, 24, 108, 28);
    list.EndSubpath(0);
    s->m_clrFill.Edit().SetFromRgbValue(0x0000FF);
    std::vector<CDV_SvgObject*> out;
    const double scale = 72;
    s->ExportSvgPath(list.GetSubpath(0), 0, out, &scale);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(colour, 0xFF0000FFu);
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0].op, 'M');
    EXPECT_DOUBLE_EQ(got[0].x[0], 6);
    EXPECT_DOUBLE_EQ(got[0].y[0], 12);
    EXPECT_EQ(got[1].op, 'L');
    EXPECT_DOUBLE_EQ(got[1].x[0], 72);
    EXPECT_EQ(got[2].op, 'C');
    EXPECT_DOUBLE_EQ(got[2].x[2], 81);
    EXPECT_DOUBLE_EQ(got[2].y[2], 21);
    const double same = 96;
    s->ExportSvgPath(list.GetSubpath(0), 0, out, &same);
    EXPECT_DOUBLE_EQ(got[0].x[0], 8);
    s->ExportSvgPath(nullptr, 0, out, &same);
    EXPECT_EQ(out.size(), 2u);
}

TEST(OutputHooks, WriteSvgSkipsWeldedObjectsInModeOne)
{
    ScopedObjectHooks hooks;
    int asked = 0;
    hooks->getSvgWriteMode = [&](const CDV_SvgWriteOptions*) {
        ++asked;
        return 1;
    };
    std::unique_ptr<CDV_VrimObjectShape> s(NewRectShape(0, 0, 10, 10));
    s->m_bWeld = 1;
    EXPECT_TRUE(s->WriteSvg(nullptr, nullptr, nullptr));
    EXPECT_EQ(asked, 1);
}

TEST(OutputHooks, PreviewOfATwoByOneObjectFillsTheWidth)
{
    CDV_DrawContext dc;
    ASSERT_TRUE(dc.Create(100, 100, 1));
    std::unique_ptr<CDV_VrimObjectShape> s(NewRectShape(96, 96, 192, 96));
    s->m_clrFill.Edit().SetFromRgbValue(0x0000FF);
    DV_RECT r;
    r.right = 100;
    r.bottom = 100;
    s->DrawPreview(&dc, r, nullptr, nullptr, 0);
    dc.Flush();
    DV_SURFACEPIXELS px;
    ASSERT_TRUE(dc.GetSurfacePixels(px));
    auto alpha = [&](int x, int y) { return px.data[y * px.stride + x * 4 + 3]; };
    // 100 by 50, centred vertically: rows 25 to 74.
    EXPECT_EQ(alpha(2, 50), 255);
    EXPECT_EQ(alpha(97, 50), 255);
    EXPECT_EQ(alpha(50, 27), 255);
    EXPECT_EQ(alpha(50, 72), 255);
    EXPECT_EQ(alpha(50, 20), 0);
    EXPECT_EQ(alpha(50, 80), 0);
    EXPECT_EQ(dc.GetSaveDepth(), 0);
    EXPECT_EQ(dc.m_fUserFactor, 1.0);
}

}  // namespace output_hooks_test
