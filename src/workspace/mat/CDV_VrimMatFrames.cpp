// The distortion envelope, the grip images of the basic handle mode and the node edits that the
// node and draw tools hand to the mat view.
#include <cmath>

#include "document/CDV_VrimDocument.h"
#include "document/CDV_VrimPage.h"
#include "document/selection/CDV_VrimSelection.h"
#include "document/selection/CDV_VrimSelectionNodes.h"
#include "document/CDV_VrimSnapIndex.h"
#include "workspace/mat/CDV_VrimControlMatUI.h"
#include "workspace/mat/CDV_VrimMatFrameTools.h"
#include "workspace/tools/CDV_VrimToolUI_ArrowNode.h"

namespace {

// #RRGGBB in the drawing context's 0x00BBGGRR order.
constexpr uint32_t FrameColour(uint32_t rrggbb)
{
  // Swaps the outer two bytes and keeps the middle one: 0x00D5FF becomes 0xFFD500.
  return ((rrggbb & 0xFF) << 16) | (rrggbb & 0xFF00) | ((rrggbb >> 16) & 0xFF);
}

constexpr uint32_t kEnvelopeColour = FrameColour(0x00D5FF);
constexpr uint32_t kActiveHandleColour = FrameColour(0x0000FF);

// The grip images in icon order, with their ids.
struct SDV_GripImage
{
  // Four id characters plus the terminating zero, hence the length of 5.
  const char* file;
  const char letters[5];
};
// The row number is the icon index: LoadGrips fills m_pGripIcons in this order and the slot tables
// refer to it, so rows can't be reordered alone.
const SDV_GripImage kGripImages[8] = {
    {"grip_move.png", "amOi"},   {"grip_movex.png", "xmOi"},  {"grip_movey.png", "ymOi"},
    {"grip_scale.png", "osOi"},  {"grip_scalex.png", "xsOi"}, {"grip_scaley.png", "ysOi"},
    {"grip_rotate.png", "trOi"}, {"grip_rotate2.png", "lsOi"},
};

// The images of the eight slots (top-left, top, top-right, left, right, bottom-left, bottom,
// bottom-right) in each set; -1 shows nothing.
constexpr int kGripSets[3][8] = {
    {0, 2, 7, 1, 4, 6, 5, 3},
    {-1, -1, -1, -1, 4, -1, 5, 3},
    {-1, -1, 7, -1, -1, 6, -1, -1},
};

}  // namespace

// ------------------------------------------------------------------ the distortion envelope

void CDV_VrimControlMatUI::DrawDistortFrame(CDV_DrawContext& context)
{
  // Draws the envelope as a dashed outline with a filled square on each corner. The corners are
  // turned into view pixels first, and the pixel ratio is then applied by the context's scale, so
  // the sizes below are view pixels too.
  CDV_VrimSelection* selection = GetSelection();
  auto* source = dynamic_cast<CDV_VrimDistortFrameSource*>(GetTool(kDV_ToolDistort));
  double corners[4][2] = {};
  if (!selection || selection->IsEmpty() || !source || !source->GetDistortCorners(corners))
    return;
  double view[4][2];
  for (int i = 0; i < 4; ++i)
    DesignToView(view[i][0], view[i][1], corners[i][0], corners[i][1]);
  context.Save();
  context.Scale(m_dPixelRatio, m_dPixelRatio);
  context.SetColor(kEnvelopeColour);
  context.SetLineWidth(1);
  const double dash[2] = {4, 4};
  context.SetDash(dash, 2);
  // Whole pixels plus a half, so that the lines are crisp.
  context.MoveTo(std::floor(view[0][0]) + 0.5, std::floor(view[0][1]) + 0.5);
  for (int i = 1; i < 4; ++i)
    context.LineTo(std::floor(view[i][0]) + 0.5, std::floor(view[i][1]) + 0.5);
  context.ClosePath();
  context.Stroke(0);
  context.SetLineStyle(0);
  const int64_t h = source->GetDistortHandleSize();
  const int active = source->GetActiveDistortCorner();
  for (int i = 0; i < 4; ++i) {
    // The half size is an integer division, so an odd size sits slightly off centre: with h = 7
    // and a corner at 100.6 the square runs from 97 to 104.
    const double left = std::trunc(view[i][0] - static_cast<double>(h / 2));
    const double top = std::trunc(view[i][1] - static_cast<double>(h / 2));
    context.FillRect(DV_REALRECT{left, top, left + static_cast<double>(h), top + static_cast<double>(h)},
                     i + 1 == active ? kActiveHandleColour : kEnvelopeColour);
  }
  context.Restore();
}

// ------------------------------------------------------------------ grip images

int CDV_VrimControlMatUI::LoadGrips()
{
  // Set before any file is read, so an attempt that loads nothing still counts as tried.
  m_bGripsTried = true;
  int loaded = 0;
  for (int i = 0; i < 8; ++i) {
    auto icon = std::make_unique<CDV_Icon>(1);
    const auto& row = kGripImages[i];
    if (icon->LoadFile(row.file, static_cast<uint64_t>(DV_FourCC(row.letters)))) {
      m_pGripIcons[i] = std::move(icon);
      ++loaded;
    } else {
      // A failed load empties the slot, so a reload can't leave an older image among the new ones.
      m_pGripIcons[i].reset();
    }
  }
  return loaded;
}

