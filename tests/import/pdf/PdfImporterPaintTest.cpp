// The importer's shadings (gradient rectangles in clip groups), tiling-pattern fills and soft masks
// (groups of mask mode 2 whose last child holds what the mask's group paints).
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "PdfTestFiles.h"
#include "document/objects/CDV_VrimVisibleArea.h"
#include "document/fills/CDV_VrimGradient.h"
#include "document/fills/CDV_VrimObjectPattern.h"
#include "document/fills/CDV_VrimPatternFill.h"
#include "image/CDV_Image.h"
#include "document/objects/CDV_VrimObject.h"
#include "foundation/CDV_Color.h"
#include "text/CDV_VrimFont.h"
#include "text/CDV_VrimFontList.h"
#include "import/pdf/CDV_VrimObjectImporterPdf.h"

namespace pdf_importer_paint_test {

namespace {

std::unique_ptr<CDV_VrimObject> Import(const pdftest::Writer& w)
{
  CDV_VrimObjectImporterPdf importer;
  return std::unique_ptr<CDV_VrimObject>(importer.ImportFromMemory(w.Build(), 0, 0));
}

std::string NameOf(CDV_VrimObject* o)
{
  return o->m_strName.GetBuffer() ? o->m_strName.GetBuffer() : "";
}

// The tree in short: a leaf by its box in points from the page's top left ("40 40 100 60" is
// x, y, width, height), a container by its name, mode and children.
std::string Shape(CDV_VrimObject* o, const CDV_Box2d& page)
{
  if (o->GetChildCount() == 0)
  {
    const CDV_Box2d b = o->GetBounds();
    char text[96];
    std::snprintf(text, sizeof text, "%g %g %g %g", (b.minX - page.minX) * 0.75, (b.minY - page.minY) * 0.75,
                  (b.maxX - b.minX) * 0.75, (b.maxY - b.minY) * 0.75);
    return text;
  }
  int clip = 0;
  o->GetClip(clip);
  std::string out = NameOf(o) + (clip ? " " + std::to_string(clip) : "") + " [";
  for (int64_t i = 0; i < o->GetChildCount(); ++i)
    out += (i ? ", " : "") + Shape(o->GetChild(i), page);
  return out + "]";
}

TEST(PdfImporterPaint, ShadingFillsTheClipGroupWithAGradient)
{
  pdftest::Writer w = pdftest::OnePage("q 10 10 30 30 re W n /Sh0 sh Q", "<< /Shading << /Sh0 5 0 R >> >>");
  w.Object(5, "<< /ShadingType 2 /ColorSpace /DeviceRGB /Coords [10 0 40 0] /Function 6 0 R >>");
  w.Object(6, "<< /FunctionType 3 /Domain [0 1] /Bounds [0.5] /Encode [0 1 0 1] /Functions [7 0 R 8 0 R] >>");
  w.Object(7, "<< /FunctionType 2 /Domain [0 1] /C0 [1 0 0] /C1 [0 1 0] /N 1 >>");
  w.Object(8, "<< /FunctionType 2 /Domain [0 1] /C0 [0 0 1] /C1 [1 1 0] /N 1 >>");
  auto page = Import(w);
  ASSERT_TRUE(page);
  ASSERT_EQ(page->GetChildCount(), 1);
  CDV_VrimObject* group = page->GetChild(0);
  EXPECT_EQ(NameOf(group), "<clipped 1>");
  int clip = 0;
  group->GetClip(clip);
  EXPECT_EQ(clip, 2);  // a shaded clip becomes a mask
  ASSERT_EQ(group->GetChildCount(), 2);
  EXPECT_EQ(NameOf(group->GetChild(1)), "<ClipPath>");
  CDV_VrimObject* shape = group->GetChild(0);
  int fill = 0;
  shape->GetFillType(fill);
  EXPECT_EQ(fill, 3);
  CDV_VrimGradient* gradient = nullptr;
  shape->GetGradient(gradient);
  ASSERT_NE(gradient, nullptr);
  EXPECT_EQ(gradient->m_nKind, 0);
  ASSERT_EQ(gradient->m_vStops.size(), 3u);
  // The rectangle is the clip's box: 30 pt = 40 units.
  const CDV_Box2d b = shape->GetBounds();
  EXPECT_NEAR(b.maxX - b.minX, 40.0, 1e-6);
  EXPECT_NEAR(b.maxY - b.minY, 40.0, 1e-6);
}

// The most common shading, one exponential function of exponent 1, is a two-stop gradient that
// holds it exactly, its axis where the shading's lies on the imported page.
// A shading written into the Shading resources, of the page or of a form, paints as one by
// reference does: its gradient fills the clip.
TEST(PdfImporterPaint, AShadingWrittenIntoTheResourcesFillsTheClip)
{
  const std::string axial =
      "<< /ShadingType 2 /ColorSpace /DeviceRGB /Coords [10 0 40 0] /Function << /FunctionType 2 "
      "/Domain [0 1] /C0 [1 0 0] /C1 [0 1 0] /N 1 >> >>";
  const struct
  {
    const char* name;
    std::string content, resources;
  } cases[] = {
      {"the page's", "q 10 10 30 30 re W n /Sh sh Q", "<< /Shading << /Sh " + axial + " >> >>"},
      {"a form's", "/Fm Do", "<< /XObject << /Fm 5 0 R >> >>"},
      {"by reference", "q 10 10 30 30 re W n /Sh sh Q", "<< /Shading << /Sh 6 0 R >> >>"},
  };
  for (const auto& c : cases)
  {
    pdftest::Writer w = pdftest::OnePage(c.content, c.resources);
    w.Stream(5,
             "<< /Type /XObject /Subtype /Form /BBox [0 0 200 100] /Resources << /Shading << /Sh " + axial + " >> >>",
             "q 10 10 30 30 re W n /Sh sh Q");
    w.Object(6, axial);
    auto page = Import(w);
    ASSERT_TRUE(page) << c.name;
    std::vector<CDV_VrimObject*> work{page.get()}, gradients;
    while (!work.empty())
    {
      CDV_VrimObject* o = work.back();
      work.pop_back();
      int fill = 0;
      o->GetFillType(fill);
      if (o->GetChildCount() == 0 && fill == 3)
        gradients.push_back(o);
      for (int64_t i = 0; i < o->GetChildCount(); ++i)
        work.push_back(o->GetChild(i));
    }
    ASSERT_EQ(gradients.size(), 1u) << c.name;
    const CDV_Box2d b = page->GetBounds();
    EXPECT_NEAR((b.maxX - b.minX) * 0.75, 30.0, 1e-6) << c.name;
    EXPECT_NEAR((b.maxY - b.minY) * 0.75, 30.0, 1e-6) << c.name;
  }
}

TEST(PdfImporterPaint, AnExponentialShadingIsATwoStopGradientAlongItsAxis)
{
  pdftest::Writer w =
      pdftest::OnePage("q 36 36 216 216 re W n /Sh0 sh Q", "<< /Shading << /Sh0 5 0 R >> >>", "[0 0 300 300]");
  w.Object(5,
           "<< /ShadingType 2 /ColorSpace /DeviceRGB /Coords [36 0 252 0] /Extend [true true] "
           "/Function << /FunctionType 2 /Domain [0 1] /C0 [1 0 0] /C1 [0 0 1] /N 1 >> >>");
  auto page = Import(w);
  ASSERT_TRUE(page);
  ASSERT_EQ(page->GetChildCount(), 1);
  CDV_VrimObject* shape = page->GetChild(0)->GetChild(0);
  CDV_VrimGradient* gradient = nullptr;
  shape->GetGradient(gradient);
  ASSERT_NE(gradient, nullptr);
  ASSERT_EQ(gradient->m_vStops.size(), 2u);
  EXPECT_FLOAT_EQ(gradient->m_vStops[0]->m_fOffset, 0.0f);
  EXPECT_FLOAT_EQ(gradient->m_vStops[1]->m_fOffset, 1.0f);
  EXPECT_EQ(gradient->m_vStops[0]->m_color.ToARGB() & 0xFFFFFFu, 0x0000FFu);
  EXPECT_EQ(gradient->m_vStops[1]->m_color.ToARGB() & 0xFFFFFFu, 0xFF0000u);
  // The axis runs over the whole clip, which lies at the page group's left edge: 216 pt = 288 units.
  EXPECT_NEAR(gradient->m_ptDraw[0].x, 0.0, 1e-6);
  EXPECT_NEAR(gradient->m_ptDraw[1].x, 288.0, 1e-6);
  EXPECT_NEAR(gradient->m_ptDraw[0].y, gradient->m_ptDraw[1].y, 1e-6);
}

// A mesh shading paints (its clip) only when its data holds a triangle or a patch: a free-form
// one of three vertices does, one of none or two does not, nor does a lattice of one row, a
// Coons patch short of its first patch; the page keeps its square either way.
TEST(PdfImporterPaint, MeshShadingsWithoutATrianglePaintNothing)
{
  const std::string vertex("\0\x40\x40\xFF\0\0", 6);
  const std::string mesh =
      "/ColorSpace /DeviceRGB /BitsPerCoordinate 8 /BitsPerComponent 8 "
      "/Decode [0 600 0 400 0 1 0 1 0 1]";
  const struct
  {
    const char* name;
    std::string head, data;
    int64_t children;
  } cases[] = {
      {"three vertices", "<< /ShadingType 4 /BitsPerFlag 8 " + mesh, vertex + vertex + vertex, 2},
      {"no vertex", "<< /ShadingType 4 /BitsPerFlag 8 " + mesh, "", 1},
      {"two vertices", "<< /ShadingType 4 /BitsPerFlag 8 " + mesh, vertex + vertex, 1},
      {"a lattice of one row", "<< /ShadingType 5 /VerticesPerRow 2 " + mesh, vertex.substr(1) + vertex.substr(1), 1},
      {"a lattice of two rows", "<< /ShadingType 5 /VerticesPerRow 2 " + mesh, std::string(20, '\x40'), 2},
      {"a patch short", "<< /ShadingType 6 /BitsPerFlag 8 " + mesh, std::string(36, '\x40'), 1},
  };
  for (const auto& c : cases)
  {
    pdftest::Writer w = pdftest::OnePage("0 0 10 10 re f q 100 100 200 200 re W n /Sh sh Q",
                                         "<< /Shading << /Sh 5 0 R >> >>", "[0 0 600 400]");
    w.Stream(5, c.head, c.data);
    auto page = Import(w);
    ASSERT_TRUE(page) << c.name;
    EXPECT_EQ(page->GetChildCount(), c.children) << c.name;
  }
}

// Where a mask's group paints, its content shows; what follows the mask's end stays out of its
// group. Boxes are given from the page's top left, where a mark lies (0 0 10 10); the masks'
// groups clip to their boxes (the group "<clipped n>" of the form's box holds what they paint).
TEST(PdfImporterPaint, WhatAMaskHoldsAndWhereItEnds)
{
  const std::string half = "/SMask << /S /Luminosity /G 6 0 R >>";
  const struct
  {
    const char* name;
    std::string content;
    std::string tree;
  } cases[] = {
      {"a square under a mask of its left half", "q /Half gs 0 0 1 rg 0 40 100 60 re f Q",
       "[0 0 10 10, <masked 1> 2 [0 10 100 60, <mask> [<clipped 1> [0 10 50 60]]]]"},
      {"two shapes under one mask", "q /Half gs 0 0 1 rg 0 40 100 60 re f 0 40 40 20 re f Q",
       "[0 0 10 10, <masked 1> 2 [0 10 100 60, 0 50 40 20, <mask> [<clipped 1> [0 10 50 60]]]]"},
      {"a restore ends the mask", "q /Half gs 0 0 1 rg 0 40 100 60 re f Q 120 40 20 20 re f",
       "[0 0 10 10, <masked 1> 2 [0 10 100 60, <mask> [<clipped 1> [0 10 50 60]]], 120 50 20 20]"},
      {"None ends it", "/Half gs 0 0 1 rg 0 40 100 60 re f /None gs 120 40 20 20 re f",
       "[0 0 10 10, <masked 1> 2 [0 10 100 60, <mask> [<clipped 1> [0 10 50 60]]], 120 50 20 20]"},
      // A second mask replaces the first: its group lies beside the first one, not inside it.
      {"a mask after a mask", "/Half gs 0 40 100 60 re f /Right gs 0 40 100 60 re f",
       "[0 0 10 10, <masked 1> 2 [0 10 100 60, <mask> [<clipped 1> [0 10 50 60]]], <masked 2> 2 [0 10 100 60, <mask> "
       "[<clipped 2> [50 10 50 60]]]]"},
      // A name other than None, or a mask whose group paints nothing: no mask, and nothing shows.
      {"a name", "/Name gs 0 40 100 60 re f", "[0 0 10 10, 0 10 100 60]"},
      {"a mask that paints nothing", "/Nothing gs 0 40 100 60 re f", "[0 0 10 10]"},
  };
  for (const auto& c : cases)
  {
    pdftest::Writer w = pdftest::OnePage(
        "0 100 10 10 re f " + c.content,
        "<< /ExtGState << /Half << " + half +
            " >> /Right << /SMask << /S /Alpha /G 7 0 R >> >> /None << /SMask "
            "/None >> /Name << /SMask /Luminosity >> /Nothing << /SMask << /S /Alpha /G 8 0 R >> >> >> >>",
        "[0 0 200 110]");
    const std::string group = "<< /Type /XObject /Subtype /Form /BBox [0 0 200 110] /Group << /S /Transparency >>";
    w.Stream(6, group, "1 g 0 40 50 60 re f");
    w.Stream(7, group, "1 g 50 40 50 60 re f");
    w.Stream(8, group, "0 0 m 10 10 l n 0 0 0 0 re f");
    auto page = Import(w);
    ASSERT_TRUE(page) << c.name;
    const CDV_Box2d box = page->GetBounds();
    std::string tree = Shape(page.get(), box);
    tree = tree.substr(tree.find('['));
    EXPECT_EQ(tree, c.tree) << c.name;
  }
}

// The document masks by luminance, as the mat draws masks: what an Alpha mask's group paints
// (black, or a shading) masks as white, all it covers; a Luminosity mask keeps its colours.
TEST(PdfImporterPaint, AnAlphaMaskMasksAsWhiteWhatItCovers)
{
  for (const char* kind : {"Alpha", "Luminosity"})
  {
    pdftest::Writer w =
        pdftest::OnePage("/M gs 0 0 1 rg 0 0 100 100 re f",
                         "<< /ExtGState << /M << /SMask << /S /" + std::string(kind) + " /G 5 0 R >> >> >> >>");
    w.Stream(5,
             "<< /Type /XObject /Subtype /Form /BBox [0 0 200 100] /Group << /S /Transparency >> /Resources << "
             "/Shading << /Sh << /ShadingType 2 /ColorSpace /DeviceGray /Coords [0 0 200 0] /Function << "
             "/FunctionType 2 /Domain [0 1] /C0 [0] /C1 [1] /N 1 >> >> >> >>",
             "0 g 0 0 50 50 re f q 50 0 50 50 re W n /Sh sh Q");
    auto page = Import(w);
    ASSERT_TRUE(page) << kind;
    ASSERT_EQ(page->GetChildCount(), 1) << kind;
    CDV_VrimObject* group = page->GetChild(0);
    ASSERT_EQ(NameOf(group->GetChild(group->GetChildCount() - 1)), "<mask>") << kind;
    std::vector<CDV_VrimObject*> work{group->GetChild(group->GetChildCount() - 1)};
    int white = 0, other = 0;
    while (!work.empty())
    {
      CDV_VrimObject* o = work.back();
      work.pop_back();
      for (int64_t i = 0; i < o->GetChildCount(); ++i)
        work.push_back(o->GetChild(i));
      int fill = 0;
      o->GetFillType(fill);
      if (o->GetChildCount() > 0 || NameOf(o) == "clippath" || fill == 0)
        continue;
      CDV_Color colour;
      o->GetFillColor(colour);
      double r = 0, g = 0, b = 0;
      colour.GetRGB(r, g, b, 0);
      (fill == 1 && r == 1 && g == 1 && b == 1 ? white : other) += 1;
    }
    EXPECT_EQ(white, std::string(kind) == "Alpha" ? 2 : 0) << kind;
    EXPECT_EQ(other, std::string(kind) == "Alpha" ? 0 : 2) << kind;
  }
}

// At the size of a large drawing: 100,000 triangles under one soft mask (its group paints the
// page white) all come in, each in its place, in the mask's group before the mask.
TEST(PdfImporterPaint, AHundredThousandShapesUnderOneMaskComeInEachInItsPlace)
{
  constexpr int kColumns = 400, kCount = 100000;
  std::string content = "q /M gs 0 0 1 rg\n";
  content.reserve(static_cast<size_t>(kCount) * 40);
  for (int i = 0; i < kCount; ++i)
  {
    const std::string x = std::to_string(2 * (i % kColumns)), y = std::to_string(2 * (i / kColumns));
    const std::string x1 = std::to_string(2 * (i % kColumns) + 1), y1 = std::to_string(2 * (i / kColumns) + 1);
    content += x + " " + y + " m " + x1 + " " + y + " l " + x + " " + y1 + " l f\n";
  }
  content += "Q";
  pdftest::Writer w = pdftest::OnePage(content, "<< /ExtGState << /M << /SMask << /S /Luminosity /G 5 0 R >> >> >> >>",
                                       "[0 0 800 500]");
  w.Stream(5, "<< /Type /XObject /Subtype /Form /BBox [0 0 800 500] /Group << /S /Transparency >>",
           "1 g 0 0 m 800 0 l 800 500 l 0 500 l h f");
  auto page = Import(w);
  ASSERT_TRUE(page);
  ASSERT_EQ(page->GetChildCount(), 1);
  CDV_VrimObject* group = page->GetChild(0);
  EXPECT_EQ(NameOf(group), "<masked 1>");
  ASSERT_EQ(group->GetChildCount(), kCount + 1);
  EXPECT_EQ(NameOf(group->GetChild(kCount)), "<mask>");
  CDV_Box2d all{1e300, 1e300, -1e300, -1e300};
  for (int64_t i = 0; i < kCount; ++i)
  {
    const CDV_Box2d b = group->GetChild(i)->GetBounds();
    all = CDV_Box2d{std::min(all.minX, b.minX), std::min(all.minY, b.minY), std::max(all.maxX, b.maxX),
                    std::max(all.maxY, b.maxY)};
  }
  std::vector<bool> seen(kCount, false);
  for (int64_t i = 0; i < kCount; ++i)
  {
    CDV_VrimObject* shape = group->GetChild(i);
    ASSERT_EQ(shape->GetChildCount(), 0) << i;
    const CDV_Box2d b = shape->GetBounds();
    ASSERT_NEAR((b.maxX - b.minX) * 0.75, 1.0, 1e-9) << i;
    const int index = pdftest::GridCell(b.minX, b.maxY, all.minX, all.maxY, kColumns, 2.0);
    ASSERT_TRUE(index >= 0 && index < kCount && !seen[index]) << i << ": " << index;
    seen[index] = true;
  }
}

TEST(PdfImporterPaint, TilingPatternPaintsCellsWithinTheShapeTheyFill)
{
  // A square and a circle filled with a pattern of one small square a cell: each is a group of
  // the cells over its box, clipped by the shape, which is their cut line (cut only); the cells
  // are never cut.
  const std::string circle =
      "75 20 m 75 31.05 66.05 40 55 40 c 43.95 40 35 31.05 35 20 c 35 8.95 43.95 0 55 0 c "
      "66.05 0 75 8.95 75 20 c f";
  pdftest::Writer w = pdftest::OnePage("/CS0 cs /P0 scn 0 0 25 15 re f " + circle,
                                       "<< /Pattern << /P0 5 0 R >> /ColorSpace << /CS0 6 0 R >> >>");
  w.Stream(5, "<< /PatternType 1 /PaintType 1 /TilingType 1 /BBox [0 0 10 10] /XStep 10 /YStep 10 /Resources << >>",
           "0 g 0 0 2 2 re f");
  w.Object(6, "[/Pattern /DeviceRGB]");
  auto page = Import(w);
  ASSERT_TRUE(page);
  ASSERT_EQ(page->GetChildCount(), 2);
  // Cells of a 10-point grid over each box: 3 by 2 for the square, 5 by 5 for the circle less
  // those that lie outside it.
  const struct
  {
    double width, height;
    int64_t minCells, maxCells;
  } shapes[] = {{25, 15, 6, 6}, {40, 40, 9, 25}};
  for (int64_t i = 0; i < 2; ++i)
  {
    SCOPED_TRACE(i);
    CDV_VrimObject* group = page->GetChild(i);
    int clip = 0;
    group->GetClip(clip);
    EXPECT_EQ(clip, 1);
    ASSERT_GE(group->GetChildCount(), 2);
    CDV_VrimObject* clipPath = group->GetChild(group->GetChildCount() - 1);
    EXPECT_TRUE(VrimIsCutLineClip(clipPath));
    const CDV_Box2d b = clipPath->GetBounds();
    EXPECT_NEAR(b.maxX - b.minX, shapes[i].width * 4.0 / 3, 1e-3);
    EXPECT_NEAR(b.maxY - b.minY, shapes[i].height * 4.0 / 3, 1e-3);
    const int64_t cells = group->GetChildCount() - 1;
    EXPECT_GE(cells, shapes[i].minCells);
    EXPECT_LE(cells, shapes[i].maxCells);
    for (int64_t k = 0; k < cells; ++k)
    {
      CDV_VrimObject* cell = group->GetChild(k);
      int action = -1;
      cell->GetCutDrawType(action);
      EXPECT_EQ(action, 9) << k;
      const CDV_Box2d c = cell->GetBounds();
      EXPECT_NEAR(c.maxX - c.minX, 2 * 4.0 / 3, 1e-6) << k;
    }
  }
}

// An uncoloured pattern (PaintType 2) fills in the colour its fill operator gives: the shape stays,
// its stroke with B, and its fill is the program's pattern fill of the cell, a tile of the
// pattern's steps (inches), turned as the pattern's matrix turns it (the design's y runs
// downward: a turn of 30 degrees is one of 330); the cell's own colour operators are not its
// colour. A cell the matrix skews stays a plain fill of the colour.
TEST(PdfImporterPaint, AnUncolouredPatternFillKeepsItsShapeAndTilesItsCell)
{
  InstallPatternObjectHooks();
  const struct
  {
    const char* name;
    std::string content, matrix, cell;
    int fill, stroke;
    double rotate;
  } cases[] = {
      {"f", "/Cs cs 0 0 1 /P scn 0 0 60 40 re f", "", "0 0 10 10 re f", 2, 0, 0.0},
      {"B", "4 w /Cs cs 0 0 1 /P scn 0 0 60 40 re B", "", "0 0 10 10 re f", 2, 1, 0.0},
      {"a colour in the cell", "/Cs cs 0 0 1 /P scn 0 0 60 40 re f", "", "1 0 0 rg 0 0 10 10 re f", 2, 0, 0.0},
      {"a turn", "/Cs cs 0 0 1 /P scn 0 0 60 40 re f", "/Matrix [0.866025 0.5 -0.5 0.866025 0 0]", "0 0 10 10 re f", 2,
       0, 330.0},
      {"a skew", "/Cs cs 0 0 1 /P scn 0 0 60 40 re f", "/Matrix [1 0 0.5 1 0 0]", "0 0 10 10 re f", 1, 0, 0.0},
  };
  for (const auto& c : cases)
  {
    pdftest::Writer w = pdftest::OnePage(c.content, "<< /Pattern << /P 5 0 R >> /ColorSpace << /Cs 6 0 R >> >>");
    w.Stream(5,
             "<< /PatternType 1 /PaintType 2 /TilingType 1 /BBox [0 0 20 20] /XStep 20 /YStep 20 " + c.matrix +
                 " /Resources << >>",
             c.cell);
    w.Object(6, "[/Pattern /DeviceRGB]");
    auto page = Import(w);
    ASSERT_TRUE(page) << c.name;
    ASSERT_EQ(page->GetChildCount(), 1) << c.name;
    CDV_VrimObject* shape = page->GetChild(0);
    EXPECT_EQ(shape->GetChildCount(), 0) << c.name;
    int fill = 0, stroke = 0;
    shape->GetFillType(fill);
    shape->GetStrokeType(stroke);
    EXPECT_EQ(fill, c.fill) << c.name;
    EXPECT_EQ(stroke, c.stroke) << c.name;
    const CDV_Box2d b = shape->GetBounds();
    EXPECT_NEAR((b.maxX - b.minX) * 0.75, 60.0, 1e-9) << c.name;
    if (c.fill == 1)
    {
      CDV_Color colour;
      shape->GetFillColor(colour);
      double r = 0, g = 0, bl = 0;
      colour.GetRGB(r, g, bl, 0);
      EXPECT_EQ(std::vector<double>({r, g, bl}), std::vector<double>({0.0, 0.0, 1.0})) << c.name;
      continue;
    }
    const CDV_VrimPatternFill* pattern = nullptr;
    shape->GetPatternFillInto(pattern);
    ASSERT_TRUE(pattern) << c.name;
    EXPECT_NEAR(pattern->m_dWidth, 20.0 / 72, 1e-6) << c.name;
    EXPECT_NEAR(pattern->m_dHeight, 20.0 / 72, 1e-6) << c.name;
    EXPECT_NEAR(pattern->m_dRotate, c.rotate, 1e-4) << c.name;
    // The tile's picture: blue where the cell paints (a quarter of it), nothing elsewhere.
    CDV_Image picture;
    ASSERT_TRUE(const_cast<CDV_VrimPatternFill*>(pattern)->LoadStoredImage(picture)) << c.name;
    int64_t painted = 0, blue = 0;
    for (int64_t y = 0; y < picture.GetHeight(); ++y)
      for (int64_t x = 0; x < picture.GetWidth(); ++x)
      {
        uint32_t packed = 0;
        picture.GetPixelColor(x, y, packed);
        if (picture.GetAlphaAt(x, y) > 128)
        {
          ++painted;
          blue += (packed & 0xFFFFFF) == 0xFF0000u;
        }
      }
    EXPECT_NEAR(static_cast<double>(painted) / static_cast<double>(picture.GetWidth() * picture.GetHeight()), 0.25,
                0.02)
        << c.name;
    EXPECT_EQ(blue, painted) << c.name;
  }
}

TEST(PdfImporterPaint, FormMatrixScalesItsContent)
{
  pdftest::Writer w = pdftest::OnePage("/Fm0 Do 0 0 15 15 re f", "<< /XObject << /Fm0 5 0 R >> >>");
  w.Stream(5, "<< /Type /XObject /Subtype /Form /BBox [0 0 20 20] /Matrix [2 0 0 2 0 0]", "0 0 15 15 re f");
  auto page = Import(w);
  ASSERT_TRUE(page);
  ASSERT_EQ(page->GetChildCount(), 2);
  // 15 pt drawn at scale 2 is 40 units; the same square after the form is back at 20.
  const CDV_Box2d scaled = page->GetChild(0)->GetBounds();
  EXPECT_NEAR(scaled.maxX - scaled.minX, 40.0, 1e-6);
  const CDV_Box2d plain = page->GetChild(1)->GetBounds();
  EXPECT_NEAR(plain.maxX - plain.minX, 20.0, 1e-6);
}

TEST(PdfImporterPaint, BlendModeOfTheGraphicsStateGoesToFilledShapes)
{
  struct Case
  {
    const char* states;  // the ExtGState bodies G0, G1 applied in turn
    const char* second;
    int mode;
  };
  const Case cases[] = {
      {"<< /BM /Multiply >>", nullptr, 1},
      {"<< /BM /Screen >>", nullptr, 2},
      {"<< /BM /Exclusion >>", nullptr, 11},
      {"<< /BM /Normal >>", nullptr, 0},
      {"<< /BM [/Darken /Normal] >>", nullptr, 0},   // an array is not read
      {"<< /BM /Multiply >>", "<< /BM /Foo >>", 1},  // an unknown name keeps the mode
      {"<< /BM /Multiply >>", "<< /BM /Lighten >>", 5},
  };
  for (const Case& c : cases)
  {
    const std::string content = c.second ? "/G0 gs /G1 gs 0 0 10 10 re f" : "/G0 gs 0 0 10 10 re f";
    pdftest::Writer w =
        pdftest::OnePage(content + " 0 0 10 10 re S q 1 0 0 rg Q", "<< /ExtGState << /G0 5 0 R /G1 6 0 R >> >>");
    w.Object(5, c.states);
    w.Object(6, c.second ? c.second : "<< >>");
    auto page = Import(w);
    ASSERT_TRUE(page) << c.states;
    ASSERT_EQ(page->GetChildCount(), 2) << c.states;
    int mode = -1;
    page->GetChild(0)->GetCompositeMode(mode);
    EXPECT_EQ(mode, c.mode) << c.states << " " << (c.second ? c.second : "");
  }
  // q..Q brings the mode back; the shading rectangle carries it too.
  pdftest::Writer w = pdftest::OnePage("q /G0 gs 0 0 5 5 re f Q 0 0 5 5 re f q /G0 gs 10 10 30 30 re W n /Sh0 sh Q",
                                       "<< /ExtGState << /G0 5 0 R >> /Shading << /Sh0 6 0 R >> >>");
  w.Object(5, "<< /BM /ColorBurn >>");
  w.Object(6, "<< /ShadingType 2 /ColorSpace /DeviceRGB /Coords [10 0 40 0] /Function 7 0 R >>");
  w.Object(7, "<< /FunctionType 2 /Domain [0 1] /C0 [1 0 0] /C1 [0 1 0] /N 1 >>");
  auto page = Import(w);
  ASSERT_TRUE(page);
  ASSERT_EQ(page->GetChildCount(), 3);
  int inside = -1, after = -1, shaded = -1;
  page->GetChild(0)->GetCompositeMode(inside);
  page->GetChild(1)->GetCompositeMode(after);
  ASSERT_EQ(page->GetChild(2)->GetChildCount(), 2);
  page->GetChild(2)->GetChild(0)->GetCompositeMode(shaded);
  EXPECT_EQ(inside, 7);
  EXPECT_EQ(after, 0);
  EXPECT_EQ(shaded, 7);
}

}  // namespace

// ---------------------------------------------------------------- text

namespace {

class PdfImporterText : public ::testing::Test
{
protected:
  void SetUp() override
  {
    m_pPrevious = CDV_VrimFont::GetCurrentFontList();
    m_Fonts.LoadSystemFonts(false);
    CDV_VrimFont::SetCurrentFontList(&m_Fonts);
  }
  void TearDown() override { CDV_VrimFont::SetCurrentFontList(m_pPrevious); }

