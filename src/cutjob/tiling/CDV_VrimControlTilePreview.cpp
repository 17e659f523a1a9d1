/*
 * Fits the objects and tiles into a view, draws them off-screen and lets the pointer edit the
 * tiles. Render draws the design and keeps a clean copy of it; RefreshTiles restores that copy and
 * lays the tile overlay on top, so a tile change does not draw the objects again. Painting then
 * only copies the display bitmap, with a guide line added during a drag. OnSize has to create the
 * bitmaps before Render has any effect, and FitView sets the zoom and offsets that both drawing
 * and hit tests depend on. One preview moves seams and splits or removes tiles in the dialog's
 * working copy, the other switches tiles of the document's page on and off.
 */
#include "cutjob/tiling/CDV_VrimControlTilePreview.h"

#include <algorithm>
#include <cmath>

#include "cutjob/tiling/CDV_VrimTilingDialog.h"
#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimGrouping.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/CDV_VrimPage.h"
#include "document/CDV_VrimTileSet.h"

namespace
{
// The kind of the bitmaps put into the view: ARGB32 with a graphics context.
constexpr uint32_t kPreviewViewBitmap = 6;
// Pixels kept free around the fitted area.
constexpr double kFitMargin = 8.0;
// Dash length of the overlap lines.
const double kOverlapDash[2] = {2.0, 2.0};

// The union of the objects' bounds (design units); false when there are none.
bool ObjectsBounds(const std::vector<CDV_VrimObject*>& objects, double out[4])
{
  bool any = false;
  for (CDV_VrimObject* o : objects)
  {
    if (!o)
      continue;
    const CDV_Box2d& b = o->GetBounds();
    // The first object that is not null seeds the union. Starting from zeros instead would always
    // pull the origin into the bounds. Without such an object the output is left untouched.
    if (!any)
    {
      out[0] = b.minX;
      out[1] = b.minY;
      out[2] = b.maxX;
      out[3] = b.maxY;
      any = true;
      continue;
    }
    out[0] = std::min(out[0], b.minX);
    out[1] = std::min(out[1], b.minY);
    out[2] = std::max(out[2], b.maxX);
    out[3] = std::max(out[3], b.maxY);
  }
  return any;
}
}  // namespace

// ---- The base ----

CDV_VrimTilePreviewBase::CDV_VrimTilePreviewBase() = default;

CDV_VrimTilePreviewBase::~CDV_VrimTilePreviewBase() = default;

// Before the first OnSize this only stores the pointers, because Render returns without a display
// bitmap. Render neither draws the tiles nor asks for a repaint; RefreshTiles has to follow for
// both.
void CDV_VrimTilePreviewBase::SetPreviewObject(const std::vector<CDV_VrimObject*>& objects)
{
  m_vObjects = objects;
  Render();
}

// Only forgets the pointers; the bitmaps keep the old picture until the next Render.
void CDV_VrimTilePreviewBase::ClearPreviewObjects()
{
  m_vObjects.clear();
}

void CDV_VrimTilePreviewBase::Enable(bool enable)
{
  m_bEnabled = enable;
  CDV_Control::Enable(enable);
}

int64_t CDV_VrimTilePreviewBase::OnSize(int64_t width, int64_t height)
{
  DV_RECT client;
  GetClientRect(client);
  // The actual client size wins over the passed one unless it is empty. At least one pixel each
  // way is kept, so the bitmap sizes are never zero.
  if (client.right - client.left > 0 && client.bottom - client.top > 0)
  {
    width = client.right - client.left;
    height = client.bottom - client.top;
  }
  m_nWidth = std::max<int64_t>(width, 1);
  m_nHeight = std::max<int64_t>(height, 1);
  // The bitmaps only grow: 300 x 200 followed by 250 x 400 gives 300 x 400. They can therefore be
  // larger than the view, and fitting has to use the view's size, not the bitmap's.
  const bool grew = !m_Display.IsValid() || m_nWidth > m_Display.GetWidth() || m_nHeight > m_Display.GetHeight();
  if (grew)
  {
    m_Display.Create(std::max<int64_t>(m_nWidth, m_Display.IsValid() ? m_Display.GetWidth() : 0),
                     std::max<int64_t>(m_nHeight, m_Display.IsValid() ? m_Display.GetHeight() : 0), kPreviewViewBitmap);
    ResizeBitmaps();
  }
  m_Display.FillAll(0x00FFFFFFu);
  m_Display.SetLineWidth(1.0);
  // The order matters: Render refits the view and renews the clean copy, which RefreshTiles then
  // puts back and draws the tiles over.
  Render();
  RefreshTiles();
  return 0;
}

