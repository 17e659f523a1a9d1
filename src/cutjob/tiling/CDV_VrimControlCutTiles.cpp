/*
 * Shows a tile set as a list of rows and turns pointer events into selecting, switching and
 * reordering its tiles. Painting runs from OnDraw through DrawList to DrawRow, which fill an
 * off-screen bitmap that is then copied to the view. During a drag a second bitmap, a copy of the
 * list plus a drop line, is shown instead until Refresh drops it. The index of the first visible
 * row links scrolling, drawing and hit tests, so all of them count in rows from that index. OnInit
 * must run before the first paint or pointer event.
 */
#include "cutjob/tiling/CDV_VrimControlCutTiles.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "cutjob/tiling/CDV_VrimControlTilePreview.h"
#include "document/objects/CDV_VrimGrouping.h"
#include "document/CDV_VrimTileSet.h"
#include "ui/CDV_FontInfo.h"

namespace
{
constexpr int64_t kInitialBitmapHeight = 1000;
// The kind of the bitmaps put into the view: ARGB32 with a graphics context.
constexpr uint32_t kViewBitmap = 6;
// Reaches past the 200-pixel bitmap, so the drop line is cut at the edge and spans the whole list.
constexpr int64_t kFeedbackLineRight = 400;
constexpr uint32_t kBlack = 0x00000000u;
constexpr uint32_t kWhite = 0x00FFFFFFu;
constexpr uint32_t kBevelDark = 0x00505050u;   // 80, 80, 80
constexpr uint32_t kBevelBottom = 0x00808080u;  // 128, 128, 128

// The half pixel puts a one-pixel line on the centre of pixel row y; on the whole coordinate it
// would straddle two rows and blur.
void HLine(CDV_DrawContext& dc, double x0, double x1, double y, uint32_t color)
{
  dc.SetColor(color);
  dc.MoveTo(x0, y + 0.5);
  dc.LineTo(x1, y + 0.5);
  dc.Stroke(0);
}

void VLine(CDV_DrawContext& dc, double x, double y0, double y1, uint32_t color)
{
  dc.SetColor(color);
  dc.MoveTo(x + 0.5, y0);
  dc.LineTo(x + 0.5, y1);
  dc.Stroke(0);
}
}  // namespace

CDV_VrimControlCutTiles::CDV_VrimControlCutTiles(void* owner) : m_CheckIcon(16), m_pOwnerDialog(owner) {}

CDV_VrimControlCutTiles::~CDV_VrimControlCutTiles() = default;

void CDV_VrimControlCutTiles::WrapNative(CDV_NativeView view)
{
  WrapNativeView(kVrimPeerClassCutTiles, view);
}

bool CDV_VrimControlCutTiles::OnInit()
{
  m_nRowHeight = kVrimTileRowHeight;
  m_nFirstRow = 0;
  m_CheckIcon.LoadFile("layer_cut.png", 0);
  DV_RECT client;
  GetClientRect(client);
  m_nWidth = std::max<int64_t>(client.right - client.left, kVrimTileListWidth);
  m_nHeight = client.bottom - client.top;
  m_List.Create(kVrimTileListWidth, kInitialBitmapHeight, kViewBitmap);
  m_Feedback.Create(kVrimTileListWidth, kInitialBitmapHeight, kViewBitmap);
  CDV_FontInfo font;
  // The font goes to the list bitmap alone, because the feedback bitmap receives its text as
  // copied pixels.
  font.SetSize(10);
  m_List.SetFont(font);
  return true;
}

// Copies the object pointers but not the objects, and keeps the tile set by pointer, so both must
// outlive their use here. Nothing is redrawn until the caller asks for it.
void CDV_VrimControlCutTiles::SetTiles(CDV_VrimTileSet* tiles, const std::vector<CDV_VrimObject*>& objects)
{
  m_pTiles = tiles;
  m_vObjects = objects;
}

void CDV_VrimControlCutTiles::Enable(bool enable)
{
  m_bEnabled = enable;
  CDV_Control::Enable(enable);
}

int64_t CDV_VrimControlCutTiles::OnSize(int64_t width, int64_t height)
{
  m_nWidth = std::max<int64_t>(width, kVrimTileListWidth);
  m_nHeight = height;
  Refresh();
  return 0;
}

int64_t CDV_VrimControlCutTiles::TileCount() const
{
  return m_pTiles ? m_pTiles->GetCount() : 0;
}

void CDV_VrimControlCutTiles::GetContentSize(int64_t& width, int64_t& height)
{
  width = kVrimTileListWidth;
  height = TileCount() * m_nRowHeight;
}

void CDV_VrimControlCutTiles::OnScroll(int64_t x, int64_t y)
{
  (void)x;
  // Only the lower end is clamped here; DrawList handles a row past the last tile, since it knows
  // the count.
  m_nFirstRow = std::max<int64_t>(y, 0);
  Refresh();
}

int64_t CDV_VrimControlCutTiles::GetScrollPosition(int64_t& x, int64_t& y)
{
  x = 0;
  y = m_nFirstRow;
  return 1;
}

