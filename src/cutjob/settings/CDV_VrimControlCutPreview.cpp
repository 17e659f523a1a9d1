/*
 * Draws the objects of a cut job list as outline boxes on a white canvas, along with the frame of
 * the mat. The preview data keeps its own filtered list of object pointers and the mirror flags.
 * The control borrows that data and the document, and OnDraw reads both again at each draw, so a
 * changed filter or flag shows at the next redraw. Zoom stores a fit kind and a factor, which
 * OnDraw turns into pixels per inch.
 */
#include "cutjob/settings/CDV_VrimControlCutPreview.h"

#include <algorithm>

#include "cutjob/build/CDV_VrimCutJob.h"
#include "cutters/CDV_VrimCutter.h"
#include "document/CDV_VrimDocument.h"
#include "document/CDV_VrimObject.h"
#include "document/CDV_VrimObjectPreview.h"
#include "ui/CDV_DrawContext.h"

CDV_VrimControlCutPreviewData::CDV_VrimControlCutPreviewData(CDV_VrimCutJobList* jobs, CDV_VrimDevice* device)
    : m_pJobs(jobs), m_pDevice(device)
{
}

void CDV_VrimControlCutPreviewData::ReloadObjects()
{
  // The pointers are copied, so the two filters below shrink only this list. Reloading brings back
  // what they removed, and without a job list the result is empty.
  m_vObjects.clear();
  if (m_pJobs)
    m_vObjects = m_pJobs->m_vCollected;
}

void CDV_VrimControlCutPreviewData::KeepTool(int64_t tool)
{
  // Filters add up: each one works on what the previous one left.
  std::erase_if(m_vObjects, [tool](CDV_VrimObject* object) { return object->m_nTool != tool; });
}

void CDV_VrimControlCutPreviewData::DropCutActions(std::initializer_list<int32_t> actions)
{
  std::erase_if(m_vObjects, [actions](CDV_VrimObject* object) {
    return std::find(actions.begin(), actions.end(), object->m_nCutDrawType) != actions.end();
  });
}

CDV_VrimControlCutPreview::CDV_VrimControlCutPreview(CDV_VrimDocument* document) : m_pDocument(document) {}

CDV_VrimControlCutPreview::~CDV_VrimControlCutPreview()
{
  // A late redraw of the view must not reach this control.
  ReleaseNative();
}

void CDV_VrimControlCutPreview::WrapNative(CDV_NativeView view)
{
  if (view != nullptr)
    WrapNativeView(kDV_PeerClassObjectPreviewView, view);
}

void CDV_VrimControlCutPreview::SetPreviewData(CDV_VrimControlCutPreviewData* data, bool redraw)
{
  // Only the pointer is kept, so the data must outlive its use here. Null is accepted and leaves
  // just the mat.
  m_pData = data;
  if (redraw)
    Redraw();
}

void CDV_VrimControlCutPreview::Zoom(int64_t kind, double step)
{
  switch (kind)
  {
    case kVrimPreviewZoomIn:
      m_dScale += step;
      break;
    case kVrimPreviewZoomOut:
      // The floor keeps the factor positive: 0.3 less a step of 0.25 would be 0.05 and becomes
      // 0.1.
      m_dScale = std::max(0.1, m_dScale - step);
      break;
    case kVrimPreviewZoomDesign:
    case kVrimPreviewZoomMat:
      // Only the two fit kinds are stored. Zooming in or out later multiplies the current fit
      // instead of replacing it.
      m_nZoomKind = kind;
      m_dScale = 1.0;
      break;
    default:
      return;
  }
  Redraw();
}

void CDV_VrimControlCutPreview::Refresh(uint64_t flags)
{
  // The stored kind is a fit kind, so this call sets the factor back to 1.0 and ignores the step.
  if (flags & 4)
    Zoom(m_nZoomKind, 0.0);
  if ((flags & 8) == 0)
    Redraw();
}

void CDV_VrimControlCutPreview::OnDraw(CDV_NativeGraphicsContext context)
{
  DV_RECT client;
  GetClientRect(client);
  const int64_t width = client.right - client.left, height = client.bottom - client.top;
  if (context == nullptr || width <= 0 || height <= 0)
    return;
  CDV_DrawContext draw;
  if (!draw.Create(width, height, 2))
    return;
  draw.FillAll(0xFFFFFFFFu);
  // The shown area in inches: the whole mat, or the design's bounds.
  double areaW = 12.0, areaH = 12.0, areaX = 0.0, areaY = 0.0;
  if (m_pDocument)
    m_pDocument->GetMatSize(&areaW, &areaH);
  std::vector<CDV_Box2d> boxes;
  if (m_pData)
    for (CDV_VrimObject* object : m_pData->GetObjects())
    {
      const CDV_Box2d& b = object->GetBounds();
      boxes.push_back({b.minX / kVrimDesignUnitsPerInch, b.minY / kVrimDesignUnitsPerInch,
                       b.maxX / kVrimDesignUnitsPerInch, b.maxY / kVrimDesignUnitsPerInch});
    }
  // With no objects the design fit falls back to the mat's area set above.
  if (m_nZoomKind == kVrimPreviewZoomDesign && !boxes.empty())
  {
    // Starting from the first box keeps the origin out of the bounds unless an object reaches it.
    CDV_Box2d all = boxes.front();
    for (const CDV_Box2d& b : boxes)
      all = {std::min(all.minX, b.minX), std::min(all.minY, b.minY), std::max(all.maxX, b.maxX),
             std::max(all.maxY, b.maxY)};
    areaX = all.minX;
    areaY = all.minY;
    // A straight line has no extent in one direction; the floor keeps the division below finite.
    areaW = std::max(all.maxX - all.minX, 0.01);
    areaH = std::max(all.maxY - all.minY, 0.01);
  }
  if (areaW <= 0.0 || areaH <= 0.0)
    return;
  // The 8 pixels are a margin of 4 on each side, and the smaller ratio keeps the whole area in
  // view at factor 1. A 308 by 158 view of a 12 by 12 mat gives min(25, 12.5), so 12.5 pixels per
  // inch.
  const double scale = std::min((width - 8) / areaW, (height - 8) / areaH) * m_dScale;
  auto X = [&](double inches) {
    const double x = (inches - areaX) * scale + 4.0;
    // Mirroring flips across the whole view: at width 308, x 4 becomes 304.
    return m_pData && m_pData->m_bMirrorH ? width - x : x;
  };
  auto Y = [&](double inches) {
    const double y = (inches - areaY) * scale + 4.0;
    return m_pData && m_pData->m_bMirrorV ? height - y : y;
  };
  if (m_pDocument)
  {
    double matW = 0.0, matH = 0.0;
    m_pDocument->GetMatSize(&matW, &matH);
    draw.FrameRect(DV_REALRECT{X(0), Y(0), X(matW), Y(matH)}, 0x00808080u);
  }
  // Mirroring swaps the edges of a box, so they are put back in order before the frame is drawn.
  for (const CDV_Box2d& b : boxes)
    draw.FrameRect(DV_REALRECT{std::min(X(b.minX), X(b.maxX)), std::min(Y(b.minY), Y(b.maxY)),
                               std::max(X(b.minX), X(b.maxX)), std::max(Y(b.minY), Y(b.maxY))},
                   0x000000FFu);
  draw.DrawToCGContext(context, width, height);
}
