// The basic handles' grip images, the distortion envelope, the crop tool's handles and the node
// edits the tools hand to the mat view, with pixel probes of the screen buffer.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "MatViewTestSupport.h"
#include "document/undo/CDV_UndoAction.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/selection/CDV_VrimSelectionNodes.h"
#include "foundation/CDV_Path.h"
#include "foundation/CDV_Resources.h"
#include "geometry/CDV_VrimPathPoint.h"
#include "geometry/CDV_VrimSubpath.h"
#include "support/TestSupport.h"
#include "workspace/mat/CDV_VrimMatFrameTools.h"
#include "workspace/tools/CDV_VrimToolUI_ArrowNode.h"

namespace mat_frames_test {

using namespace mattest;

// The bounds are computed before the rectangle joins the page and the selection, so both see its
// real extent. Position and size are in inches. The tests never delete the returned pointer; treat
// it as borrowed.
CDV_VrimObject* AddSelected(MatFixture& f, double left, double top, double w, double h)
{
  CDV_VrimObject* object = vrimseltest::NewRect(left, top, w, h);
  object->RecomputeBoundsFromPaths();
  f.document->GetCurrentPage()->GetRoot()->AddChild(object);
  f.document->GetCurrentPage()->GetSelection()->AddObject(object, false, true);
  return object;
}

// The view point of a design point, truncated.
void ViewPoint(MatFixture& f, double x, double y, int64_t& px, int64_t& py)
{
  // Call this after the zoom and scroll are set: the mapping depends on both, so a pixel taken
  // earlier would name another place on the screen.
  double vx = 0, vy = 0;
  f.view->DesignToView(vx, vy, x, y);
  px = static_cast<int64_t>(vx), py = static_cast<int64_t>(vy);
}

// ------------------------------------------------------------------ grip images

class GripImages : public ::testing::Test
{
protected:
  // Eight flat 32 by 32 images let one pixel tell which image was drawn. FillAll takes red in the
  // low byte while Pixel gives it in the high byte: grip_move.png is filled with 0x0000FF and
  // probed as 0xFF0000.
  void SetUp() override
  {
    SetResourceFolderPath(m_dir.Str());
    // Each image one colour: move red, move y green, rotate 2 blue, scale yellow ...
    const std::pair<const char*, uint32_t> files[] = {
        {"grip_move.png", 0x0000FF},   {"grip_movex.png", 0x00FFFF}, {"grip_movey.png", 0x00FF00},
        {"grip_scale.png", 0x00AAAA},  {"grip_scalex.png", 0xFF00FF}, {"grip_scaley.png", 0xAA00AA},
        {"grip_rotate.png", 0x444444}, {"grip_rotate2.png", 0xFF0000}};
    for (const auto& [name, colour] : files) {
      CDV_DrawContext dc;
      ASSERT_TRUE(dc.Create(32, 32, 1));
      dc.FillAll(colour);
      ASSERT_TRUE(dc.SavePng(CDV_Path(m_dir.File(name))));
    }
    // Mode 0 gives the basic handles, which show these images; mode 1 gives the stroked squares
    // checked in MatViewTest.cpp.
    ApplicationSettings().SetInt("grip_mode", 0);
  }
  void TearDown() override { SetResourceFolderPath(""); }

