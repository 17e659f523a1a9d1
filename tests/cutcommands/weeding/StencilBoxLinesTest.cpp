// The stencil box's dividing lines: the shared line list, finding a line under the pointer and
// rebuilding the segments from the box and its outline.
#include <gtest/gtest.h>

#include <vector>

#include "WeedBoxTestShapes.h"
#include "cutcommands/weeding/CDV_VrimObjectWeedBox.h"

namespace stencil_box_lines_test {

namespace {

std::vector<double> Inches(const StencilBoxLine* line)
{
  std::vector<double> out;
  for (double p : line->m_vPieces)
    out.push_back(p / 96.0);
  return out;
}

TEST(StencilBoxLines, ALineIsFoundAtTwoPathUnitsAndNotAtThree)
{
  CDV_VrimWeedLineList list;
  AppendStencilBoxLine(list, nullptr);
  EXPECT_EQ(list.GetCount(), 0u);
  auto* horizontal = new StencilBoxLine(kVrimStencilLineHorizontal, 1.0, 2.0);
  auto* vertical = new StencilBoxLine(kVrimStencilLineVertical | 2, 5.0, 0.0);
  AppendStencilBoxLine(list, horizontal);
  AppendStencilBoxLine(list, vertical);
  ASSERT_EQ(list.GetCount(), 2u);

  const struct
  {
    double x, y;
    const StencilBoxLine* expected;
  } kCases[] = {
      {9.0, 2.0 - 2.0 / 96, horizontal},  // 2 path units above the horizontal line
      {9.0, 2.0 + 2.0 / 96, horizontal},
      {9.0, 2.0 - 3.0 / 96, nullptr},     // 3 path units: not on it
      {5.0 + 2.0 / 96, 7.0, vertical},
      {5.0 - 3.0 / 96, 7.0, nullptr},
  };
  for (const auto& c : kCases)
    EXPECT_EQ(FindStencilBoxLineAt(list, c.x, c.y), c.expected) << c.x << ", " << c.y;
}

TEST(StencilBoxLines, TheBoxBuildsItsLinesAndFindsHorizontalOnesFirst)
{
  auto outline = weedtest::Square(1.0, 1.0, 3.0, 3.0);
  CDV_VrimObjectStencilBox box;
  box.m_rcBounds = CDV_Box2d{0.5, 0.5, 4.0, 4.0};
  EXPECT_FALSE(box.AddHorizontalLine(1, 2.0, 4.5));  // below the box
  EXPECT_FALSE(box.AddVerticalLine(0, 0.25, 2.0));   // left of it
  ASSERT_TRUE(box.AddHorizontalLine(0, 2.0, 2.0));
  // Without a path object the line is not built yet.
  EXPECT_TRUE(box.m_HorizontalLines.GetLines()[0]->m_vPieces.empty());
  box.m_pPathObject = outline.get();
  ASSERT_TRUE(box.AddVerticalLine(1, 2.0, 1.0));
  const StencilBoxLine* vertical = box.m_VerticalLines.GetLines()[0];
  EXPECT_EQ(vertical->m_nFlags, kVrimStencilLineVertical | 1);
  EXPECT_EQ(Inches(vertical), (std::vector<double>{0.5, 1.0, 1.0, 3.0, 3.0, 4.0}));

  RebuildStencilBoxLines(box.m_HorizontalLines, box.m_pPathObject, box.m_rcBounds);
  // Kind 0 spans the box without stopping at the outline.
  EXPECT_EQ(Inches(box.m_HorizontalLines.GetLines()[0]), (std::vector<double>{0.5, 4.0}));
  // At (2, 2) both lines pass; the horizontal one answers.
  EXPECT_EQ(box.FindLineAt(2.0, 2.0), box.m_HorizontalLines.GetLines()[0]);
  EXPECT_EQ(box.FindLineAt(2.0, 3.5), vertical);
  EXPECT_EQ(box.FindLineAt(3.5, 3.5), nullptr);
}

}  // namespace

}  // namespace stencil_box_lines_test
