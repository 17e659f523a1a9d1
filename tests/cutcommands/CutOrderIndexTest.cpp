// The grids that speed up the cut order must answer exactly as the plain scans do: the walk's
// next point against a scan over every point left, and the nesting of inner paths against a
// check of every entry of the list. Both are compared on a few thousand seeded random shapes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "cutcommands/CDV_VrimCutObjectSorter.h"
#include "cutcommands/internal/CDV_VrimCutWalk.h"
#include "geometry/CDV_VrimSubpath.h"

namespace cut_order_index_test {

namespace {

// The walk as a scan over every point: the pool is refilled from the band when it runs
// empty, the band grows while nothing is inside, and the nearest point left of all is taken
// when nothing can come inside any more.
void PlainWalk(const std::vector<CDV_Point>& pts, size_t first, int mode, double B, CDV_VrimCutWalkBand& band,
               std::vector<size_t>& order)
{
  order.assign(1, first);
  std::vector<uint8_t> done(pts.size(), 0);
  done[first] = 1;
  double cx = pts[first].x, cy = pts[first].y;
  std::vector<size_t> pool;
  auto inside = [&](const CDV_Point& p) {
    return p.x >= band.xmin && p.x <= band.xmax && p.y >= band.ymin && p.y <= band.ymax;
  };
  auto reachable = [&](const CDV_Point& p) {
    switch (mode)
    {
      case 0: return p.x >= band.xmin && p.x <= band.xmax && p.y >= band.ymin;
      case 1: return p.x >= band.xmin && p.x <= band.xmax && p.y <= band.ymax;
      case 2: return p.y >= band.ymin && p.y <= band.ymax && p.x >= band.xmin;
      default: return p.y >= band.ymin && p.y <= band.ymax && p.x <= band.xmax;
    }
  };
  for (size_t picked = 1; picked < pts.size(); ++picked)
  {
    if (pool.empty())
    {
      size_t steps = 0;
      for (;;)
      {
        for (size_t i = 0; i < pts.size(); ++i)
          if (!done[i] && inside(pts[i]))
            pool.push_back(i);
        if (!pool.empty() || !(B > 0.0))
          break;
        bool any = false;
        for (size_t i = 0; i < pts.size() && !any; ++i)
          any = !done[i] && reachable(pts[i]);
        if (!any)
          break;
        double& bound = mode == 0 ? band.ymax : mode == 1 ? band.ymin : mode == 2 ? band.xmax : band.xmin;
        const double before = bound;
        bound = (mode == 0 || mode == 2) ? bound + B : bound - B;
        if (++steps > 16384 || bound == before)
        {
          // Onto the nearest coordinate of a point that can come inside.
          const bool up = mode == 0 || mode == 2;
          const bool byY = mode == 0 || mode == 1;
          double target = up ? std::numeric_limits<double>::infinity() : -std::numeric_limits<double>::infinity();
          for (size_t i = 0; i < pts.size(); ++i)
            if (!done[i] && reachable(pts[i]))
            {
              const double v = byY ? pts[i].y : pts[i].x;
              target = up ? std::min(target, v) : std::max(target, v);
            }
          bound = target;
        }
      }
    }
    size_t chosen = 0;
    double bestD = std::numeric_limits<double>::infinity();
    if (!pool.empty())
    {
      size_t at = 0;
      for (size_t j = 0; j < pool.size(); ++j)
      {
        const CDV_Point& p = pts[pool[j]];
        const double d = (p.x - cx) * (p.x - cx) + (p.y - cy) * (p.y - cy);
        if (d < bestD)
        {
          bestD = d;
          at = j;
        }
      }
      chosen = pool[at];
      pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(at));
    }
    else
    {
      bool found = false;
      size_t lowest = pts.size();
      for (size_t i = 0; i < pts.size(); ++i)
      {
        if (done[i])
          continue;
        lowest = std::min(lowest, i);
        const double d = (pts[i].x - cx) * (pts[i].x - cx) + (pts[i].y - cy) * (pts[i].y - cy);
        if (d < bestD)
        {
          bestD = d;
          chosen = i;
          found = true;
        }
      }
      if (!found)
        chosen = lowest;
    }
    done[chosen] = 1;
    order.push_back(chosen);
    cx = pts[chosen].x;
    cy = pts[chosen].y;
  }
}

// The band the sorter starts with on a 24-inch mat (96 units an inch).
CDV_VrimCutWalkBand StartBand(int mode, double B)
{
  const double side = 24.0 * 96.0;
  CDV_VrimCutWalkBand band{-50.0, -50.0, side + 50.0, side + 50.0};
  if (B > 0.0)
  {
    if (mode == 0)
      band.ymax = B;
    else if (mode == 1)
      band.ymin = band.ymax - B;
    else if (mode == 2)
      band.xmax = B;
    else
      band.xmin = band.xmax - B;
  }
  return band;
}

// Start points of a design: most on the mat, on a coarse lattice in places so that equal
// distances are common, some repeated, a few far off the mat or without finite coordinates.
std::vector<CDV_Point> RandomPoints(std::mt19937& rng, size_t n)
{
  std::uniform_real_distribution<double> mat(0.0, 24.0 * 96.0);
  std::uniform_int_distribution<int> lattice(0, 60);
  std::uniform_int_distribution<int> kind(0, 99);
  std::vector<CDV_Point> pts;
  for (size_t i = 0; i < n; ++i)
  {
    const int k = kind(rng);
    if (k < 55)
      pts.emplace_back(mat(rng), mat(rng));
    else if (k < 85)
      pts.emplace_back(lattice(rng) * 37.0, lattice(rng) * 37.0);
    else if (k < 93 && !pts.empty())
      pts.push_back(pts[std::uniform_int_distribution<size_t>(0, pts.size() - 1)(rng)]);
    else if (k < 97)
      pts.emplace_back(mat(rng) * 8.0 - 9000.0, mat(rng) * 8.0 - 9000.0);
    else if (k < 98)
      pts.emplace_back(1e200, mat(rng));
    else if (k < 99)
      pts.emplace_back(std::numeric_limits<double>::quiet_NaN(), mat(rng));
    else
      pts.emplace_back(mat(rng), -1e7);
  }
  return pts;
}

}  // namespace