  vrimtest::TempDir m_dir;
  ScopedSettings m_saved{{"grip_mode"}};
};

TEST_F(GripImages, BasicHandlesShowTheImagesOfTheSetAroundTheFrame)
{
  MatFixture f;
  EXPECT_EQ(f.view->LoadGrips(), 8);
  AddSelected(f, 2, 2, 2, 1);
  f.view->SetTool(0, true);
  f.view->ZoomAt(1.0, 0, 0);
  f.view->OnScroll();
  // The selected box runs from (2, 2) to (4, 3) inches, 192 by 96 pixels at zoom 1. The probes lie
  // 16 pixels outside its corners and sides, half the size of an image, and so land in the image's
  // middle.
  int64_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  ViewPoint(f, 2, 2, x0, y0);
  ViewPoint(f, 4, 3, x1, y1);
  CDV_DrawContext& screen = f.view->GetBuffer(kDV_MatBufferScreen);
  const int64_t mx = (x0 + x1) / 2, my = (y0 + y1) / 2;
  // A zero in set1 means the place is empty in grip set 1. There the probe can only require that
  // the colour of set 0 is gone, since whatever lies beneath shows through.
  struct Probe { const char* name; int64_t x, y; uint32_t set0, set1; };
  const Probe probes[] = {
      {"top-left", x0 - 16, y0 - 16, 0xFF0000, 0},       {"top", mx, y0 - 16, 0x00FF00, 0},
      {"top-right", x1 + 16, y0 - 16, 0x0000FF, 0},      {"left", x0 - 16, my, 0xFFFF00, 0},
      {"right", x1 + 16, my, 0xFF00FF, 0xFF00FF},        {"bottom-left", x0 - 16, y1 + 16, 0x444444, 0},
      {"bottom", mx, y1 + 16, 0xAA00AA, 0xAA00AA},       {"bottom-right", x1 + 16, y1 + 16, 0xAAAA00, 0xAAAA00},
  };
  for (const Probe& p : probes)
    EXPECT_EQ(Pixel(screen, p.x, p.y), p.set0) << p.name;
  f.view->SetGripSet(1);
  f.view->OnScroll();
  for (const Probe& p : probes)
    if (p.set1 != 0)
      EXPECT_EQ(Pixel(screen, p.x, p.y), p.set1) << p.name;
    else
      EXPECT_NE(Pixel(screen, p.x, p.y), p.set0) << p.name;
}

// A slot holds an image's index, or -1 when it is empty. The index follows the file list above:
// slot 0 of set 0 holds image 0 (move), slot 2 holds image 7 (rotate 2).
TEST(GripSets, SlotsFollowTheSetAndOtherSetsKeepThem)
{
  MatFixture f;
  const std::vector<int> set0 = {0, 2, 7, 1, 4, 6, 5, 3};
  const std::vector<int> set1 = {-1, -1, -1, -1, 4, -1, 5, 3};
  const std::vector<int> set2 = {-1, -1, 7, -1, -1, 6, -1, -1};
  auto slots = [&] {
    std::vector<int> out;
    for (int i = 0; i < 8; ++i)
      out.push_back(f.view->GetGripSlotImage(i));
    return out;
  };
  EXPECT_EQ(slots(), set0);  // the constructor's set
  f.view->SetGripSet(2);
  EXPECT_EQ(slots(), set2);
  // Set 5 has no slot table of its own: the number is stored, but the slots keep what set 2 put
  // there.
  f.view->SetGripSet(5);
  EXPECT_EQ(slots(), set2);
  EXPECT_EQ(f.view->GetGripSet(), 5);
  f.view->SetGripSet(1);
  EXPECT_EQ(slots(), set1);
  // The slots are 0 to 7; an index past them answers -1, like an empty slot.
  EXPECT_EQ(f.view->GetGripSlotImage(8), -1);
}

// ------------------------------------------------------------------ the distortion envelope

class FakeDistortTool : public CDV_VrimToolUI, public CDV_VrimDistortFrameSource
{
public:
  explicit FakeDistortTool(CDV_VrimControlMatUI* view) : CDV_VrimToolUI(view, kDV_ToolDistort) {}
  // The return value decides whether the envelope is drawn. The corners are filled in either way,
  // so clearing m_bEnvelope is enough to hide it.
  bool GetDistortCorners(double (&corners)[4][2]) override
  {
    const double c[4][2] = {{2, 2}, {5, 2}, {5, 4}, {2, 4}};
    for (int i = 0; i < 4; ++i)
      corners[i][0] = c[i][0], corners[i][1] = c[i][1];
    return m_bEnvelope;
  }
  int64_t GetDistortHandleSize() override { return 8; }
  // Corners are counted from 1 here: answer 2 means c[1], the point (5, 2), which the test expects
  // in the active colour.
  int GetActiveDistortCorner() override { return 2; }
  bool m_bEnvelope = true;
};

TEST(DistortFrame, TheEnvelopeReplacesTheSelectionFrameWithItsCornerSquares)
{
  MatFixture f;
  auto tool = std::make_unique<FakeDistortTool>(f.view.get());
  // The plain pointer is taken before the tool moves into the view. It stays usable while the view
  // keeps the tool, and the test needs it later to switch the envelope off.
  FakeDistortTool* distort = tool.get();
  f.view->ReplaceTool(kDV_ToolDistort, std::move(tool));
  f.view->ZoomAt(1.0, 0, 0);
  f.view->OnScroll();
  f.view->SetTool(kDV_ToolDistort, true);
  CDV_DrawContext& screen = f.view->GetBuffer(kDV_MatBufferScreen);
  int64_t x = 0, y = 0;
  ViewPoint(f, 2, 2, x, y);
  // Nothing selected: no envelope.
  EXPECT_NE(Pixel(screen, x, y), 0x00D5FFu);
  AddSelected(f, 2.5, 2.5, 1, 1);
  f.view->OnScroll();
  // Corner squares of 8 centred on the corners; the second one is the active corner.
  EXPECT_EQ(Pixel(screen, x, y), 0x00D5FFu);
  // A square of 8 around a corner covers offsets -4 to +3, so these two pixels are its outermost
  // ones.
  EXPECT_EQ(Pixel(screen, x - 4, y - 4), 0x00D5FFu);
  EXPECT_EQ(Pixel(screen, x + 3, y + 3), 0x00D5FFu);
  int64_t ax = 0, ay = 0;
  ViewPoint(f, 5, 2, ax, ay);
  EXPECT_EQ(Pixel(screen, ax, ay), 0x0000FFu);
  // The top edge is dashed 4 on 4 off: both colours along it.
  int on = 0;
  // Starting at 10 skips the corner square, and the edge is 288 pixels long, so all 80 samples lie
  // on it. Equal dashes and gaps colour about 40; the limits leave room for where the pattern
  // starts.
  for (int64_t i = 10; i < 90; ++i)
    on += Pixel(screen, x + i, y) == 0x00D5FFu;
  EXPECT_GE(on, 20);  // a solid line would colour all 80
  EXPECT_LE(on, 50);
  // The selection frame and grips stay away while the envelope shows.
  int64_t sx = 0, sy = 0;
  // (3.5, 3.5) is the selected square's bottom-right corner. A stroked grip centred there would
  // reach 3 pixels out and leave this pixel black.
  ViewPoint(f, 3.5, 3.5, sx, sy);
  EXPECT_NE(Pixel(screen, sx + 3, sy + 3), 0x000000u);
  distort->m_bEnvelope = false;
  f.view->OnScroll();
  EXPECT_NE(Pixel(screen, x, y), 0x00D5FFu);
}

// ------------------------------------------------------------------ the crop frame

class FakeCropTool : public CDV_VrimToolUI, public CDV_VrimCropFrameSource
{
public:
  explicit FakeCropTool(CDV_VrimControlMatUI* view) : CDV_VrimToolUI(view, kDV_ToolCrop) {}
  int64_t GetCropHandleSize() override { return 6; }
  // Handles count from 1, clockwise from the top-left corner, so 4 is the middle of the right
  // side.
  int GetActiveCropHandle() override { return 4; }
};

TEST(CropFrame, EightHandlesCentredOnCornersAndSidesTheActiveOneBlue)
{
  MatFixture f;
  f.view->ReplaceTool(kDV_ToolCrop, std::make_unique<FakeCropTool>(f.view.get()));
  f.view->ZoomAt(1.0, 0, 0);
  f.view->OnScroll();
  CDV_DrawContext& screen = f.view->GetBuffer(kDV_MatBufferScreen);
  // The frame is drawn directly, without making the crop tool current. The rectangle is in inches,
  // as for DesignToView.
  f.view->DrawCropFrame(screen, DV_REALRECT{2, 2, 4, 3});
  int64_t l = 0, t = 0, r = 0, b = 0, mx = 0, my = 0;
  ViewPoint(f, 2, 2, l, t);
  ViewPoint(f, 4, 3, r, b);
  ViewPoint(f, 3, 2.5, mx, my);
  struct Probe { int64_t x, y; uint32_t colour; };
  const Probe probes[] = {{l, t, 0x888888}, {mx, t, 0x888888}, {r, t, 0x888888}, {r, my, 0x0000FF},
                          {r, b, 0x888888}, {mx, b, 0x888888}, {l, b, 0x888888}, {l, my, 0x888888}};
  for (const Probe& p : probes) {
    // A handle of 6 covers offsets -3 to +2 around its point; both extreme pixels are checked, so
    // a handle off by one pixel fails.
    EXPECT_EQ(Pixel(screen, p.x - 3, p.y - 3), p.colour) << p.x << "," << p.y;
    EXPECT_EQ(Pixel(screen, p.x + 2, p.y + 2), p.colour) << p.x << "," << p.y;
  }
}

// ------------------------------------------------------------------ node edits

class CountingHost : public CDV_VrimNodeToolHost
{
public:
  // Notes the string id and hands out a real action. FinishNodeUndoAction must get that action
  // back, because it is the one that deletes it.
  CDV_UndoAction* NewNodeUndoAction(int stringId, CDV_VrimObject*) override
  {
    m_vOpened.push_back(stringId);
    ResetChangeCount();
    return new CDV_UndoAction("node edit");
  }
  bool FinishNodeUndoAction(CDV_UndoAction* action, bool) override
  {
    delete action;
    ++m_nRecorded;
    return true;
  }
  std::vector<int> m_vOpened;
  int m_nRecorded = 0;
};

// The raw pointers are handed on in the constructor: the host to the tool, the subpath to the
// object, the object to the page. The fixture deletes none of them and keeps them just to look
// inside.
struct NodeFixture
{
  MatFixture f;
  CountingHost* host = new CountingHost();
  CDV_VrimObject* object = new CDV_VrimObject();
  CDV_VrimSubpath* subpath = new CDV_VrimSubpath(0);