// Tile edges count 96 units to the inch: a tile from 0 to 1152 across and 0 to 960 down reads
// "12.00 x 10.00 inch".
std::string CDV_VrimControlCutTiles::SizeLabel(const CDV_VrimTile* tile)
{
  char text[96];
  const double k = static_cast<double>(kVrimTileUnitsPerInch);
  std::snprintf(text, sizeof text, "%.2f x %.2f inch", (tile->m_nRight - tile->m_nLeft) / k,
                (tile->m_nBottom - tile->m_nTop) / k);
  return text;
}

void CDV_VrimControlCutTiles::DrawRow(const CDV_VrimTile* tile, int64_t top)
{
  const double t = static_cast<double>(top);
  const double h = static_cast<double>(m_nRowHeight);
  const double w = static_cast<double>(kVrimTileListWidth);
  const bool selected = m_pTiles && m_pTiles->m_pSelectedTile == tile;
  DV_REALRECT row;
  row.left = 0;
  row.top = t;
  row.right = w;
  row.bottom = t + h;
  m_List.FillRect(row, selected ? kVrimTileRowSelectedColor : kVrimTileRowColor);
  m_List.SetLineWidth(1.0);
  HLine(m_List, 0, w, t + h - 1, kBevelBottom);
  HLine(m_List, 0, kVrimTileCheckRight, t, kWhite);
  VLine(m_List, 0, t, t + h, kWhite);
  VLine(m_List, kVrimTileCheckRight - 1, t, t + h, kBevelDark);
  HLine(m_List, 0, kVrimTileCheckRight, t + h - 2, kBevelDark);
  VLine(m_List, kVrimTileCheckRight, t, t + h, kBlack);
  // The small plus mark in the middle of the check column.
  const double mid = t + h / 2.0;
  // Together the two strokes give a three-by-three pixel plus centred on x 12. It lies inside the
  // icon's box, so on an active tile the icon is drawn over it.
  HLine(m_List, 11, 14, mid - 1, kBlack);
  VLine(m_List, 12, mid - 2, mid + 1, kBlack);
  if (tile->m_bActive)
  {
    DV_RECT icon;
    icon.left = kVrimTileIconLeft;
    icon.top = top + kVrimTileIconTop;
    icon.right = kVrimTileIconRight;
    icon.bottom = top + kVrimTileIconTop + 16;
    m_List.DrawIcon(m_CheckIcon, icon);
  }
  DV_REALRECT thumb;
  thumb.left = kVrimTileThumbLeft;
  thumb.top = t + kVrimTileThumbTop;
  thumb.right = kVrimTileThumbLeft + kVrimTileThumbSize;
  thumb.bottom = t + kVrimTileThumbTop + kVrimTileThumbSize;
  m_List.FillRect(thumb, kWhite);
  if (m_pTiles && !m_vObjects.empty())
  {
    int64_t r[4];
    // The thumbnail shows the tile with its overlap, while the size label is taken from the bare
    // tile edges.
    m_pTiles->GetTileRectWithOverlap(tile, r);
    CDV_VrimTileArea area;
    area.m_nLeft = r[0];
    area.m_nTop = r[1];
    area.m_nRight = r[2];
    area.m_nBottom = r[3];
    DV_RECT box;
    box.left = kVrimTileThumbLeft;
    box.top = top + kVrimTileThumbTop;
    box.right = kVrimTileThumbLeft + kVrimTileThumbSize;
    box.bottom = top + kVrimTileThumbTop + kVrimTileThumbSize;
    DrawTilePreview(m_vObjects, area, &m_List, box);
  }
  // Framed last, so that the design cannot paint over the outline.
  m_List.FrameRect(thumb, kBlack);
  DV_RECT label;
  label.left = kVrimTileLabelLeft;
  label.top = top + kVrimTileLabelTop;
  label.right = kVrimTileLabelRight;
  label.bottom = top + kVrimTileLabelBottom;
  m_List.SetColor(kBlack);
  m_List.DrawTextInRect(SizeLabel(tile).c_str(), label, 0);
}

void CDV_VrimControlCutTiles::DrawList()
{
  const int64_t count = TileCount();
  // Tiles were added or removed, so the old scroll row may mean nothing any more. The count starts
  // at -1, which makes the first draw take this branch too.
  if (count != m_nLastCount)
  {
    m_nLastCount = count;
    m_nFirstRow = 0;
  }
  // Rounds up so that a partly visible last row is drawn: a height of 500 gives (500 + 79) / 80 =
  // 7 rows. At least one row keeps the bitmap height above zero.
  const int64_t perPage = std::max<int64_t>((m_nHeight + m_nRowHeight - 1) / m_nRowHeight, 1);
  // Steps back one page when scrolled past the end: with 10 tiles, 3 rows per page and first row
  // 10, drawing starts at row 7.
  if (m_nFirstRow >= count && m_nFirstRow > 0)
    m_nFirstRow = std::max<int64_t>(m_nFirstRow - perPage, 0);
  const int64_t needed = perPage * m_nRowHeight;
  if (!m_List.IsValid() || m_List.GetHeight() < needed)
  {
    m_List.Create(kVrimTileListWidth, std::max<int64_t>(needed, kInitialBitmapHeight), kViewBitmap);
    CDV_FontInfo font;
    font.SetSize(10);
    m_List.SetFont(font);
  }
  m_List.FillAll(kVrimTileListBackground);
  m_nDrawnRows = 0;
  for (int64_t i = m_nFirstRow; i < count && m_nDrawnRows < perPage; ++i, ++m_nDrawnRows)
    DrawRow(m_pTiles->GetTile(i), m_nDrawnRows * m_nRowHeight);
  m_List.Flush();
}

