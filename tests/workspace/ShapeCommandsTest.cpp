// The Path menu's booleans, the Object menu's flips and New Page through the workspace's
// dispatch: each is one undo step that Undo takes back exactly and Redo applies again, and the
// items are enabled only when the selection qualifies.
#include "WorkspaceEditTestSupport.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "document/undo/CDV_UndoAction.h"
#include "foundation/CDV_Resources.h"
#include "support/AlertRecorder.h"
#include "workspace/commands/CDV_VrimWorkspaceCommands.h"

namespace shape_commands_test {

using namespace wsedit;

namespace {

using Points = std::vector<std::pair<double, double>>;

// The anchors of an object's own subpaths in inches, each rounded to a thousandth.
Points AnchorsOf(CDV_VrimObject* object)
{
  Points points;
  for (const CDV_VrimSubpath* subpath : object->GetOwnPathList().m_vecSubpaths)
    for (const CDV_VrimPathPoint* point : subpath->m_vecPoints)
      if (!point->IsControlPoint())
        points.emplace_back(std::round(point->m_dX / g_dUnitsPerInch * 1000.0) / 1000.0,
                            std::round(point->m_dY / g_dUnitsPerInch * 1000.0) / 1000.0);
  return points;
}

// The distinct anchors, sorted (a closed subpath repeats its first point at its end).
Points Sorted(Points points)
{
  std::sort(points.begin(), points.end());
  points.erase(std::unique(points.begin(), points.end()), points.end());
  return points;
}

// The area of every closed subpath of the object and its leaves, in internal units squared.
double RawAreaOf(CDV_VrimObject* object)
{
  double area = 0.0;
  for (int64_t i = 0; i < object->GetChildCount(); ++i)
    area += RawAreaOf(object->GetChild(i));
  for (const CDV_VrimSubpath* subpath : object->GetOwnPathList().m_vecSubpaths)
  {
    const auto& p = subpath->m_vecPoints;
    double twice = 0.0;
    for (size_t k = 0; k < p.size(); ++k)
    {
      const CDV_VrimPathPoint* a = p[k];
      const CDV_VrimPathPoint* b = p[(k + 1) % p.size()];
      twice += a->m_dX * b->m_dY - b->m_dX * a->m_dY;
    }
    area += std::fabs(twice) / 2.0;
  }
  return area;
}

// The same in square inches.
double AreaOf(CDV_VrimObject* object)
{
  return RawAreaOf(object) / (g_dUnitsPerInch * g_dUnitsPerInch);
}

class ShapeCommandsTest : public WorkspaceEditTest
{
protected:
  void SetUp() override
  {
    m_undo.Install();
    WorkspaceEditTest::SetUp();
    // Plain polygon results: the areas below are exact.
    ApplicationSettings().SetBool("auto_simplify", false);
  }

  CDV_UndoManager* Manager() { return m_workspace.GetUndoManager(); }
  std::string UndoName()
  {
    CDV_UndoAction* action = Manager()->GetUndoAction();
    return action ? action->GetDescription().GetBuffer() : "";
  }
  void Run(const char* code)
  {
    int64_t tag = 0;
    for (int i = 0; i < 4; ++i)
      tag = (tag << 8) | static_cast<unsigned char>(code[i]);
    EXPECT_TRUE(m_workspace.OnCommand(tag)) << code;
  }
  static std::string Text(int id)
  {
    std::string text;
    LookupLocalizedString(id, text);
    return text;
  }

  // A closed polygon shape (points in inches) on the page, selected when asked.
  CDV_VrimObject* AddPolygon(const char* name, const Points& points, bool select)
  {
    auto* shape = new CDV_VrimObject();
    shape->m_nKind = kVrimKindShape;
    CDV_VrimPathList& list = shape->GetOwnPathList();
    for (size_t i = 0; i < points.size(); ++i)
    {
      const double x = points[i].first * g_dUnitsPerInch, y = points[i].second * g_dUnitsPerInch;
      if (i == 0)
        list.MoveTo(0, x, y);
      else
        list.LineTo(x, y);
    }
    list.EndSubpath(1);
    shape->RecomputeBoundsFromPaths();
    shape->SetName(name);
    Page()->AddObject(shape, 0, nullptr);
    if (select)
      Sel()->AddObject(shape, false, false);
    return shape;
  }