// Must match the display's size, since the two bitmaps are copied onto each other from their
// top-left corners.
void CDV_VrimTilePreviewBase::ResizeBitmaps()
{
  m_Clean.Create(m_Display.GetWidth(), m_Display.GetHeight(), 1);
}

// Fits the union of object and tile bounds, so tiles reaching past the design stay visible. For an
// area of 1000 x 500 units at the origin in a 216 x 216 view, the zoom is min(200 / 1000, 200 /
// 500) = 0.2, the margins are 8 and 58 pixels and the offsets 40 and 290 units.
void CDV_VrimTilePreviewBase::FitView()
{
  double area[4] = {0.0, 0.0, 0.0, 0.0};
  bool any = ObjectsBounds(m_vObjects, area);
  if (CDV_VrimTileSet* tiles = GetTileSet(); tiles && tiles->GetCount() > 0)
  {
    int64_t b[4];
    tiles->GetBounds(b);
    // Tile units are 1/96 inch; the design's units may differ.
    const double k = g_dUnitsPerInch / static_cast<double>(kVrimTileUnitsPerInch);
    // At 72 design units per inch, for example, the factor is 0.75 and a tile edge at 960 lands at
    // 720.
    const double t[4] = {b[0] * k, b[1] * k, b[2] * k, b[3] * k};
    // Without objects the area holds only zeros, so the tile bounds replace it rather than being
    // merged with it.
    if (!any)
      std::copy(t, t + 4, area);
    else
    {
      area[0] = std::min(area[0], t[0]);
      area[1] = std::min(area[1], t[1]);
      area[2] = std::max(area[2], t[2]);
      area[3] = std::max(area[3], t[3]);
    }
    any = true;
  }
  // Keeps the zoom's divisors above zero when there is nothing to show or the bounds are flat.
  const double w = std::max(area[2] - area[0], 1.0);
  const double h = std::max(area[3] - area[1], 1.0);
  const double vw = std::max(static_cast<double>(m_nWidth) - 2 * kFitMargin, 1.0);
  const double vh = std::max(static_cast<double>(m_nHeight) - 2 * kFitMargin, 1.0);
  // The smaller ratio makes both directions fit without distorting the design.
  m_dZoom = std::min(vw / w, vh / h);
  // pixel = (X - area.left) * zoom + margin, centred: X = pixel / zoom - offset.
  const double marginX = (static_cast<double>(m_nWidth) - w * m_dZoom) / 2.0;
  const double marginY = (static_cast<double>(m_nHeight) - h * m_dZoom) / 2.0;
  // Offsets are in design units, not pixels, and are added before the zoom is applied.
  m_dOffsetX = marginX / m_dZoom - area[0];
  m_dOffsetY = marginY / m_dZoom - area[1];
  (void)any;
}

// Inverse of InchesToPixel, valid once FitView has set the zoom. With zoom 0.2, offset 40 and 100
// units per inch, pixel 28 gives 28 / 0.2 - 40 = 100 units, or 1 inch.
void CDV_VrimTilePreviewBase::PixelToInches(int64_t px, int64_t py, double& x, double& y) const
{
  x = (static_cast<double>(px) / m_dZoom - m_dOffsetX) / g_dUnitsPerInch;
  y = (static_cast<double>(py) / m_dZoom - m_dOffsetY) / g_dUnitsPerInch;
}

void CDV_VrimTilePreviewBase::InchesToPixel(double x, double y, double& px, double& py) const
{
  px = (x * g_dUnitsPerInch + m_dOffsetX) * m_dZoom;
  py = (y * g_dUnitsPerInch + m_dOffsetY) * m_dZoom;
}