  NodeFixture()
  {
    f.view->ReplaceTool(kDV_ToolArrowNode, std::make_unique<CDV_VrimToolUI_ArrowNode>(
                                               f.view.get(), std::unique_ptr<CDV_VrimNodeToolHost>(host)));
    object->m_nKind = kVrimKindShape;
    object->GetOwnPathList().AddSubpath(subpath);
    // Path points are in 1/96 inch: the three nodes lie at 1, 2 and 3 inches on one horizontal
    // line. The subpath's bounds are refreshed before the object's, which are taken from its
    // paths.
    subpath->MoveTo(96, 96);
    subpath->LineTo(192, 96);
    subpath->LineTo(288, 96);
    subpath->RecomputeBounds();
    object->RecomputeBoundsFromPaths();
    CDV_VrimPage* page = f.view->GetCurrentPage();
    page->AddObject(object, 0, nullptr);
    page->GetSelection()->AddObject(object, false, false);
  }
  CDV_VrimNodeSelection& Nodes() { return *f.view->GetCurrentPage()->GetSelection()->GetNodeSelection(); }
};

TEST(MatNodes, MovingSelectedNodesRepaintsTheWholeView)
{
  NodeFixture n;
  n.Nodes().SelectNode(n.object, n.subpath->GetPoint(1), n.subpath, 0);
  const int before = n.f.peer.m_nRedraws;
  // The offsets are in inches, so 0.5 and 0.25 move the node by 48 and 24 path units. Node 0 is
  // not selected and must stay at 96.
  n.f.view->MoveSelectedNodes(nullptr, 0.5, 0.25);
  EXPECT_DOUBLE_EQ(n.subpath->GetPoint(1)->m_dX, 192 + 48);
  EXPECT_DOUBLE_EQ(n.subpath->GetPoint(1)->m_dY, 96 + 24);
  EXPECT_DOUBLE_EQ(n.subpath->GetPoint(0)->m_dX, 96);
  EXPECT_EQ(n.f.peer.m_nRedraws, before + 1);
}

TEST(MatNodes, DeletingSelectedNodesIsOneStepOfTheNodeTool)
{
  NodeFixture n;
  n.Nodes().SelectNode(n.object, n.subpath->GetPoint(1), n.subpath, 0);
  n.f.view->DeleteSelectedNodes();
  EXPECT_EQ(n.host->m_vOpened, std::vector<int>{4058});
  EXPECT_EQ(n.host->m_nRecorded, 1);
  // Nodes close up after a deletion: the former node 2 at 288 is now node 1.
  ASSERT_EQ(n.subpath->GetPointCount(), 2);
  EXPECT_DOUBLE_EQ(n.subpath->GetPoint(1)->m_dX, 288);
  // Both ends: the emptied object leaves the page.
  n.Nodes().SelectNode(n.object, n.subpath->GetPoint(0), n.subpath, 0);
  // Selecting adds to the node selection, so both remaining nodes go in one step. After the
  // deletion the page no longer holds the object; do not use n.object or n.subpath from here on.
  n.Nodes().SelectNode(n.object, n.subpath->GetPoint(1), n.subpath, 0);
  n.f.view->DeleteSelectedNodes();
  EXPECT_EQ(n.f.view->GetCurrentPage()->GetRoot()->GetChildCount(), 0);
  EXPECT_EQ(n.host->m_nRecorded, 2);
}

}  // namespace mat_frames_test
