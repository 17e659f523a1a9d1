// What other programs' SVG files say and the importer now keeps: lengths with units and
// percentages, font sizes with units, text runs on their baseline one after another with their
// own positions and shifts, fill rules, fills of subpaths without a closing command, and
// markers at the vertices of the paths that name them.
#include "import/svg/CDV_VrimObjectImporterSvg.h"

#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectHooks.h"
#include "document/fills/CDV_VrimObjectPattern.h"
#include "document/fills/CDV_VrimPatternFill.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPathList.h"
#include "geometry/CDV_VrimSubpath.h"
#include "image/CDV_Image.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace svg_fidelity_test {

namespace {

constexpr uint64_t kAt96InPlace = kDV_SvgImportKeepPosition | kDV_SvgImportAt96;

std::unique_ptr<CDV_VrimObject> Import(const std::string& text, uint64_t flags = kAt96InPlace)
{
    CDV_VrimObjectImporterSvg importer;
    return std::unique_ptr<CDV_VrimObject>(importer.ImportFromMemory(text.data(), text.size(), flags));
}

void ExpectBox(CDV_VrimObject* o, double minX, double minY, double maxX, double maxY, const char* what)
{
    ASSERT_NE(o, nullptr) << what;
    const CDV_Box2d b = o->GetBounds();
    EXPECT_NEAR(b.minX, minX, 1e-6) << what;
    EXPECT_NEAR(b.minY, minY, 1e-6) << what;
    EXPECT_NEAR(b.maxX, maxX, 1e-6) << what;
    EXPECT_NEAR(b.maxY, maxY, 1e-6) << what;
}

// A stand-in of the text objects: a box 0.6 of the size wide per character, standing on the
// baseline with 0.7 of the size above it; the pen moves by the box's width.
struct Sizes
{
    std::vector<double> seen;
};
Sizes g_sizes;

SDV_SvgTextRun BoxRun(const char* utf8, const std::string&, int, double size, double)
{
    g_sizes.seen.push_back(size);
    SDV_SvgTextRun run;
    const double w = 0.6 * size * static_cast<double>(std::strlen(utf8));
    CDV_VrimObject* shape = CDV_VrimObjectShape::Create();
    CDV_VrimPathList& list = shape->GetOwnPathList();
    list.MoveTo(2, 0, -0.7 * size);
    list.LineTo(w, -0.7 * size);
    list.LineTo(w, 0);
    list.LineTo(0, 0);
    list.EndSubpath(1);
    run.object = shape;
    run.advance = w;
    run.ascent = 0.9 * size;
    return run;
}

class SvgText : public testing::Test
{
protected:
    void SetUp() override
    {
        g_sizes.seen.clear();
        SetSvgTextRunMaker(BoxRun);
    }
    void TearDown() override { SetSvgTextRunMaker(nullptr); }
};

bool IsClosed(CDV_VrimObject* shape, int64_t subpath)
{
    CDV_VrimSubpath* s = shape->GetOwnPathList().GetSubpath(subpath);
    return s && s->m_bClosed;
}

}  // namespace

TEST(SvgFidelity, LengthsOfTheGeometryTakeTheirUnitsAndPercentages)
{
    // At 96 user units an inch a millimetre is 96 / 25.4 units; percentages are of the document's
    // size (its viewBox when it has one).
    std::unique_ptr<CDV_VrimObject> r =
        Import("<svg width=\"400\" height=\"200\"><rect x=\"10mm\" y=\"0.5in\" width=\"50%\" height=\"25%\"/>"
               "<circle cx=\"1in\" cy=\"72pt\" r=\"1cm\"/><line x1=\"6pc\" y1=\"0\" x2=\"100%\" y2=\"50%\" "
               "stroke=\"#000\"/></svg>");
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(r->GetChildCount(), 3);
    const double mm = 96 / 25.4;
    ExpectBox(r->GetChild(0), 10 * mm, 48, 10 * mm + 200, 98, "rect");
    ExpectBox(r->GetChild(1), 96 - 10 * mm, 96 - 10 * mm, 96 + 10 * mm, 96 + 10 * mm, "circle");
    ExpectBox(r->GetChild(2), 96, 0, 400, 100, "line");
    // A viewBox sets what percentages refer to.
    std::unique_ptr<CDV_VrimObject> boxed =
        Import("<svg width=\"4in\" height=\"2in\" viewBox=\"0 0 100 50\"><rect x=\"10%\" width=\"20\" y=\"20%\" "
               "height=\"5\"/></svg>");
    ASSERT_NE(boxed, nullptr);
    // One viewBox unit is 0.04 inch: 3.84 document units.
    ExpectBox(boxed->GetChild(0), 10 * 3.84, 10 * 3.84, 30 * 3.84, 15 * 3.84, "rect in a viewBox");
}