void CDV_VrimTilePreviewBase::Render()
{
  if (!m_Display.IsValid())
    return;
  FitView();
  m_Display.FillAll(0x00FFFFFFu);
  if (!m_vObjects.empty())
  {
    // The whole view as one tile area: the objects land where the view's transform puts them.
    double l = 0.0, t = 0.0, r = 0.0, b = 0.0;
    PixelToInches(0, 0, l, t);
    PixelToInches(m_nWidth, m_nHeight, r, b);
    CDV_VrimTileArea area;
    // Rounds outwards to whole units so that no strip at the view's edge is lost.
    area.m_nLeft = static_cast<int64_t>(std::floor(l * g_dUnitsPerInch));
    area.m_nTop = static_cast<int64_t>(std::floor(t * g_dUnitsPerInch));
    area.m_nRight = static_cast<int64_t>(std::ceil(r * g_dUnitsPerInch));
    area.m_nBottom = static_cast<int64_t>(std::ceil(b * g_dUnitsPerInch));
    double px0 = 0.0, py0 = 0.0, px1 = 0.0, py1 = 0.0;
    // The target rectangle is computed from the rounded area, not taken as the view itself;
    // otherwise the rounding would shift and scale the design against the tile outlines. With zoom
    // 0.2 and offset 40.3, the left edge -40.3 becomes -41 and maps to pixel -0.14.
    InchesToPixel(area.m_nLeft / g_dUnitsPerInch, area.m_nTop / g_dUnitsPerInch, px0, py0);
    InchesToPixel(area.m_nRight / g_dUnitsPerInch, area.m_nBottom / g_dUnitsPerInch, px1, py1);
    DV_RECT rect;
    rect.left = static_cast<int64_t>(std::lround(px0));
    rect.top = static_cast<int64_t>(std::lround(py0));
    rect.right = static_cast<int64_t>(std::lround(px1));
    rect.bottom = static_cast<int64_t>(std::lround(py1));
    DrawTilePreview(m_vObjects, area, &m_Display, rect);
  }
  m_Display.Flush();
  // Taken before any overlay is drawn, so the copy holds the design alone.
  if (m_Clean.IsValid())
  {
    m_Clean.FillAll(0x00FFFFFFu);
    m_Display.DrawInto(m_Clean, 0, 0);
  }
}

void CDV_VrimTilePreviewBase::DrawOverlay()
{
  CDV_VrimTileSet* tiles = GetTileSet();
  if (!tiles || !m_Display.IsValid())
    return;
  const double k = g_dUnitsPerInch / static_cast<double>(kVrimTileUnitsPerInch);
  // The design unit cancels out here: a tile edge at 192 becomes 192 / 96 = 2 inches, whatever the
  // design's units are.
  auto toRect = [&](const int64_t r[4]) {
    double x0 = 0.0, y0 = 0.0, x1 = 0.0, y1 = 0.0;
    InchesToPixel(r[0] * k / g_dUnitsPerInch, r[1] * k / g_dUnitsPerInch, x0, y0);
    InchesToPixel(r[2] * k / g_dUnitsPerInch, r[3] * k / g_dUnitsPerInch, x1, y1);
    DV_REALRECT out;
    out.left = x0;
    out.top = y0;
    out.right = x1;
    out.bottom = y1;
    return out;
  };
  m_Display.Save();
  m_Display.SetLineWidth(1.0);
  for (const CDV_VrimTile* tile : tiles->m_vTiles)
  {
    const int64_t r[4] = {tile->m_nLeft, tile->m_nTop, tile->m_nRight, tile->m_nBottom};
    const DV_REALRECT rect = toRect(r);
    // A skipped tile is darkened but still gets its outline, so it can be found and switched on
    // again.
    if (!tile->m_bActive)
      m_Display.FillRectAlpha(rect, 0x00000000u, kVrimTileSkippedAlpha);
    m_Display.FrameRect(rect, kVrimTileOutlineColor);
  }
  // Drawn in a second pass, because neighbouring tiles share edges and a later outline would
  // otherwise cover the selected colour.
  if (CDV_VrimTile* selected = tiles->m_pSelectedTile)
  {
    const int64_t r[4] = {selected->m_nLeft, selected->m_nTop, selected->m_nRight, selected->m_nBottom};
    m_Display.FrameRect(toRect(r), kVrimTileSelectedColor);
  }
  // An overlap counts only when it is switched on and its size is above zero; column and row
  // overlaps are decided separately.
  const bool colOverlap = tiles->m_bColOverlap && tiles->m_dColOverlapInch > 0.0;
  const bool rowOverlap = tiles->m_bRowOverlap && tiles->m_dRowOverlapInch > 0.0;
  if (colOverlap || rowOverlap)
  {
    m_Display.SetColor(kVrimTileOverlapColor);
    m_Display.SetDash(kOverlapDash, 2);
    for (const CDV_VrimTile* tile : tiles->m_vTiles)
    {
      int64_t r[4];
      tiles->GetTileRectWithOverlap(tile, r);
      const DV_REALRECT rect = toRect(r);
      if (colOverlap)
      {
        m_Display.MoveTo(rect.left, rect.top);
        m_Display.LineTo(rect.left, rect.bottom);
        m_Display.MoveTo(rect.right, rect.top);
        m_Display.LineTo(rect.right, rect.bottom);
      }
      if (rowOverlap)
      {
        m_Display.MoveTo(rect.left, rect.top);
        m_Display.LineTo(rect.right, rect.top);
        m_Display.MoveTo(rect.left, rect.bottom);
        m_Display.LineTo(rect.right, rect.bottom);
      }
    }
    // One stroke draws the lines gathered from all tiles. The dash is taken off afterwards so that
    // later lines come out solid.
    m_Display.Stroke(0);
    m_Display.SetDash(nullptr, 0);
  }
  m_Display.Restore();
  m_Display.Flush();
}

