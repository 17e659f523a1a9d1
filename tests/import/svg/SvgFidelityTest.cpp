// What other programs' SVG files say and the importer now keeps: lengths with units and
// percentages, font sizes with units, text runs on their baseline one after another with their
// own positions and shifts, fill rules, fills of subpaths without a closing command, and
// markers at the vertices of the paths that name them.
#include "import/svg/CDV_VrimObjectImporterSvg.h"

#include "document/objects/CDV_VrimVisibleArea.h"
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

SDV_SvgTextRun BoxRun(const char* utf8, const SDV_SvgFontFace&, double size, double)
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
  std::unique_ptr<CDV_VrimObject> r = Import(
      "<svg width=\"400\" height=\"200\"><rect x=\"10mm\" y=\"0.5in\" width=\"50%\" height=\"25%\"/>"
      "<circle cx=\"1in\" cy=\"72pt\" r=\"1cm\"/><line x1=\"6pc\" y1=\"0\" x2=\"100%\" y2=\"50%\" "
      "stroke=\"#000\"/></svg>");
  ASSERT_NE(r, nullptr);
  ASSERT_EQ(r->GetChildCount(), 3);
  const double mm = 96 / 25.4;
  ExpectBox(r->GetChild(0), 10 * mm, 48, 10 * mm + 200, 98, "rect");
  ExpectBox(r->GetChild(1), 96 - 10 * mm, 96 - 10 * mm, 96 + 10 * mm, 96 + 10 * mm, "circle");
  ExpectBox(r->GetChild(2), 96, 0, 400, 100, "line");
  // A viewBox sets what percentages refer to.
  std::unique_ptr<CDV_VrimObject> boxed = Import(
      "<svg width=\"4in\" height=\"2in\" viewBox=\"0 0 100 50\"><rect x=\"10%\" width=\"20\" y=\"20%\" "
      "height=\"5\"/></svg>");
  ASSERT_NE(boxed, nullptr);
  // One viewBox unit is 0.04 inch: 3.84 document units.
  ExpectBox(boxed->GetChild(0), 10 * 3.84, 10 * 3.84, 30 * 3.84, 15 * 3.84, "rect in a viewBox");
}

TEST(SvgFidelity, CssUnitsTheRenderersDoNotReadAreNoLengths)
{
  // As rsvg-convert draws them: a width or height in Q, rem, ch, the viewport's or the line's
  // units is none (the rectangle is not drawn), a place in them is the attribute's default 0.
  for (const char* unit : {"Q", "rem", "ch", "vw", "vh", "vmin", "vmax", "lh", "rlh", "ic", "vi", "vb", "cap"})
  {
    const std::string u = unit;
    std::unique_ptr<CDV_VrimObject> r =
        Import("<svg width=\"400\" height=\"200\"><rect x=\"10\" y=\"10\" width=\"5" + u +
               "\" height=\"50\"/><rect x=\"10\" y=\"10\" width=\"50\" height=\"2" + u + "\"/><rect x=\"3" + u +
               "\" y=\"4" + u + "\" width=\"20\" height=\"30\"/></svg>");
    ASSERT_NE(r, nullptr) << unit;
    ASSERT_EQ(r->GetChildCount(), 1) << unit;
    ExpectBox(r->GetChild(0), 0, 0, 20, 30, unit);
  }
}