TEST(CutOrderIndex, WalkPicksAsTheScanOverEveryPoint)
{
  std::mt19937 rng(4711);
  for (size_t n : {size_t(1), size_t(2), size_t(7), size_t(300), size_t(2000)})
  {
    const std::vector<CDV_Point> pts = RandomPoints(rng, n);
    for (int mode = 0; mode < 4; ++mode)
      for (double B : {0.0, 288.0, 45.5})
      {
        const size_t first = std::uniform_int_distribution<size_t>(0, n - 1)(rng);
        CDV_VrimCutWalkBand plainBand = StartBand(mode, B), gridBand = plainBand;
        std::vector<size_t> plain, grid;
        PlainWalk(pts, first, mode, B, plainBand, plain);
        WalkNearestFrom(pts, first, mode, B, gridBand, grid);
        ASSERT_EQ(grid, plain) << "n " << n << " mode " << mode << " growth " << B;
        EXPECT_EQ(gridBand.xmin, plainBand.xmin);
        EXPECT_EQ(gridBand.ymin, plainBand.ymin);
        EXPECT_EQ(gridBand.xmax, plainBand.xmax);
        EXPECT_EQ(gridBand.ymax, plainBand.ymax);
      }
  }
}

TEST(CutOrderIndex, WalkTakesEveryPointOnceWhenNoDistanceIsFinite)
{
  // Off the mat and so far away that every squared distance overflows.
  const std::vector<CDV_Point> pts{{10, 10}, {1e200, 1e200}, {-1e200, 5}, {20, 20}};
  CDV_VrimCutWalkBand band = StartBand(2, 0.0);
  std::vector<size_t> order;
  WalkNearestFrom(pts, 0, 2, 0.0, band, order);
  EXPECT_EQ(order, (std::vector<size_t>{0, 3, 1, 2}));
}

TEST(CutOrderIndex, ABandTooNarrowToGrowMovesOntoTheNextPoint)
{
  // Far too narrow to reach the points step by step: the band moves onto each in turn.
  const std::vector<CDV_Point> pts{{1, 1}, {2e6, 3}, {1e6, 2}};
  CDV_VrimCutWalkBand band = StartBand(2, 1e-30);
  std::vector<size_t> order;
  WalkNearestFrom(pts, 0, 2, 1e-30, band, order);
  EXPECT_EQ(order, (std::vector<size_t>{0, 2, 1}));
  EXPECT_EQ(band.xmax, 2e6);
  // A step lost in the rounding of a large bound does the same.
  CDV_VrimCutWalkBand wide{-50.0, -50.0, 1e20, 3000.0};
  WalkNearestFrom({{1, 1}, {3e20, 2}}, 0, 2, 1.0, wide, order);
  EXPECT_EQ(order, (std::vector<size_t>{0, 1}));
  EXPECT_EQ(wide.xmax, 3e20);
}