// Restoring the clean design first is what allows repeated calls: drawn over the old overlay, the
// darkening of skipped tiles would deepen each time and the outlines of moved or removed tiles
// would remain. The zoom is left as it was, as only Render refits the view.
void CDV_VrimTilePreviewBase::RefreshTiles()
{
  if (m_Clean.IsValid() && m_Display.IsValid())
    m_Clean.DrawInto(m_Display, 0, 0);
  DrawOverlay();
  Redraw();
}

void CDV_VrimTilePreviewBase::OnDraw(CDV_NativeGraphicsContext context)
{
  if (m_Display.IsValid())
    m_Display.DrawToCGContextAt(context, 0, 0);
}

// ---- The tiling dialog's preview ----

CDV_VrimControlTilePreview::CDV_VrimControlTilePreview(CDV_VrimTilingDialog* owner) : m_pOwner(owner) {}

CDV_VrimControlTilePreview::~CDV_VrimControlTilePreview() = default;

void CDV_VrimControlTilePreview::WrapNative(CDV_NativeView view)
{
  WrapNativeView(kVrimPeerClassTilePreview, view);
}

bool CDV_VrimControlTilePreview::OnInit()
{
  m_CursorWE.LoadFile("cursor_we.png", 8, 8);
  m_CursorNS.LoadFile("cursor_ns.png", 8, 8);
  return true;
}

// Edits go to the dialog's working copy. Without an owner there is no set, and the pointer
// handlers then change no tiles.
CDV_VrimTileSet* CDV_VrimControlTilePreview::GetTileSet()
{
  return m_pOwner ? m_pOwner->GetWorkingCopy() : nullptr;
}

// Modes without a case of their own, 0 and 4 among them, look for long horizontal seams.
int CDV_VrimControlTilePreview::MaskOfMode(int32_t mode)
{
  switch (mode)
  {
  case 1: return kVrimSeamShortH;
  case 2: return kVrimSeamLongV;
  case 3: return kVrimSeamShortV;
  default: return kVrimSeamLongH;
  }
}

// Unlike MaskOfMode, an unlisted mode gives 0 here, which the release handler takes as no split.
int CDV_VrimControlTilePreview::SplitKindOfMode(int32_t mode)
{
  switch (mode)
  {
  case 0: return kVrimSeamLongH;
  case 1: return kVrimSeamShortH;
  case 2: return kVrimSeamLongV;
  case 3: return kVrimSeamShortV;
  default: return 0;
  }
}

