/*
 * Shows the colour groups of a cut as a scrolling list in which a press in the tick area switches
 * a group on or off and a drag moves it. Each draw takes a fresh list of group pointers from the
 * collection, paints the visible rows into an off-screen context and copies that to the view.
 * During a drag a second context, the rows plus a drop line, is copied instead. Vertical scroll
 * offsets count rows, not pixels. The static helpers also serve the preset layer list.
 */
#include "cutjob/settings/internal/CDV_VrimControlCutColors.h"

#include <algorithm>
#include <cmath>

#include "cutjob/settings/CDV_VrimCutSettings2Dialog.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectsInRect.h"
#include "document/fills/CDV_VrimPatternFill.h"
#include "image/CDV_Image.h"

namespace
{
constexpr const char* kPeerClass = "CDVNS_VrimCutColorsNSViewControl_Impl";
constexpr uint32_t kBlack = 0x000000;
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kBottomLine = 0x808080;  // 128, 128, 128
constexpr uint32_t kColumnShade = 0x505050;  // 80, 80, 80
constexpr uint32_t kRed = 0x0000FF;

// One pixel-exact block: columns left..right-1, rows top..bottom-1.
void Block(CDV_DrawContext& ctx, int64_t left, int64_t top, int64_t right, int64_t bottom, uint32_t color)
{
  if (right <= left || bottom <= top)
    return;
  ctx.FillRect(DV_RECT{left, top, right, bottom}, color);
}
}  // namespace

CDV_VrimControlCutColors::CDV_VrimControlCutColors(CDV_VrimCutSettings2Dialog* dialog) : m_pDialog(dialog) {}

CDV_VrimControlCutColors::~CDV_VrimControlCutColors()
{
  // A late redraw of the view must not reach this control.
  ReleaseNative();
}

void CDV_VrimControlCutColors::WrapNative(CDV_NativeView view)
{
  WrapNativeView(kPeerClass, view);
}

// Grows the context and never shrinks it, each side on its own: one of 300 by 1000 asked for 400
// by 500 becomes 400 by 1000. Painting fills it anew afterwards, so nothing rests on the old
// pixels.
void CDV_VrimControlCutColors::EnsureContext(CDV_DrawContext& ctx, int64_t width, int64_t height)
{
  width = std::max<int64_t>(width, 1);
  height = std::max<int64_t>(height, 1);
  if (!ctx.IsValid() || ctx.GetWidth() < width || ctx.GetHeight() < height)
    ctx.Create(std::max(width, ctx.IsValid() ? ctx.GetWidth() : 0),
               std::max(height, ctx.IsValid() ? ctx.GetHeight() : 0), 2);
}

int64_t CDV_VrimControlCutColors::VisibleRows(CDV_ControlScrollViewContent& list, int64_t count, int64_t rowHeight,
                                              int64_t& first)
{
  DV_RECT visible;
  list.GetVisibleRect(visible);
  int64_t scrollX = 0;
  first = 0;
  list.GetScrollOffset(scrollX, first);
  // Rounds up so that a row cut off at the bottom counts: height 100 with rows of 30 gives 4.
  const int64_t fit = (visible.Height() + rowHeight - 1) / rowHeight;
  // The list became shorter than the scroll position. With 5 rows, first row 8 and 4 fitting, it
  // goes back to row 4; the offset is read again because the scroll view may clamp it.
  if (first >= count && first > 0) {
    first = std::max<int64_t>(0, first - fit);
    if (CDV_ControlScrollView* scrollView = list.GetScrollView()) {
      scrollView->ScrollToClamped(scrollX, first);
      scrollView->GetScrollOffset(scrollX, first);
    }
  }
  return fit;
}

// Finds the gap nearest to `y`, counted over the whole list: 0 lies before the first row and
// `count` after the last. With rows of 30 and first row 2, y 50 is 20 into its row, past the
// middle, so the gap is 1 + 1 + 2 = 4; y 45 is exactly the middle and gives 3.
int64_t CDV_VrimControlCutColors::DropGap(int64_t y, int64_t rowHeight, int64_t first, int64_t count)
{
  const int64_t local = std::max<int64_t>(0, y);
  const int64_t gap = local / rowHeight + ((local % rowHeight) > rowHeight / 2 ? 1 : 0) + first;
  return std::clamp<int64_t>(gap, 0, count);
}