TEST(SvgFidelity, TheOtherCssUnitsAreLengths)
{
  // At 96 user units an inch: 40 Q are a centimetre, rem the root's parent font size (10), ch
  // half the font size, vw and vh shares of the document's viewport.
  std::unique_ptr<CDV_VrimObject> r = Import(
      "<svg width=\"400\" height=\"200\"><rect x=\"40Q\" width=\"2rem\" height=\"10vh\"/>"
      "<rect font-size=\"20\" x=\"10vw\" y=\"2ch\" width=\"10vmin\" height=\"10vmax\"/></svg>");
  ASSERT_NE(r, nullptr);
  ASSERT_EQ(r->GetChildCount(), 2);
  const double cm = 96 / 2.54;
  ExpectBox(r->GetChild(0), cm, 0, cm + 20, 20, "Q, rem, vh");
  ExpectBox(r->GetChild(1), 40, 20, 60, 60, "vw, ch, vmin, vmax");
}

TEST_F(SvgText, FontSizesTakeTheirUnits)
{
  std::unique_ptr<CDV_VrimObject> r = Import(
      "<svg><text font-size=\"12pt\">a</text><g font-size=\"10\"><text font-size=\"2em\">b</text>"
      "<text font-size=\"150%\">c</text><text>d</text></g><text font-size=\"5mm\">e</text></svg>");
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(g_sizes.seen, (std::vector<double>{16, 20, 15, 10, 5 * 96 / 25.4}));
  // em on the root refers to the initial size (10); the font shorthand gives a size too.
  g_sizes.seen.clear();
  r = Import("<svg font-size=\"2em\"><text>a</text><text style=\"font: italic 30px/2 serif\">b</text></svg>");
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(g_sizes.seen, (std::vector<double>{20, 30}));
}

TEST_F(SvgText, RunsStandOnTheBaselineAndFollowEachOther)
{
    // "ab" at (10, 50); "c" at the tspan's (100, 80); "de" after it; "f" moved by (5, -3); "g"
    // after that; a second text starts afresh, its leading space taking no room.
    std::unique_ptr<CDV_VrimObject> r =
        Import("<svg><text font-size=\"10\" x=\"10\" y=\"50\">ab<tspan x=\"100\" y=\"80\">c</tspan>de"
               "<tspan dx=\"5\" dy=\"-3\">f</tspan>g</text>"
               "<text font-size=\"10\" x=\"0\" y=\"20\" dx=\"2\"> h</text></svg>");
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(r->GetChildCount(), 6);
    ExpectBox(r->GetChild(0), 10, 43, 22, 50, "ab");
    ExpectBox(r->GetChild(1), 100, 73, 106, 80, "c");
    ExpectBox(r->GetChild(2), 106, 73, 118, 80, "de");
    ExpectBox(r->GetChild(3), 123, 70, 129, 77, "f");
    ExpectBox(r->GetChild(4), 129, 70, 135, 77, "g");
    ExpectBox(r->GetChild(5), 2, 13, 8, 20, "h");
}

TEST_F(SvgText, AnchorsMoveARunByItsAdvance)
{
    std::unique_ptr<CDV_VrimObject> r =
        Import("<svg><text font-size=\"10\" x=\"100\" y=\"40\" text-anchor=\"end\">abc</text>"
               "<text font-size=\"10\" x=\"100\" y=\"60\" text-anchor=\"middle\">abcd</text></svg>");
    ASSERT_NE(r, nullptr);
    ExpectBox(r->GetChild(0), 82, 33, 100, 40, "end");
    ExpectBox(r->GetChild(1), 88, 53, 112, 60, "middle");
}

TEST_F(SvgText, FlowedTextFillsTheLinesOfItsFrame)
{
    // Words 6 units a character wide at size 10 in a frame 100 wide: "aaaa bbbb cccc" (84) fits,
    // "dddd" goes to the next line, 12.5 lower; the second paragraph starts a line of its own.
    std::unique_ptr<CDV_VrimObject> r =
        Import("<svg><flowRoot style=\"font-size:10px\">\n  <flowRegion><rect x=\"10\" y=\"20\" width=\"100\" "
               "height=\"100\"/></flowRegion>\n  <flowPara>aaaa bbbb cccc dddd</flowPara>\n"
               "  <flowPara>ee</flowPara>\n</flowRoot></svg>");
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(r->GetChildCount(), 3);
    ExpectBox(r->GetChild(0), 10, 22, 94, 29, "first line");
    ExpectBox(r->GetChild(1), 10, 34.5, 34, 41.5, "second line");
    ExpectBox(r->GetChild(2), 10, 47, 22, 54, "second paragraph");
    // Without a frame the text stands at its first line, unbroken.
    std::unique_ptr<CDV_VrimObject> loose =
        Import("<svg><flowRoot font-size=\"10\"><flowPara>ab cd</flowPara></flowRoot></svg>");
    ASSERT_NE(loose, nullptr);
    ASSERT_EQ(loose->GetChildCount(), 1);
    ExpectBox(loose->GetChild(0), 0, 2, 30, 9, "no frame");
}

