#include <gtest/gtest.h>

#include <vector>

#include "workspace/mat/CDV_VrimMatBoxGrid.h"

namespace mat_box_grid_test {

// Boxes of a page laid out in rows, with one over everything, one without area and one far off.
std::vector<DV_RECT> SampleBoxes()
{
  std::vector<DV_RECT> boxes;
  for (int64_t row = 0; row < 10; ++row)
    for (int64_t col = 0; col < 10; ++col)
      boxes.push_back(DV_RECT{col * 100, row * 100, col * 100 + 60, row * 100 + 40});
  boxes.push_back(DV_RECT{-(int64_t{1} << 50), -(int64_t{1} << 50), int64_t{1} << 50, int64_t{1} << 50});  // 100
  boxes.push_back(DV_RECT{500, 500, 500, 600});  // 101: no area
  boxes.push_back(DV_RECT{5000, 5000, 5100, 5100});  // 102
  boxes.push_back(DV_RECT{0, 0, 1000, 20});  // 103: over a whole row of cells
  return boxes;
}

TEST(MatBoxGrid, FindsExactlyTheBoxesSharingAreaWithTheRectangleInTheirOrder)
{
  CDV_VrimMatBoxGrid grid;
  grid.Build(SampleBoxes());
  EXPECT_EQ(grid.GetBoxCount(), 104u);
  const struct {
    DV_RECT area;
    std::vector<int64_t> expected;
  } cases[] = {
      // A column strip meeting the boxes of column 3 only.
      {{310, 0, 330, 1000}, {3, 13, 23, 33, 43, 53, 63, 73, 83, 93, 100, 103}},
      // Edges touch without sharing area: right and bottom are outside a box.
      {{360, 140, 400, 200}, {100}},
      {{359, 139, 361, 141}, {13, 100}},
      // A row strip across the page.
      {{-50, 430, 2000, 431}, {40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 100}},
      // Outside every box of the grid, only the one over everything; far off, that one too.
      {{-500, -500, -400, -400}, {100}},
      {{5050, 5050, 5060, 5060}, {100, 102}},
      // A box without area is met by nothing, nor is an area without area.
      {{490, 490, 510, 610}, {55, 65, 100}},
      {{310, 0, 310, 1000}, {}},
  };
  std::vector<int64_t> found;
  for (const auto& c : cases) {
    grid.Query(c.area, found);
    EXPECT_EQ(found, c.expected) << c.area.left << ", " << c.area.top << ", " << c.area.right << ", " << c.area.bottom;
  }
}

TEST(MatBoxGrid, AgreesWithCheckingEveryBox)
{
  std::vector<DV_RECT> boxes = SampleBoxes();
  // Boxes of many sizes, some over several cells.
  for (int64_t i = 0; i < 300; ++i)
    boxes.push_back(DV_RECT{(i * 37) % 1100 - 50, (i * 53) % 1000, (i * 37) % 1100 - 50 + (i % 9) * 31 + 1,
                            (i * 53) % 1000 + (i % 5) * 47 + 1});
  CDV_VrimMatBoxGrid grid;
  grid.Build(boxes);
  std::vector<int64_t> found;
  int64_t nonEmpty = 0;
  for (int64_t y = -100; y < 1200; y += 61)
    for (int64_t x = -100; x < 1200; x += 67) {
      const DV_RECT area{x, y, x + 13 + ((x + 100) % 5) * 40, y + 9 + ((y + 100) % 7) * 30};
      std::vector<int64_t> expected;
      for (size_t i = 0; i < boxes.size(); ++i) {
        const DV_RECT& b = boxes[i];
        if (b.right > b.left && b.bottom > b.top && b.left < area.right && area.left < b.right && b.top < area.bottom &&
            area.top < b.bottom)
          expected.push_back(static_cast<int64_t>(i));
      }
      grid.Query(area, found);
      ASSERT_EQ(found, expected) << x << ", " << y;
      nonEmpty += expected.size() > 1 ? 1 : 0;
    }
  EXPECT_GT(nonEmpty, 200);
  // A new list replaces the old one; an empty list finds nothing.
  grid.Build({DV_RECT{0, 0, 10, 10}});
  grid.Query(DV_RECT{5, 5, 6, 6}, found);
  EXPECT_EQ(found, std::vector<int64_t>{0});
  grid.Build({});
  grid.Query(DV_RECT{5, 5, 6, 6}, found);
  EXPECT_TRUE(found.empty());
}

}  // namespace mat_box_grid_test