  static pdftest::Writer Page(const std::string& content)
  {
    pdftest::Writer w = pdftest::OnePage(content, "<< /Font << /F1 5 0 R >> >>");
    // An installed font by its PostScript name: the text stays text in it.
    w.Object(5, "<< /Type /Font /Subtype /TrueType /BaseFont /DejaVuSans >>");
    return w;
  }

  CDV_VrimFontList m_Fonts;
  CDV_VrimFontList* m_pPrevious = nullptr;
};

// The texts of one text object, in order.
std::vector<CDV_VrimObject*> Texts(CDV_VrimObject* page)
{
  std::vector<CDV_VrimObject*> out;
  for (int64_t i = 0; page && i < page->GetChildCount(); ++i)
    for (int64_t j = 0; j < page->GetChild(i)->GetChildCount(); ++j)
      out.push_back(page->GetChild(i)->GetChild(j));
  return out;
}

TEST_F(PdfImporterText, TwoTjGiveTwoTextsSideBySide)
{
  if (m_Fonts.GetCount(kVrimFontListAll) == 0)
    GTEST_SKIP() << "no fonts installed";
  auto page = Import(Page("BT /F1 24 Tf 10 10 Td (AB) Tj (C) Tj ET"));
  ASSERT_TRUE(page);
  const std::vector<CDV_VrimObject*> texts = Texts(page.get());
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0]->GetChildCount(), 2);
  EXPECT_EQ(texts[1]->GetChildCount(), 1);
  const CDV_Box2d first = texts[0]->GetBounds(), second = texts[1]->GetBounds();
  // The second starts where the first's advance ends (ink aside).
  const double width = first.maxX - first.minX;
  EXPECT_NEAR(second.minX, first.maxX, width * 0.3);
  // 24 pt glyphs: "AB" is about 1.3 em, some 42 units at 96/72.
  EXPECT_GT(width, 30.0);
  EXPECT_LT(width, 50.0);
}

