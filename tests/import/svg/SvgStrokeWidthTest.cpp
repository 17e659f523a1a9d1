// An imported stroke keeps its width in the object, in the document's units (96 per inch), as a
// renderer strokes it: the stroke-width in its own unit, through the viewBox and the transforms
// of the element and its groups; the path itself (the cut line) is the stroke's centre line.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "document/objects/CDV_VrimObject.h"
#include "document/CDV_VrimPathList.h"
#include "geometry/CDV_VrimSubpath.h"
#include "import/svg/CDV_VrimObjectImporterSvg.h"

namespace svg_stroke_width_test {

namespace {

// The first object without children of the tree.
CDV_VrimObject* FirstLeaf(CDV_VrimObject* object)
{
  while (object != nullptr && object->GetChildCount() > 0)
    object = object->GetChild(0);
  return object;
}

constexpr double kMillimetre = 96.0 / 25.4;

}  // namespace

TEST(SvgStrokeWidth, TheWidthComesThroughTheUnitsTheViewBoxAndTheTransforms)
{
  struct Case
  {
    const char* what;
    const char* svg;
    double width;  // document units
  };
  const Case cases[] = {
      {"user units of a millimetre",
       "<svg xmlns='http://www.w3.org/2000/svg' width='100mm' height='100mm' viewBox='0 0 100 100'>"
       "<path d='M10 10 L90 10' fill='none' stroke='#000' stroke-width='2'/></svg>",
       2 * kMillimetre},
      {"a viewBox that doubles",
       "<svg xmlns='http://www.w3.org/2000/svg' width='100mm' height='100mm' viewBox='0 0 50 50'>"
       "<path d='M10 10 L40 10' fill='none' stroke='#000' stroke-width='1'/></svg>",
       2 * kMillimetre},
      {"a group's scale",
       "<svg xmlns='http://www.w3.org/2000/svg' width='100mm' height='100mm' viewBox='0 0 100 100'>"
       "<g transform='scale(2)'><path d='M10 10 L40 10' fill='none' stroke='#000' stroke-width='1'/></g></svg>",
       2 * kMillimetre},
      {"the element's own scale and a group's",
       "<svg xmlns='http://www.w3.org/2000/svg' width='100mm' height='100mm' viewBox='0 0 100 100'>"
       "<g transform='scale(4)'><path transform='scale(0.5)' d='M10 10 L40 10' fill='none' stroke='#c00' "
       "stroke-width='1.5'/></g></svg>",
       3 * kMillimetre},
      {"millimetres given",
       "<svg xmlns='http://www.w3.org/2000/svg' width='4in' height='4in'>"
       "<path d='M10 10 L90 10' fill='none' stroke='#000' stroke-width='2mm'/></svg>",
       2 * kMillimetre},
      {"an inherited width",
       "<svg xmlns='http://www.w3.org/2000/svg' width='2in' height='1in' viewBox='0 0 2 1'>"
       "<g stroke-width='0.25'><rect x='0.5' y='0.25' width='1' height='0.5' fill='#fff' "
       "stroke='#000'/></g></svg>",
       24.0},
      {"the default of one user unit",
       "<svg xmlns='http://www.w3.org/2000/svg' width='2in' height='1in' "
       "viewBox='0 0 20 10'><path d='M1 1 L19 1' fill='none' stroke='#000'/></svg>",
       9.6},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.what);
    CDV_VrimObjectImporterSvg importer;
    std::unique_ptr<CDV_VrimObject> result(importer.ImportFromMemory(c.svg, std::strlen(c.svg), 0));
    ASSERT_NE(result, nullptr);
    CDV_VrimObject* shape = FirstLeaf(result.get());
    ASSERT_NE(shape, nullptr);
    int type = 0;
    shape->GetStrokeType(type);
    EXPECT_EQ(type, 1);
    double width = 0.0;
    shape->GetStrokeWidth(width);
    EXPECT_NEAR(width, c.width, 1e-9);
  }
}

// The cut line is the path's centre line: a line stroked 2 mm wide keeps its two points, 80 mm
// apart, and its box is the line's own (no half width added).
TEST(SvgStrokeWidth, TheCutLineStaysTheCentreLine)
{
  const char svg[] =
      "<svg xmlns='http://www.w3.org/2000/svg' width='100mm' height='100mm' viewBox='0 0 100 100'>"
      "<path d='M10 10 L90 10' fill='none' stroke='#000' stroke-width='2'/></svg>";
  CDV_VrimObjectImporterSvg importer;
  std::unique_ptr<CDV_VrimObject> result(importer.ImportFromMemory(svg, std::strlen(svg), 0));
  ASSERT_NE(result, nullptr);
  CDV_VrimObject* shape = FirstLeaf(result.get());
  ASSERT_NE(shape, nullptr);
  CDV_VrimPathList& list = shape->GetOwnPathList();
  ASSERT_EQ(list.GetSubpathCount(), 1);
  const CDV_VrimSubpath* line = list.GetSubpath(0);
  ASSERT_EQ(line->m_vecPoints.size(), 2u);
  EXPECT_NEAR(line->m_vecPoints[1]->m_dX - line->m_vecPoints[0]->m_dX, 80 * kMillimetre, 1e-9);
  EXPECT_NEAR(line->m_vecPoints[1]->m_dY - line->m_vecPoints[0]->m_dY, 0.0, 1e-9);
  const CDV_Box2d box = shape->GetBounds();
  EXPECT_NEAR(box.maxX - box.minX, 80 * kMillimetre, 1e-9);
  EXPECT_NEAR(box.maxY - box.minY, 0.0, 1e-9);
}

}  // namespace svg_stroke_width_test
