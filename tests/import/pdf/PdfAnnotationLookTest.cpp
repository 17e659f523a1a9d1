// The looks viewers build for annotations and fields without an appearance stream, as objects.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "PdfTestFiles.h"
#include "PdfTestPages.h"
#include "document/CDV_VrimPathList.h"
#include "document/objects/CDV_VrimObject.h"
#include "foundation/CDV_Color.h"
#include "geometry/CDV_VrimSubpath.h"
#include "geometry/CDV_VrimPathPoint.h"
#include "import/pdf/CDV_VrimObjectImporterPdf.h"

namespace pdf_annotation_look_test {

namespace {

// The import of a page of the one annotation (object 5) with the form's Helvetica as /Helv, its
// shapes in drawing order.
struct SDV_Look
{
  std::unique_ptr<CDV_VrimObject> page;
  std::vector<CDV_VrimObject*> shapes;
};

SDV_Look ImportLook(const std::string& annotation)
{
  pdftest::Writer w = pdftest::OnePage("", "<< >>", "[0 0 600 400]", "/Annots [5 0 R]");
  w.Object(1, "<< /Type /Catalog /Pages 2 0 R /AcroForm << /Fields [5 0 R] /DR << /Font << /Helv 6 0 R >> >> >> >>");
  w.Object(5, annotation);
  w.Object(6, "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>");
  CDV_VrimObjectImporterPdf importer;
  SDV_Look look;
  look.page.reset(importer.ImportFromMemory(w.Build(), 0, 0));
  std::function<void(CDV_VrimObject*)> walk = [&](CDV_VrimObject* o) {
    int clip = 0;
    o->GetClip(clip);
    const int64_t content = o->GetChildCount() - (clip == 1 ? 1 : 0);
    for (int64_t i = 0; i < content; ++i)
      walk(o->GetChild(i));
    if (o->m_nKind == kVrimKindShape && o->GetChildCount() == 0)
      look.shapes.push_back(o);
  };
  if (look.page)
    walk(look.page.get());
  return look;
}

uint32_t FillOf(CDV_VrimObject* o)
{
  CDV_Color colour;
  o->GetFillColor(colour);
  return colour.ToARGB() & 0xFFFFFF;  // 0xBBGGRR
}

uint32_t StrokeOf(CDV_VrimObject* o)
{
  CDV_Color colour;
  o->GetStrokeColor(colour);
  return colour.ToARGB() & 0xFFFFFF;
}

// A box in points of the page (y upward), from the import (96 an inch, y downward) and the
// page's top left (0, 400) at the import's origin when `page` is the page box's top left.
struct SDV_Points
{
  double left, bottom, right, top;
};

SDV_Points PointsOf(CDV_VrimObject* o, const CDV_Box2d& page, double pageLeft, double pageTop)
{
  const CDV_Box2d b = o->GetBounds();
  return {pageLeft + (b.minX - page.minX) * 0.75, pageTop - (b.maxY - page.minY) * 0.75,
          pageLeft + (b.maxX - page.minX) * 0.75, pageTop - (b.minY - page.minY) * 0.75};
}

// Highlight: each quadrilateral a filled shape in the colour, multiplied onto the page, its ends
// bowed out by a quarter of its height; Underline, StrikeOut, Squiggly: strokes of one point in
// the colour along the bottom, through the middle, zigzag along the bottom.
TEST(PdfAnnotationLook, TextMarkupsFromTheirQuadrilaterals)
{
  const SDV_Look highlight = ImportLook(
      "<< /Type /Annot /Subtype /Highlight /Rect [20 300 220 340] /C [1 1 0] /QuadPoints [20 340 220 340 20 300 220 "
      "300] >>");
  ASSERT_EQ(highlight.shapes.size(), 1u);
  CDV_VrimObject* band = highlight.shapes[0];
  int fill = 0, stroke = 0, blend = 0;
  band->GetFillType(fill);
  band->GetStrokeType(stroke);
  band->GetCompositeMode(blend);
  EXPECT_EQ(fill, 1);
  EXPECT_EQ(stroke, 0);
  EXPECT_EQ(blend, 1);  // Multiply
  EXPECT_EQ(FillOf(band), 0x00FFFFu);
  // Corners 200 by 40 points apart, the ends' control points a quarter of 40 out from them.
  const CDV_VrimSubpath* outline = band->GetOwnPathList().GetSubpath(0);
  EXPECT_TRUE(outline->m_bClosed);
  double anchorsLeft = 1e9, anchorsRight = -1e9, controlsLeft = 1e9, controlsRight = -1e9, top = 1e9, bottom = -1e9;
  for (int i = 0; i < outline->GetPointCount(); ++i)
  {
    const CDV_VrimPathPoint* p = outline->GetPoint(i);
    double& left = p->IsAnchor() ? anchorsLeft : controlsLeft;
    double& right = p->IsAnchor() ? anchorsRight : controlsRight;
    left = std::min(left, p->m_dX * 0.75);
    right = std::max(right, p->m_dX * 0.75);
    top = std::min(top, p->m_dY * 0.75);
    bottom = std::max(bottom, p->m_dY * 0.75);
  }
  EXPECT_NEAR(anchorsRight - anchorsLeft, 200, 1e-6);
  EXPECT_NEAR(bottom - top, 40, 1e-6);
  EXPECT_NEAR(anchorsLeft - controlsLeft, 10, 1e-6);
  EXPECT_NEAR(controlsRight - anchorsRight, 10, 1e-6);

  struct Line
  {
    const char* kind;
    uint32_t colour;
    double bottom, top;  // of the stroke's path, points
    int corners;
  } lines[] = {
      {"Underline", 0x0000FFu, 300, 300, 2},
      {"StrikeOut", 0xFF0000u, 320, 320, 2},
      // The zigzag: a start and a point every 2 points across the 200.
      {"Squiggly", 0x00AA00u, 300, 300 + 40.0 / 6, 101},
  };
  for (const Line& l : lines)
  {
    const std::string colour = l.colour == 0x0000FFu ? "[1 0 0]" : l.colour == 0xFF0000u ? "[0 0 1]" : "[0 0.6667 0]";
    const SDV_Look look =
        ImportLook(std::string("<< /Type /Annot /Subtype /") + l.kind + " /Rect [20 300 220 340] /C " + colour +
                   " /QuadPoints [20 340 220 340 20 300 220 300] >>");
    ASSERT_EQ(look.shapes.size(), 1u) << l.kind;
    CDV_VrimObject* line = look.shapes[0];
    int lineFill = 0, lineStroke = 0;
    line->GetFillType(lineFill);
    line->GetStrokeType(lineStroke);
    EXPECT_EQ(lineFill, 0) << l.kind;
    EXPECT_EQ(lineStroke, 1) << l.kind;
    EXPECT_EQ(StrokeOf(line), l.colour) << l.kind;
    double width = 0;
    line->GetStrokeWidth(width);
    EXPECT_NEAR(width, 4.0 / 3, 1e-9) << l.kind;  // one point
    const CDV_Box2d box = line->GetBounds();
    EXPECT_NEAR((box.maxX - box.minX) * 0.75, 200, 1e-6) << l.kind;
    EXPECT_NEAR((box.maxY - box.minY) * 0.75, l.top - l.bottom, 1e-3) << l.kind;
    EXPECT_EQ(line->GetOwnPathList().GetSubpath(0)->GetPointCount(), l.corners) << l.kind;
  }
}

// A Polygon: its vertices closed, filled in its interior colour and stroked in its colour at
// its border width; a FreeText: its box filled in its colour and framed, its text inside.
TEST(PdfAnnotationLook, PolygonAndFreeText)
{
  const SDV_Look polygon = ImportLook(
      "<< /Type /Annot /Subtype /Polygon /Rect [250 100 450 300] /C [1 0 0] /IC [0 0 1] "
      "/BS << /W 4 >> /Vertices [260 110 440 150 350 290] >>");
  ASSERT_EQ(polygon.shapes.size(), 1u);
  CDV_VrimObject* triangle = polygon.shapes[0];
  EXPECT_EQ(FillOf(triangle), 0xFF0000u);
  EXPECT_EQ(StrokeOf(triangle), 0x0000FFu);
  double width = 0;
  triangle->GetStrokeWidth(width);
  EXPECT_NEAR(width, 4 * 4.0 / 3, 1e-9);
  EXPECT_TRUE(triangle->GetOwnPathList().GetSubpath(0)->m_bClosed);
  const CDV_Box2d t = triangle->GetBounds();
  EXPECT_NEAR((t.maxX - t.minX) * 0.75, 180, 1e-6);
  EXPECT_NEAR((t.maxY - t.minY) * 0.75, 180, 1e-6);

  const SDV_Look free = ImportLook(
      "<< /Type /Annot /Subtype /FreeText /Rect [250 320 550 380] "
      "/DA (/Helv 20 Tf 0 0 1 rg) /Contents (Free) /C [1 1 0] >>");
  ASSERT_GE(free.shapes.size(), 2u);
  CDV_VrimObject* box = free.shapes[0];
  EXPECT_EQ(FillOf(box), 0x00FFFFu);
  EXPECT_EQ(StrokeOf(box), 0xFF0000u);  // framed in the text's colour
  const CDV_Box2d frame = box->GetBounds();
  EXPECT_NEAR((frame.maxX - frame.minX) * 0.75, 299, 1e-6);  // inset half the border width
  // The text at the top left, 2 points in, its baseline a size below that.
  const SDV_Points text = PointsOf(free.shapes[1], frame, 250.5, 379.5);
  EXPECT_NEAR(text.left, 252 + 1.3, 0.5);  // F's own left bearing
  EXPECT_GT(text.top, 358);
  EXPECT_LT(text.top, 378);
  EXPECT_EQ(FillOf(free.shapes[1]), 0xFF0000u);
}

// A Square and a Circle: the rectangle or the ellipse half the border width inside the Rect,
// filled in the interior colour and stroked in the colour at the border width; a border of 0
// strokes nothing, and without either colour there is no look.
TEST(PdfAnnotationLook, SquareAndCircle)
{
  const struct
  {
    const char* annotation;
    size_t shapes;
    int fill, stroke;
    double width, height, strokeWidth;
  } cases[] = {
      {"/Subtype /Square /Rect [100 100 300 200] /C [1 0 0] /IC [0 0 1] /BS << /W 6 >>", 1, 1, 1, 194, 94, 6},
      {"/Subtype /Square /Rect [100 100 300 200] /IC [0 0 1] /BS << /W 0 >>", 1, 1, 0, 200, 100, 0},
      {"/Subtype /Circle /Rect [100 100 300 200] /C [1 0 0] /BS << /W 4 >>", 1, 0, 1, 196, 96, 4},
      {"/Subtype /Circle /Rect [100 100 300 200] /C [1 0 0] /IC [0 0 1]", 1, 1, 1, 199, 99, 1},
      {"/Subtype /Circle /Rect [100 100 300 200] /BS << /W 4 >>", 0, 0, 0, 0, 0, 0},
  };
  for (const auto& c : cases)
  {
    const SDV_Look look = ImportLook(std::string("<< /Type /Annot ") + c.annotation + " >>");
    ASSERT_EQ(look.shapes.size(), c.shapes) << c.annotation;
    if (c.shapes == 0)
      continue;
    CDV_VrimObject* shape = look.shapes[0];
    int fill = 0, stroke = 0;
    shape->GetFillType(fill);
    shape->GetStrokeType(stroke);
    EXPECT_EQ(fill, c.fill) << c.annotation;
    EXPECT_EQ(stroke, c.stroke) << c.annotation;
    if (c.fill)
      EXPECT_EQ(FillOf(shape), 0xFF0000u) << c.annotation;  // 0xBBGGRR: blue
    if (c.stroke)
    {
      EXPECT_EQ(StrokeOf(shape), 0x0000FFu) << c.annotation;
      double width = 0;
      shape->GetStrokeWidth(width);
      EXPECT_NEAR(width, c.strokeWidth * 4.0 / 3, 1e-9) << c.annotation;
    }
    const CDV_Box2d b = shape->GetBounds();
    EXPECT_NEAR((b.maxX - b.minX) * 0.75, c.width, 1e-3) << c.annotation;
    EXPECT_NEAR((b.maxY - b.minY) * 0.75, c.height, 1e-3) << c.annotation;
  }
}

// Characters a FreeText's font has no code for (its DA's Helvetica: Arabic, say) are left out, as
// viewers leave them out: "A" and "B" around Arabic, in a hex or a literal string, show as "AB"
// does, Arabic alone shows no text; a character WinAnsi codes past Latin-1 (the euro) shows.
TEST(PdfAnnotationLook, FreeTextLeavesOutWhatItsFontCannotShow)
{
  const auto look = [](const std::string& contents) {
    return ImportLook(
        "<< /Type /Annot /Subtype /FreeText /Rect [50 100 550 300] /DA (/Helv 60 Tf 0 0 1 rg) "
        "/BS << /W 0 >> /Contents " +
        contents + " >>");
  };
  const SDV_Look plain = look("(AB)");
  const SDV_Look around = look(pdftest::Utf16Hex({'A', 0x0633, 0x0644, 'B'}));
  const SDV_Look literal = look(std::string("(\xFE\xFF\0A\x06\x33\x06\x44\0B)", 12));
  const SDV_Look arabic = look(pdftest::Utf16Hex({0x0633, 0x0644, 0x0627, 0x0645}));
  const SDV_Look euro = look(pdftest::Utf16Hex({0x20AC}));
  ASSERT_EQ(plain.shapes.size(), 1u);
  const CDV_Box2d a = plain.shapes[0]->GetBounds();
  for (const SDV_Look* other : {&around, &literal})
  {
    ASSERT_EQ(other->shapes.size(), 1u);
    const CDV_Box2d b = other->shapes[0]->GetBounds();
    EXPECT_NEAR(a.maxX - a.minX, b.maxX - b.minX, 1e-6);
    EXPECT_NEAR(a.maxY - a.minY, b.maxY - b.minY, 1e-6);
    EXPECT_EQ(plain.shapes[0]->GetOwnPathList().GetSubpathCount(),
              other->shapes[0]->GetOwnPathList().GetSubpathCount());
  }
  EXPECT_TRUE(arabic.shapes.empty());
  ASSERT_EQ(euro.shapes.size(), 1u);
  const CDV_Box2d e = euro.shapes[0]->GetBounds();
  EXPECT_GT((e.maxX - e.minX) * 0.75, 20.0);  // a glyph 0.56 em wide, not a question mark's 0.33
}

// Text fields: the value centred, right-aligned 2 points in, or one character in the middle of
// each cell of a comb field; the MK background fills the field; a Text note is a 24-point icon
// at the top left of its Rect.
TEST(PdfAnnotationLook, FieldsAndNotes)
{
  const auto centres = [](const SDV_Look& look) {
    std::vector<double> out;
    for (CDV_VrimObject* glyph : look.shapes)
    {
      const CDV_Box2d b = glyph->GetBounds();
      out.push_back((b.minX + b.maxX) / 2 * 0.75);
    }
    std::sort(out.begin(), out.end());
    return out;
  };
  // A comb field of four cells 75 points wide: the digits 75 points apart (the import's origin
  // is the first digit's left edge, so the distances tell).
  const SDV_Look comb = ImportLook(
      "<< /Type /Annot /Subtype /Widget /FT /Tx /T (b) /V (8888) /Ff 16777216 /MaxLen 4 "
      "/DA (/Helv 40 Tf 0 g) /Rect [20 200 320 260] >>");
  const std::vector<double> digits = centres(comb);
  ASSERT_EQ(digits.size(), 4u);
  for (size_t i = 1; i < 4; ++i)
    EXPECT_NEAR(digits[i] - digits[i - 1], 75, 1e-3) << i;
  // Centred: the digit's middle is the field's, which a frame of the field's size shows.
  const SDV_Look centred = ImportLook(
      "<< /Type /Annot /Subtype /Widget /FT /Tx /T (a) /V (8) /Q 1 /DA (/Helv 40 Tf 0 g) "
      "/MK << /BG [0.9 0.9 0.9] >> /Rect [20 300 220 360] >>");
  ASSERT_EQ(centred.shapes.size(), 2u);
  const CDV_Box2d field = centred.shapes[0]->GetBounds();
  EXPECT_NEAR((field.maxX - field.minX) * 0.75, 200, 1e-6);
  EXPECT_EQ(FillOf(centred.shapes[0]), 0xE5E5E5u);
  const CDV_Box2d digit = centred.shapes[1]->GetBounds();
  EXPECT_NEAR((digit.minX + digit.maxX) / 2, (field.minX + field.maxX) / 2, 1.5);
  // Right-aligned: its right edge 2 points and the "t"'s bearing in from the field's.
  const SDV_Look right = ImportLook(
      "<< /Type /Annot /Subtype /Widget /FT /Tx /T (c) /V (t) /Q 2 /DA (/Helv 40 Tf 0 g) "
      "/MK << /BG [1 1 1] >> /Rect [250 300 550 360] >>");
  ASSERT_EQ(right.shapes.size(), 2u);
  const CDV_Box2d area = right.shapes[0]->GetBounds(), glyph = right.shapes[1]->GetBounds();
  EXPECT_GT((area.maxX - glyph.maxX) * 0.75, 2.0);
  EXPECT_LT((area.maxX - glyph.maxX) * 0.75, 4.0);

  const SDV_Look note = ImportLook("<< /Type /Annot /Subtype /Text /Rect [480 100 500 120] /C [1 1 0] >>");
  ASSERT_FALSE(note.shapes.empty());
  const CDV_Box2d icon = note.page->GetBounds();
  EXPECT_NEAR((icon.maxX - icon.minX) * 0.75, 24, 1e-6);
  EXPECT_NEAR((icon.maxY - icon.minY) * 0.75, 24, 1e-6);
  EXPECT_EQ(FillOf(note.shapes[0]), 0x00FFFFu);
}

}  // namespace

}  // namespace pdf_annotation_look_test
