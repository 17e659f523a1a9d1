/*
 * Draws the page and project strips into an off-screen canvas and turns clicks on them into
 * workspace commands. The base sizes the canvases, decides in OnDraw whether to render again and
 * finds tabs by position; each bar supplies DrawBar and the mouse handling. DrawBar records the
 * right edge of each tab and the add button's width, and clicks are judged by those, so they fit
 * the strip as last drawn. During a page drag a second canvas shows the strip with an insertion
 * line, until Redraw switches back.
 */
#include "workspace/CDV_VrimControlPageBar.h"

#include <algorithm>
#include <cstdlib>

#include "document/CDV_VrimDataList.h"
#include "document/CDV_VrimDocument.h"
#include "document/CDV_VrimPage.h"
#include "foundation/CDV_String.h"
#include "ui/CDV_Dialog.h"
#include "ui/CDV_FontInfo.h"
#include "workspace/CDV_VrimWorkspaceUI.h"

namespace {

constexpr int kBarFontSize = 11;
constexpr int kNewProjectTextId = 1434;
constexpr int kAddPageTextId = 1435;
constexpr int kNewPageItemTextId = 1436;  // 1129 names the tiling window's pages
constexpr int kDeletePageItemTextId = 1130;
// The close mark's zone at a tab's right end.
constexpr int64_t kCloseZone = 18;

// The same level goes into all three colour bytes, so their order does not matter: Grey(175) is
// 0xAFAFAF.
constexpr uint32_t Grey(uint32_t level)
{
  return level | (level << 8) | (level << 16);
}
constexpr uint32_t kWhite = Grey(255);
constexpr uint32_t kBlack = 0;

DV_RECT Rect(int64_t left, int64_t top, int64_t right, int64_t bottom)
{
  DV_RECT rect;
  rect.left = left;
  rect.top = top;
  rect.right = right;
  rect.bottom = bottom;
  return rect;
}

// The two greys of a strip or tab: the upper half lighter.
void FillHalves(CDV_DrawContext& canvas, int64_t left, int64_t right, int64_t height, uint32_t upper, uint32_t lower)
{
  // An odd height gives the extra row to the upper half: 25 splits into 13 and 12, with no gap
  // between the fills.
  const int64_t middle = height - height / 2;
  canvas.FillRect(Rect(left, 0, right, middle), Grey(upper));
  canvas.FillRect(Rect(left, middle, right, height), Grey(lower));
}

CDV_FontInfo BarFont(bool bold)
{
  CDV_FontInfo font;
  font.SetSize(kBarFontSize);
  font.SetBold(bold);
  return font;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The shared base
// ---------------------------------------------------------------------------------------------

CDV_VrimControlPageBarUI::CDV_VrimControlPageBarUI(CDV_VrimWorkspaceUI* owner)
    : m_CloseIcon(1), m_AddIcon(1), m_pOwner(owner)
{
}

CDV_VrimControlPageBarUI::~CDV_VrimControlPageBarUI() = default;

void CDV_VrimControlPageBarUI::WrapNative(CDV_NativeView view)
{
  // A null view is not wrapped, but the icons and canvases are still made; the canvases are then 1
  // by 1.
  if (view != nullptr)
    WrapNativeView(PeerClass(), view);
  LoadResources();
}

void CDV_VrimControlPageBarUI::GetClientRect(DV_RECT& rect)
{
  // Without a peer the rectangle is left as it came, so callers set it to zeros beforehand.
  if (GetNativePeer() == nullptr)
    return;
  const DV_FRAME frame = GetNativePeer()->GetFrame();
  rect = Rect(0, 0, static_cast<int64_t>(frame.width), static_cast<int64_t>(frame.height));
}

bool CDV_VrimControlPageBarUI::LoadResources()
{
  m_CloseIcon.LoadFile("close.png", 0);
  m_AddIcon.LoadFile("addpage2.png", 0);
  DV_RECT client = Rect(0, 0, 0, 0);
  GetClientRect(client);
  m_nHeight = client.Height();
  SizePictures(std::max<int64_t>(1, client.Width()), std::max<int64_t>(1, client.Height()));
  return true;
}

bool CDV_VrimControlPageBarUI::SizePictures(int64_t width, int64_t height)
{
  // Both canvases are made together at one size, so the overlay needs only the validity test.
  if (m_BarCanvas.IsValid() && m_BarCanvas.GetWidth() == width && m_BarCanvas.GetHeight() == height &&
      m_OverlayCanvas.IsValid())
    return true;
  const bool made = m_BarCanvas.Create(width, height, 2) && m_OverlayCanvas.Create(width, height, 2);
  m_BarCanvas.SetTextFont(BarFont(false));
  return made;
}

void CDV_VrimControlPageBarUI::Redraw()
{
  // Ends a drag's overlay: the next paint shows the plain strip again.
  m_nDisplayMode = 0;
  CDV_Control::Redraw();
}

void CDV_VrimControlPageBarUI::SetDisplayMode(int mode)
{
  m_nDisplayMode = mode;
  // Calls the control's Redraw directly, because this class's own Redraw would put the mode back
  // to 0.
  CDV_Control::Redraw();
}

void CDV_VrimControlPageBarUI::Render()
{
  DV_RECT client = Rect(0, 0, 0, 0);
  GetClientRect(client);
  // An empty client area keeps the last height, so the layout is not computed from zero.
  if (client.Width() > 0 && client.Height() > 0)
    m_nHeight = client.Height();
  if (!SizePictures(std::max<int64_t>(1, client.Width()), std::max<int64_t>(1, client.Height())))
    return;
  DrawBar();
  // Set only after a drawing. If the canvases could not be made, the next paint tries again.
  m_bRendered = true;
}

void CDV_VrimControlPageBarUI::OnDraw(CDV_NativeGraphicsContext context)
{
  if (!IsVisible())
    return;
  DV_RECT client = Rect(0, 0, 0, 0);
  GetClientRect(client);
  // A job's worker may be changing what the strip names (an Undo that takes a page away): until
  // the job has ended the strip shows what it drew last, and reads nothing of the document.
  const bool held = m_pOwner != nullptr && m_pOwner->IsJobRunning();
  if (!held && (RendersOnEveryPaint() || !m_bRendered || m_BarCanvas.GetWidth() != client.Width() ||
                m_BarCanvas.GetHeight() != client.Height()))
    Render();
  // Mode 1 is the drag picture made by OnMouseDragged.
  CDV_DrawContext& shown = m_nDisplayMode == 1 ? m_OverlayCanvas : m_BarCanvas;
  if (shown.IsValid())
    shown.DrawToCGContextAt(context, 0, 0);
}

bool CDV_VrimControlPageBarUI::MouseDown(int64_t x, int64_t y, uint64_t flags, bool twice)
{
  (void)flags;
  if (twice)
    OnDoubleClick(x, y);
  else
    OnMouseDown(x, y);
  return true;
}

bool CDV_VrimControlPageBarUI::DoubleClick(int64_t x, int64_t y, uint64_t flags)
{
  (void)flags;
  OnDoubleClick(x, y);
  return true;
}

bool CDV_VrimControlPageBarUI::FindInsertionPoint(int64_t x, int64_t& index, int64_t& edge) const
{
  // The index is a gap between tabs, from 0 to the count, and the edge is where its line is drawn.
  // With edges 100 and 200, x = 140 is in the left half of the second tab and gives gap 1 at 100;
  // x = 160 gives gap 2 at 200. Past the last tab, x = 250 also gives gap 2 at 200, but returns
  // false.
  const int64_t count = static_cast<int64_t>(m_vTabEdges.size());
  index = count;
  if (count == 0)
  {
    index = 0;
    edge = 0;
    return false;
  }
  edge = m_vTabEdges.back();
  int64_t previous = 0;
  for (int64_t i = 0; i < count; ++i)
  {
    const int64_t right = m_vTabEdges[static_cast<size_t>(i)];
    if (right > x)
    {
      if (right - x < (right - previous) / 2)
      {
        index = i + 1;
        edge = right;
      }
      else
      {
        index = i;
        edge = previous;
      }
      return true;
    }
    previous = right;
  }
  return false;
}

int64_t CDV_VrimControlPageBarUI::TabAt(int64_t x) const
{
  // A tab ends just before its edge: with edges 100 and 200, x = 99 is tab 0, x = 100 is tab 1 and
  // x = 200 is no tab, so -1.
  for (size_t i = 0; i < m_vTabEdges.size(); ++i)
    if (m_vTabEdges[i] > x)
      return static_cast<int64_t>(i);
  return -1;
}

int64_t CDV_VrimControlPageBarUI::TextBaseline() const
{
  // The 11-point text centred in the strip's height.
  return m_nHeight / 2 + 4;
}

int64_t CDV_VrimControlPageBarUI::TextWidth(const CDV_String& text, bool bold)
{
  // The font stays set on the canvas after measuring. DrawAddButton relies on this to draw its
  // caption in bold.
  m_BarCanvas.SetTextFont(BarFont(bold));
  int64_t width = 0, height = 0;
  m_BarCanvas.MeasureText(text, width, height);
  return width;
}

int64_t CDV_VrimControlPageBarUI::DrawTab(int64_t x, int64_t width, const CDV_String& name, bool current,
                                          int64_t closeLeft)
{
  const int64_t h = m_nHeight;
  const int64_t right = x + width;
  uint32_t separator = Grey(175);
  if (current)
  {
    FillHalves(m_BarCanvas, x, right, h, 235, 215);
    m_BarCanvas.FrameRect(Rect(x + 1, 1, right - 1, h - 1), kWhite);
    separator = Grey(100);
  }
  else
  {
    // Other tabs get only a frame, so the strip's own two greys show through.
    m_BarCanvas.FrameRect(Rect(x + 1, 1, right - 1, h - 1), Grey(100));
  }
  m_BarCanvas.FillRect(Rect(right - 1, 0, right, h), separator);
  // Set each time, because the canvas may still have another font from an earlier measurement.
  m_BarCanvas.SetTextFont(BarFont(false));
  m_BarCanvas.DrawTextLine(name, x + 4, TextBaseline());
  m_BarCanvas.DrawIcon(m_CloseIcon, Rect(closeLeft, h / 2 - 8, closeLeft + 16, h / 2 + 8));
  return right;
}

int64_t CDV_VrimControlPageBarUI::DrawAddButton(int64_t x, const CDV_String& caption, int64_t iconTop)
{
  const int64_t h = m_nHeight;
  m_BarCanvas.SaveState();
  // Measuring also selects the bold font for the caption below. The button is m + 32 wide: 5
  // before the icon, 16 for it, 4 of gap, the caption and 7 after it.
  const int64_t m = TextWidth(caption, true);
  m_BarCanvas.FillRect(Rect(x, 0, x + m + 32, h), Grey(180));
  m_BarCanvas.FrameRect(Rect(x + 1, 1, x + m + 31, h - 1), kWhite);
  m_BarCanvas.DrawIcon(m_AddIcon, Rect(x + 5, iconTop, x + 21, iconTop + 16));
  m_BarCanvas.DrawTextLine(caption, x + 25, TextBaseline());
  m_BarCanvas.SetTextFont(BarFont(false));
  m_BarCanvas.RestoreState();
  // Returns the caption's width alone; each bar adds its own padding for the click zone.
  return m;
}

// ---------------------------------------------------------------------------------------------
// The page bar
// ---------------------------------------------------------------------------------------------

CDV_VrimControlPageBar::CDV_VrimControlPageBar(CDV_VrimWorkspaceUI* owner) : CDV_VrimControlPageBarUI(owner) {}

CDV_VrimControlPageBar::~CDV_VrimControlPageBar() = default;

bool CDV_VrimControlPageBar::AttachPageMenu(CDV_NativeMenu menu)
{
  return m_PageMenu.AttachNativeMenu(menu);
}

void CDV_VrimControlPageBar::DrawBar()
{
  // The edges are rebuilt in page order, so a position in this vector is also the page index given
  // to SelectPage.
  m_vTabEdges.clear();
  const int64_t w = m_BarCanvas.GetWidth();
  const int64_t h = m_nHeight;
  FillHalves(m_BarCanvas, 0, w, h, 150, 135);
  m_nAddWidth = 24;
  CDV_VrimDocument* document = m_pOwner != nullptr ? m_pOwner->GetDocument() : nullptr;
  int64_t x = 0;
  if (document != nullptr)
  {
    CDV_VrimPage* currentPage = document->GetCurrentPage();
    for (CDV_VrimPage* page : document->m_vecPages)
    {
      // A name 60 wide at x = 0 gives t = 64: the swatch runs from 72 to 80, the close mark from
      // 90 to 106, and the tab ends at 108. The mark thus starts 18 before the edge, the width of
      // kCloseZone.
      const int64_t t = TextWidth(page->m_strName, false) + 4;
      DrawTab(x, t + 44, page->m_strName, page == currentPage, x + t + 26);
      // The page's colour swatch after the name.
      const DV_RECT swatch = Rect(x + t + 8, 6, x + t + 16, h - 6);
      m_BarCanvas.FillRect(swatch, page->m_clrPage);
      m_BarCanvas.FrameRect(swatch, kBlack);
      x += t + 44;
      m_vTabEdges.push_back(x);
    }
  }
  // Drawn even without a document, then starting at x = 0.
  const CDV_String caption(kAddPageTextId);
  const int64_t m = DrawAddButton(x, caption, h - 19);
  m_nAddWidth = m + 32;
  m_BarCanvas.FrameRect(Rect(0, 0, w, h), Grey(100));
}

int64_t CDV_VrimControlPageBar::OnMouseDown(int64_t x, int64_t y)
{
  // Each press starts from a clean drag state, whatever the last one left behind.
  m_bArmed = false;
  m_bDragging = false;
  m_nPressX = x;
  m_nPressY = y;
  m_nDropIndex = 0;
  if (m_pOwner == nullptr)
    return 0;
  const int64_t tab = TabAt(x);
  if (tab >= 0)
  {
    // Read before the owner is called, so the close test uses the edge that was clicked even if
    // the owner has the strip drawn again.
    const int64_t right = m_vTabEdges[static_cast<size_t>(tab)];
    // OnDeletePage takes no index, so the pressed tab has to be selected first.
    m_pOwner->SelectPage(tab);
    m_nPressedIndex = tab;
    if (x > right - kCloseZone)
      m_pOwner->OnDeletePage();
    else
      m_bArmed = true;
    return 1;
  }
  // No tab was hit, so x is past the last edge, where the add button begins.
  if (x < LastEdge() + m_nAddWidth)
    m_pOwner->OnNewPage();
  return 0;
}

int64_t CDV_VrimControlPageBar::OnDoubleClick(int64_t x, int64_t y)
{
  DV_RECT client = Rect(0, 0, 0, 0);
  GetClientRect(client);
  if (m_pOwner == nullptr || x < client.left || x > client.right || y < client.top || y > client.bottom)
    return 0;
  const int64_t tab = TabAt(x);
  if (tab < 0)
    return 0;
  // The first press of the double click may have armed a drag; without this, later mouse movement
  // could still move the page.
  m_bArmed = false;
  m_pOwner->SelectPage(tab);
  m_pOwner->OnPageProperties();
  return 1;
}

int64_t CDV_VrimControlPageBar::OnMouseDragged(int64_t x, int64_t y)
{
  if (!m_bArmed)
    return 0;
  if (!m_bDragging)
  {
    // A shift of one unit is taken as a shaky click: after a press at x = 50, 51 does nothing and
    // 52 starts the drag. Once started, the drag goes on even back at the press point.
    if (std::llabs(x - m_nPressX) <= 1 && std::llabs(y - m_nPressY) <= 1)
      return 0;
    m_bDragging = true;
  }
  int64_t edge = 0;
  // The result is not needed: past the last tab the index is already the tab count and the edge
  // the last one.
  FindInsertionPoint(x, m_nDropIndex, edge);
  if (m_BarCanvas.IsValid() && m_OverlayCanvas.IsValid())
  {
    // Copying the clean strip again wipes the line of the previous move; the strip's own canvas is
    // never drawn on here.
    m_BarCanvas.DrawInto(m_OverlayCanvas, 0, 0);
    m_OverlayCanvas.SetColor(kBlack);
    m_OverlayCanvas.SetLineWidth(4.0);
    m_OverlayCanvas.MoveTo(static_cast<double>(edge), 0.0);
    m_OverlayCanvas.LineTo(static_cast<double>(edge), static_cast<double>(m_nHeight));
    m_OverlayCanvas.Stroke(0);
  }
  SetDisplayMode(1);
  return 1;
}

int64_t CDV_VrimControlPageBar::OnMouseUp(int64_t x, int64_t y)
{
  (void)x, (void)y;
  // Kept in a local so that the flags are already cleared when MovePage runs.
  const bool dragging = m_bDragging;
  m_bArmed = false;
  m_bDragging = false;
  if (dragging && m_pOwner != nullptr)
  {
    // The second index is a gap counted with the page still in its old place: page 0 dropped just
    // after the second tab passes 0 and 2.
    m_pOwner->MovePage(m_nPressedIndex, m_nDropIndex);
    Redraw();
  }
  return 0;
}

void FillPagesMenu(CDV_Menu& menu, CDV_VrimDocument* document)
{
  // Cleared first, so the menu can be filled again whenever the pages change.
  menu.RemoveAllItems();
  const CDV_String newPage(kNewPageItemTextId);
  const CDV_String deletePage(kDeletePageItemTextId);
  menu.AppendItem(DV_FourCC("mPgn"), newPage.GetBuffer());
  menu.AppendItem(DV_FourCC("mPgd"), deletePage.GetBuffer());
  menu.AppendSeparator();
  // Without a document the menu keeps the two commands and the separator.
  if (document == nullptr)
    return;
  int64_t index = 0;
  // The item id is kVrimPageItemFirst plus the page's position, so subtracting that constant from
  // a chosen id gives the page index.
  for (CDV_VrimPage* page : document->m_vecPages)
    menu.AppendItem(kVrimPageItemFirst + index++, page->m_strName.GetBuffer());
}

void CDV_VrimControlPageBar::RebuildPageMenu()
{
  FillPagesMenu(m_PageMenu, m_pOwner != nullptr ? m_pOwner->GetDocument() : nullptr);
}

// ---------------------------------------------------------------------------------------------
// The project bar
// ---------------------------------------------------------------------------------------------

CDV_VrimControlProjectBar::CDV_VrimControlProjectBar(CDV_VrimWorkspaceUI* owner) : CDV_VrimControlPageBarUI(owner)
{
}

CDV_VrimControlProjectBar::~CDV_VrimControlProjectBar() = default;

void CDV_VrimControlProjectBar::Redraw()
{
  // Renders at once, so the picture and the tab edges are up to date before the repaint is asked
  // for.
  Render();
  CDV_VrimControlPageBarUI::Redraw();
}

void CDV_VrimControlProjectBar::DrawBar()
{
  CDV_VrimDataList* list = m_pOwner != nullptr ? m_pOwner->GetDataList() : nullptr;
  // Leaves before anything is cleared, so the last picture and its tab edges stay as they were.
  if (list == nullptr)
    return;
  m_vTabEdges.clear();
  const int64_t w = m_BarCanvas.GetWidth();
  const int64_t h = m_nHeight;
  FillHalves(m_BarCanvas, 0, w, h, 150, 135);
  m_nAddWidth = 24;
  int64_t x = 0;
  for (CDV_VrimDocument* document : list->m_vecDocuments)
  {
    // These tabs have no colour swatch, so they add 28 to t where the page bar adds 44: a name 60
    // wide gives a tab of 92.
    const int64_t t = TextWidth(document->m_strName, false) + 4;
    DrawTab(x, t + 28, document->m_strName, document == list->GetCurrentDocument(), x + t + 8);
    x += t + 28;
    m_vTabEdges.push_back(x);
  }
  const CDV_String caption(kNewProjectTextId);
  const int64_t m = DrawAddButton(x, caption, h / 2 - 8);
  m_nAddWidth = 24 + m + 4;
  m_BarCanvas.FrameRect(Rect(0, 0, w, h), Grey(100));
}

int64_t CDV_VrimControlProjectBar::OnMouseDown(int64_t x, int64_t y)
{
  if (m_pOwner == nullptr)
    return 0;
  const int64_t tab = TabAt(x);
  if (tab >= 0)
  {
    const int64_t right = m_vTabEdges[static_cast<size_t>(tab)];
    // OnCloseProject takes no index either, so the clicked project is selected first. Unlike on
    // the page bar, a press here arms no drag.
    m_pOwner->SelectProject(tab);
    if (x > right - kCloseZone)
      m_pOwner->OnCloseProject();
    return 1;
  }
  if (x < LastEdge() + m_nAddWidth)
  {
    m_pOwner->OnNewProject();
    return 0;
  }
  DV_RECT client = Rect(0, 0, 0, 0);
  GetClientRect(client);
  // Tested last, so a tab or the add button that reaches into this zone takes the click. The
  // outermost rows, and x equal to the width, do not count.
  if (x > client.Width() - kRightEdgeZone && x < client.Width() && y > 0 && y < client.Height())
  {
    OnRightEdgeClick();
    return 1;
  }
  return 0;
}