void CDV_VrimControlCutTiles::OnDraw(CDV_NativeGraphicsContext context)
{
  // The drag handler has already drawn the rows into this bitmap, so the list is not drawn again.
  if (m_bShowFeedback && m_Feedback.IsValid())
  {
    m_Feedback.DrawToCGContextAt(context, 0, 0);
    return;
  }
  DrawList();
  m_List.DrawToCGContextAt(context, 0, 0);
}

void CDV_VrimControlCutTiles::Refresh()
{
  m_bShowFeedback = false;
  Redraw();
}

void CDV_VrimControlCutTiles::Invalidate(int64_t flag)
{
  if (flag)
    Refresh();
}

void CDV_VrimControlCutTiles::OnMouseDown(int64_t x, int64_t y, uint64_t)
{
  if (!m_bEnabled || !m_pTiles)
    return;
  // With first row 2, a press at y 170 hits row 2 + 170 / 80 = 4.
  const int64_t row = m_nFirstRow + y / m_nRowHeight;
  CDV_VrimTile* tile = m_pTiles->GetTile(row);
  // A null tile is stored as well, so a press that meets no tile clears the selection.
  m_pTiles->m_pSelectedTile = tile;
  if (!tile)
    return;
  // Only the icon's 4 to 20 pixels switch the tile, not the column up to 30. Returning before the
  // drag state is set keeps a switching click from starting a drag.
  if (x >= kVrimTileIconLeft && x <= kVrimTileIconRight)
  {
    tile->m_bActive = tile->m_bActive ? 0 : 1;
    if (m_onTilesChanged)
      m_onTilesChanged();
    Refresh();
    return;
  }
  // A mere change of selection is reported too, not only a switched tile.
  if (m_onTilesChanged)
    m_onTilesChanged();
  Refresh();
  m_nPressX = x;
  m_nPressY = y;
  m_nDragIndex = row;
  m_nDropIndex = 0;
  m_nDragState = kVrimTileListPressed;
}

void CDV_VrimControlCutTiles::OnMouseDrag(int64_t x, int64_t y, uint64_t)
{
  if (m_nDragState == kVrimTileListPressed)
  {
    // A move of exactly 5 pixels is still a click. Once past the threshold the drag goes on even
    // if the pointer returns to the press point.
    if (std::llabs(x - m_nPressX) > kVrimTileDragThreshold || std::llabs(y - m_nPressY) > kVrimTileDragThreshold)
      m_nDragState = kVrimTileListDragging;
    else
      return;
  }
  if (m_nDragState != kVrimTileListDragging)
    return;
  const int64_t yy = std::max<int64_t>(y, 0);
  // The drop index names a boundary between rows, not a row: y 130 lies 50 pixels into row 1, past
  // its middle, so the boundary is 2, plus the first visible row. The tile count itself means
  // after the last tile.
  int64_t boundary = yy / m_nRowHeight;
  if (yy % m_nRowHeight > m_nRowHeight / 2)
    ++boundary;
  m_nDropIndex = std::clamp<int64_t>(boundary + m_nFirstRow, 0, TileCount());
  DrawList();
  // DrawList may have made the list bitmap taller, so the copy has to follow its height. Copying
  // the rows afresh on each move also wipes the previous drop line.
  if (!m_Feedback.IsValid() || m_Feedback.GetHeight() != m_List.GetHeight())
    m_Feedback.Create(kVrimTileListWidth, m_List.GetHeight(), kViewBitmap);
  m_List.DrawInto(m_Feedback, 0, 0);
  const double lineY = static_cast<double>((m_nDropIndex - m_nFirstRow) * m_nRowHeight);
  m_Feedback.SetLineWidth(1.0);
  HLine(m_Feedback, 0, kFeedbackLineRight, lineY, kBlack);
  m_Feedback.Flush();
  m_bShowFeedback = true;
  Redraw();
}

void CDV_VrimControlCutTiles::OnMouseUp(int64_t, int64_t, uint64_t)
{
  // A press that never became a drag leaves the order alone. The move comes before Refresh, which
  // drops the feedback picture and lets the next paint show the new order.
  if (m_nDragState == kVrimTileListDragging && m_pTiles)
  {
    m_pTiles->MoveTile(m_nDragIndex, m_nDropIndex);
    Refresh();
  }
  m_nDragState = kVrimTileListIdle;
}