namespace {

// Closed outlines: pentagons and rectangles of many sizes, some inside others, some nearly
// the same as a neighbour (within the containment slack), some with curved sides, a few open.
std::vector<std::unique_ptr<CDV_VrimSubpath>> RandomOutlines(std::mt19937& rng, size_t n)
{
  std::uniform_real_distribution<double> pos(0.0, 1500.0);
  std::uniform_real_distribution<double> size(4.0, 120.0);
  std::uniform_real_distribution<double> jitter(-15.0, 15.0);
  std::uniform_int_distribution<int> kind(0, 99);
  std::vector<std::unique_ptr<CDV_VrimSubpath>> out;
  double lx = 0.0, ly = 0.0, lr = 50.0;
  for (size_t i = 0; i < n; ++i)
  {
    const int k = kind(rng);
    double cx, cy, r;
    if (k < 25 && i > 0)
    {  // inside the previous one
      cx = lx + jitter(rng) * lr / 60.0;
      cy = ly + jitter(rng) * lr / 60.0;
      r = lr * 0.5;
    }
    else if (k < 40 && i > 0)
    {  // about the previous one's size and place
      cx = lx + jitter(rng);
      cy = ly + jitter(rng);
      r = lr + jitter(rng) * 0.5;
    }
    else
    {
      cx = pos(rng);
      cy = pos(rng);
      r = size(rng);
    }
    auto s = std::make_unique<CDV_VrimSubpath>();
    const int sides = (k % 3 == 0) ? 4 : 5;
    for (int v = 0; v <= sides; ++v)
    {
      const double a = 2.0 * M_PI * (v % sides) / sides + (sides == 4 ? M_PI / 4.0 : 0.0);
      const double x = cx + r * std::cos(a), y = cy + r * std::sin(a);
      if (v == 0)
      {
        s->MoveTo(x, y);
      }
      else if (k % 7 == 0)
      {  // a bulging curve instead of the line
        const double b = 2.0 * M_PI * ((v - 1) % sides) / sides + (sides == 4 ? M_PI / 4.0 : 0.0);
        const double px = cx + r * std::cos(b), py = cy + r * std::sin(b);
        s->CurveTo(px + (x - px) / 3.0 + (py - y) * 0.2, py + (y - py) / 3.0 + (x - px) * 0.2,
                   px + 2.0 * (x - px) / 3.0 + (py - y) * 0.2, py + 2.0 * (y - py) / 3.0 + (x - px) * 0.2, x, y);
      }
      else
      {
        s->LineTo(x, y);
      }
    }
    s->m_bClosed = k != 99;
    out.push_back(std::move(s));
    lx = cx;
    ly = cy;
    lr = r;
  }
  return out;
}

// Appends the entry to the list and moves into its nested list, in list order, every entry of
// the list that it holds; answers whether any moved.
bool PlainAppend(CDV_VrimCutObjectSorterList& list, CDV_VrimCutObjectSorterEntry* entry)
{
  list.m_vEntries.push_back(entry);
  entry->m_pParentList = &list;
  std::vector<CDV_VrimCutObjectSorterEntry*> keep;
  for (CDV_VrimCutObjectSorterEntry* e : list.m_vEntries)
  {
    if (e != entry && entry->Contains(e))
    {
      entry->m_Nested.m_vEntries.push_back(e);
      e->m_pParentList = &entry->m_Nested;
    }
    else
    {
      keep.push_back(e);
    }
  }
  const bool moved = keep.size() < list.m_vEntries.size();
  list.m_vEntries.swap(keep);
  return moved;
}

// Nesting into the entry by a check of every entry of each nested list, in list order: the
// first nested entry that holds the other takes it further down.
bool PlainInsertNested(CDV_VrimCutObjectSorterEntry* into, CDV_VrimCutObjectSorterEntry* other)
{
  if (other == into || !into->Contains(other))
    return false;
  for (CDV_VrimCutObjectSorterEntry* e : into->m_Nested.m_vEntries)
    if (PlainInsertNested(e, other))
      return true;
  if (PlainAppend(into->m_Nested, other))
    into->UpdateBoundsFromNested();
  return true;
}

// Nesting by a check of every entry of the list, in list order.
void PlainAdd(CDV_VrimCutObjectSorterList& list, CDV_VrimCutObjectSorterEntry* entry)
{
  for (CDV_VrimCutObjectSorterEntry* e : list.m_vEntries)
    if (PlainInsertNested(e, entry))
      return;
  PlainAppend(list, entry);
}

// The nesting tree as text of entry numbers, each with its box.
std::string Tree(const CDV_VrimCutObjectSorterList& list, const std::vector<CDV_VrimCutObjectSorterEntry*>& all)
{
  std::string out;
  for (const CDV_VrimCutObjectSorterEntry* e : list.m_vEntries)
  {
    const size_t id = static_cast<size_t>(std::find(all.begin(), all.end(), e) - all.begin());
    char box[128];
    std::snprintf(box, sizeof box, "[%.17g %.17g %.17g %.17g]", e->m_rcBox.minX, e->m_rcBox.minY, e->m_rcBox.maxX,
                  e->m_rcBox.maxY);
    out += std::to_string(id) + box;
    if (e->m_Nested.GetCount() > 0)
      out += "(" + Tree(e->m_Nested, all) + ")";
    out += " ";
  }
  return out;
}

// The nesting tree of the outlines added in turn, by the sorter's list and by the plain check;
// the entries are the list's.
void NestBothWays(const std::vector<std::unique_ptr<CDV_VrimSubpath>>& outlines, std::string& indexedTree,
                  std::string& plainTree, size_t& topCount)
{
  CDV_VrimCutObjectSorterList indexed, plain;
  std::vector<CDV_VrimCutObjectSorterEntry*> a, b;
  for (const auto& s : outlines)
  {
    auto* e = new CDV_VrimCutObjectSorterEntry;
    ASSERT_TRUE(e->SetSubpath(s.get()));
    a.push_back(e);
    indexed.Add(e, nullptr, kVrimSortInnerFirst);
    auto* f = new CDV_VrimCutObjectSorterEntry;
    ASSERT_TRUE(f->SetSubpath(s.get()));
    b.push_back(f);
    PlainAdd(plain, f);
  }
  indexedTree = Tree(indexed, a);
  plainTree = Tree(plain, b);
  topCount = indexed.GetCount();
}

// A square outline of the given half side around (c, c).
std::unique_ptr<CDV_VrimSubpath> SquareOutline(double c, double half)
{
  auto s = std::make_unique<CDV_VrimSubpath>();
  s->MoveTo(c - half, c - half);
  s->LineTo(c + half, c - half);
  s->LineTo(c + half, c + half);
  s->LineTo(c - half, c + half);
  s->LineTo(c - half, c - half);
  s->m_bClosed = true;
  return s;
}

}  // namespace

