// What clipped and masked groups show: their bounds, the parts of their content within the clip
// and those parts' outlines, for groups of clip mode 1 (the last child clips), mode 2 (the last
// child masks by what it fills) and containers with a clipping group (kind 19).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "ObjectTestShapes.h"
#include "document/CDV_VrimClipperPaths.h"
#include "document/objects/CDV_VrimObjectClipGroup.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "document/objects/CDV_VrimObjectImage.h"
#include "document/objects/CDV_VrimVisibleArea.h"

namespace {

using vrimtest::NewRectShape;

// A filled polygon shape of `n` corners round a centre (path units), by the given fill rule
// (0 even-odd, 1 non-zero); further rings go in with AddRing.
CDV_VrimObjectShape* NewRing(double cx, double cy, double r, int n = 64)
{
  CDV_VrimObjectShape* s = CDV_VrimObjectShape::Create();
  CDV_VrimPathList& list = s->GetOwnPathList();
  for (int i = 0; i < n; ++i)
  {
    const double a = 2 * M_PI * i / n;
    if (i == 0)
      list.MoveTo(0, cx + r * std::cos(a), cy + r * std::sin(a));
    else
      list.LineTo(cx + r * std::cos(a), cy + r * std::sin(a));
  }
  list.EndSubpath(1);
  s->RecomputeBoundsFromPaths();
  return s;
}

void AddRing(CDV_VrimObjectShape* s, double cx, double cy, double r, int n = 64)
{
  CDV_VrimPathList& list = s->GetOwnPathList();
  for (int i = 0; i < n; ++i)
  {
    const double a = 2 * M_PI * i / n;
    if (i == 0)
      list.MoveTo(0, cx + r * std::cos(a), cy + r * std::sin(a));
    else
      list.LineTo(cx + r * std::cos(a), cy + r * std::sin(a));
  }
  list.EndSubpath(1);
  s->RecomputeBoundsFromPaths();
}

// The area of a regular polygon of n corners on a circle of radius r.
double PolygonArea(double r, int n = 64)
{
  return 0.5 * n * r * r * std::sin(2 * M_PI / n);
}

// A group of the children in order, clipped (mode 1) or masked (mode 2) by the last one.
std::unique_ptr<CDV_VrimObject> Clipped(int mode, std::initializer_list<CDV_VrimObject*> children)
{
  auto group = std::make_unique<CDV_VrimObjectGroup>();
  for (CDV_VrimObject* child : children)
    group->AddChild(child);
  group->SetClip(mode);
  return group;
}

std::vector<double> Box(const CDV_Box2d& b)
{
  return {b.minX, b.minY, b.maxX, b.maxY};
}

std::vector<SDV_VrimVisiblePart> CuttableParts(CDV_VrimObject* container)
{
  std::vector<SDV_VrimVisiblePart> parts;
  VrimCollectVisibleParts(
      container, [](CDV_VrimObject* o, std::vector<CDV_VrimObject*>& out) { o->CollectCuttable(out); }, parts);
  return parts;
}

// The outline of a part in path units: the box of its closed rings and open lines, and the area
// its rings cover.
struct Shown
{
  CDV_Box2d box;
  double area = 0;
  size_t rings = 0, lines = 0;
};

Shown ShownOf(const SDV_VrimVisiblePart& part)
{
  ClipperLib::Paths closed, open;
  VrimVisiblePaths(part, closed, open);
  Shown s;
  s.rings = closed.size();
  s.lines = open.size();
  bool any = false;
  const double k = kVrimClipperScale;
  for (const ClipperLib::Paths* set : {&closed, &open})
    for (const ClipperLib::Path& path : *set)
      for (const ClipperLib::IntPoint& p : path)
      {
        const double x = p.X / k, y = p.Y / k;
        if (!any)
          s.box = CDV_Box2d{x, y, x, y};
        s.box = CDV_Box2d{std::min(s.box.minX, x), std::min(s.box.minY, y), std::max(s.box.maxX, x),
                          std::max(s.box.maxY, y)};
        any = true;
      }
  for (const ClipperLib::Path& ring : closed)
    s.area += ClipperLib::Area(ring) / (k * k);
  return s;
}

}  // namespace