void CDV_VrimControlCutColors::CopyVisible(CDV_ControlScrollViewContent& list, CDV_DrawContext& source,
                                           int64_t rowHeight, CDV_NativeGraphicsContext context)
{
  if (context == nullptr)
    return;
  DV_RECT visible;
  list.GetVisibleRect(visible);
  int64_t x = 0, row = 0;
  list.GetScrollOffset(x, row);
  // The context holds only the visible rows, while the view draws at document positions. The
  // target is therefore shifted by the rows scrolled away: first row 3 at height 30 puts it at y
  // 90.
  const DV_RECT dest{x, row * rowHeight, x + visible.Width(), row * rowHeight + visible.Height()};
  source.DrawRectToCGContext(visible, context, dest);
}

bool CDV_VrimControlCutColors::OnInit()
{
  m_nRowHeight = kRowHeight;
  m_nTickSize = 16;
  // The line step is set here and in `AttachScrollView`, so either may come first.
  if (m_pScrollView != nullptr)
    m_pScrollView->SetVerticalLineStep(kRowHeight);
  m_bIconLoaded = m_TickIcon.LoadFile("layer_cut.png", 0);
  EnsureContext(m_Content, kContentWidth, 1000);
  EnsureContext(m_Drag, kContentWidth, 1000);
  return true;
}

void CDV_VrimControlCutColors::GetContentSize(int64_t& width, int64_t& height)
{
  width = kContentWidth;
  height = m_pGroups != nullptr ? m_pGroups->GetGroupCount() : 0;
}

void CDV_VrimControlCutColors::AttachScrollView(CDV_ControlScrollView* scrollView)
{
  CDV_ControlScrollViewContent::AttachScrollView(scrollView);
  if (scrollView != nullptr)
    scrollView->SetVerticalLineStep(kRowHeight);
}

void CDV_VrimControlCutColors::ScrollTo(int64_t x, int64_t y)
{
  CDV_ControlScrollViewContent::ScrollTo(x, y);
  // The drag picture shows the rows of the old offset; the next drag move builds a new one.
  m_bDragShown = false;
  Redraw();
}

void CDV_VrimControlCutColors::Refresh(bool redraw)
{
  if (!redraw)
    return;
  m_bDragShown = false;
  Redraw();
}

void CDV_VrimControlCutColors::SetGroups(CDV_VrimCutByColor::CUT_COLOR_GROUPS* groups)
{
  m_pGroups = groups;
  CopyGroupList();
  if (m_pScrollView != nullptr)
    m_pScrollView->SetScrollOffset(0, 0);
}

void CDV_VrimControlCutColors::CopyGroupList()
{
  // Holds pointers to the collection's groups, so it is taken anew before each use; without a
  // collection it ends empty.
  m_vGroups.clear();
  if (m_pGroups != nullptr)
    m_pGroups->CopyGroupList(m_vGroups);
}

void CDV_VrimControlCutColors::TellDialog()
{
  if (m_pDialog != nullptr)
    m_pDialog->RefreshCutPreview(1);
}

void CDV_VrimControlCutColors::SetAllEnabled(bool enabled)
{
  // A fresh list catches groups added since the last draw. The flags are set on the groups
  // themselves, and the dialog is told once at the end rather than per group.
  CopyGroupList();
  for (CDV_VrimCutByColor::CUT_COLOR_GROUP* group : m_vGroups)
    group->m_bEnabled = enabled ? 1 : 0;
  TellDialog();
  m_bDragShown = false;
  Redraw();
}

// ---------------------------------------------------------------------------------------------
// Painting
// ---------------------------------------------------------------------------------------------

void CDV_VrimControlCutColors::Paint()
{
  CopyGroupList();
  const int64_t count = static_cast<int64_t>(m_vGroups.size());
  m_nPaintedRows = PaintRows(*this, m_Content, count, count, m_nRowHeight, m_nLastGroupCount, m_nFirstVisibleRow,
                             [this](int64_t index, int64_t top) { DrawRow(m_vGroups[static_cast<size_t>(index)], top); });
}

// Paints the rows from `first` on, packed from the top of the context. With 5 rows listed, first 3
// and 4 fitting, rows 3 and 4 are drawn at 0 and one row height. `count` only serves to notice a
// changed list, while `listed` bounds the index given to `drawRow`, so the caller's list is not
// read past its end.
int64_t CDV_VrimControlCutColors::PaintRows(CDV_ControlScrollViewContent& list, CDV_DrawContext& ctx, int64_t count,
                                            int64_t listed, int64_t rowHeight, int64_t& lastCount, int64_t& first,
                                            const std::function<void(int64_t, int64_t)>& drawRow)
{
  DV_RECT visible;
  list.GetVisibleRect(visible);
  const int64_t fit = VisibleRows(list, count, rowHeight, first);
  const int64_t rows = std::max<int64_t>(0, std::min(listed - first, fit));
  EnsureContext(ctx, std::max(kContentWidth, visible.Width()), std::max(visible.Height(), rows * rowHeight));
  ctx.FillAll(kListBackground);
  for (int64_t i = 0; i < rows; ++i)
    drawRow(first + i, i * rowHeight);
  if (count != lastCount) {
    // Stored before the scroll call, so a draw started from within it finds equal counts and does
    // not scroll again.
    lastCount = count;
    if (CDV_ControlScrollView* scrollView = list.GetScrollView())
      scrollView->SetScrollOffset(0, 0);
  }
  return rows;
}

