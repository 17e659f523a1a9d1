/*
 * Draws the objects of a cut job as thin outlines and paints single entries over them in the
 * colour of their state. Two canvases of equal size carry this: m_Background keeps the plain
 * outlines, while m_Work takes the entries and is what OnDraw shows, so copying the first over the
 * second wipes the entries. Fit has to run before drawing, because it sets the size from which
 * ComputeFrame derives the scale and offset shared by outlines and entries. The objects come from
 * SetSorter; without a sorter both canvases stay white.
 */
#include "cutjob/order/internal/CDV_VrimControlCutPathSorterPreview.h"

#include <algorithm>
#include <cmath>

#include "cutcommands/CDV_VrimCutJob.h"
#include "cutcommands/CDV_VrimCutObjectSorter.h"
#include "cutjob/order/CDV_VrimCutPathSorterDialog.h"
#include "document/CDV_SubpathDraw.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectsInRect.h"
#include "document/CDV_VrimPathList.h"
#include "geometry/CDV_VrimPathPoint.h"
#include "geometry/CDV_VrimSubpath.h"

namespace
{
constexpr const char* kPeerClass = "CDVNS_VrimControlCutOrderPreviewNSViewControl_Impl";
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kOutline = 0x969696;      // 150, 150, 150
constexpr uint32_t kOutlinePlay = 0x808080;  // 0.5 grey while playing or paused

// Walks depth first and keeps the child order. An object with children adds only its descendants,
// not itself.
void CollectLeaves(CDV_VrimObject* object, std::vector<CDV_VrimObject*>& out)
{
  if (object == nullptr)
    return;
  if (object->GetChildCount() > 0) {
    for (CDV_VrimObject* child : object->m_vecChildren)
      CollectLeaves(child, out);
    return;
  }
  out.push_back(object);
}

// The first anchor of a subpath (leading control points skipped); false when it has none.
bool StartPoint(const CDV_VrimSubpath* subpath, double& x, double& y)
{
  // On false x and y stay untouched; DrawEntry relies on this when it falls back to its preset 0,
  // 0.
  if (subpath == nullptr)
    return false;
  for (const CDV_VrimPathPoint* point : subpath->m_vecPoints)
    if (point != nullptr && !point->IsControlPoint()) {
      x = point->m_dX;
      y = point->m_dY;
      return true;
    }
  return false;
}
}  // namespace

CDV_VrimControlCutPathSorterPreview::CDV_VrimControlCutPathSorterPreview(CDV_VrimCutPathSorterDialog* dialog)
    : m_pDialog(dialog)
{
}

CDV_VrimControlCutPathSorterPreview::~CDV_VrimControlCutPathSorterPreview()
{
  ReleaseNative();
}

void CDV_VrimControlCutPathSorterPreview::WrapNative(CDV_NativeView view)
{
  WrapNativeView(kPeerClass, view);
}

void CDV_VrimControlCutPathSorterPreview::SetDetachedSize(int64_t width, int64_t height)
{
  m_nDetachedWidth = width;
  m_nDetachedHeight = height;
}

void CDV_VrimControlCutPathSorterPreview::GetSize(int64_t& width, int64_t& height)
{
  width = m_nDetachedWidth;
  height = m_nDetachedHeight;
  if (GetNativeView() != nullptr) {
    DV_RECT client;
    GetClientRect(client);
    width = client.Width();
    height = client.Height();
  }
  // Keeps both sides at 1 or more, so a collapsed view still gives a canvas that can be created.
  width = std::max<int64_t>(width, 1);
  height = std::max<int64_t>(height, 1);
}

bool CDV_VrimControlCutPathSorterPreview::Fit()
{
  int64_t width = 0, height = 0;
  GetSize(width, height);
  // The canvases only grow: 300 x 200 followed by 200 x 400 makes them 300 x 400. Creating them
  // anew loses their content, which is why the caller must repaint on true.
  const bool grew = !m_Work.IsValid() || width > m_Work.GetWidth() || height > m_Work.GetHeight();
  if (grew) {
    m_Work.Create(std::max(width, m_Work.IsValid() ? m_Work.GetWidth() : 0),
                  std::max(height, m_Work.IsValid() ? m_Work.GetHeight() : 0), 2);
    m_Background.Create(m_Work.GetWidth(), m_Work.GetHeight(), 2);
  }
  // A smaller view keeps the canvases but still needs a new frame, so a change of size alone also
  // returns true.
  const bool changed = width != m_nDrawnWidth || height != m_nDrawnHeight;
  m_nDrawnWidth = width;
  m_nDrawnHeight = height;
  return grew || changed;
}