// A drawing that reaches past its page, clipped by the page: the group measures what shows, the
// cut takes the two squares inside whole and the third one cut at the page's edge, and the page
// rectangle is no part.
TEST(VisibleArea, ContentPastThePageIsMeasuredAndCutByThePage)
{
  CDV_VrimObjectShape* a = NewRectShape(10, 10, 20, 20);
  CDV_VrimObjectShape* b = NewRectShape(40, 40, 20, 20);
  CDV_VrimObjectShape* c = NewRectShape(80, 10, 40, 20);
  CDV_VrimObjectShape* page = NewRectShape(0, 0, 100, 100);
  auto group = Clipped(1, {a, b, c, page});
  EXPECT_EQ(Box(group->GetBounds()), (std::vector<double>{10, 10, 100, 60}));

  std::vector<CDV_VrimObject*> cuttable;
  group->CollectCuttable(cuttable);
  EXPECT_EQ(cuttable, (std::vector<CDV_VrimObject*>{group.get()}));
  const std::vector<SDV_VrimVisiblePart> parts = CuttableParts(group.get());
  ASSERT_EQ(parts.size(), 3u);
  EXPECT_EQ(parts[0].m_pObject, a);
  EXPECT_EQ(parts[0].m_pClip, nullptr);
  EXPECT_EQ(parts[1].m_pObject, b);
  EXPECT_EQ(parts[1].m_pClip, nullptr);
  EXPECT_EQ(parts[2].m_pObject, c);
  ASSERT_NE(parts[2].m_pClip, nullptr);
  const Shown shown = ShownOf(parts[2]);
  EXPECT_EQ(shown.rings, 1u);
  EXPECT_EQ(Box(shown.box), (std::vector<double>{80, 10, 100, 30}));
  EXPECT_NEAR(shown.area, 400, 1e-6);

  // Moved, it measures what shows where it went; without its clip, all it holds.
  double move[9] = {1, 0, 0, 0, 1, 0, 5, 7, 1};
  group->Transform(move, 0);
  EXPECT_EQ(Box(group->GetBounds()), (std::vector<double>{15, 17, 105, 67}));
  group->SetClip(0);
  EXPECT_EQ(Box(group->GetBounds()), (std::vector<double>{5, 7, 125, 107}));
}

// A circle clips a square by its clip rule: non-zero fills both rings of the clip path, even-odd
// leaves the inner one out; the square within the inner ring shows or not accordingly.
TEST(VisibleArea, AClipPathClipsByItsOwnRule)
{
  const struct
  {
    int rule;
    double area;
    size_t partsShown;
  } cases[] = {{1, PolygonArea(40), 2}, {0, PolygonArea(40) - PolygonArea(20), 1}};
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.rule);
    CDV_VrimObjectShape* square = NewRectShape(0, 0, 100, 100);
    CDV_VrimObjectShape* inner = NewRectShape(45, 45, 10, 10);
    CDV_VrimObjectShape* circle = NewRing(50, 50, 40);
    AddRing(circle, 50, 50, 20);
    circle->SetFillRule(c.rule);
    auto group = Clipped(1, {square, inner, circle});
    const std::vector<SDV_VrimVisiblePart> parts = CuttableParts(group.get());
    ASSERT_EQ(parts.size(), c.partsShown);
    EXPECT_EQ(parts[0].m_pObject, square);
    // Clipper's grid of a hundredth of a unit moves the ring's corners by up to half of one.
    EXPECT_NEAR(ShownOf(parts[0]).area, c.area, 1.0);
    if (c.partsShown == 2)
    {
      EXPECT_EQ(parts[1].m_pObject, inner);
      EXPECT_EQ(parts[1].m_pClip, nullptr);
    }
    const CDV_Box2d b = group->GetBounds();
    EXPECT_NEAR(b.minX, 10, 1e-6);
    EXPECT_NEAR(b.minY, 10, 1e-6);
    EXPECT_NEAR(b.maxX, 90, 1e-6);
    EXPECT_NEAR(b.maxY, 90, 1e-6);
  }
}