void CDV_VrimControlTilePreview::OnMouseDown(int64_t x, int64_t y, uint64_t)
{
  CDV_VrimTileSet* tiles = GetTileSet();
  if (!tiles)
    return;
  m_nLastX = x;
  m_nLastY = y;
  const int32_t mode = m_pOwner ? m_pOwner->GetMode() : 0;
  double ix = 0.0, iy = 0.0;
  PixelToInches(x, y, ix, iy);
  // The seam test comes first in all modes, so pressing on a matching seam moves it rather than
  // splitting or removing a tile there.
  if (CDV_VrimTileSeam* seam = tiles->HitTestSeam(MaskOfMode(mode), ix, iy))
  {
    // The hit test hands over a seam object that this side has to dispose of. The previous one is
    // cleared before the pointer is overwritten, and the tile set holds the new one until the
    // release.
    tiles->ClearDragSeam();
    tiles->m_pDragSeam = seam;
    m_nDragState = kVrimTileDragSeam;
    return;
  }
  if (mode == 4)
  {
    if (CDV_VrimTile* tile = tiles->TileAt(ix, iy))
    {
      // The type controls are updated only if a tile really went. The tile pointer must not be
      // used after this call.
      const bool removed = tiles->RemoveTile(tile);
      RefreshTiles();
      if (removed && m_pOwner)
        m_pOwner->UpdateTypeControls();
    }
    m_nDragState = kVrimTileDragIdle;
    return;
  }
  // Nothing is split yet; the press only starts the guide line, and the release point decides
  // where the split goes.
  m_nDragState = kVrimTileDragSplitLine;
}

void CDV_VrimControlTilePreview::OnMouseDrag(int64_t x, int64_t y, uint64_t)
{
  // During a drag just the guide position changes. The tiles stay as they are until the release,
  // so no overlay has to be rebuilt for each move.
  if (m_nDragState == kVrimTileDragSplitLine || m_nDragState == kVrimTileDragSeam)
  {
    m_nLastX = x;
    m_nLastY = y;
    Redraw();
    return;
  }
  CDV_VrimTileSet* tiles = GetTileSet();
  if (!tiles)
    return;
  double ix = 0.0, iy = 0.0;
  PixelToInches(x, y, ix, iy);
  // With no drag under way, seams of every kind are tested, whatever the mode, to pick the cursor.
  CDV_VrimTileSeam* seam = tiles->HitTestSeam(kVrimSeamAll, ix, iy);
  if (!seam)
  {
    m_nDragState = kVrimTileDragIdle;
    return;
  }
  if (seam->IsVertical())
  {
    m_nDragState = kVrimTileOverVerticalSeam;
    m_CursorWE.ApplyToView(GetNativePeer());
  }
  else
  {
    m_nDragState = kVrimTileOverHorizontalSeam;
    m_CursorNS.ApplyToView(GetNativePeer());
  }
  // This seam served only to choose the cursor and was not handed to the tile set, so it is freed
  // here.
  delete seam;
}

void CDV_VrimControlTilePreview::OnMouseUp(int64_t x, int64_t y, uint64_t)
{
  CDV_VrimTileSet* tiles = GetTileSet();
  const int32_t state = m_nDragState;
  // Reset before the refresh below, so that the repaint finds no drag and draws no guide line.
  m_nDragState = kVrimTileDragIdle;
  if (!tiles)
    return;
  double ix = 0.0, iy = 0.0;
  PixelToInches(x, y, ix, iy);
  if (state == kVrimTileDragSeam)
  {
    // The seam has to be used before ClearDragSeam lets go of it.
    tiles->MoveSeam(tiles->m_pDragSeam, ix, iy);
    tiles->ClearDragSeam();
    RefreshTiles();
    if (m_pOwner)
      m_pOwner->UpdateTypeControls();
  }
  else if (state == kVrimTileDragSplitLine)
  {
    const int kind = SplitKindOfMode(m_pOwner ? m_pOwner->GetMode() : 0);
    const bool split = kind != 0 && tiles->Split(kind, ix, iy);
    // Runs even when nothing was split, because the guide line still has to disappear from the
    // view.
    RefreshTiles();
    if (split && m_pOwner)
      m_pOwner->UpdateTypeControls();
  }
}

