/*
 * Shows a colour picker's pens as a grid and as a named list, and single colours as bevelled
 * boxes. Each control renders into an off-screen canvas, and OnDraw copies that canvas into the
 * context the native view supplies, which is held only while the view draws. The grid and the list
 * read a pen set they do not own and treat the vertical scroll position as a row number, not as
 * pixels. A click turns a point into a pen index, stores the selection, renders again and then
 * reports the pen to the pane. Colour boxes report to the dialog host instead. A size change
 * replaces the canvas, so a Render has to follow before the next copy.
 */
#include "ui/internal/CDV_ColorPickerSwatches.h"

#include "foundation/CDV_String.h"
#include "ui/CDV_FontInfo.h"
#include "ui/CDV_UiPeerRegistry.h"
#include "ui/CDVNS_Control_Impl.h"

namespace {

constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kBlack = 0x000000;
// Width that GetContentSize of the grid reports until OnInit, Layout or UpdateLayout has stored a
// real one.
constexpr int64_t kDefaultLayoutWidth = 400;
// Row count the grid reports while it has no pen set.
constexpr int64_t kRowsWithoutPenSet = 500;
constexpr uint32_t kCanvasKind = 2;

// Wraps a view in a new peer of the class; the control keeps no peer when none can be made.
CDVNS_Control_Impl* MakePeer(const char* className, CDV_Control* control, CDV_NativeView view)
{
  // A null view gives a null peer, so a WrapNative call with null removes the peer the control
  // had.
  if (view == nullptr)
    return nullptr;
  CDVNS_Control_Impl* peer = CreateControlPeer(className, control);
  // Until it is returned the peer belongs to this function, so a peer that refuses the view has to
  // be deleted here.
  if (peer != nullptr && !peer->AttachView(view)) {
    delete peer;
    peer = nullptr;
  }
  return peer;
}

// Drops the alpha byte, because the canvas fills and strokes here take plain RGB values:
// 0xFF336699 becomes 0x336699.
uint32_t Packed(CDV_Color color)
{
  return color.ToARGB() & 0xFFFFFF;
}

// Copies the visible part of the canvas into the view's context while the view draws. The view
// shows the visible part only: the block lands at the view's origin.
void CopyVisibleBlock(CDV_DrawContext& canvas, CDV_NativeGraphicsContext context, const DV_RECT& visible)
{
  if (context == nullptr || !canvas.IsValid())
    return;
  // Only the size of the visible part is used, for source and target alike. A visible rectangle
  // from (0, 120) to (300, 320) gives the block (0, 0, 300, 200), which matches Render: it puts
  // the first visible row at the top of the canvas.
  const DV_RECT block{0, 0, visible.Width(), visible.Height()};
  canvas.DrawRectToCGContext(block, context, block);
}

// Strokes count - 1 joined segments with the line width set beforehand by the caller. The first
// point is read without a test, so count must be at least 1. The path is not closed: a closed
// outline has to repeat its first point at the end.
void StrokePolyline(CDV_DrawContext& canvas, uint32_t colour, const double (*points)[2], int count)
{
  canvas.SetColor(colour);
  canvas.MoveTo(points[0][0], points[0][1]);
  for (int i = 1; i < count; ++i)
    canvas.LineTo(points[i][0], points[i][1]);
  canvas.Stroke(0);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// CDV_SwatchScrollContent
// ---------------------------------------------------------------------------------------------

CDV_SwatchScrollContent::CDV_SwatchScrollContent() : m_pScrollView(nullptr), m_pDrawingContext(nullptr) {}

CDV_SwatchScrollContent::~CDV_SwatchScrollContent() = default;

// Moves through the scroll view, which limits the position, and redraws even when no scroll view
// is attached.
void CDV_SwatchScrollContent::ScrollTo(int64_t x, int64_t y)
{
  if (m_pScrollView != nullptr)
    m_pScrollView->ScrollToClamped(x, y);
  Redraw();
}

// Attach before OnInit runs: the grid and the list set their line step there, and only on a scroll
// view that is already present.
void CDV_SwatchScrollContent::AttachScrollView(CDV_SwatchScrollView* scrollView)
{
  m_pScrollView = scrollView;
}

void CDV_SwatchScrollContent::GetVisibleRect(DV_RECT& rect)
{
  if (m_pScrollView != nullptr) {
    m_pScrollView->GetVisibleRect(rect);
    return;
  }
  // Without a scroll view nothing is cut off, so the whole client rectangle counts as visible.
  GetClientRect(rect);
}

// Answers 1 with a scroll view and 0 without one. Both outputs are zeroed first, so callers that
// ignore the answer, as the Render methods do, start at row 0.
int64_t CDV_SwatchScrollContent::GetScrollPosition(int64_t& x, int64_t& y)
{
  x = 0;
  y = 0;
  if (m_pScrollView == nullptr)
    return 0;
  m_pScrollView->GetScrollPosition(x, y);
  return 1;
}

// Does nothing here; the grid and the list override it to render their canvas again.
void CDV_SwatchScrollContent::Refresh(bool redraw)
{
  (void)redraw;
}

// Without a scroll view there is no position to reset, but the content may still have changed, as
// after SetPenSet, so it is refreshed directly.
void CDV_SwatchScrollContent::ScrollToTop()
{
  if (m_pScrollView != nullptr)
    m_pScrollView->ScrollToClamped(0, 0);
  else
    Refresh(true);
}

// ---------------------------------------------------------------------------------------------
// CDV_ControlColorPickerPaletteColors
// ---------------------------------------------------------------------------------------------

CDV_ControlColorPickerPaletteColors::CDV_ControlColorPickerPaletteColors(CDV_ColorPickerSwatchPaneHost* pane)
    : m_nColumns(0),
      m_nLayoutHeight(0),
      m_nLayoutWidth(kDefaultLayoutWidth),
      m_nContentHeight(1),
      m_pPane(pane),
      m_pPenSet(nullptr),
      m_pSelectedPen(nullptr)
{
}

CDV_ControlColorPickerPaletteColors::~CDV_ControlColorPickerPaletteColors() = default;

void CDV_ControlColorPickerPaletteColors::WrapNative(CDV_NativeView view)
{
  // SetNativePeer takes ownership of the new peer and deletes the one before it.
  SetNativePeer(MakePeer(kDV_PeerClassPaletteColorsView, this, view));
}

bool CDV_ControlColorPickerPaletteColors::OnInit()
{
  // One line step of the scroll view moves by one row of cells.
  if (m_pScrollView != nullptr)
    m_pScrollView->SetVerticalLineStep(kCellSize);
  DV_RECT client;
  GetClientRect(client);
  m_nColumns = client.Width() / kCellSize;
  // The size is stored before Render, so the UpdateLayout call inside Render finds no change and
  // keeps the canvas created here.
  m_nLayoutWidth = client.Width();
  m_nLayoutHeight = client.Height();
  CreateCanvas(client.Width(), client.Height());
  Render();
  return true;
}

// The second value is a number of rows, not a height in pixels, in line with a scroll position
// that counts rows.
void CDV_ControlColorPickerPaletteColors::GetContentSize(int64_t& width, int64_t& rows)
{
  if (m_pPenSet == nullptr) {
    width = m_nLayoutWidth;
    rows = kRowsWithoutPenSet;
    return;
  }
  DV_RECT client;
  GetClientRect(client);
  width = client.Width();
  const int64_t columns = client.Width() / kCellSize;
  // A client narrower than one cell has no columns; leaving here also avoids a division by zero.
  if (columns <= 0) {
    rows = 0;
    return;
  }
  const int64_t pens = m_pPenSet->GetPenCount();
  // Rounds up so that a partly filled last row counts: 10 pens in 4 columns give (10 + 3) / 4 = 3
  // rows.
  rows = (pens + columns - 1) / columns;
}

void CDV_ControlColorPickerPaletteColors::ScrollTo(int64_t x, int64_t y)
{
  CDV_SwatchScrollContent::ScrollTo(x, y);
}

void CDV_ControlColorPickerPaletteColors::OnDraw(CDV_NativeGraphicsContext context)
{
  // The view's coordinates already run top-down: no flip is needed.
  m_pDrawingContext = context;
  Paint();
  // The context is valid only during this call. Once it is cleared, a Paint from elsewhere copies
  // nothing, because CopyVisibleBlock stops on null.
  m_pDrawingContext = nullptr;
}

void CDV_ControlColorPickerPaletteColors::Refresh(bool redraw)
{
  Render();
  if (redraw)
    Redraw();
}

// Replaces the canvas and renders even when the size is the same, unlike UpdateLayout, which first
// compares it with the stored size.
bool CDV_ControlColorPickerPaletteColors::Layout(const DV_RECT& client)
{
  m_nColumns = client.Width() / kCellSize;
  m_nLayoutHeight = client.Height();
  m_nLayoutWidth = client.Width();
  CreateCanvas(client.Width(), client.Height());
  Render();
  Redraw();
  return true;
}

void CDV_ControlColorPickerPaletteColors::OnMouseDown(int64_t x, int64_t y, uint64_t flags)
{
  (void)flags;
  OnClick(x, y);
}

bool CDV_ControlColorPickerPaletteColors::CreateCanvas(int64_t width, int64_t height)
{
  return m_Canvas.Create(width, height, kCanvasKind);
}

void CDV_ControlColorPickerPaletteColors::Paint()
{
  int64_t scrollX = 0;
  int64_t scrollY = 0;
  GetScrollPosition(scrollX, scrollY);
  DV_RECT visible;
  GetVisibleRect(visible);
  // A new canvas has no cells yet, so it is rendered before the copy. Render calls UpdateLayout
  // again, but the size now matches and the canvas stays.
  if (UpdateLayout())
    Render();
  CopyVisibleBlock(m_Canvas, m_pDrawingContext, visible);
}

// Answers true only when the size changed and the canvas was replaced, which tells the caller to
// render. An empty client keeps the old canvas, columns and size.
bool CDV_ControlColorPickerPaletteColors::UpdateLayout()
{
  DV_RECT client;
  GetClientRect(client);
  const int64_t width = client.Width();
  const int64_t height = client.Height();
  if (width <= 0 || height <= 0)
    return false;
  if (width == m_nLayoutWidth && height == m_nLayoutHeight)
    return false;
  m_nColumns = width / kCellSize;
  m_nLayoutWidth = width;
  m_nLayoutHeight = height;
  CreateCanvas(width, height);
  return true;
}

// The rows from the first visible one: full rows, then the remainder on the next row. Each cell
// is filled with its pen's colour and framed in grey; rows past the pen set draw nothing.
void CDV_ControlColorPickerPaletteColors::Render()
{
  int64_t scrollX = 0;
  int64_t firstRow = 0;
  GetScrollPosition(scrollX, firstRow);
  if (firstRow < 0)
    firstRow = 0;
  // The answer can be ignored because the whole canvas is drawn below in either case.
  UpdateLayout();
  if (!m_Canvas.IsValid())
    return;
  // Clearing first removes cells of an earlier pen set or scroll position, also when there is
  // nothing to draw afterwards.
  m_Canvas.FillAll(kWhite);
  if (m_pPenSet == nullptr)
    return;

  DV_RECT client;
  GetClientRect(client);
  const int64_t columns = client.Width() / kCellSize;
  const int64_t pens = m_pPenSet->GetPenCount();
  if (columns <= 0) {
    m_nContentHeight = 0;
    return;
  }
  // With 10 pens in 4 columns there are 2 full rows and a remainder of 2, so 3 rows. Scrolled to
  // row 1, drawing starts at index 4: the loop draws pens 4 to 7 and the remainder step draws pens
  // 8 and 9 below them.
  const int64_t fullRows = pens / columns;
  const int64_t remainder = pens % columns;
  const int64_t rows = fullRows + (remainder != 0 ? 1 : 0);
  m_nContentHeight = rows * kCellSize;

  const int64_t canvasHeight = m_Canvas.GetHeight();
  int64_t index = firstRow * columns;
  int64_t top = 0;
  auto drawCell = [&](int64_t left) {
    CDV_SwatchPen pen;
    // The index advances even when no pen is found, so later cells keep their own pens.
    if (!m_pPenSet->GetPen(index++, pen))
      return;
    const DV_RECT cell{left, top, left + kCellSize, top + kCellSize};
    m_Canvas.FillRect(cell, Packed(pen.m_Color));
    m_Canvas.SetLineWidth(1.0);
    m_Canvas.FrameRect(cell, kFrameColor);
  };
  // Stops at the canvas bottom, so the work depends on the visible rows and not on the size of the
  // pen set.
  for (int64_t row = firstRow; row < fullRows && top < canvasHeight; ++row) {
    for (int64_t column = 0; column < columns; ++column)
      drawCell(column * kCellSize);
    top += kCellSize;
  }
  // The comparison includes firstRow equal to fullRows: the loop above then draws nothing and the
  // partial row lands at the top of the canvas.
  if (remainder != 0 && firstRow <= fullRows && top < canvasHeight) {
    for (int64_t column = 0; column < remainder; ++column)
      drawCell(column * kCellSize);
  }
}

void CDV_ControlColorPickerPaletteColors::SetPenSet(const CDV_SwatchPenSet* penSet)
{
  // Only the pointer is kept, so the set has to outlive its use here or be replaced through
  // another call.
  m_pPenSet = penSet;
  ScrollToTop();
}

// Reverses the placement done by Render. With 4 columns and first visible row 1, a point in the
// third cell of the second visible row gives 2 + (1 + 1) * 4 = 10. Points left of or above the
// view give -1.
int64_t CDV_ControlColorPickerPaletteColors::PenIndexAt(int64_t x, int64_t y)
{
  if (x < 0 || y < 0)
    return -1;
  int64_t scrollX = 0;
  int64_t firstRow = 0;
  GetScrollPosition(scrollX, firstRow);
  return x / kCellSize + (y / kCellSize + firstRow) * m_nColumns;
}

void CDV_ControlColorPickerPaletteColors::OnClick(int64_t x, int64_t y)
{
  SelectPen(PenIndexAt(x, y));
}

// A null pen tells the pane that the pointer is over no pen, so it is also informed when the
// pointer leaves the filled cells.
void CDV_ControlColorPickerPaletteColors::OnHover(int64_t x, int64_t y)
{
  if (m_pPane == nullptr)
    return;
  CDV_SwatchPen pen;
  if (m_pPenSet != nullptr && m_pPenSet->GetPen(PenIndexAt(x, y), pen))
    m_pPane->ShowHoveredPen(&pen);
  else
    m_pPane->ShowHoveredPen(nullptr);
}

int64_t CDV_ControlColorPickerPaletteColors::GetPenCount() const
{
  return m_pPenSet != nullptr ? m_pPenSet->GetPenCount() : 0;
}

bool CDV_ControlColorPickerPaletteColors::GetPen(int64_t index, CDV_SwatchPen& pen) const
{
  return m_pPenSet != nullptr && m_pPenSet->GetPen(index, pen);
}

// An index without a pen leaves the selection, the canvas and the pane as they were. The pane is
// told last, after the control's own state and canvas are up to date.
void CDV_ControlColorPickerPaletteColors::SelectPen(int64_t index)
{
  if (m_pPenSet == nullptr)
    return;
  CDV_SwatchPen pen;
  if (!m_pPenSet->GetPen(index, pen))
    return;
  m_pSelectedPen = pen.m_pPen;
  Render();
  Redraw();
  if (m_pPane != nullptr)
    m_pPane->SelectPen(pen);
}

void CDV_ControlColorPickerPaletteColors::OnViewMouseDown(int64_t x, int64_t y, uint64_t flags)
{
  OnMouseDown(x, y, flags);
}

void CDV_ControlColorPickerPaletteColors::OnViewMouseMoved(int64_t x, int64_t y, uint64_t flags)
{
  (void)flags;
  OnHover(x, y);
}

// ---------------------------------------------------------------------------------------------
// CDV_ControlColorPickerPaletteColorList
// ---------------------------------------------------------------------------------------------

CDV_ControlColorPickerPaletteColorList::CDV_ControlColorPickerPaletteColorList(CDV_ColorPickerSwatchPaneHost* pane)
    : m_nContentWidth(1), m_pPane(pane), m_pPenSet(nullptr), m_pSelectedPen(nullptr), m_nSelectedPenId(0)
{
}

CDV_ControlColorPickerPaletteColorList::~CDV_ControlColorPickerPaletteColorList() = default;

void CDV_ControlColorPickerPaletteColorList::WrapNative(CDV_NativeView view)
{
  SetNativePeer(MakePeer(kDV_PeerClassPaletteColorListView, this, view));
}

bool CDV_ControlColorPickerPaletteColorList::OnInit()
{
  if (m_pScrollView != nullptr)
    m_pScrollView->SetVerticalLineStep(kRowHeight);
  DV_RECT client;
  GetClientRect(client);
  CreateCanvas(client.Width(), client.Height());
  Render();
  return true;
}

void CDV_ControlColorPickerPaletteColorList::GetContentSize(int64_t& width, int64_t& rows)
{
  // The width comes from the last Render that drew rows and is 1 before that; the row count is
  // simply the number of pens.
  width = m_nContentWidth;
  rows = m_pPenSet != nullptr ? m_pPenSet->GetPenCount() : 0;
}

void CDV_ControlColorPickerPaletteColorList::ScrollTo(int64_t x, int64_t y)
{
  CDV_SwatchScrollContent::ScrollTo(x, y);
}

void CDV_ControlColorPickerPaletteColorList::OnDraw(CDV_NativeGraphicsContext context)
{
  m_pDrawingContext = context;
  Paint();
  m_pDrawingContext = nullptr;
}

void CDV_ControlColorPickerPaletteColorList::Refresh(bool redraw)
{
  Render();
  if (redraw)
    Redraw();
}

void CDV_ControlColorPickerPaletteColorList::SetPenSet(const CDV_SwatchPenSet* penSet)
{
  m_pPenSet = penSet;
  // The selection refers to a pen of the previous set, so it is dropped before ScrollToTop can
  // cause a new rendering.
  m_pSelectedPen = nullptr;
  m_nSelectedPenId = 0;
  ScrollToTop();
}

void CDV_ControlColorPickerPaletteColorList::OnClick(int64_t x, int64_t y)
{
  (void)x;
  if (m_pPenSet == nullptr || y < 0)
    return;
  int64_t scrollX = 0;
  int64_t firstRow = 0;
  GetScrollPosition(scrollX, firstRow);
  CDV_SwatchPen pen;
  // Each pen has its own row, so x plays no part. In the third visible row, with row 5 first, the
  // index is 2 + 5 = 7.
  if (!m_pPenSet->GetPen(y / kRowHeight + firstRow, pen))
    return;
  m_pSelectedPen = pen.m_pPen;
  m_nSelectedPenId = pen.m_nId;
  Render();
  Redraw();
  if (m_pPane != nullptr)
    m_pPane->SelectPen(pen);
}

// Answers true when a new canvas was requested, not whether it is usable; Render tests IsValid for
// that. An empty client leaves the canvas alone.
bool CDV_ControlColorPickerPaletteColorList::EnsureCanvasSize(const DV_RECT& client)
{
  const int64_t width = client.Width();
  const int64_t height = client.Height();
  if (width < 1 || height < 1)
    return false;
  if (m_Canvas.IsValid() && width == m_Canvas.GetWidth() && height == m_Canvas.GetHeight())
    return false;
  m_Canvas.Create(width, height, kCanvasKind);
  return true;
}

void CDV_ControlColorPickerPaletteColorList::Paint()
{
  int64_t scrollX = 0;
  int64_t scrollY = 0;
  GetScrollPosition(scrollX, scrollY);
  DV_RECT visible;
  GetVisibleRect(visible);
  DV_RECT client;
  GetClientRect(client);
  if (EnsureCanvasSize(client))
    Render();
  CopyVisibleBlock(m_Canvas, m_pDrawingContext, visible);
}

bool CDV_ControlColorPickerPaletteColorList::CreateCanvas(int64_t width, int64_t height)
{
  return m_Canvas.Create(width, height, kCanvasKind);
}

// From the first visible row on, one row per pen: the highlight when the pen's id is the
// selected pen's id (0 when none is selected), the row frame, the swatch and the name.
void CDV_ControlColorPickerPaletteColorList::Render()
{
  DV_RECT client;
  GetClientRect(client);
  EnsureCanvasSize(client);
  if (!m_Canvas.IsValid())
    return;
  m_Canvas.FillAll(kWhite);
  if (m_pPenSet == nullptr)
    return;
  int64_t scrollX = 0;
  int64_t first = 0;
  GetScrollPosition(scrollX, first);
  if (first < 0)
    first = 0;
  const int64_t pens = m_pPenSet->GetPenCount();
  // Scrolled past the last pen, the list stays white.
  if (pens - first <= 0)
    return;

  DV_RECT visible;
  GetVisibleRect(visible);
  const int64_t width = visible.Width();
  const int64_t height = visible.Height();
  m_nContentWidth = width;

  CDV_FontInfo font;
  font.SetSize(10);
  m_Canvas.SetFont(font);

  DV_RECT row{0, 0, width, kRowHeight};
  // A 16 by 16 square, 4 units from the left and top of its row. Row, swatch and text baseline all
  // move down by kRowHeight together, which keeps these offsets the same in each row.
  DV_RECT swatch{4, 4, 20, 20};
  int64_t baseline = 17;
  const int64_t highlightId = m_pSelectedPen != nullptr ? m_nSelectedPenId : 0;
  int64_t drawn = 0;
  for (int64_t index = first; index < pens; ++index) {
    CDV_SwatchPen pen;
    if (!m_pPenSet->GetPen(index, pen))
      break;
    // The highlight fills the entire row, so it has to come before the frame, the swatch and the
    // name or it would cover them.
    if (pen.m_nId == highlightId)
      m_Canvas.FillRect(row, kHighlightColor);
    m_Canvas.SetLineWidth(1.0);
    m_Canvas.FrameRect(row, kRowFrameColor);
    m_Canvas.FillRect(swatch, Packed(pen.m_Color));
    m_Canvas.SetColor(kBlack);
    m_Canvas.DrawText(CDV_String(pen.m_strName.c_str()), 32, baseline);
    row.top += kRowHeight;
    row.bottom += kRowHeight;
    swatch.top += kRowHeight;
    swatch.bottom += kRowHeight;
    baseline += kRowHeight;
    ++drawn;
    if (kRowHeight * drawn - first > height)
      break;
  }
}

void CDV_ControlColorPickerPaletteColorList::OnViewMouseDown(int64_t x, int64_t y, uint64_t flags)
{
  (void)flags;
  OnClick(x, y);
}

// ---------------------------------------------------------------------------------------------
// CDV_ControlColorPickerColorBox
// ---------------------------------------------------------------------------------------------

CDV_ControlColorPickerColorBox::CDV_ControlColorPickerColorBox(CDV_ColorPickerDialogHost* dialog)
    : m_pDialogHost(dialog), m_pDrawingContext(nullptr)
{
}

CDV_ControlColorPickerColorBox::~CDV_ControlColorPickerColorBox() = default;

void CDV_ControlColorPickerColorBox::WrapNative(CDV_NativeView view)
{
  SetNativePeer(MakePeer(kDV_PeerClassColorBoxView, this, view));
}

void CDV_ControlColorPickerColorBox::OnDraw(CDV_NativeGraphicsContext context)
{
  m_pDrawingContext = context;
  // The box is rendered on each draw, which is why SetColor only stores the colour and asks for a
  // redraw.
  Render();
  Paint();
  m_pDrawingContext = nullptr;
}

void CDV_ControlColorPickerColorBox::SetColor(const CDV_Color& color)
{
  m_Color.Assign(color);
  Redraw();
}

// Pressing a box makes its colour the dialog's current one; without a dialog host the press has no
// effect.
void CDV_ControlColorPickerColorBox::OnMouseDown(int64_t x, int64_t y, uint64_t flags)
{
  (void)x;
  (void)y;
  (void)flags;
  if (m_pDialogHost != nullptr)
    m_pDialogHost->SetCurrentColor(m_Color);
}

void CDV_ControlColorPickerColorBox::Paint()
{
  if (m_pDrawingContext == nullptr || !m_Canvas.IsValid())
    return;
  int64_t width = 0;
  int64_t height = 0;
  GetClientSize(width, height);
  m_Canvas.DrawToCGContext(m_pDrawingContext, width, height);
}

// Answers whether the canvas can be drawn on, whether or not it had to be replaced. This differs
// from the list's EnsureCanvasSize, which reports the replacement.
bool CDV_ControlColorPickerColorBox::FitCanvasToClient()
{
  int64_t width = 0;
  int64_t height = 0;
  GetClientSize(width, height);
  if (width < 1 || height < 1)
    return false;
  if (!m_Canvas.IsValid() || width != m_Canvas.GetWidth() || height != m_Canvas.GetHeight())
    CreateCanvas(width, height);
  return m_Canvas.IsValid();
}

uint32_t CDV_ControlColorPickerColorBox::PackedColor() const
{
  return Packed(m_Color);
}

void CDV_ControlColorPickerColorBox::Render()
{
  if (!FitCanvasToClient())
    return;
  m_Canvas.FillAll(PackedColor());
  const double w = static_cast<double>(m_Canvas.GetWidth());
  const double h = static_cast<double>(m_Canvas.GetHeight());
  m_Canvas.SetLineWidth(2.0);
  // Both lines run from the top left to the bottom right corner: the light one along the top and
  // right edges, the shade along the left and bottom. Together they form the bevel.
  const double light[3][2] = {{0, 0}, {w, 0}, {w, h}};
  const double shade[3][2] = {{0, 0}, {0, h}, {w, h}};
  StrokePolyline(m_Canvas, kWhite, light, 3);
  StrokePolyline(m_Canvas, kShadeColor, shade, 3);
}

bool CDV_ControlColorPickerColorBox::CreateCanvas(int64_t width, int64_t height)
{
  return m_Canvas.Create(width, height, kCanvasKind);
}

void CDV_ControlColorPickerColorBox::OnViewMouseDown(int64_t x, int64_t y, uint64_t flags)
{
  OnMouseDown(x, y, flags);
}

// ---------------------------------------------------------------------------------------------
// CDV_ControlColorPickerColorBoxCustom
// ---------------------------------------------------------------------------------------------

CDV_ControlColorPickerColorBoxCustom::CDV_ControlColorPickerColorBoxCustom(int64_t index,
                                                                           CDV_ColorPickerDialogHost* dialog)
    : CDV_ControlColorPickerColorBox(dialog), m_bSelected(0), m_nIndex(index)
{
}

CDV_ControlColorPickerColorBoxCustom::~CDV_ControlColorPickerColorBoxCustom() = default;

// Sets the current colour first and then hands this box to the host. The selected flag is not
// changed here but through SetSelected.
void CDV_ControlColorPickerColorBoxCustom::OnMouseDown(int64_t x, int64_t y, uint64_t flags)
{
  (void)x;
  (void)y;
  (void)flags;
  if (m_pDialogHost == nullptr)
    return;
  m_pDialogHost->SetCurrentColor(m_Color);
  m_pDialogHost->SelectCustomBox(this);
}

void CDV_ControlColorPickerColorBoxCustom::Render()
{
  if (!m_bSelected) {
    CDV_ControlColorPickerColorBox::Render();
    return;
  }
  if (!FitCanvasToClient())
    return;
  m_Canvas.FillAll(PackedColor());
  const double w = static_cast<double>(m_Canvas.GetWidth());
  const double h = static_cast<double>(m_Canvas.GetHeight());
  m_Canvas.SetLineWidth(5.0);
  // The same two paths as in the unselected box with the colours exchanged, so the bevel appears
  // reversed, and with a wider line.
  const double upper[3][2] = {{0, 0}, {w, 0}, {w, h}};
  const double lower[3][2] = {{0, 0}, {0, h}, {w, h}};
  StrokePolyline(m_Canvas, kShadeColor, upper, 3);
  StrokePolyline(m_Canvas, kWhite, lower, 3);
  m_Canvas.SetLineWidth(3.0);
  // Five points, because the path must return to its start to close the frame. It follows the
  // edges of the 5-wide bevel and is stroked last with width 3, so one unit of the bevel still
  // shows along the inside.
  const double frame[5][2] = {{0, 0}, {0, h}, {w, h}, {w, 0}, {0, 0}};
  StrokePolyline(m_Canvas, kSelectedFrameColor, frame, 5);
}

void CDV_ControlColorPickerColorBoxCustom::SetSelected(bool selected)
{
  m_bSelected = selected ? 1 : 0;
  Redraw();
}