TEST(SvgFidelity, FillRulesReachTheShapes)
{
    std::unique_ptr<CDV_VrimObject> r =
        Import("<svg><path d=\"M0 0 H9 V9 Z\"/><path fill-rule=\"evenodd\" d=\"M0 0 H9 V9 Z\"/>"
               "<g style=\"fill-rule:evenodd\"><path d=\"M0 0 H9 V9 Z\"/><path fill-rule=\"nonzero\" "
               "d=\"M0 0 H9 V9 Z\"/></g></svg>");
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(r->GetChildCount(), 3);
    // The object's rule: 0 even-odd, 1 non-zero winding.
    const struct
    {
        CDV_VrimObject* shape;
        int rule;
    } cases[] = {{r->GetChild(0), 1},
                 {r->GetChild(1), 0},
                 {r->GetChild(2)->GetChild(0), 0},
                 {r->GetChild(2)->GetChild(1), 1}};
    for (const auto& c : cases)
    {
        int rule = -1;
        c.shape->GetFillRule(rule);
        EXPECT_EQ(rule, c.rule);
    }
}

TEST(SvgFidelity, FilledSubpathsWithoutAClosingCommandAreClosed)
{
    std::unique_ptr<CDV_VrimObject> r =
        Import("<svg><path d=\"M0 0 L10 0 L10 10 M20 0 L30 0 L30 10 Z\" fill=\"#f00\"/>"
               "<path d=\"M0 0 L10 0 L10 10\" fill=\"none\" stroke=\"#000\"/>"
               "<path d=\"M0 0 L10 10\" stroke=\"#000\"/>"
               "<polyline points=\"0,0 5,9 10,0\"/>"
               "<path d=\"M0 0 C3 5 7 5 10 0\" fill=\"#0f0\"/></svg>");
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(r->GetChildCount(), 5);
    // Filled: both subpaths closed, the first with its closing line.
    EXPECT_TRUE(IsClosed(r->GetChild(0), 0));
    EXPECT_TRUE(IsClosed(r->GetChild(0), 1));
    EXPECT_EQ(r->GetChild(0)->GetOwnPathList().GetSubpath(0)->GetPointCount(), 4);
    // A stroke without fill stays open; so does a lone straight segment, which encloses nothing.
    EXPECT_FALSE(IsClosed(r->GetChild(1), 0));
    EXPECT_FALSE(IsClosed(r->GetChild(2), 0));
    // A polyline filled by the default black fill, and a curve.
    EXPECT_TRUE(IsClosed(r->GetChild(3), 0));
    EXPECT_TRUE(IsClosed(r->GetChild(4), 0));
}

TEST(SvgFidelity, MarkersAreDrawnAtTheVerticesOfThePathsThatNameThem)
{
    // A square marker 4 by 4 stroke widths (8 units at width 2) centred on its vertex, turned
    // along the path; a dot of 6 units in user space at the middle vertex.
    std::unique_ptr<CDV_VrimObject> r = Import(
        "<svg><defs><marker id=\"sq\" viewBox=\"0 0 10 10\" refX=\"5\" refY=\"5\" markerWidth=\"4\" "
        "markerHeight=\"4\" orient=\"auto\"><rect width=\"10\" height=\"10\"/></marker>"
        "<marker id=\"dot\" markerUnits=\"userSpaceOnUse\" markerWidth=\"6\" markerHeight=\"6\" refX=\"3\" "
        "refY=\"3\"><circle cx=\"3\" cy=\"3\" r=\"3\"/></marker></defs>"
        "<path d=\"M10 10 L50 10 L50 50\" fill=\"none\" stroke=\"#000\" stroke-width=\"2\" marker-start=\"url(#sq)\" "
        "marker-mid=\"url(#dot)\" marker-end=\"url(#sq)\"/>"
        "<g marker-end=\"url(#sq)\" stroke-width=\"1\"><line x1=\"0\" y1=\"100\" x2=\"40\" y2=\"100\"/></g></svg>");
    ASSERT_NE(r, nullptr);
    // The path, its three markers, the group with the line and the line's marker.
    ASSERT_EQ(r->GetChildCount(), 5);
    ExpectBox(r->GetChild(1), 6, 6, 14, 14, "start");
    ExpectBox(r->GetChild(2), 47, 7, 53, 13, "mid");
    ExpectBox(r->GetChild(3), 46, 46, 54, 54, "end");
    ASSERT_EQ(r->GetChild(4)->GetChildCount(), 2);
    ExpectBox(r->GetChild(4)->GetChild(1), 38, 98, 42, 102, "inherited end");
    // Turned 45 degrees at a corner: the square's half diagonal is 4 times the root of 2.
    std::unique_ptr<CDV_VrimObject> corner = Import(
        "<svg><defs><marker id=\"sq\" viewBox=\"0 0 10 10\" refX=\"5\" refY=\"5\" markerWidth=\"4\" "
        "markerHeight=\"4\" orient=\"auto\"><rect width=\"10\" height=\"10\"/></marker></defs>"
        "<path d=\"M10 10 L50 10 L50 50\" fill=\"none\" stroke=\"#000\" stroke-width=\"2\" "
        "marker-mid=\"url(#sq)\"/></svg>");
    ASSERT_NE(corner, nullptr);
    ASSERT_EQ(corner->GetChildCount(), 2);
    const double h = 4 * std::sqrt(2.0);
    ExpectBox(corner->GetChild(1), 50 - h, 10 - h, 50 + h, 10 + h, "corner");
}