void CDV_VrimControlMatUI::ReloadGrips()
{
  LoadGrips();
  CDV_VrimDocument* document = GetDocument();
  // Without a document the layout falls back to the non-vertical one.
  const bool vertical = document && document->m_nOrientation == kVrimOrientationVertical;
  SetMatSize(vertical ? 2 : 1, 12, 6);
}

void CDV_VrimControlMatUI::SetGripSet(int index)
{
  // The index is stored even when it is outside 0 to 2; in that case the slots keep the images of
  // the set chosen before.
  m_nGripSet = index;
  if (index < 0 || index > 2)
    return;
  for (int slot = 0; slot < 8; ++slot)
    m_nGripSlots[slot] = kGripSets[index][slot];
}

// ------------------------------------------------------------------ node edits

void CDV_VrimControlMatUI::MoveSelectedNodes(const CDV_VrimSnapResult* snap, double dx, double dy)
{
  // Moves the nodes and repaints without rendering the scene again: the stored scene is copied to
  // the selection buffer, the selected objects are drawn over it, and the result goes to the
  // screen buffer. With no node selection nothing moves, but the repaint still runs.
  CDV_VrimPage* page = GetCurrentPage();
  CDV_VrimSelection* selection = GetSelection();
  if (!page || !selection)
    return;
  if (CDV_VrimNodeSelection* nodes = selection->GetNodeSelection())
    nodes->MoveSelectedNodes(dx, dy);
  if (m_pOwner)
    m_pOwner->RefreshPropertiesPanel();
  CDV_DrawContext& scene = *m_Buffers[kDV_MatBufferScene];
  CDV_DrawContext& marked = *m_Buffers[kDV_MatBufferSelection];
  m_bSelectionBufferStale = false;  // written whole below
  scene.DrawInto(marked, 0, 0);
  marked.Save();
  // Objects and snap lines are drawn under the view transform; it has to be undone by Restore
  // before the buffer is copied on.
  ApplyViewTransform(marked);
  selection->DrawSelectedObjects(&marked, 0x445);
  if (snap && snap->HasMatch()) {
    DV_RECT drawn;
    page->GetSnapIndex()->DrawSnapLines(selection, *snap, marked, drawn);
  }
  marked.Restore();
  marked.DrawInto(*m_Buffers[kDV_MatBufferScreen], 0, 0);
  DrawRulerCursorMarks(false);
  Invalidate();
}

// Answers how many nodes were changed; the view is redrawn only when that is above 0.
int64_t CDV_VrimControlMatUI::ConvertSelectedNodes(uint32_t type)
{
  CDV_VrimPage* page = GetCurrentPage();
  if (!page)
    return 0;
  int64_t changed = 0;
  if (auto* nodeTool = dynamic_cast<CDV_VrimToolUI_ArrowNode*>(GetTool(kDV_ToolArrowNode))) {
    changed = nodeTool->GetHost().ConvertSelectedNodes(page, type);
  } else {
    // With no node tool in the slot, a host that lives for this call does the work and needs only
    // the view pointer.
    CDV_VrimNodeToolHost host;
    host.m_pMatView = this;
    changed = host.ConvertSelectedNodes(page, type);
  }
  if (changed > 0)
    Redraw(0);
  return changed;
}

// Deletes through the node tool's host, or through a short-lived one, then rebuilds the three
// buffers in order: scene, selection, screen.
void CDV_VrimControlMatUI::DeleteSelectedNodes()
{
  CDV_VrimPage* page = GetCurrentPage();
  CDV_VrimSelection* selection = GetSelection();
  if (!page || !selection)
    return;
  // The node tool's host records the step: tests and the workspace give it theirs.
  if (auto* nodeTool = dynamic_cast<CDV_VrimToolUI_ArrowNode*>(GetTool(kDV_ToolArrowNode))) {
    nodeTool->GetHost().DeleteSelectedNodes(page);
  } else {
    CDV_VrimNodeToolHost host;
    host.m_pMatView = this;
    host.DeleteSelectedNodes(page);
  }
  CDV_DrawContext& scene = *m_Buffers[kDV_MatBufferScene];
  CDV_DrawContext& marked = *m_Buffers[kDV_MatBufferSelection];
  m_bSelectionBufferStale = false;  // written whole below
  // Unlike a node move, this renders the scene anew before it is copied; the old scene would still
  // show the shapes as they were before the deletion.
  RenderScene(scene, 255);
  scene.DrawInto(marked, 0, 0);
  marked.Save();
  ApplyViewTransform(marked);
  selection->DrawSelectedObjects(&marked, 0x44);
  marked.Restore();
  CDV_DrawContext& screen = *m_Buffers[kDV_MatBufferScreen];
  marked.DrawInto(screen, 0, 0);
  // The frame goes on the screen buffer only, so the selection buffer stays without it and can be
  // copied again.
  DrawSelectionFrame(screen);
  DrawRulerCursorMarks(false);
  Invalidate();
  if (m_pOwner)
    m_pOwner->RefreshLayers(0);
}