bool CDV_VrimControlCutPathSorterPreview::OnInit()
{
  Fit();
  m_Work.FillAll(kWhite);
  m_Background.FillAll(kWhite);
  return true;
}

void CDV_VrimControlCutPathSorterPreview::Prepare()
{
  // With the size unchanged nothing is repainted, so entries already on m_Work survive an ordinary
  // redraw.
  if (!Fit())
    return;
  m_Work.SetLineWidth(1.0);
  m_Work.FillAll(kWhite);
  m_Background.FillAll(kWhite);
  DrawBackground();
}

void CDV_VrimControlCutPathSorterPreview::OnDraw(CDV_NativeGraphicsContext context)
{
  Prepare();
  if (context == nullptr)
    return;
  // The canvas may be larger than the view, so only the part in use is copied.
  const DV_RECT area{0, 0, m_nDrawnWidth, m_nDrawnHeight};
  m_Work.DrawRectToCGContext(area, context, area);
}

void CDV_VrimControlCutPathSorterPreview::SetSorter(CDV_VrimCutObjectSorter* sorter)
{
  Fit();
  m_pSorter = sorter;
  m_Background.FillAll(kWhite);
  m_vObjects.clear();
  // Keeps its own list of object pointers: the objects must stay alive while they are shown, and
  // later changes to the sorter's list need another SetSorter.
  if (sorter != nullptr)
    m_vObjects = sorter->m_vObjects;
  m_Work.SetLineWidth(1.0);
  m_Work.FillAll(kWhite);
  DrawBackground();
  Redraw();
}

void CDV_VrimControlCutPathSorterPreview::ComputeFrame()
{
  const int64_t width = m_nDrawnWidth, height = m_nDrawnHeight;
  // The margin is 5% of the width on all four sides: 400 x 300 gives 20 and leaves 360 x 260 for
  // the objects.
  const int64_t m = static_cast<int64_t>(width * 0.05);
  const double left = static_cast<double>(m), top = static_cast<double>(m);
  const double w = static_cast<double>(width - 2 * m), h = static_cast<double>(height - 2 * m);
  CDV_Box2d all;
  if (!GetObjectsUnionBounds(m_vObjects, all) ||
      !FitBoxToRect(all, left, top, w, h, m_dScale, m_dOffsetX, m_dOffsetY)) {
    // With no bounds to fit, a scale of 1 keeps the divisions by m_dScale in the drawing code
    // valid.
    m_dScale = 1.0;
    m_dOffsetX = left;
    m_dOffsetY = top;
  }
}

void CDV_VrimControlCutPathSorterPreview::ToPreview(double x, double y, double& px, double& py) const
{
  // Must stay the same mapping as the Translate and Scale calls around DrawSubpath, or the
  // connecting lines would miss the outlines.
  px = m_dOffsetX + x * m_dScale;
  py = m_dOffsetY + y * m_dScale;
}

void CDV_VrimControlCutPathSorterPreview::DrawBackground()
{
  if (m_pSorter == nullptr)
    return;
  ComputeFrame();
  // The grey is fixed at the time of drawing; ShowBackground copies the stored outlines and does
  // not choose it again unless the size changed.
  const bool playing = m_pDialog != nullptr && m_pDialog->GetPlayState() != kVrimCutOrderStopped;
  std::vector<CDV_VrimObject*> leaves;
  for (CDV_VrimObject* object : m_vObjects)
    CollectLeaves(object, leaves);
  CDV_VrimPathListReference paths;
  m_Work.Save();
  m_Work.Translate(m_dOffsetX, m_dOffsetY);
  m_Work.Scale(m_dScale, m_dScale);
  // A tile job shows what lies on its tile (tiles are kept in 1/96 inch).
  const CDV_VrimCutJob* job = m_pDialog != nullptr ? m_pDialog->GetCurrentJob() : nullptr;
  if (job != nullptr && job->m_bTile == 1) {
    int64_t tile[4] = {0, 0, 0, 0};
    job->GetTileRect(tile);
    // Converts to document units: a tile edge at 192 lies two inches out, at 2 * g_dUnitsPerInch.
    // The tile holds left, top, right and bottom, hence the differences for width and height.
    const double k = g_dUnitsPerInch / 96.0;
    m_Work.ClipRect(tile[0] * k, tile[1] * k, (tile[2] - tile[0]) * k, (tile[3] - tile[1]) * k);
  }
  // Cancels the scaling: at a scale of 0.25 a width of 4 comes out as 1.
  m_Work.SetLineWidth(1.0 / m_dScale);
  m_Work.SetColor(playing ? kOutlinePlay : kOutline);
  for (CDV_VrimObject* leaf : leaves) {
    leaf->BuildCutPaths(paths);
    for (int64_t i = 0; i < paths.GetSubpathCount(); ++i)
      DrawSubpath(paths.GetSubpath(i), &m_Work);
    paths.Clear();
  }
  // Also drops the tile's clip, which would otherwise cut off entries drawn later.
  m_Work.Restore();
  m_Work.BlitTo(m_Background, 0, 0, 0, 0, static_cast<double>(m_Work.GetWidth()),
                static_cast<double>(m_Work.GetHeight()));
}

