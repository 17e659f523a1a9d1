// The zoom, zoom-out, ruler, gradient, lasso and stencil bridge tools driven through the mat
// view: zoom steps and their limits, the 45-degree rule of the lines, the gradient vector as one
// undo step, the lasso's selection and the bridges' undo step.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "DrawingToolTestSupport.h"
#include "document/fills/CDV_VrimGradient.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/CDV_VrimPathList.h"
#include "document/SelectionTestSupport.h"
#include "workspace/tools/CDV_VrimToolUI_StencilBridge.h"
#include "workspace/tools/CDV_VrimToolUI_Zoom.h"

namespace zoom_line_tools_test {

namespace {

struct ToolsFixture : drawtest::PointerFixture
{
  mattest::ScopedSettings settings{{"stencil_width", "stencil_neg"}};
  ToolsFixture()
  {
    ApplicationSettings().SetDouble("stencil_width", 0.1);
    ApplicationSettings().SetBool("stencil_neg", true);
    document->SetZoom(1.0);
  }
  CDV_VrimObject* AddRect(double l, double t, double w, double h)
  {
    CDV_VrimObject* object = vrimseltest::NewRect(l, t, w, h);
    Page()->AddObject(object, 0, nullptr);
    return object;
  }
  int64_t UndoCount() const { return document->m_pUndoManager ? document->m_pUndoManager->GetPosition() : -1; }
  std::vector<CDV_VrimObject*> Selected() { return Page()->GetSelection()->GetObjects(); }
  // A loop of `count` points around the centre (inches).
  void Lasso(double cx, double cy, double radius, int count)
  {
    Press(cx + radius, cy);
    for (int i = 1; i <= count; ++i) {
      const double a = 2 * M_PI * i / count;
      Move(cx + radius * std::cos(a), cy + radius * std::sin(a));
    }
    Release(cx + radius, cy);
  }
};

}  // namespace

TEST(ZoomTools, AClickZoomsByStepsAndASmallDragCountsAsAClick)
{
  struct Case
  {
    bool option;
    double dragPixels;
    double zoom;
  };
  const Case cases[] = {{false, 0, 1.2}, {true, 0, 0.8}, {false, 10, 1.2}, {true, 10, 0.8}};
  for (const Case& c : cases) {
    ToolsFixture f;
    f.Use(std::make_unique<CDV_VrimToolUI_Zoom>(f.view.get()));
    f.keys.option = c.option;
    f.Drag(3, 3, 3 + c.dragPixels / 96, 3 + c.dragPixels / 96);
    EXPECT_DOUBLE_EQ(f.document->m_dZoom, c.zoom) << c.option << " " << c.dragPixels;
    EXPECT_DOUBLE_EQ(f.view->GetZoom(), c.zoom);
    EXPECT_EQ(f.view->GetDragState(), 0);
  }
}

TEST(ZoomTools, ALargerDragZoomsToTheRectangleAndOutOfRangeZoomsAreRefused)
{
  ToolsFixture f;
  f.Use(std::make_unique<CDV_VrimToolUI_Zoom>(f.view.get()));
  DV_RECT client;
  f.view->GetClientRect(client);
  const double expected = std::min((client.right - client.left) / (2.0 * 96), (client.bottom - client.top) / (1.0 * 96));
  f.Drag(2, 2, 4, 3);
  EXPECT_NEAR(f.document->m_dZoom, expected, 1e-9);
  // At zoom 50 an 11-pixel rectangle would ask for far more than 100: the zoom stays.
  f.document->SetZoom(50);
  f.view->SetZoom(false, 50);
  f.Drag(2, 2, 2 + 11.0 / (96 * 50), 2 + 11.0 / (96 * 50));
  EXPECT_DOUBLE_EQ(f.document->m_dZoom, 50);
  EXPECT_DOUBLE_EQ(f.view->GetZoom(), 50);
}

TEST(ZoomTools, TheSpaceBarCarriesTheRectangleWithoutResizingIt)
{
  struct SpaceKeys : CDV_KeyboardState
  {
    bool space = false;
    bool IsShiftDown() const override { return false; }
    bool IsOptionDown() const override { return false; }
    bool IsSpaceDown() const override { return space; }
  } keys;
  ToolsFixture f;
  SetKeyboardState(&keys);
  f.Use(std::make_unique<CDV_VrimToolUI_Zoom>(f.view.get()));
  f.Press(2, 2);
  f.Move(3, 3);
  keys.space = true;
  f.Move(4, 3.5);
  keys.space = false;
  double sx = 0, sy = 0, lx = 0, ly = 0;
  f.view->GetDragStart(sx, sy);
  f.view->GetDragLast(lx, ly);
  EXPECT_DOUBLE_EQ(sx, 3);
  EXPECT_DOUBLE_EQ(sy, 2.5);
  EXPECT_DOUBLE_EQ(lx - sx, 1);
  EXPECT_DOUBLE_EQ(ly - sy, 1);
  EXPECT_EQ(f.view->GetSpaceUseCount(), 1);
  f.view->OnKeyPressed(27, 0);
  EXPECT_DOUBLE_EQ(f.document->m_dZoom, 1.0);
  SetKeyboardState(&f.keys);
}

TEST(ZoomTools, ZoomOutStopsAtTheFloor)
{
  ToolsFixture f;
  f.Use(std::make_unique<CDV_VrimToolUI_ZoomOut>(f.view.get()));
  f.document->SetZoom(0.24);
  f.view->SetZoom(false, 0.24);
  f.Click(3, 3);
  EXPECT_DOUBLE_EQ(f.document->m_dZoom, 0.2);
  f.Click(3, 3);
  EXPECT_DOUBLE_EQ(f.document->m_dZoom, 0.2);
  EXPECT_DOUBLE_EQ(f.view->GetZoom(), 0.2);
}

TEST(ZoomTools, TheZoomToolPushesTheSelectToolWithCommandAndZoomOutWithOption)
{
  ToolsFixture f;
  f.view->SetTool(kDV_ToolZoom, true);
  f.Use(std::make_unique<CDV_VrimToolUI_Zoom>(f.view.get()));
  auto* zoom = f.view->GetCurrentTool();
  EXPECT_TRUE(zoom->OnModifiersChanged(kDV_ModOption));
  EXPECT_EQ(f.view->GetCurrentToolKind(), kDV_ToolZoomOut);
  f.view->RestoreBaseTool();
  EXPECT_EQ(f.view->GetCurrentToolKind(), kDV_ToolZoom);
  EXPECT_TRUE(zoom->OnModifiersChanged(kDV_ModCommand));
  EXPECT_EQ(f.view->GetCurrentToolKind(), kDV_ToolArrow);
  f.view->RestoreBaseTool();
  EXPECT_FALSE(f.view->GetTool(kDV_ToolZoom)->OnModifiersChanged(0));
}

TEST(LineTools, TheFortyFiveDegreeRuleKeepsTheLength)
{
  struct Case
  {
    double degrees, snapped;
  };
  const Case cases[] = {{30, 45}, {20, 0}, {-30, -45}, {22.7, 0}, {23.2, 45}, {-22.5, 0}, {100, 90}, {170, 180}};
  for (const Case& c : cases) {
    const double d = 2.0, a = c.degrees * M_PI / 180;
    double x = 1 + d * std::cos(a), y = 1 + d * std::sin(a);
    SnapLineTo45(1, 1, x, y);
    EXPECT_NEAR(x, 1 + d * std::cos(c.snapped * M_PI / 180), 1e-12) << c.degrees;
    EXPECT_NEAR(y, 1 + d * std::sin(c.snapped * M_PI / 180), 1e-12) << c.degrees;
  }
}

TEST(LineTools, RulerAndStencilLinesSnapWithShift)
{
  for (bool stencil : {false, true}) {
    ToolsFixture f;
    if (stencil)
      f.Use(std::make_unique<CDV_VrimToolUI_StencilBridge>(f.view.get()));
    else
      f.Use(std::make_unique<CDV_VrimToolUI_Ruler>(f.view.get()));
    f.keys.shift = true;
    // 30 degrees below the x axis (y grows downward): the line turns to 45.
    f.Press(2, 2);
    f.Move(2 + 2 * std::cos(M_PI / 6), 2 + 2 * std::sin(M_PI / 6));
    double x = 0, y = 0;
    f.view->GetDragLast(x, y);
    // The pointer lands on whole pixels: half a pixel's worth of tolerance.
    EXPECT_NEAR(x, 2 + 2 * std::cos(M_PI / 4), 0.01) << stencil;
    EXPECT_NEAR(y, 2 + 2 * std::sin(M_PI / 4), 0.01) << stencil;
    f.view->OnKeyPressed(27, 0);
    EXPECT_EQ(f.view->GetDragState(), 0);
    EXPECT_EQ(f.UndoCount(), 0);
  }
}

TEST(LineTools, TheGradientLineIsOneUndoStepOnlyForGradientFills)
{
  ToolsFixture f;
  f.Use(std::make_unique<CDV_VrimToolUI_Gradient>(f.view.get()));
  CDV_VrimObject* plain = f.AddRect(1, 1, 2, 2);
  f.Page()->GetSelection()->AddObject(plain, false, true);
  f.Drag(1, 1, 3, 3);
  EXPECT_EQ(f.UndoCount(), 0);
  CDV_VrimObject* filled = f.AddRect(4, 1, 2, 2);
  std::unique_ptr<CDV_VrimGradient> gradient(CDV_VrimGradient::Create(0));
  filled->SetGradient(gradient.get(), nullptr);
  f.Page()->GetSelection()->AddObject(filled, false, true);
  // Escape applies the line like a release.
  f.Press(4, 1);
  f.Move(5, 2);
  f.Move(6, 3);
  f.view->OnKeyPressed(27, 0);
  EXPECT_EQ(f.UndoCount(), 1);
  EXPECT_EQ(f.owner.m_vAdded, std::vector<std::string>{"Gradient Fill"});
  ASSERT_NE(filled->m_pGradient, nullptr);
  EXPECT_DOUBLE_EQ(filled->m_pGradient->m_ptDraw[0].x, 4 * 96.0);
  EXPECT_DOUBLE_EQ(filled->m_pGradient->m_ptDraw[1].y, 3 * 96.0);
}

TEST(LassoTool, ATwoHundredPointLoopSelectsWhatItHolds)
{
  ToolsFixture f;
  f.Use(std::make_unique<CDV_VrimToolUI_SelectLasso>(f.view.get()));
  CDV_VrimObject* inside = f.AddRect(3.5, 3.5, 1, 1);
  CDV_VrimObject* crossing = f.AddRect(5.5, 3.5, 2, 1);
  f.AddRect(9, 9, 1, 1);
  f.Lasso(4, 4, 2, 200);
  EXPECT_EQ(f.Selected(), std::vector<CDV_VrimObject*>{inside});
  EXPECT_EQ(f.owner.m_nSelectionChanged, 1);
  EXPECT_EQ(f.view->GetDragState(), 0);
  // With Shift, an object whose outline the loop crosses counts too.
  f.keys.shift = true;
  f.Lasso(4, 4, 2, 200);
  const std::vector<CDV_VrimObject*> touched = f.Selected();
  EXPECT_NE(std::find(touched.begin(), touched.end(), crossing), touched.end());
  EXPECT_EQ(f.UndoCount(), 0);
}

TEST(StencilTool, ALineOverEmptyMatLeavesNoStepAndNoSelection)
{
  ToolsFixture f;
  f.Use(std::make_unique<CDV_VrimToolUI_StencilBridge>(f.view.get()));
  CDV_VrimObject* shape = f.AddRect(6, 6, 1, 1);
  f.Page()->GetSelection()->AddObject(shape, false, true);
  f.Drag(1, 1, 3, 1);
  EXPECT_EQ(f.UndoCount(), 0);
  EXPECT_TRUE(f.Selected().empty());
  EXPECT_TRUE(f.owner.m_undoNames.empty());
}

TEST(StencilTool, ALineAcrossAShapeBridgesItAsOneStepAndEscapeMakesNone)
{
  ToolsFixture f;
  f.Use(std::make_unique<CDV_VrimToolUI_StencilBridge>(f.view.get()));
  CDV_VrimObject* shape = f.AddRect(2, 2, 2, 2);
  const int64_t before = shape->GetOwnPathList().GetNodeCount();
  f.Press(1, 3);
  f.Move(3, 3);
  f.Move(5, 3);
  f.view->OnKeyPressed(27, 0);
  EXPECT_EQ(f.UndoCount(), 0);
  f.Drag(1, 3, 5, 3);
  EXPECT_EQ(f.UndoCount(), 1);
  EXPECT_EQ(f.owner.m_vAdded, std::vector<std::string>{"Stencil Bridge"});
  int64_t after = 0;
  for (int64_t i = 0; i < f.Count(); ++i)
    after += f.Object(i)->GetPathList(4)->GetNodeCount();
  EXPECT_GT(after, before);
  EXPECT_TRUE(f.Selected().empty());
}

}  // namespace zoom_line_tools_test