// Clips inside clips intersect; a mask shows what its filled shapes cover (an outline alone in a
// mask hides); a line is cut along its visible part; a group holding only its clip shows nothing
// and adds nothing to its parent's bounds.
TEST(VisibleArea, NestedClipsMasksLinesAndEmptyClips)
{
  {
    CDV_VrimObjectShape* bar = NewRectShape(0, 40, 100, 20);
    auto inner = Clipped(1, {bar, NewRectShape(25, 0, 75, 100)});
    auto outer = Clipped(1, {inner.release(), NewRectShape(0, 0, 50, 100)});
    EXPECT_EQ(Box(outer->GetBounds()), (std::vector<double>{25, 40, 50, 60}));
    const std::vector<SDV_VrimVisiblePart> parts = CuttableParts(outer.get());
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_EQ(parts[0].m_pObject, bar);
    EXPECT_EQ(Box(ShownOf(parts[0]).box), (std::vector<double>{25, 40, 50, 60}));
  }
  {
    CDV_VrimObjectShape* filled = NewRectShape(0, 0, 50, 100);
    CDV_VrimObjectShape* outline = NewRectShape(50, 0, 50, 100);
    outline->SetFillType(0);
    auto mask = std::make_unique<CDV_VrimObjectGroup>();
    mask->AddChild(filled);
    mask->AddChild(outline);
    auto masked = Clipped(2, {NewRectShape(0, 0, 100, 100), mask.release()});
    EXPECT_EQ(Box(masked->GetBounds()), (std::vector<double>{0, 0, 50, 100}));
  }
  {
    CDV_VrimObjectShape* line = CDV_VrimObjectShape::Create();
    vrimtest::AddPolyline(line, {{-50, 50}, {150, 50}}, false);
    line->SetFillType(0);
    auto group = Clipped(1, {line, NewRectShape(0, 0, 100, 100)});
    const std::vector<SDV_VrimVisiblePart> parts = CuttableParts(group.get());
    ASSERT_EQ(parts.size(), 1u);
    const Shown shown = ShownOf(parts[0]);
    EXPECT_EQ(shown.rings, 0u);
    EXPECT_EQ(shown.lines, 1u);
    EXPECT_EQ(Box(shown.box), (std::vector<double>{0, 50, 100, 50}));
  }
  {
    auto parent = std::make_unique<CDV_VrimObjectGroup>();
    auto empty = Clipped(1, {NewRectShape(-1000, -1000, 3000, 3000)});
    EXPECT_EQ(Box(empty->GetBounds()), (std::vector<double>{0, 0, 0, 0}));
    EXPECT_TRUE(CuttableParts(empty.get()).empty());
    parent->AddChild(NewRectShape(10, 10, 5, 5));
    parent->AddChild(empty.release());
    EXPECT_EQ(Box(parent->GetBounds()), (std::vector<double>{10, 10, 15, 15}));
  }
}

// A clipping group clips the siblings after it; those before it show whole.
TEST(VisibleArea, AClippingGroupClipsTheSiblingsAfterIt)
{
  auto container = std::make_unique<CDV_VrimObjectGroup>();
  CDV_VrimObjectShape* before = NewRectShape(60, 0, 80, 10);
  CDV_VrimObjectShape* after = NewRectShape(0, 20, 100, 10);
  container->AddChild(before);
  auto* clipping = new CDV_VrimObjectGroupClipping();
  clipping->AddChild(NewRectShape(0, 0, 50, 100));
  container->AddChild(clipping);
  container->AddChild(after);
  ASSERT_TRUE(VrimIsClipContainer(container.get()));
  EXPECT_EQ(Box(container->GetBounds()), (std::vector<double>{0, 0, 140, 30}));
  const std::vector<SDV_VrimVisiblePart> parts = CuttableParts(container.get());
  ASSERT_EQ(parts.size(), 2u);
  EXPECT_EQ(parts[0].m_pObject, before);
  EXPECT_EQ(parts[0].m_pClip, nullptr);
  EXPECT_EQ(parts[1].m_pObject, after);
  EXPECT_EQ(Box(ShownOf(parts[1]).box), (std::vector<double>{0, 20, 50, 30}));
}