TEST_F(SvgText, FontSizesTakeTheirUnits)
{
  std::unique_ptr<CDV_VrimObject> r = Import(
      "<svg><text font-size=\"12pt\">a</text><g font-size=\"10\"><text font-size=\"2em\">b</text>"
      "<text font-size=\"150%\">c</text><text>d</text></g><text font-size=\"5mm\">e</text></svg>");
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(g_sizes.seen, (std::vector<double>{16, 20, 15, 10, 5 * 96 / 25.4}));
  // em on the root refers to the initial size (12 px, as renderers have it); the font shorthand
  // gives a size too; larger and smaller are steps of 1.2, the absolute sizes steps of 1.2 about
  // medium's 12 points.
  g_sizes.seen.clear();
  r = Import(
      "<svg font-size=\"2em\"><text>a</text><text style=\"font: italic 30px/2 serif\">b</text>"
      "<g font-size=\"30\"><text font-size=\"larger\">c</text><text font-size=\"smaller\">d</text>"
      "<text font-size=\"medium\">e</text><text font-size=\"x-large\">f</text></g></svg>");
  ASSERT_NE(r, nullptr);
  ASSERT_EQ(g_sizes.seen.size(), 6u);
  const std::vector<double> expected{24, 30, 36, 25, 16, 16 * 1.44};
  for (size_t i = 0; i < expected.size(); ++i)
    EXPECT_NEAR(g_sizes.seen[i], expected[i], 1e-9) << i;
}