  ScopedUndoFiles m_undo;
};

TEST_F(ShapeCommandsTest, WeldOfTwoOverlappingRectanglesIsOneShapeAndOneUndoStep)
{
  CDV_VrimObject* a = AddRect("A", 0, 0, 2, 2, true);
  CDV_VrimObject* b = AddRect("B", 1, 1, 2, 2, true);
  const Points pointsA = AnchorsOf(a), pointsB = AnchorsOf(b);
  const int64_t steps = Manager()->GetCount();

  Run("mNun");
  ASSERT_EQ(TopLevel().size(), 1u);
  CDV_VrimObject* weld = TopLevel()[0];
  EXPECT_EQ(Name(weld), "<Union>");
  EXPECT_EQ(weld->GetOwnPathList().GetSubpathCount(), 1);
  EXPECT_DOUBLE_EQ(AreaOf(weld), 7.0);
  EXPECT_EQ(Sel()->GetObjects(), (std::vector<CDV_VrimObject*>{weld}));
  EXPECT_EQ(Manager()->GetCount(), steps + 1);
  EXPECT_EQ(UndoName(), "Weld");

  Run("undV");
  const std::vector<CDV_VrimObject*> back = TopLevel();
  ASSERT_EQ(back.size(), 2u);
  EXPECT_EQ(Name(back[0]), "A");
  EXPECT_EQ(Name(back[1]), "B");
  EXPECT_EQ(AnchorsOf(back[0]), pointsA);
  EXPECT_EQ(AnchorsOf(back[1]), pointsB);

  Run("redV");
  ASSERT_EQ(TopLevel().size(), 1u);
  EXPECT_EQ(Name(TopLevel()[0]), "<Union>");
  EXPECT_DOUBLE_EQ(AreaOf(TopLevel()[0]), 7.0);
}

namespace {

// Whether an odd number of the closed polylines (internal units) run round the point.
bool EvenOddHolds(const std::vector<Points>& rings, double x, double y)
{
  bool inside = false;
  for (const Points& r : rings)
    for (size_t i = 0, j = r.size() - 1; i < r.size(); j = i++)
      if ((r[i].second > y) != (r[j].second > y) &&
          x < (r[j].first - r[i].first) * (y - r[i].second) / (r[j].second - r[i].second) + r[i].first)
        inside = !inside;
  return inside;
}

// The distance from the point to the nearest edge of the closed polylines.
double ToNearestEdge(const std::vector<Points>& rings, double x, double y)
{
  double nearest = INFINITY;
  for (const Points& r : rings)
    for (size_t i = 0, j = r.size() - 1; i < r.size(); j = i++)
    {
      const double dx = r[i].first - r[j].first, dy = r[i].second - r[j].second;
      const double length = dx * dx + dy * dy;
      const double t =
          length > 0.0 ? std::clamp(((x - r[j].first) * dx + (y - r[j].second) * dy) / length, 0.0, 1.0) : 0.0;
      nearest = std::min(nearest, std::hypot(r[j].first + t * dx - x, r[j].second + t * dy - y));
    }
  return nearest;
}

}  // namespace

// A lattice of 5 x 5 copies of one ring that runs over itself and touches itself at its corners,
// each copy over its neighbours, welded through the Path menu: the weld covers every point that
// some copy covers (under the even-odd rule) and no other. (Clipper gives some of each copy's
// outer rings a hole's direction; the weld once lost the sixth of the lattice they share.)
TEST_F(ShapeCommandsTest, WeldOfALatticeOfSelfTouchingRingsCoversWhatTheRingsCover)
{
  const Points ring = {{0, 0},  {10, 30}, {0, 20},  {40, 0}, {10, 0}, {10, 30},
                       {0, 40}, {30, 10}, {30, 10}, {40, 0}, {0, 0},  {20, 10}};
  std::vector<std::vector<Points>> copies;
  for (int i = 0; i < 5; ++i)
    for (int j = 0; j < 5; ++j)
    {
      Points copy, inches;
      for (const auto& [x, y] : ring)
      {
        copy.emplace_back(x + 15.0 * i, y + 15.0 * j);
        inches.emplace_back(copy.back().first / g_dUnitsPerInch, copy.back().second / g_dUnitsPerInch);
      }
      copies.push_back({copy});
      AddPolygon("ring", inches, true);
    }
  Run("mNun");
  ASSERT_EQ(TopLevel().size(), 1u);
  std::vector<Points> welded;
  for (const CDV_VrimSubpath* subpath : TopLevel()[0]->GetOwnPathList().m_vecSubpaths)
  {
    Points points;
    for (const CDV_VrimPathPoint* point : subpath->m_vecPoints)
      if (!point->IsControlPoint())
        points.emplace_back(point->m_dX, point->m_dY);
    welded.push_back(points);
  }
  int covered = 0, wrong = 0;
  for (double x = -0.5; x < 101.0; x += 0.53)
    for (double y = -0.5; y < 101.0; y += 0.59)
    {
      bool inCopy = false;
      double nearest = INFINITY;
      for (const std::vector<Points>& copy : copies)
      {
        inCopy = inCopy || EvenOddHolds(copy, x, y);
        nearest = std::min(nearest, ToNearestEdge(copy, x, y));
      }
      // Points within the rounding of the weld's corners decide nothing.
      if (nearest < 0.05)
        continue;
      covered += inCopy ? 1 : 0;
      wrong += inCopy != EvenOddHolds(welded, x, y) ? 1 : 0;
    }
  EXPECT_GT(covered, 15000);
  EXPECT_EQ(wrong, 0) << "of " << covered << " points covered";
}

TEST_F(ShapeCommandsTest, EachBooleanGivesItsNamedResultSelectedAndUndoesExactly)
{
  // A at (0,0)-(2,2) lies behind B at (1,1)-(3,3); they share a square inch.
  struct Row
  {
    const char* code;
    int undoId;
    const char* name;
    double area;
    double left, top, right, bottom;  // the result's bounds, inches
  };
  const Row rows[] = {
      {"mNun", 4017, "<Union>", 7.0, 0, 0, 3, 3},
      {"mNin", 4018, "<Intersection>", 1.0, 1, 1, 2, 2},
      {"mNex", 4019, "<Exclude>", 6.0, 0, 0, 3, 3},
      {"mNab", 4020, "<F-B>", 3.0, 1, 1, 3, 3},
      {"mNba", 4021, "<B-F>", 3.0, 0, 0, 2, 2},
  };
  for (const Row& row : rows)
  {
    SCOPED_TRACE(row.code);
    Page()->DeselectAll();
    Page()->GetRoot()->RemoveAllChildren(true);
    CDV_VrimObject* a = AddRect("A", 0, 0, 2, 2, true);
    CDV_VrimObject* b = AddRect("B", 1, 1, 2, 2, true);
    const Points pointsA = AnchorsOf(a), pointsB = AnchorsOf(b);
    const int64_t steps = Manager()->GetCount();

    Run(row.code);
    ASSERT_EQ(TopLevel().size(), 1u);
    CDV_VrimObject* result = TopLevel()[0];
    EXPECT_EQ(Name(result), row.name);
    EXPECT_NEAR(AreaOf(result), row.area, 1e-9);
    const CDV_Box2d box = result->GetBounds();
    EXPECT_NEAR(box.minX / g_dUnitsPerInch, row.left, 1e-9);
    EXPECT_NEAR(box.minY / g_dUnitsPerInch, row.top, 1e-9);
    EXPECT_NEAR(box.maxX / g_dUnitsPerInch, row.right, 1e-9);
    EXPECT_NEAR(box.maxY / g_dUnitsPerInch, row.bottom, 1e-9);
    EXPECT_EQ(Sel()->GetObjects(), (std::vector<CDV_VrimObject*>{result}));
    EXPECT_EQ(Manager()->GetCount(), steps + 1);
    EXPECT_EQ(UndoName(), Text(row.undoId));

    m_workspace.OnUndo();
    ASSERT_EQ(TopLevel().size(), 2u);
    EXPECT_EQ(AnchorsOf(TopLevel()[0]), pointsA);
    EXPECT_EQ(AnchorsOf(TopLevel()[1]), pointsB);
    m_workspace.OnRedo();
    ASSERT_EQ(TopLevel().size(), 1u);
    EXPECT_EQ(Name(TopLevel()[0]), row.name);
  }
}

TEST_F(ShapeCommandsTest, ABooleanWithoutAResultLeavesThePageAndNoUndoStep)
{
  // Two squares apart have no intersection.
  CDV_VrimObject* a = AddRect("A", 0, 0, 1, 1, true);
  CDV_VrimObject* b = AddRect("B", 3, 0, 1, 1, true);
  const int64_t steps = Manager()->GetCount();
  Run("mNin");
  EXPECT_EQ(TopLevel(), (std::vector<CDV_VrimObject*>{a, b}));
  EXPECT_EQ(Sel()->GetObjects(), (std::vector<CDV_VrimObject*>{a, b}));
  EXPECT_EQ(Manager()->GetCount(), steps);
}

TEST_F(ShapeCommandsTest, FlipsMirrorTheSelectionAboutItsCentreAsOneUndoStep)
{
  // A right triangle and a square beside it: the selection spans 0..4 across and 0..1 down.
  struct Row
  {
    const char* code;
    const char* undoName;
    Points triangle, square;
  };
  const Row rows[] = {
      {"mOth", "Flip Horizontally", {{4, 0}, {2, 0}, {4, 1}}, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}},
      {"mOtv", "Flip Vertically", {{0, 1}, {2, 1}, {0, 0}}, {{3, 1}, {4, 1}, {4, 0}, {3, 0}}},
  };
  for (const Row& row : rows)
  {
    SCOPED_TRACE(row.code);
    Page()->DeselectAll();
    Page()->GetRoot()->RemoveAllChildren(true);
    CDV_VrimObject* triangle = AddPolygon("T", {{0, 0}, {2, 0}, {0, 1}}, true);
    CDV_VrimObject* square = AddPolygon("S", {{3, 0}, {4, 0}, {4, 1}, {3, 1}}, true);
    const Points before = AnchorsOf(triangle), squareBefore = AnchorsOf(square);
    const int64_t steps = Manager()->GetCount();

    Run(row.code);
    EXPECT_EQ(Sorted(AnchorsOf(triangle)), Sorted(row.triangle));
    EXPECT_EQ(Sorted(AnchorsOf(square)), Sorted(row.square));
    EXPECT_EQ(Manager()->GetCount(), steps + 1);
    EXPECT_EQ(UndoName(), row.undoName);
    // The selection's bounds stay where they were.
    CDV_Box2d box;
    Sel()->GetBoundingBox(box, 0);
    EXPECT_NEAR(box.minX, 0.0, 1e-9);
    EXPECT_NEAR(box.maxX, 4.0, 1e-9);
    EXPECT_NEAR(box.minY, 0.0, 1e-9);
    EXPECT_NEAR(box.maxY, 1.0, 1e-9);

    Run("undV");
    ASSERT_EQ(TopLevel().size(), 2u);
    EXPECT_EQ(Sorted(AnchorsOf(TopLevel()[0])), Sorted(before));
    EXPECT_EQ(Sorted(AnchorsOf(TopLevel()[1])), Sorted(squareBefore));
    Run("redV");
    EXPECT_EQ(Sorted(AnchorsOf(TopLevel()[0])), Sorted(row.triangle));
  }
}

TEST_F(ShapeCommandsTest, AFlipWithoutASelectionRecordsNothing)
{
  AddRect("A", 0, 0, 2, 1, false);
  const int64_t steps = Manager()->GetCount();
  Run("mOth");
  Run("mOtv");
  EXPECT_EQ(Manager()->GetCount(), steps);
}

TEST_F(ShapeCommandsTest, NewPageAddsACurrentPageAsOneUndoStep)
{
  // Without the page window the page takes the document's next name and colour. (The page bar's
  // menu button pops up the pages menu, whose New Page item sends "mPgn".)
  for (int round = 0; round < 2; ++round)
  {
    SCOPED_TRACE(round);
    const int64_t pages = m_pDocument->GetPageCount();
    const int64_t steps = Manager()->GetCount();
    CDV_String expectedName;
    m_pDocument->MakePageName(expectedName, false);
    Run("mPgn");
    ASSERT_EQ(m_pDocument->GetPageCount(), pages + 1);
    CDV_VrimPage* added = m_pDocument->m_vecPages.back();
    EXPECT_EQ(m_pDocument->GetCurrentPage(), added);
    EXPECT_STREQ(added->m_strName.GetBuffer(), expectedName.GetBuffer());
    EXPECT_EQ(Manager()->GetCount(), steps + 1);
    EXPECT_EQ(UndoName(), "New Page");
  }
  EXPECT_STREQ(m_pDocument->m_vecPages[1]->m_strName.GetBuffer(), "Page 2");
  EXPECT_STREQ(m_pDocument->m_vecPages[2]->m_strName.GetBuffer(), "Page 3");

  Run("undV");
  EXPECT_EQ(m_pDocument->GetPageCount(), 2);
  Run("undV");
  EXPECT_EQ(m_pDocument->GetPageCount(), 1);
  Run("redV");
  ASSERT_EQ(m_pDocument->GetPageCount(), 2);
  EXPECT_STREQ(m_pDocument->GetCurrentPage()->m_strName.GetBuffer(), "Page 2");
}

TEST_F(ShapeCommandsTest, WithThePageWindowNewPageAndPagePropertiesOpenIt)
{
  // Page Properties does nothing until a page window exists (its item is off then).
  EXPECT_FALSE(m_workspace.HasPageWindow());
  EXPECT_FALSE(m_workspace.IsCommandBuilt(DV_FourCC("mPgp")));
  SDV_WorkspaceWindowHooks hooks;
  std::vector<CDV_VrimPage*> asked;
  hooks.createPageWindow = [&](CDV_VrimWorkspaceUI&, CDV_VrimPage* page) -> CDV_Dialog* {
    asked.push_back(page);
    return nullptr;
  };
  SetWorkspaceWindowHooks(hooks);
  EXPECT_TRUE(m_workspace.IsCommandBuilt(DV_FourCC("mPgp")));
  Run("mPgp");
  Run("mPgn");
  SetWorkspaceWindowHooks(SDV_WorkspaceWindowHooks());
  EXPECT_EQ(asked, (std::vector<CDV_VrimPage*>{Page(), nullptr}));
  EXPECT_EQ(m_pDocument->GetPageCount(), 1);  // the window adds the page
  EXPECT_EQ(Manager()->GetCount(), 0);
}

// Outlines the polygon library cannot combine (here two shapes without an area: a weld has no
// region to build from them) change nothing, leave no undo step, and the user is told so.
TEST_F(ShapeCommandsTest, AWeldThatCannotCombineTheOutlinesSaysSo)
{
  vrimtest::AlertRecorder services;
  SetDesktopServices(&services);
  CDV_VrimObject* a = AddPolygon("A", {{0, 0}, {1, 1}, {2, 2}}, true);
  CDV_VrimObject* b = AddPolygon("B", {{0, 2}, {1, 3}, {2, 4}}, true);
  const int64_t steps = Manager()->GetCount();
  Run("mNun");
  SetDesktopServices(nullptr);
  EXPECT_EQ(TopLevel(), (std::vector<CDV_VrimObject*>{a, b}));
  EXPECT_EQ(Sel()->GetObjects(), (std::vector<CDV_VrimObject*>{a, b}));
  EXPECT_EQ(Manager()->GetCount(), steps);
  ASSERT_EQ(services.m_alerts.size(), 1u);
  EXPECT_EQ(services.m_alerts[0].message, "The outlines of the selected objects could not be combined.");
}

}  // namespace

}  // namespace shape_commands_test