TEST_F(PdfImporterText, ColourAtBTAndRenderModes)
{
  if (m_Fonts.GetCount(kVrimFontListAll) == 0)
    GTEST_SKIP() << "no fonts installed";
  auto page = Import(Page("0 0 1 rg BT /F1 24 Tf (A) Tj 1 0 0 rg (B) Tj 3 Tr (C) Tj ET"));
  ASSERT_TRUE(page);
  const std::vector<CDV_VrimObject*> texts = Texts(page.get());
  ASSERT_EQ(texts.size(), 3u);
  struct Expect
  {
    int fill;
    double r, g, b;
  };
  const Expect expected[3] = {{1, 0, 0, 1}, {1, 1, 0, 0}, {0, 0, 0, 0}};
  for (size_t i = 0; i < 3; ++i)
  {
    ASSERT_EQ(texts[i]->GetChildCount(), 1) << i;
    CDV_VrimObject* glyph = texts[i]->GetChild(0);
    int fill = -1, stroke = -1;
    glyph->GetFillType(fill);
    glyph->GetStrokeType(stroke);
    EXPECT_EQ(fill, expected[i].fill) << i;
    EXPECT_EQ(stroke, 0) << i;
    if (fill == 1)
    {
      CDV_Color color;
      glyph->GetFillColor(color);
      double r, g, b;
      color.GetRGB(r, g, b, 0);
      EXPECT_NEAR(r, expected[i].r, 1e-6) << i;
      EXPECT_NEAR(g, expected[i].g, 1e-6) << i;
      EXPECT_NEAR(b, expected[i].b, 1e-6) << i;
    }
  }
}

}  // namespace

}  // namespace pdf_importer_paint_test