TEST_F(SvgText, RunsStandOnTheBaselineAndFollowEachOther)
{
  // "ab" at (10, 50); "c" at the tspan's (100, 80); "de" after it; "f" moved by (5, -3); "g"
  // after that; a second text starts afresh, its leading space taking no room.
  std::unique_ptr<CDV_VrimObject> r = Import(
      "<svg><text font-size=\"10\" x=\"10\" y=\"50\">ab<tspan x=\"100\" y=\"80\">c</tspan>de"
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
  std::unique_ptr<CDV_VrimObject> r = Import(
      "<svg><text font-size=\"10\" x=\"100\" y=\"40\" text-anchor=\"end\">abc</text>"
      "<text font-size=\"10\" x=\"100\" y=\"60\" text-anchor=\"middle\">abcd</text></svg>");
  ASSERT_NE(r, nullptr);
  ExpectBox(r->GetChild(0), 82, 33, 100, 40, "end");
  ExpectBox(r->GetChild(1), 88, 53, 112, 60, "middle");
}

TEST_F(SvgText, FlowedTextFillsTheLinesOfItsFrame)
{
  // Words 6 units a character wide at size 10 in a frame 100 wide: "aaaa bbbb cccc" (84) fits,
  // "dddd" goes to the next line, 12.5 lower; the second paragraph starts a line of its own. A
  // line's baseline stands half its leading (1.25) and the font's share of the em above the
  // baseline (all of it: the stand-in has no descent) below its top.
  std::unique_ptr<CDV_VrimObject> r = Import(
      "<svg><flowRoot style=\"font-size:10px\">\n  <flowRegion><rect x=\"10\" y=\"20\" width=\"100\" "
      "height=\"100\"/></flowRegion>\n  <flowPara>aaaa bbbb cccc dddd</flowPara>\n"
      "  <flowPara>ee</flowPara>\n</flowRoot></svg>");
  ASSERT_NE(r, nullptr);
  ASSERT_EQ(r->GetChildCount(), 3);
  ExpectBox(r->GetChild(0), 10, 24.25, 94, 31.25, "first line");
  ExpectBox(r->GetChild(1), 10, 36.75, 34, 43.75, "second line");
  ExpectBox(r->GetChild(2), 10, 49.25, 22, 56.25, "second paragraph");
  // Without a frame the text stands at its first line, unbroken.
  std::unique_ptr<CDV_VrimObject> loose =
      Import("<svg><flowRoot font-size=\"10\"><flowPara>ab cd</flowPara></flowRoot></svg>");
  ASSERT_NE(loose, nullptr);
  ASSERT_EQ(loose->GetChildCount(), 1);
  ExpectBox(loose->GetChild(0), 0, 4.25, 30, 11.25, "no frame");
}

TEST(SvgFidelity, FillRulesReachTheShapes)
{
  std::unique_ptr<CDV_VrimObject> r = Import(
      "<svg><path d=\"M0 0 H9 V9 Z\"/><path fill-rule=\"evenodd\" d=\"M0 0 H9 V9 Z\"/>"
      "<g style=\"fill-rule:evenodd\"><path d=\"M0 0 H9 V9 Z\"/><path fill-rule=\"nonzero\" "
      "d=\"M0 0 H9 V9 Z\"/></g></svg>");
  ASSERT_NE(r, nullptr);
  ASSERT_EQ(r->GetChildCount(), 3);
  // The object's rule: 0 even-odd, 1 non-zero winding.
  const struct
  {
    CDV_VrimObject* shape;
    int rule;
  } cases[] = {
      {r->GetChild(0), 1}, {r->GetChild(1), 0}, {r->GetChild(2)->GetChild(0), 0}, {r->GetChild(2)->GetChild(1), 1}};
  for (const auto& c : cases)
  {
    int rule = -1;
    c.shape->GetFillRule(rule);
    EXPECT_EQ(rule, c.rule);
  }
}

TEST(SvgFidelity, FilledSubpathsWithoutAClosingCommandAreClosed)
{
  std::unique_ptr<CDV_VrimObject> r = Import(
      "<svg><path d=\"M0 0 L10 0 L10 10 M20 0 L30 0 L30 10 Z\" fill=\"#f00\"/>"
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

namespace {

// The pattern fill of the result's one object, which holds nothing else; null otherwise.
const CDV_VrimPatternFill* SolePatternFill(CDV_VrimObject* r)
{
  if (!r || r->GetChildCount() != 1 || r->GetChild(0)->GetChildCount() != 0)
    return nullptr;
  int type = -1;
  r->GetChild(0)->GetFillType(type);
  const CDV_VrimPatternFill* fill = nullptr;
  if (type != 2 || r->GetChild(0)->GetPatternFillInto(fill))
    return nullptr;
  return fill;
}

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

TEST_F(SvgPatternFill, ATurnedPatternIsOnePatternFillOnATurnedGrid)
{
  // A turned pattern on a turned shape: still one pattern fill, its grid turned by both.
  std::unique_ptr<CDV_VrimObject> r = Import(
      "<svg><defs><pattern id=\"p\" patternUnits=\"userSpaceOnUse\" width=\"20\" height=\"10\" "
      "patternTransform=\"rotate(30)\"><rect width=\"10\" height=\"10\"/></pattern></defs>"
      "<rect width=\"40\" height=\"20\" fill=\"url(#p)\" transform=\"rotate(10)\"/></svg>");
  const CDV_VrimPatternFill* fill = SolePatternFill(r.get());
  ASSERT_NE(fill, nullptr);
  EXPECT_NEAR(fill->m_dRotate, 40.0, 1e-9);
  EXPECT_NEAR(fill->m_dSkew, 0.0, 1e-9);
  EXPECT_NEAR(fill->m_dWidth, 20 / 96.0, 1e-12);
  EXPECT_NEAR(fill->m_dHeight, 10 / 96.0, 1e-12);
}

namespace {

// Every object of a tree below its root.
int64_t CountObjects(CDV_VrimObject* o)
{
  int64_t n = 0;
  for (int64_t i = 0; i < o->GetChildCount(); ++i)
    n += 1 + CountObjects(o->GetChild(i));
  return n;
}

// A page of 8.5 x 11 inches filled with a pattern of 1 mm tiles, a dot of two shapes in each:
// the tiles as a drawing program writes them (a pattern with the content and a second one that
// refers to it and places it), `place` the second one's attributes.
std::string PagePattern(const std::string& place)
{
  return "<svg width=\"8.5in\" height=\"11in\" viewBox=\"0 0 215.9 279.4\"><defs><pattern id=\"mm\" "
         "patternUnits=\"userSpaceOnUse\" width=\"1\" height=\"1\"><rect width=\"0.5\" height=\"0.5\" "
         "fill=\"#c33\"/><circle cx=\"0.75\" cy=\"0.75\" r=\"0.2\" fill=\"#33c\"/></pattern>"
         "<pattern id=\"placed\" xlink:href=\"#mm\" " +
         place + "/></defs><rect width=\"215.9\" height=\"279.4\" fill=\"url(#placed)\"/></svg>";
}

bool AnyCut(CDV_VrimObject* o)
{
  for (int64_t i = 0; i < o->GetChildCount(); ++i)
  {
    CDV_VrimObject* c = o->GetChild(i);
    int action = 0;
    c->GetCutDrawType(action);
    if ((c->GetChildCount() == 0 && action != 9) || AnyCut(c))
      return true;
  }
  return false;
}

}  // namespace

TEST_F(SvgPatternFill, APagePatternOfMillimetreTilesIsOneObject)
{
  // 215.9 x 279.4 tiles, moved, turned or scaled: one object, its fill the pattern (whose
  // picture is the content).
  const struct
  {
    const char* place;
    double width, rotate;
  } cases[] = {
      {"patternTransform=\"translate(0.3 0.2)\"", 1 / 25.4, 0},
      {"patternTransform=\"rotate(30)\"", 1 / 25.4, 30},
      {"patternTransform=\"matrix(2 0 0 2 0.5 0)\" x=\"0.25\"", 2 / 25.4, 0},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.place);
    std::unique_ptr<CDV_VrimObject> r = Import(PagePattern(c.place));
    EXPECT_EQ(CountObjects(r.get()), 1);
    const CDV_VrimPatternFill* fill = SolePatternFill(r.get());
    ASSERT_NE(fill, nullptr);
    EXPECT_NEAR(fill->m_dWidth, c.width, 1e-9);
    EXPECT_NEAR(fill->m_dHeight, c.width, 1e-9);
    EXPECT_NEAR(fill->m_dRotate, c.rotate, 1e-9);
  }
}

TEST(SvgPatternTiles, WithoutPatternFillsTheTilesAreFewObjectsAndNoCutLines)
{
  // No pattern objects in this program: the tiles stand in, the copies of each content shape
  // one object, none of them cut; the shape, last, clips them and stays the cut line (cut
  // only, which makes the clip a cut line).
  const CDV_VrimObjectHooks saved = GetObjectHooks();
  GetObjectHooks().newPatternObject = nullptr;
  std::unique_ptr<CDV_VrimObject> r = Import(
      "<svg width=\"60mm\" height=\"60mm\" viewBox=\"0 0 60 60\"><defs><pattern id=\"mm\" "
      "patternUnits=\"userSpaceOnUse\" width=\"1\" height=\"1\"><rect width=\"0.5\" height=\"0.5\" "
      "fill=\"#c33\"/><circle cx=\"0.75\" cy=\"0.75\" r=\"0.2\" fill=\"#33c\"/></pattern></defs>"
      "<rect width=\"60\" height=\"60\" fill=\"url(#mm)\"/></svg>");
  GetObjectHooks() = saved;
  ASSERT_NE(r, nullptr);
  ASSERT_EQ(r->GetChildCount(), 1);
  CDV_VrimObject* tiles = r->GetChild(0);
  int clip = -1;
  tiles->GetClip(clip);
  EXPECT_EQ(clip, 1);
  // The two content shapes and the clipping shape.
  ASSERT_EQ(tiles->GetChildCount(), 3);
  EXPECT_LE(CountObjects(r.get()), 4);
  int action = -1;
  tiles->GetChild(2)->GetCutDrawType(action);
  EXPECT_EQ(action, 3);
  EXPECT_TRUE(VrimIsCutLineClip(tiles->GetChild(2)));
  for (int i = 0; i < 2; ++i)
  {
    tiles->GetChild(i)->GetCutDrawType(action);
    EXPECT_EQ(action, 9) << i;
    // 60 x 60 tiles.
    EXPECT_EQ(tiles->GetChild(i)->GetOwnPathList().GetSubpathCount(), 60 * 60) << i;
  }
}

TEST_F(SvgPatternFill, PatternsThatPaintNothingLeaveTheShapeUnfilled)
{
  // No width, a zero height, content whose only shape paints with a reference to nothing.
  for (const char* pattern :
       {"<pattern id=\"p\" patternUnits=\"userSpaceOnUse\" height=\"20\"><rect width=\"10\" height=\"10\"/>",
        "<pattern id=\"p\" width=\"0.5\" height=\"0\"><rect width=\"10\" height=\"10\"/>",
        "<pattern id=\"p\" patternUnits=\"userSpaceOnUse\" width=\"20\" height=\"20\"><rect width=\"10\" "
        "height=\"10\" fill=\"url(#none)\"/>",
        "<pattern id=\"p\" patternUnits=\"userSpaceOnUse\" width=\"20\" height=\"20\">"})
  {
    SCOPED_TRACE(pattern);
    std::unique_ptr<CDV_VrimObject> r =
        Import(std::string("<svg><defs>") + pattern + "</pattern></defs><rect width=\"100\" height=\"50\" " +
               "fill=\"url(#p)\"/></svg>");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(CountObjects(r.get()), 1);
    int type = -1;
    r->GetChild(0)->GetFillType(type);
    EXPECT_EQ(type, 0);
  }
}

TEST_F(SvgPatternFill, InheritedAttributesAndChildrenComeAlongTheHrefChain)
{
  // "b" takes its size and children from "a", its own x and transform.
  std::unique_ptr<CDV_VrimObject> r = Import(
      "<svg><defs><pattern id=\"a\" patternUnits=\"userSpaceOnUse\" width=\"24\" height=\"12\" x=\"1\" "
      "patternTransform=\"rotate(45)\"><rect width=\"12\" height=\"12\"/></pattern>"
      "<pattern id=\"b\" href=\"#a\" x=\"3\" patternTransform=\"scale(2)\"/></defs>"
      "<rect width=\"100\" height=\"50\" fill=\"url(#b)\"/></svg>");
  const CDV_VrimPatternFill* fill = SolePatternFill(r.get());
  ASSERT_NE(fill, nullptr);
  EXPECT_NEAR(fill->m_dWidth, 48 / 96.0, 1e-12);
  EXPECT_NEAR(fill->m_dHeight, 24 / 96.0, 1e-12);
  EXPECT_NEAR(fill->m_dRotate, 0.0, 1e-9);
  // The grid's origin at x = 2 * 3 (from the shape's corner at 0), whole tiles aside.
  EXPECT_NEAR(std::remainder(fill->m_dOriginX - 6 / 96.0, 48 / 96.0), 0.0, 1e-9);
}

TEST_F(SvgPatternFill, APatternsViewBoxIsFittedIntoItsTileByItsAlignment)
{
  // A square viewBox in a tile of 30 x 20: met in the middle (scale 2, 5 units aside), at the
  // left (xMin), stretched (none). The tile's picture: where the square's content lies.
  const struct
  {
    const char* aspect;
    double filledFrom, filledTo;  // shares of the tile's width
  } cases[] = {{"", 5 / 30.0, 25 / 30.0},
               {"preserveAspectRatio=\"xMinYMid meet\"", 0, 20 / 30.0},
               {"preserveAspectRatio=\"none\"", 0, 1}};
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.aspect);
    std::unique_ptr<CDV_VrimObject> r =
        Import(std::string("<svg><defs><pattern id=\"p\" patternUnits=\"userSpaceOnUse\" width=\"30\" "
                           "height=\"20\" viewBox=\"0 0 10 10\" ") +
               c.aspect +
               "><rect width=\"10\" height=\"10\"/></pattern></defs>"
               "<rect width=\"90\" height=\"40\" fill=\"url(#p)\"/></svg>");
    const CDV_VrimPatternFill* fill = SolePatternFill(r.get());
    ASSERT_NE(fill, nullptr);
    CDV_VrimPatternFill copy(*fill);
    CDV_Image tile;
    ASSERT_TRUE(copy.LoadStoredImage(tile));
    ASSERT_GT(tile.m_nWidth, 60);
    const int64_t y = tile.m_nHeight / 2;
    for (int i = 1; i < 30; ++i)
    {
      const double share = (i + 0.5) / 30.0;
      const int64_t x = int64_t(share * double(tile.m_nWidth));
      const bool inside = share > c.filledFrom && share < c.filledTo;
      EXPECT_EQ(tile.GetPixelPtr(x, y)[3], inside ? 255 : 0) << i;
    }
  }
}

TEST_F(SvgPatternFill, AViewBoxThatDoesNotReadIsAsNone)
{
  std::unique_ptr<CDV_VrimObject> r = Import(
      "<svg><defs><pattern id=\"p\" patternUnits=\"userSpaceOnUse\" width=\"20\" height=\"10\" "
      "viewBox=\"0 0 x\"><rect width=\"10\" height=\"10\"/></pattern></defs>"
      "<rect width=\"100\" height=\"50\" fill=\"url(#p)\"/></svg>");
  const CDV_VrimPatternFill* fill = SolePatternFill(r.get());
  ASSERT_NE(fill, nullptr);
  EXPECT_NEAR(fill->m_dWidth, 20 / 96.0, 1e-12);
}

TEST_F(SvgPatternFill, HostilePatternsImportAsAFewObjects)
{
  // Tiles too small, too large or flat, grids skewed to nearly a line, hrefs in a ring, content
  // that paints with its own pattern, a viewBox without area, a stroke on a path of huge curves:
  // each file imports, with a few objects.
  const char* const patterns[] = {
      "<pattern id=\"p\" patternUnits=\"userSpaceOnUse\" width=\"1e-9\" height=\"1e-9\"><rect width=\"1\" "
      "height=\"1\"/></pattern>",
      "<pattern id=\"p\" patternUnits=\"userSpaceOnUse\" width=\"1e300\" height=\"1e300\"><rect width=\"1\" "
      "height=\"1\"/></pattern>",
      "<pattern id=\"p\" patternUnits=\"userSpaceOnUse\" width=\"5\" height=\"5\" "
      "patternTransform=\"scale(1 0)\"><rect width=\"1\" height=\"1\"/></pattern>",
      "<pattern id=\"p\" patternUnits=\"userSpaceOnUse\" width=\"5\" height=\"5\" "
      "patternTransform=\"skewX(89.999)\"><rect width=\"1\" height=\"1\"/></pattern>",
      "<pattern id=\"p\" href=\"#q\" width=\"5\"/><pattern id=\"q\" href=\"#p\" height=\"5\"/>",
      "<pattern id=\"p\" patternUnits=\"userSpaceOnUse\" width=\"5\" height=\"5\"><rect width=\"3\" "
      "height=\"3\" fill=\"url(#p)\"/></pattern>",
      "<pattern id=\"p\" patternUnits=\"userSpaceOnUse\" width=\"5\" height=\"5\" viewBox=\"0 0 0 0\"><rect "
      "width=\"3\" height=\"3\"/></pattern>",
  };
  for (const char* pattern : patterns)
  {
    SCOPED_TRACE(pattern);
    std::unique_ptr<CDV_VrimObject> r =
        Import(std::string("<svg><defs>") + pattern +
               "</defs><rect width=\"100\" height=\"50\" fill=\"url(#p)\"/>"
               "<path d=\"M0 0 C1e7 0 1e7 1e7 0 1e7\" fill=\"none\" stroke=\"url(#p)\" stroke-width=\"0.01\"/></svg>");
    ASSERT_NE(r, nullptr);
    // At most, for the fill and for the stroke each: a group of one tile, clipped by its
    // outline.
    EXPECT_LE(CountObjects(r.get()), 8);
  }
}

TEST_F(SvgPatternFill, APatternedStrokeIsAnUncutObjectOfTheStrokesOutline)
{
  std::unique_ptr<CDV_VrimObject> r = Import(
      "<svg><defs><pattern id=\"p\" patternUnits=\"userSpaceOnUse\" width=\"8\" height=\"8\">"
      "<rect width=\"4\" height=\"8\"/></pattern></defs>"
      "<rect x=\"10\" y=\"10\" width=\"100\" height=\"50\" fill=\"#0f0\" stroke=\"url(#p)\" "
      "stroke-width=\"6\"/></svg>");
  ASSERT_NE(r, nullptr);
  ASSERT_EQ(r->GetChildCount(), 2);
  CDV_VrimObject* shape = r->GetChild(0);
  CDV_VrimObject* stroke = r->GetChild(1);
  int action = -1, type = -1;
  shape->GetCutDrawType(action);
  EXPECT_EQ(action, 0);
  stroke->GetCutDrawType(action);
  EXPECT_EQ(action, 9);
  stroke->GetFillType(type);
  EXPECT_EQ(type, 2);
  const CDV_Box2d b = stroke->GetBounds();
  EXPECT_NEAR(b.minX, 7, 1e-6);
  EXPECT_NEAR(b.maxX, 113, 1e-6);
  EXPECT_NEAR(b.minY, 7, 1e-6);
  EXPECT_NEAR(b.maxY, 63, 1e-6);
}

TEST_F(SvgPatternFill, APatternedStrokesOutlineFollowsItsCapsAndJoins)
{
  // A V of width 6 whose apex is at (30, 10): a miter reaches 3 x 2.236 above it, a round join
  // 3, a bevel (the miter over its limit) 3 x 0.447; a line's square and round ends reach 3
  // past its ends, butt ends stop there.
  const struct
  {
    const char* attributes;
    const char* shape;
    double minX, minY;
  } cases[] = {
      {"", "<polyline points=\"10,50 30,10 50,50\"", 10 - 6 / std::sqrt(5.0), 10 - 3 * std::sqrt(5.0)},
      {"stroke-linejoin=\"round\"", "<polyline points=\"10,50 30,10 50,50\"", 10 - 6 / std::sqrt(5.0), 7},
      {"stroke-miterlimit=\"2\"", "<polyline points=\"10,50 30,10 50,50\"", 10 - 6 / std::sqrt(5.0),
       10 - 3 / std::sqrt(5.0)},
      {"", "<line x1=\"10\" y1=\"10\" x2=\"50\" y2=\"10\"", 10, 7},
      {"stroke-linecap=\"square\"", "<line x1=\"10\" y1=\"10\" x2=\"50\" y2=\"10\"", 7, 7},
      {"stroke-linecap=\"round\"", "<line x1=\"10\" y1=\"10\" x2=\"50\" y2=\"10\"", 7, 7},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(std::string(c.shape) + " " + c.attributes);
    std::unique_ptr<CDV_VrimObject> r =
        Import(std::string("<svg><defs><pattern id=\"p\" patternUnits=\"userSpaceOnUse\" width=\"8\" "
                           "height=\"8\"><rect width=\"4\" height=\"8\"/></pattern></defs>") +
               c.shape + " fill=\"none\" stroke=\"url(#p)\" stroke-width=\"6\" " + c.attributes + "/></svg>");
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(r->GetChildCount(), 2);
    const CDV_Box2d b = r->GetChild(1)->GetBounds();
    EXPECT_NEAR(b.minX, c.minX, 0.01);
    EXPECT_NEAR(b.minY, c.minY, 0.01);
  }
}

}  // namespace svg_fidelity_test