void CDV_VrimControlCutPathSorterPreview::ShowBackground()
{
  Prepare();
  m_Background.BlitTo(m_Work, 0, 0, 0, 0, static_cast<double>(m_Work.GetWidth()),
                      static_cast<double>(m_Work.GetHeight()));
  Redraw();
}

void CDV_VrimControlCutPathSorterPreview::DrawEntry(CDV_VrimCutObjectSorterEntry* entry)
{
  if (entry == nullptr)
    return;
  // Nested entries go first, so the entry's own line and outline lie on top of them.
  for (CDV_VrimCutObjectSorterEntry* nested : entry->m_Nested.m_vEntries)
    DrawEntry(nested);
  const int32_t state = entry->m_nPreviewState;
  uint32_t color = kVrimCutOrderBlack;
  switch (state) {
    case 1:
      color = kVrimCutOrderLightGreen;
      break;
    case 2:
    case 3:
      color = kVrimCutOrderGreen;
      break;
    case 4:
      color = kVrimCutOrderRed;
      break;
    default:
      break;
  }
  double sx = 0.0, sy = 0.0;
  const bool hasStart = StartPoint(entry->m_pSubpath, sx, sy);
  if ((state == 1 || state == 2) && hasStart) {
    double fx = 0.0, fy = 0.0;
    // The connecting line runs from the start of the previous entry, or from the dialog's origin
    // point when there is none or it has no anchor.
    if (entry->m_pPrevious == nullptr || !StartPoint(entry->m_pPrevious->m_pSubpath, fx, fy)) {
      if (m_pDialog != nullptr)
        m_pDialog->GetOriginPoint(fx, fy);
    }
    // State 1 draws half the way and state 2 all of it: from 0, 0 to 100, 40 the line ends at 50,
    // 20 in state 1.
    const double tx = state == 1 ? fx + (sx - fx) / 2.0 : sx;
    const double ty = state == 1 ? fy + (sy - fy) / 2.0 : sy;
    double ax = 0, ay = 0, bx = 0, by = 0;
    ToPreview(fx, fy, ax, ay);
    ToPreview(tx, ty, bx, by);
    m_Work.SetColor(color);
    m_Work.SetLineWidth(1.0);
    m_Work.MoveTo(ax, ay);
    m_Work.LineTo(bx, by);
    m_Work.Stroke(0);
  }
  if (entry->m_pSubpath != nullptr) {
    m_Work.Save();
    m_Work.Translate(m_dOffsetX, m_dOffsetY);
    m_Work.Scale(m_dScale, m_dScale);
    m_Work.SetLineWidth(2.0 / m_dScale);
    m_Work.SetColor(color);
    DrawSubpath(entry->m_pSubpath, &m_Work);
    m_Work.Restore();
  }
}

void CDV_VrimControlCutPathSorterPreview::ShowEntry(CDV_VrimCutObjectSorterEntry* entry, bool reset)
{
  Prepare();
  // Without reset the entry is added to those already painted, so a sequence builds up call by
  // call; with it the entry stands alone on the outlines.
  if (reset)
    m_Background.BlitTo(m_Work, 0, 0, 0, 0, static_cast<double>(m_Work.GetWidth()),
                        static_cast<double>(m_Work.GetHeight()));
  DrawEntry(entry);
  Redraw();
}
