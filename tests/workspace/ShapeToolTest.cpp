#include <cmath>
#include <typeinfo>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DrawingToolTestSupport.h"
#include "document/undo/CDV_UndoAction.h"
#include "document/CDV_VrimPathList.h"
#include "geometry/CDV_VrimSubpath.h"
#include "workspace/tools/CDV_VrimToolUI_Draw.h"
#include "workspace/tools/CDV_VrimToolUI_Shape.h"

namespace shape_tool_test {

using namespace mattest;

namespace {


struct ShapeFixture : drawtest::PointerFixture
{
  ScopedSettings settings{{"draw_shape_constain", "shape_poly_corners", "shape_rrect_radius",
                           "keep_proportions_by_default"}};
  CDV_VrimShapeToolUI* tool = nullptr;

  explicit ShapeFixture(std::unique_ptr<CDV_VrimShapeToolUI> (*make)(CDV_VrimControlMatUI*))
  {
    tool = Use(make(view.get()));
  }
};

template <class Tool>
std::unique_ptr<CDV_VrimShapeToolUI> Make(CDV_VrimControlMatUI* view)
{
  return std::make_unique<Tool>(view);
}

void ExpectBounds(CDV_VrimObject* object, double l, double t, double r, double b)
{
  ASSERT_NE(object, nullptr);
  double x = 0, y = 0, w = 0, h = 0;
  object->GetPosition(&x, &y);
  object->GetSize(&w, &h);
  EXPECT_NEAR(x, l, 1e-9);
  EXPECT_NEAR(y, t, 1e-9);
  EXPECT_NEAR(x + w, r, 1e-9);
  EXPECT_NEAR(y + h, b, 1e-9);
}

}  // namespace

TEST(ShapeTools, AClickPlacesTheSmallShapeAtThePressPoint)
{
  for (auto make : {&Make<CDV_VrimToolUI_ShapeRect>, &Make<CDV_VrimToolUI_ShapeCircle>,
                    &Make<CDV_VrimToolUI_ShapeTriangle>}) {
    ShapeFixture f(make);
    f.Press(2, 3);
    f.Release(2, 3);
    ASSERT_EQ(f.Count(), 1);
    ExpectBounds(f.Object(0), 2, 3, 2.01, 3.01);
    EXPECT_EQ(f.owner.m_placedFlags, std::vector<uint32_t>{0});
    EXPECT_EQ(f.tool->GetShapeObject(), nullptr);
  }
}

TEST(ShapeTools, ClicksWithRoundedRectangleAndPolygonAddNothing)
{
  for (auto make : {&Make<CDV_VrimToolUI_ShapeRectRounded>, &Make<CDV_VrimToolUI_ShapePolygon>}) {
    ShapeFixture f(make);
    f.Press(2, 3);
    f.Move(2 + 3.0 / 96, 3 - 3.0 / 96);
    f.Release(2 + 3.0 / 96, 3 - 3.0 / 96);
    EXPECT_EQ(f.Count(), 0);
    EXPECT_TRUE(f.owner.m_placedFlags.empty());
    EXPECT_TRUE(f.owner.m_vAdded.empty());
  }
}

TEST(ShapeTools, DragsAndTheirConstraints)
{
  struct Case
  {
    const char* name;
    std::unique_ptr<CDV_VrimShapeToolUI> (*make)(CDV_VrimControlMatUI*);
    bool shift;
    bool option;
    double l, t, r, b;
  };
  const std::vector<Case> cases = {
      {"rectangle", &Make<CDV_VrimToolUI_ShapeRect>, false, false, 1, 2, 4, 3},
      // Up and to the left with Shift: a square whose top-left corner is the pointer.
      {"rectangle shift", &Make<CDV_VrimToolUI_ShapeRect>, true, false, 1, 2, 4, 5},
      {"ellipse option", &Make<CDV_VrimToolUI_ShapeCircle>, false, true, 1, 2, 4, 5},
      {"triangle ignores the option", &Make<CDV_VrimToolUI_ShapeTriangle>, false, true, 1, 2, 4, 3},
      {"triangle shift", &Make<CDV_VrimToolUI_ShapeTriangle>, true, false, 1, 2, 4, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShapeFixture f(c.make);
    ApplicationSettings().SetBool("draw_shape_constain", c.option);
    f.keys.shift = c.shift;
    f.Drag(4, 3, 1, 2);
    ASSERT_EQ(f.Count(), 1);
    ExpectBounds(f.Object(0), c.l, c.t, c.r, c.b);
    EXPECT_EQ(f.owner.m_placedFlags, std::vector<uint32_t>{0});
  }
}

TEST(ShapeTools, EscapeAddsTheShapeAndMovesAnswerTrueOutsideADrag)
{
  ShapeFixture f(&Make<CDV_VrimToolUI_ShapeRect>);
  EXPECT_TRUE(f.tool->OnMouseMove(0, 0, 0, 0, 0));
  f.Press(1, 1);
  f.Move(3, 2);
  EXPECT_FALSE(f.tool->OnMouseMove(0, 0, 0, 0, 0));
  EXPECT_TRUE(f.tool->OnEscapeKey());
  ASSERT_EQ(f.Count(), 1);
  ExpectBounds(f.Object(0), 1, 1, 3, 2);
  EXPECT_EQ(f.view->GetDragState(), 0);
  f.Release(3, 2);
  EXPECT_EQ(f.Count(), 1);
}

TEST(ShapeTools, PolygonCornersRebuildTheLastShapeInPlaceAsOneStep)
{
  ShapeFixture f(&Make<CDV_VrimToolUI_ShapePolygon>);
  ApplicationSettings().SetInt("shape_poly_corners", 4);
  f.Drag(3, 3, 4, 3);  // radius 1, first corner toward the pointer
  ASSERT_EQ(f.Count(), 1);
  CDV_VrimObject* polygon = f.Object(0);
  ExpectBounds(polygon, 2, 2, 4, 4);
  EXPECT_EQ(f.tool->GetShapeObject(), polygon);
  const size_t steps = f.owner.m_vAdded.size();

  ApplicationSettings().SetInt("shape_poly_corners", 8);
  f.tool->OnOptionsChanged();
  ASSERT_EQ(f.Count(), 1);
  EXPECT_EQ(f.Object(0), polygon);
  EXPECT_EQ(polygon->GetOwnPathList().GetNodeCount(), 8);
  ExpectBounds(polygon, 2, 2, 4, 4);
  EXPECT_EQ(f.owner.m_vAdded.size(), steps + 1);

  // Once the shape is gone from the page the options touch nothing.
  f.Page()->DeleteObject(polygon, nullptr, nullptr);
  ApplicationSettings().SetInt("shape_poly_corners", 5);
  f.tool->OnOptionsChanged();
  EXPECT_EQ(f.tool->GetShapeObject(), nullptr);
  EXPECT_EQ(f.owner.m_vAdded.size(), steps + 1);

  // EndEdit lets go of the last shape.
  f.Drag(3, 3, 4, 3);
  EXPECT_NE(f.tool->GetShapeObject(), nullptr);
  f.tool->EndEdit();
  EXPECT_EQ(f.tool->GetShapeObject(), nullptr);
}

TEST(ShapeTools, ArrowAndRoundedRectangleFollowTheirOptions)
{
  ShapeFixture arrow(&Make<CDV_VrimToolUI_ShapeArrow>);
  arrow.Drag(1, 1, 2, 3);
  ASSERT_EQ(arrow.Count(), 1);
  // The arrow fills the dragged rectangle: its axis in the middle of it.
  ExpectBounds(arrow.Object(0), 1, 1, 2, 3);
  ArrowShapeSettings().tailWidthPercent = 100.0;
  arrow.tool->OnOptionsChanged();
  ArrowShapeSettings() = SDV_ArrowShapeSettings();
  const CDV_VrimSubpath* s = arrow.Object(0)->GetOwnPathList().GetSubpath(0);
  ASSERT_NE(s, nullptr);
  EXPECT_DOUBLE_EQ(s->GetPoint(2)->m_dX, 192.0);  // the tail as wide as the head
  EXPECT_DOUBLE_EQ(s->GetPoint(3)->m_dY, 288.0);

  ShapeFixture rounded(&Make<CDV_VrimToolUI_ShapeRectRounded>);
  ApplicationSettings().SetDouble("shape_rrect_radius", 0.25);
  rounded.Drag(1, 1, 3, 2);
  ASSERT_EQ(rounded.Count(), 1);
  ExpectBounds(rounded.Object(0), 1, 1, 3, 2);
  const CDV_VrimSubpath* r = rounded.Object(0)->GetOwnPathList().GetSubpath(0);
  EXPECT_DOUBLE_EQ(r->GetPoint(0)->m_dY, 96.0 + 24.0);  // the corner radius in path units
  ApplicationSettings().SetDouble("shape_rrect_radius", 0.5);
  rounded.tool->OnOptionsChanged();
  r = rounded.Object(0)->GetOwnPathList().GetSubpath(0);
  EXPECT_DOUBLE_EQ(r->GetPoint(0)->m_dY, 96.0 + 48.0);
  ExpectBounds(rounded.Object(0), 1, 1, 3, 2);
}

TEST(ShapeTools, AnAddedShapeUndoesAsOneStepAndTheToolLetsGoOfIt)
{
  ShapeFixture f(&Make<CDV_VrimToolUI_ShapePolygon>);
  ApplicationSettings().SetInt("shape_poly_corners", 6);
  f.Drag(3, 3, 4, 3);
  ASSERT_EQ(f.Count(), 1);
  EXPECT_EQ(f.owner.m_vAdded, std::vector<std::string>{"Add Object"});
  ASSERT_TRUE(f.view->UndoWithTools(false));
  EXPECT_EQ(f.Count(), 0);
  ASSERT_TRUE(f.view->UndoWithTools(true));
  ASSERT_EQ(f.Count(), 1);
  // Undo and redo end the tool's edit: the options no longer reach the shape.
  EXPECT_EQ(f.tool->GetShapeObject(), nullptr);
  CDV_VrimObject* restored = f.Object(0);
  const int64_t nodes = restored->GetOwnPathList().GetNodeCount();
  ApplicationSettings().SetInt("shape_poly_corners", 3);
  f.tool->OnOptionsChanged();
  EXPECT_EQ(f.Object(0), restored);
  EXPECT_EQ(restored->GetOwnPathList().GetNodeCount(), nodes);
  EXPECT_EQ(f.owner.m_vAdded.size(), 1u);
}

TEST(ShapeTools, RegistrationMakesTheToolsOfTheirKinds)
{
  RegisterShapeTools();
  RegisterDrawTool();
  MatFixture f;
  struct Row
  {
    int32_t kind;
    bool (*is)(CDV_VrimToolUI*);
  };
  const std::vector<Row> rows = {
      {kDV_ToolShapeRect, [](CDV_VrimToolUI* t) { return typeid(*t) == typeid(CDV_VrimToolUI_ShapeRect); }},
      {kDV_ToolShapeCircle, [](CDV_VrimToolUI* t) { return typeid(*t) == typeid(CDV_VrimToolUI_ShapeCircle); }},
      {kDV_ToolShapeArrow, [](CDV_VrimToolUI* t) { return typeid(*t) == typeid(CDV_VrimToolUI_ShapeArrow); }},
      {kDV_ToolShapeTriangle, [](CDV_VrimToolUI* t) { return typeid(*t) == typeid(CDV_VrimToolUI_ShapeTriangle); }},
      {kDV_ToolShapeRectRounded,
       [](CDV_VrimToolUI* t) { return typeid(*t) == typeid(CDV_VrimToolUI_ShapeRectRounded); }},
      {kDV_ToolShapePolygon, [](CDV_VrimToolUI* t) { return typeid(*t) == typeid(CDV_VrimToolUI_ShapePolygon); }},
      {kDV_ToolDraw, [](CDV_VrimToolUI* t) { return typeid(*t) == typeid(CDV_VrimToolUI_Draw); }},
  };
  for (const Row& row : rows) {
    std::unique_ptr<CDV_VrimToolUI> tool = MakeToolOfKind(f.view.get(), row.kind);
    ASSERT_NE(tool, nullptr);
    EXPECT_EQ(tool->GetKind(), row.kind);
    EXPECT_TRUE(row.is(tool.get())) << row.kind;
    RegisterToolClass(row.kind, nullptr);
  }
}

TEST(ShapeTools, EndEditDuringADragAddsTheShape)
{
  ShapeFixture f(&Make<CDV_VrimToolUI_ShapeRect>);
  f.Press(1, 1);
  f.Move(2, 3);
  f.tool->EndEdit();
  ASSERT_EQ(f.Count(), 1);
  ExpectBounds(f.Object(0), 1, 1, 2, 3);
  EXPECT_EQ(f.view->GetDragState(), 0);
  EXPECT_EQ(f.tool->GetShapeObject(), nullptr);
}

TEST(ShapeTools, TheDraggedShapeIsPreviewedOverTheScene)
{
  ShapeFixture f(&Make<CDV_VrimToolUI_ShapeRect>);
  f.view->FitDocument();
  f.Press(1, 1);
  f.Move(3, 3);
  int64_t px, py;
  f.Pixel(3, 2, px, py);  // on the right edge
  CDV_DrawContext& screen = f.view->GetBuffer(kDV_MatBufferScreen);
  CDV_DrawContext& scene = f.view->GetBuffer(kDV_MatBufferScene);
  EXPECT_NE(Pixel(screen, px, py), Pixel(scene, px, py));
  f.Pixel(4, 2, px, py);
  EXPECT_EQ(Pixel(screen, px, py), Pixel(scene, px, py));
  // A smaller drag step puts the scene back where the larger preview was.
  f.Move(2, 2);
  f.Pixel(3, 2.5, px, py);
  EXPECT_EQ(Pixel(screen, px, py), Pixel(scene, px, py));
  f.Release(2, 2);
}

}  // namespace shape_tool_test