// A dragged seam gives its own direction, a split line takes it from the mode: 0 and 1 are
// horizontal, others vertical. In mode 0 with the pointer at (120, 45) the line is horizontal at
// 45. The position is set only when the result is true.
bool CDV_VrimControlTilePreview::GetGuideLine(bool& horizontal, int64_t& position) const
{
  if (m_nDragState == kVrimTileDragSeam)
  {
    const CDV_VrimTileSet* tiles = m_pOwner ? m_pOwner->GetWorkingCopy() : nullptr;
    horizontal = tiles && tiles->m_pDragSeam && !tiles->m_pDragSeam->IsVertical();
  }
  else if (m_nDragState == kVrimTileDragSplitLine)
  {
    const int32_t mode = m_pOwner ? m_pOwner->GetMode() : 0;
    horizontal = mode == 0 || mode == 1;
  }
  else
    return false;
  position = horizontal ? m_nLastY : m_nLastX;
  return true;
}

void CDV_VrimControlTilePreview::OnDraw(CDV_NativeGraphicsContext context)
{
  bool horizontal = false;
  int64_t position = 0;
  if (!m_Display.IsValid() || !GetGuideLine(horizontal, position))
  {
    CDV_VrimTilePreviewBase::OnDraw(context);
    return;
  }
  // The guide line goes over a copy, so that the display keeps the overlay alone.
  CDV_DrawContext frame;
  if (!frame.Create(m_Display.GetWidth(), m_Display.GetHeight(), kPreviewViewBitmap))
    return;
  m_Display.DrawInto(frame, 0, 0);
  frame.SetColor(0x00000000u);
  frame.SetLineWidth(1.0);
  // Half a pixel centres the line on its pixel row or column and keeps it sharp.
  const double p = static_cast<double>(position) + 0.5;
  if (horizontal)
  {
    frame.MoveTo(0, p);
    frame.LineTo(static_cast<double>(m_nWidth), p);
  }
  else
  {
    frame.MoveTo(p, 0);
    frame.LineTo(p, static_cast<double>(m_nHeight));
  }
  frame.Stroke(0);
  frame.Flush();
  frame.DrawToCGContextAt(context, 0, 0);
}

// ---- The cut settings' tile preview ----

CDV_VrimControlCutTilePreview::CDV_VrimControlCutTilePreview(CDV_VrimDocument* document) : m_pDocument(document) {}

CDV_VrimControlCutTilePreview::~CDV_VrimControlCutTilePreview() = default;

void CDV_VrimControlCutTilePreview::WrapNative(CDV_NativeView view)
{
  WrapNativeView(kVrimPeerClassCutTilesPreview, view);
}

bool CDV_VrimControlCutTilePreview::OnInit()
{
  m_CursorWE.LoadFile("cursor_we.png", 8, 8);
  m_CursorNS.LoadFile("cursor_ns.png", 8, 8);
  // Points into the page itself rather than to a copy, so clicks change the document's tiles at
  // once and the page must outlive this use.
  if (m_pDocument && m_pDocument->GetCurrentPage())
    m_pTiles = &m_pDocument->GetCurrentPage()->m_tiles;
  return true;
}

void CDV_VrimControlCutTilePreview::OnMouseDown(int64_t x, int64_t y, uint64_t)
{
  if (!m_bEnabled)
    return;
  m_nLastX = x;
  m_nLastY = y;
  CDV_VrimTile* tile = nullptr;
  if (m_pTiles)
  {
    double ix = 0.0, iy = 0.0;
    PixelToInches(x, y, ix, iy);
    tile = m_pTiles->TileAt(ix, iy);
    if (tile)
    {
      tile->m_bActive = tile->m_bActive ? 0 : 1;
      // The overlay is renewed before the callback runs, so the new state is already in the
      // display bitmap by then.
      RefreshTiles();
    }
  }
  // Also called for a click outside all tiles, with null; the receiver has to allow for that.
  if (m_onTileClicked)
    m_onTileClicked(tile);
}