void CDV_VrimControlCutColors::OnDraw(CDV_NativeGraphicsContext context)
{
  Paint();
  CopyVisible(*this, m_bDragShown ? m_Drag : m_Content, m_nRowHeight, context);
}

void CDV_VrimControlCutColors::FramePixels(CDV_DrawContext& ctx, const DV_RECT& r, uint32_t color)
{
  // Right and bottom are exclusive: a frame from 10 to 20 has its last line at 19, inside the
  // rectangle.
  Block(ctx, r.left, r.top, r.right, r.top + 1, color);
  Block(ctx, r.left, r.bottom - 1, r.right, r.bottom, color);
  Block(ctx, r.left, r.top, r.left + 1, r.bottom, color);
  Block(ctx, r.right - 1, r.top, r.right, r.bottom, color);
}

void CDV_VrimControlCutColors::DrawRowFrame(CDV_DrawContext& ctx, const DV_RECT& row, bool selected, int64_t d)
{
  const int64_t x0 = row.left, y0 = row.top, x1 = row.right, y1 = row.bottom;
  // The fill comes first and the lines go over it, later ones winning where they cross. `d` is the
  // column of the black divider: for d 24 the shade is column 23 and the black line column 24.
  Block(ctx, x0, y0, x1, y1, selected ? kRowSelectedColor : kRowColor);
  Block(ctx, x0, y1 - 1, x1, y1, kBottomLine);
  Block(ctx, x0, y0, x0 + 1, y1 - 1, kWhite);
  Block(ctx, x0, y0, d - 1, y0 + 1, kWhite);
  Block(ctx, d - 1, y0, d, y1 - 1, kColumnShade);
  Block(ctx, x0, y1 - 2, d - 1, y1 - 1, kColumnShade);
  Block(ctx, d, y0, d + 1, y1, kBlack);
  // The small cross in the middle of the tick box.
  const int64_t cx = (kTickLeft + kTickRight) / 2, cy = y0 + (y1 - y0) / 2;
  // Three pixels each way, drawn in every row whether ticked or not; the icon goes on top later.
  Block(ctx, x0 + cx - 1, cy, x0 + cx + 2, cy + 1, kBlack);
  Block(ctx, x0 + cx, cy - 1, x0 + cx + 1, cy + 2, kBlack);
}

void CDV_VrimControlCutColors::DrawSwatch(CDV_VrimCutByColor::CUT_COLOR_GROUP* group, const DV_RECT& swatch)
{
  switch (group->m_nKind) {
    case CDV_VrimCutByColor::kGroupNoColor:
      m_Content.FillRect(swatch, kWhite);
      m_Content.SetColor(kRed);
      m_Content.SetLineWidth(1.0);
      m_Content.MoveTo(static_cast<double>(swatch.left), static_cast<double>(swatch.top));
      m_Content.LineTo(static_cast<double>(swatch.right), static_cast<double>(swatch.bottom));
      m_Content.Stroke(0);
      break;
    case CDV_VrimCutByColor::kGroupColor:
      m_Content.FillRect(swatch, group->m_Color);
      break;
    case CDV_VrimCutByColor::kGroupPattern:
      if (group->m_pPattern != nullptr) {
        CDV_Image image, scaled;
        auto* pattern = const_cast<CDV_VrimPatternFill*>(group->m_pPattern);
        if (pattern->LoadImage(image, nullptr) && image.ResizeInto(scaled, swatch.Width(), swatch.Height(), false))
          m_Content.DrawImage(scaled, swatch.left, swatch.top, false);
      }
      break;
    default:
      break;  // gradients and images: an empty frame
  }
  // Drawn last so that the diagonal or the picture cannot cover the edge.
  FramePixels(m_Content, swatch, kBlack);
}