// Random outlines alone, and inside large outlines, whose nested lists then grow long: one
// added before the design and one after it, around and within the first.
TEST(CutOrderIndex, NestingAsTheCheckOfEveryEntry)
{
  struct Case
  {
    const char* name;
    unsigned seed;
    size_t count;
    bool framed;
    size_t mostAtTop;
  };
  for (const Case& c : {Case{"random", 1234, 3000, false, 2399}, Case{"in large outlines", 5678, 2000, true, 1}})
  {
    SCOPED_TRACE(c.name);
    std::mt19937 rng(c.seed);
    std::vector<std::unique_ptr<CDV_VrimSubpath>> outlines;
    if (c.framed)
      outlines.push_back(SquareOutline(750.0, 900.0));
    for (auto& s : RandomOutlines(rng, c.count))
      outlines.push_back(std::move(s));
    if (c.framed)
      outlines.push_back(SquareOutline(750.0, 850.0));
    std::string tree, plain;
    size_t top = 0;
    NestBothWays(outlines, tree, plain, top);
    EXPECT_EQ(tree, plain);
    // The design nests deeply enough to mean something.
    EXPECT_LE(top, c.mostAtTop);
    EXPECT_NE(tree.find(") )"), std::string::npos);
  }
}

TEST(CutOrderIndex, EntryContainmentAsTheOutlineTest)
{
  // The entry refuses early on cheap tests; its answers stay those of the outline test.
  std::mt19937 rng(99);
  const std::vector<std::unique_ptr<CDV_VrimSubpath>> outlines = RandomOutlines(rng, 3000);
  std::vector<std::unique_ptr<CDV_VrimCutObjectSorterEntry>> entries;
  for (const auto& s : outlines)
  {
    entries.push_back(std::make_unique<CDV_VrimCutObjectSorterEntry>());
    ASSERT_TRUE(entries.back()->SetSubpath(s.get()));
  }
  std::uniform_int_distribution<size_t> any(0, outlines.size() - 1);
  int held = 0;
  for (size_t k = 0; k < 20000; ++k)
  {
    const size_t i = k < outlines.size() - 1 ? k : any(rng);
    const size_t j = k < outlines.size() - 1 ? k + 1 : any(rng);
    for (auto [a, b] : {std::pair{i, j}, std::pair{j, i}})
    {
      outlines[b]->m_nContainment = 0;
      const bool expected = CDV_VrimSubpath::Contains(outlines[a].get(), outlines[b].get(), true);
      const int marked = outlines[b]->m_nContainment;
      outlines[b]->m_nContainment = 0;
      ASSERT_EQ(entries[a]->Contains(entries[b].get()), expected) << a << " " << b;
      ASSERT_EQ(outlines[b]->m_nContainment, marked) << a << " " << b;
      held += expected ? 1 : 0;
    }
  }
  EXPECT_GT(held, 500);
}

}  // namespace cut_order_index_test