// Content with no cut line of its own is cut along the edge of what shows of it: the shape a
// pattern's tiles fill (its clip path, marked cut only) by its outline within the clips above
// it, never the tiles; a picture that its clip cuts by what shows of it, one that shows whole
// (or whose clip lies along its own edges) not at all. A clip path that is no cut line stays out.
TEST(VisibleArea, WhatHasNoCutLineOfItsOwnIsCutAlongTheEdgeOfWhatShows)
{
  // A tile of small squares over a circle of radius 40 at (50, 50), the circle last.
  const auto tiles = [](int circleAction) {
    CDV_VrimObjectShape* squares = CDV_VrimObjectShape::Create();
    for (int i = 0; i < 10; ++i)
      for (int k = 0; k < 10; ++k)
        squares->GetOwnPathList().AddRectangle(CDV_Box2d{i * 10.0 + 2, k * 10.0 + 2, i * 10.0 + 8, k * 10.0 + 8});
    squares->RecomputeBoundsFromPaths();
    squares->SetCutDrawType(9);
    CDV_VrimObjectShape* circle = NewRing(50, 50, 40);
    circle->SetCutDrawType(circleAction);
    return std::make_pair(Clipped(1, {squares, circle}), circle);
  };
  const auto picture = [](const CDV_Box2d& box) {
    auto* image = new CDV_VrimObjectImage();
    image->GetOwnPathList().AddRectangle(box);
    image->RecomputeBoundsFromPaths();
    return image;
  };
  const double inch = g_dUnitsPerInch;
  {
    SCOPED_TRACE("pattern tiles");
    auto [group, circle] = tiles(3);
    EXPECT_TRUE(VrimIsCutLineClip(circle));
    const std::vector<SDV_VrimVisiblePart> parts = CuttableParts(group.get());
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_EQ(parts[0].m_pObject, circle);
    EXPECT_EQ(parts[0].m_pClip, nullptr);
    EXPECT_EQ(Box(group->GetBounds()), (std::vector<double>{10, 10, 90, 90}));
  }
  {
    SCOPED_TRACE("pattern tiles in a page that shows their left half");
    auto [group, circle] = tiles(3);
    auto page = Clipped(1, {group.release(), NewRectShape(0, 0, 50, 100)});
    const std::vector<SDV_VrimVisiblePart> parts = CuttableParts(page.get());
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_EQ(parts[0].m_pObject, circle);
    ASSERT_NE(parts[0].m_pClip, nullptr);
    const Shown shown = ShownOf(parts[0]);
    EXPECT_EQ(shown.rings, 1u);
    EXPECT_NEAR(shown.area, PolygonArea(40) / 2, 1.0);
    EXPECT_EQ(Box(page->GetBounds()), (std::vector<double>{10, 10, 50, 90}));
  }
  {
    SCOPED_TRACE("never-cut content in a clip that is no cut line");
    auto [group, circle] = tiles(0);
    EXPECT_FALSE(VrimIsCutLineClip(circle));
    EXPECT_TRUE(CuttableParts(group.get()).empty());
  }
  {
    SCOPED_TRACE("a picture a circle cuts");
    CDV_VrimObjectImage* image = picture(CDV_Box2d{0, 0, 100, 100});
    auto group = Clipped(1, {image, NewRing(50, 50, 40)});
    const std::vector<SDV_VrimVisiblePart> parts = CuttableParts(group.get());
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_EQ(parts[0].m_pObject, image);
    ASSERT_NE(parts[0].m_pClip, nullptr);
    EXPECT_NEAR(ShownOf(parts[0]).area, PolygonArea(40), 1.0);
  }
  for (const int squares : {0, 40})
  {
    SCOPED_TRACE("a picture in a group in a page that cuts it, with squares beside it");
    auto inner = std::make_unique<CDV_VrimObjectGroup>();
    for (int i = 0; i < squares; ++i)
      inner->AddChild(NewRectShape(i * 2, 10, 1, 1));
    CDV_VrimObjectImage* image = picture(CDV_Box2d{0, 0, 100, 100});
    inner->AddChild(image);
    auto page = Clipped(1, {inner.release(), NewRectShape(0, 0, 100, 60)});
    const std::vector<SDV_VrimVisiblePart> parts = CuttableParts(page.get());
    ASSERT_EQ(parts.size(), static_cast<size_t>(squares + 1));
    EXPECT_EQ(parts.back().m_pObject, image);
    EXPECT_EQ(Box(ShownOf(parts.back()).box), (std::vector<double>{0, 0, 100, 60}));
  }
  for (const double inset : {-10.0, 0.0, 0.0005 * inch})
  {
    SCOPED_TRACE(inset);
    // A clip round the picture, along its edges, or within a twentieth of a thousandth of an
    // inch of them: the picture shows whole and is not cut.
    auto group =
        Clipped(1, {picture(CDV_Box2d{0, 0, 100, 100}), NewRectShape(inset, inset, 100 - 2 * inset, 100 - 2 * inset)});
    EXPECT_TRUE(CuttableParts(group.get()).empty());
  }
}