void CDV_VrimControlCutColors::DrawRow(CDV_VrimCutByColor::CUT_COLOR_GROUP* group, int64_t y0)
{
  const int64_t x0 = 0, y1 = y0 + m_nRowHeight;
  const DV_RECT row{x0, y0, m_Content.GetWidth(), y1};
  DrawRowFrame(m_Content, row, group == m_pPressedGroup, kDivider);
  if (group->m_bEnabled && m_bIconLoaded) {
    const int64_t top = y0 + (m_nRowHeight - m_nTickSize) / 2;
    m_Content.DrawIcon(m_TickIcon, x0 + kTickLeft, top, m_nTickSize, m_nTickSize);
  }
  DrawSwatch(group, DV_RECT{x0 + 28, y0 + 4, x0 + 48, y1 - 4});
  const DV_RECT picture{60, y0 + 3, 86, y1 - 3};
  m_Content.FillRect(picture, kWhite);
  FramePixels(m_Content, picture, kBlack);
  // Two pixels in from the box leaves its one pixel frame and one white pixel around the objects.
  DrawObjectsInRect(group->m_vObjects, &m_Content, DV_RECT{picture.left + 2, picture.top + 2, picture.right - 2,
                                                          picture.bottom - 2});
}

// ---------------------------------------------------------------------------------------------
// Mouse
// ---------------------------------------------------------------------------------------------

int64_t CDV_VrimControlCutColors::RowAt(int64_t y) const
{
  // Division rounds toward zero, so without this test a `y` just above the list would hit the
  // first visible row.
  if (y < 0)
    return -1;
  int64_t x = 0, first = 0;
  const_cast<CDV_VrimControlCutColors*>(this)->GetScrollOffset(x, first);
  const int64_t row = first + y / m_nRowHeight;
  const int64_t count = m_pGroups != nullptr ? m_pGroups->GetGroupCount() : 0;
  return row < count ? row : -1;
}

void CDV_VrimControlCutColors::OnMouseDown(int64_t x, int64_t y, uint64_t flags)
{
  (void)flags;
  const int64_t row = RowAt(y);
  if (row < 0)
    return;
  CDV_VrimCutByColor::CUT_COLOR_GROUP* group = m_pGroups->GetGroup(row);
  m_pPressedGroup = group;
  // A tick press returns before the drag state is set, so it cannot turn into a move.
  if (x >= kTickLeft && x <= kTickRight) {
    group->m_bEnabled = group->m_bEnabled ? 0 : 1;
    TellDialog();
    Redraw();
    return;
  }
  Redraw();
  m_nDragState = 1;
  m_nPressedRow = row;
  m_nPressX = x;
  m_nPressY = y;
}

void CDV_VrimControlCutColors::OnMouseDragged(int64_t x, int64_t y, uint64_t flags)
{
  (void)flags;
  if (m_nDragState == 1) {
    // Movement must exceed the slop on one axis, so a slightly shaky click does not reorder the
    // list.
    if (std::llabs(x - m_nPressX) > kDragSlop || std::llabs(y - m_nPressY) > kDragSlop)
      m_nDragState = 2;
    return;
  }
  if (m_nDragState != 2)
    return;
  const int64_t count = m_pGroups != nullptr ? m_pGroups->GetGroupCount() : 0;
  int64_t scrollX = 0, first = 0;
  GetScrollOffset(scrollX, first);
  const int64_t h = m_nRowHeight;
  m_nTargetGap = DropGap(y, h, first, count);
  // The drag picture: the rows with a black line across the full width at the gap.
  EnsureContext(m_Drag, m_Content.GetWidth(), m_Content.GetHeight());
  m_Drag.FillAll(kListBackground);
  m_Content.BlitTo(m_Drag, 0, 0, 0, 0, static_cast<double>(m_Content.GetWidth()),
                   static_cast<double>(m_Content.GetHeight()));
  // The line straddles the gap: first row 2, gap 4 and height 30 give 60, so it covers 59 and 60.
  // At the top edge it is held at 0 and covers 0 and 1.
  const int64_t lineY = (m_nTargetGap - first) * h;
  Block(m_Drag, 0, std::max<int64_t>(0, lineY - 1), m_Drag.GetWidth(), std::max<int64_t>(0, lineY - 1) + 2, kBlack);
  m_bDragShown = true;
  Redraw();
}

void CDV_VrimControlCutColors::OnMouseUp(int64_t x, int64_t y, uint64_t flags)
{
  (void)x;
  (void)y;
  (void)flags;
  // A press that never became a drag moves nothing. `MoveGroup` gets a row and a gap, so its
  // second value may equal the number of groups.
  if (m_nDragState == 2 && m_pGroups != nullptr) {
    m_pGroups->MoveGroup(m_nPressedRow, m_nTargetGap);
    TellDialog();
    m_bDragShown = false;
    Redraw();
  }
  m_nDragState = 0;
}
