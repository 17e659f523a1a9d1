// The cut order of a sign maker's job of 100,000 paths: sorted and turned into commands, every
// path is cut once, whole, from the corner it starts at.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "CutJobTestSupport.h"
#include "cutcommands/CDV_VrimCommandBuilderBase.h"
#include "cutcommands/CDV_VrimCutObjectSorter.h"
#include "document/CDV_VrimDocument.h"
#include "document/ObjectTestShapes.h"

namespace cut_order_at_scale_test {

namespace {

// Keeps each move and, after it, the cut lines of the path begun there.
class PathsBuilder : public CDV_VrimCommandBuilderBase
{
public:
  PathsBuilder() : CDV_VrimCommandBuilderBase(nullptr) {}
  struct Path
  {
    double x = 0, y = 0;
    std::vector<std::pair<double, double>> ends;  // each line's end; each line starts where the last ended
    bool joined = true;                           // every line began at the end of the one before
  };
  void Move(double x, double y) override { paths.push_back(Path{x, y, {}, true}); }
  void CutLine(double x0, double y0, double x1, double y1) override
  {
    if (paths.empty())
      return;
    Path& p = paths.back();
    const std::pair<double, double> from = p.ends.empty() ? std::make_pair(p.x, p.y) : p.ends.back();
    p.joined = p.joined && from == std::make_pair(x0, y0);
    p.ends.emplace_back(x1, y1);
  }
  std::vector<Path> paths;
};

}  // namespace

// 100,000 squares of 30 units, 40 apart in 400 columns: each cut once from its first corner, its
// four sides end at its corners in turn and close at the start.
TEST(CutOrderAtScale, AHundredThousandSquaresAreEachCutOnceWhole)
{
  constexpr int kColumns = 400, kSquares = 100000;
  CDV_VrimDocument doc(nullptr);
  auto tool = std::make_shared<cutjobtest::FakeTool>();
  std::vector<std::unique_ptr<CDV_VrimObject>> owned;
  std::vector<CDV_VrimObject*> objects;
  for (int i = 0; i < kSquares; ++i)
  {
    const double x = 40.0 * (i % kColumns), y = 40.0 * (i / kColumns);
    auto* square = new CDV_VrimObject();
    vrimtest::AddPolyline(square, {{x, y}, {x + 30, y}, {x + 30, y + 30}, {x, y + 30}}, true);
    square->SetToolDataOverride(tool);
    owned.emplace_back(square);
    objects.push_back(square);
  }
  cutjobtest::FakeCutter cutter(1);
  CDV_VrimCutObjectSorter sorter(&doc, &cutter);
  sorter.AddObjects(objects, true);
  sorter.Sort(CDV_VrimCutOrderSettings());
  PathsBuilder b;
  sorter.EmitCommands(&cutter, &b);

  ASSERT_EQ(b.paths.size(), static_cast<size_t>(kSquares));
  std::set<std::pair<double, double>> starts;
  for (const PathsBuilder::Path& p : b.paths)
  {
    const double x = p.x, y = p.y;
    ASSERT_TRUE(starts.emplace(x, y).second) << "the square at " << x << ", " << y << " was cut twice";
    ASSERT_EQ(std::fmod(x, 40.0), 0.0);
    ASSERT_EQ(std::fmod(y, 40.0), 0.0);
    const std::vector<std::pair<double, double>> sides = {{x + 30, y}, {x + 30, y + 30}, {x, y + 30}, {x, y}};
    ASSERT_EQ(p.ends, sides) << "the square at " << x << ", " << y;
    ASSERT_TRUE(p.joined) << "the square at " << x << ", " << y;
  }
  EXPECT_EQ(starts.size(), static_cast<size_t>(kSquares));
  EXPECT_EQ(*starts.rbegin(), std::make_pair(40.0 * (kColumns - 1), 40.0 * (kSquares / kColumns - 1)));
}

}  // namespace cut_order_at_scale_test