namespace {

// With the program's pattern objects, and without them again afterwards.
class SvgPatternFill : public testing::Test
{
protected:
    void SetUp() override
    {
        m_saved = GetObjectHooks();
        InstallPatternObjectHooks();
    }
    void TearDown() override { GetObjectHooks() = m_saved; }
    CDV_VrimObjectHooks m_saved;
};

}  // namespace

TEST_F(SvgPatternFill, APatternBecomesThePatternFillOfItsShape)
{
    // Tiles of 32 x 16 units from (5, 2), a red square in the left half of each.
    std::unique_ptr<CDV_VrimObject> r = Import(
        "<svg><defs><pattern id=\"p\" patternUnits=\"userSpaceOnUse\" x=\"5\" y=\"2\" width=\"32\" height=\"16\">"
        "<rect width=\"16\" height=\"16\" fill=\"#f00\"/></pattern></defs>"
        "<rect x=\"10\" y=\"10\" width=\"100\" height=\"50\" fill=\"url(#p)\"/></svg>");
    ASSERT_NE(r, nullptr);
    // One shape, no tiles.
    ASSERT_EQ(r->GetChildCount(), 1);
    CDV_VrimObject* shape = r->GetChild(0);
    EXPECT_EQ(shape->GetChildCount(), 0);
    int type = -1;
    shape->GetFillType(type);
    EXPECT_EQ(type, 2);
    const CDV_VrimPatternFill* fill = nullptr;
    ASSERT_FALSE(shape->GetPatternFillInto(fill));
    ASSERT_NE(fill, nullptr);
    EXPECT_NEAR(fill->m_dWidth, 32 / 96.0, 1e-12);
    EXPECT_NEAR(fill->m_dHeight, 16 / 96.0, 1e-12);
    EXPECT_NEAR(fill->m_dOriginX, -5 / 96.0, 1e-12);
    EXPECT_NEAR(fill->m_dOriginY, -8 / 96.0, 1e-12);
    // The tile drawn at 300 pixels an inch: the left half red, the right half empty.
    CDV_VrimPatternFill copy(*fill);
    CDV_Image tile;
    ASSERT_TRUE(copy.LoadStoredImage(tile));
    EXPECT_EQ(tile.m_nWidth, 100);
    EXPECT_EQ(tile.m_nHeight, 50);
    EXPECT_EQ(copy.m_nDpiX, 300);
    auto alpha = [&](int64_t x, int64_t y) { return tile.GetPixelPtr(x, y)[3]; };
    EXPECT_EQ(alpha(25, 25), 255);
    EXPECT_EQ(alpha(75, 25), 0);
}

TEST_F(SvgPatternFill, ATurnedPatternIsTiledAsBefore)
{
    // A turn the fill's grid cannot follow: the tiles stay objects, clipped by the shape.
    std::unique_ptr<CDV_VrimObject> r = Import(
        "<svg><defs><pattern id=\"p\" patternUnits=\"userSpaceOnUse\" width=\"20\" height=\"10\" "
        "patternTransform=\"rotate(30)\"><rect width=\"10\" height=\"10\"/></pattern></defs>"
        "<rect width=\"40\" height=\"20\" fill=\"url(#p)\"/></svg>");
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(r->GetChildCount(), 1);
    int clip = -1;
    r->GetChild(0)->GetClip(clip);
    EXPECT_EQ(clip, 1);
    EXPECT_GT(r->GetChild(0)->GetChildCount(), 2);
}

}  // namespace svg_fidelity_test
