// The library thumbnail grid: geometry, atlas, composition, hits, tint and drag image.

#include "library/internal/CDV_VrimControlMyLibraryThumbnailsUI.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "projectfile/digi/CDV_VrimDigiFile.h"
#include "projectfile/digi/CDV_VrimDigiFile_TagContents.h"
#include "library/entries/CDV_VrimFileEntry.h"
#include "library/entries/CDV_VrimFileEntryVrim.h"
#include "image/CDV_Image.h"
#include "ui/CDV_FontInfo.h"

namespace {

constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kBlack = 0x000000;
// The frame is smaller than a picture slot, so it is placed 2 pixels in from the slot's corner.
// DrawHover relies on the same size: its rectangle runs from x - 10 to x + 86.
constexpr int64_t kFrameSide = 96;
constexpr int64_t kBandHeight = 16;  // the name band of a content record in the strip

// trunc((cell - 1 + H) / cell + 1.5): a partly visible row and one more.
int64_t VisibleRowsFor(double cell, int64_t height)
{
  // With a cell of 100 and a height of 250 this is trunc(3.49 + 1.5) = 4: three rows cover the
  // height, and the fourth fills the gap when the first row is partly scrolled away.
  if (cell <= 0.0)
    return 0;
  return static_cast<int64_t>((cell - 1.0 + static_cast<double>(height)) / cell + 1.5);
}

// Rounds up for a non-negative a: 7 items in 3 columns give (7 + 2) / 3 = 3 rows. A divisor of
// zero or less gives 0, so callers need no check for an empty grid.
int64_t CeilDiv(int64_t a, int64_t b) { return b > 0 ? (a + b - 1) / b : 0; }

// The source rectangle (doubles) of one surface painted scaled into the destination rectangle.
void PaintScaled(CDV_DrawContext& source, double sx, double sy, double sw, double sh, CDV_DrawContext& dest,
                 double dx, double dy, double dw, double dh)
{
  cairo_t* cr = dest.GetCairo();
  cairo_surface_t* surface = source.GetSurface();
  if (!cr || !surface || sw <= 0.0 || sh <= 0.0 || dw <= 0.0 || dh <= 0.0)
    return;
  // Cairo needs pending drawing on the source finished before its pixels are read for another
  // surface.
  cairo_surface_flush(surface);
  cairo_save(cr);
  // The current path is not part of what cairo_save keeps, so a path left over on the destination
  // would otherwise be added to the clip.
  cairo_new_path(cr);
  cairo_rectangle(cr, dx, dy, dw, dh);
  // The clip is set while coordinates are still those of the destination. cairo_paint covers
  // everything inside the clip, so without it the neighbouring pictures of the source would spill
  // over the surrounding cells.
  cairo_clip(cr);
  cairo_translate(cr, dx, dy);
  cairo_scale(cr, dw / sw, dh / sh);
  // After the translate and scale, one unit is one source pixel. The negative offset therefore
  // puts source point (sx, sy) exactly on (dx, dy).
  cairo_set_source_surface(cr, surface, -sx, -sy);
  // The filter belongs to the pattern that cairo_set_source_surface has just made, so it has to be
  // set after that call.
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
  cairo_paint(cr);
  cairo_restore(cr);
}

// The content records of an expanded entry: each record's name and its number of designs.
struct StripRecord
{
  // Borrowed from the entry's content file, so a record must not outlive that file.
  CDV_VrimDigiFile_TagContentsExtra* extra;
  int64_t designs;
};

// Gives an empty list for null, for an entry that is not a design and for content that cannot be
// read. The order of the list matters: FindEntry, RenderBundleStrip and DrawBundleStrip all number
// designs by walking it from the start, and must agree.
std::vector<StripRecord> RecordsOf(CDV_VrimFileEntry* entry)
{
  std::vector<StripRecord> records;
  auto* design = dynamic_cast<CDV_VrimFileEntryVrim*>(entry);
  if (!design || !design->EnsureContentRead())
    return records;
  for (int64_t i = 0; i < design->m_pContentFile->GetExtraCount(); ++i)
    if (CDV_VrimDigiFile_TagContentsExtra* extra = design->m_pContentFile->GetExtra(i))
      records.push_back({extra, extra->GetItemCount()});
  return records;
}

}  // namespace

CDV_VrimControlMyLibraryThumbnailsUI::CDV_VrimControlMyLibraryThumbnailsUI(CDV_VrimMyLibraryThumbView* ownerPane)
    : CDV_VrimControlMyLibraryThumbView(ownerPane), m_pGridOwner(ownerPane)
{
}

CDV_VrimControlMyLibraryThumbnailsUI::~CDV_VrimControlMyLibraryThumbnailsUI() = default;

bool CDV_VrimControlMyLibraryThumbnailsUI::InitThumbView()
{
  // The surfaces come first, because Layout draws through the scratch, the frame and the display.
  CreateSurfaces();
  Layout(true, false);
  return true;
}

// Stores the size with negatives raised to zero, and neither lays out nor draws. The new size
// takes effect at the next layout.
void CDV_VrimControlMyLibraryThumbnailsUI::SetViewSize(int64_t width, int64_t height)
{
  m_nViewWidth = std::max<int64_t>(0, width);
  m_nViewHeight = std::max<int64_t>(0, height);
}

void CDV_VrimControlMyLibraryThumbnailsUI::GetVisibleSize(int64_t& width, int64_t& height)
{
  width = m_nViewWidth;
  height = m_nViewHeight;
}

void CDV_VrimControlMyLibraryThumbnailsUI::GetGridClientRect(DV_RECT& rect)
{
  int64_t width = 0, height = 0;
  GetVisibleSize(width, height);
  rect = DV_RECT{0, 0, width, height};
}

int64_t CDV_VrimControlMyLibraryThumbnailsUI::GetVisibleRows() const
{
  // m_nVisibleRowsHeight was truncated from rows * cell, so a plain division could lose a row.
  // With a cell of 99.9 and 4 rows the height is 399, and 399 / 99.9 = 3.99 rounds back to 4.
  return m_nVisibleRowsHeight > 0 && GetCellSize() > 0.0
             ? static_cast<int64_t>(std::llround(static_cast<double>(m_nVisibleRowsHeight) / GetCellSize()))
             : 0;
}

bool CDV_VrimControlMyLibraryThumbnailsUI::IsFontFolder() const
{
  return m_pCurrentFolder && m_pCurrentFolder->m_nFolderKind == kDV_FolderFont;
}

int64_t CDV_VrimControlMyLibraryThumbnailsUI::GetPictureCount() { return GetItemCount(); }

void CDV_VrimControlMyLibraryThumbnailsUI::CreateScratch()
{
  m_Scratch.Create(kDV_PictureSide, kDV_PictureSide, 6);
}

void CDV_VrimControlMyLibraryThumbnailsUI::CreateSurfaces()
{
  // An empty rendered range goes with the fresh surfaces, so no slot of the atlas counts as
  // holding a picture yet.
  m_nFirstRendered = m_nRenderedCount = m_nLastRendered = 0;
  m_nRenderedColumns = m_nRenderedRows = 0;
  m_FrameIcon.LoadFile("shape_holder_128.png", 0);
  m_MarkerIcon.LoadFile("shape_holder_128.png", 0);
  // The frame is scaled once: every cell then copies the same 96 x 96 pixels.
  if (m_Frame.Create(kFrameSide, kFrameSide, 6))
  {
    m_Frame.Clear();
    m_Frame.DrawIcon(m_FrameIcon, 0, 0, kFrameSide, kFrameSide);
    m_Frame.Flush();
  }
  CreateScratch();
  m_Spare1.Create(200, 200, 1);
  m_nContentWidth = m_nContentHeight = 600;
  m_nVisibleWidth = m_nVisibleRowsHeight = 600;
  m_Display.Create(600, 600, 1);
  m_Display.FillAll(kDV_GridBackground);
}

// Keeps surfaces that already have the right size and creates them again otherwise. Only m_Compose
// gets the extra height, which makes room for the strip of an expanded entry. Old pixels may
// survive, so the layouts fill m_Compose before composing.
void CDV_VrimControlMyLibraryThumbnailsUI::SizeSurfaces(int64_t width, int64_t height, int64_t extra)
{
  if (m_Display.GetWidth() != width || m_Display.GetHeight() != height || !m_Display.IsValid())
    m_Display.Create(width, height, 1);
  if (m_Compose.GetWidth() != width || m_Compose.GetHeight() != height + extra || !m_Compose.IsValid())
    m_Compose.Create(width, height + extra, 1);
}

bool CDV_VrimControlMyLibraryThumbnailsUI::SetFolder(CDV_VrimFileEntry* folder)
{
  // Leaving the expanded mode before Layout runs matters: Layout would otherwise take the expanded
  // path with an entry of the old folder.
  m_nMode = kDV_GridLoading;
  if (m_pSelection)
    m_pSelection->Clear();
  m_nPressedIndex = -1;
  // Nothing of the old folder may stay referenced.
  m_pHovered = nullptr;
  m_nHoveredIndex = -1;
  m_pExpandedEntry = nullptr;
  m_nExpandedIndex = -1;
  m_pContextItem = nullptr;
  m_pCurrentFolder = folder;
  // RenderAtlas shifts old pictures only while this equals the current folder, so clearing it
  // keeps pictures of the previous folder out of the new one.
  m_pRenderedFolder = nullptr;
  m_nScrollPos = 0;
  if (folder)
  {
    // Rendering is forced because the new folder may start at the same first item with the same
    // columns and rows, which BeginRender would take for an unchanged view.
    Layout(true, true);
  }
  else
  {
    // With no folder Layout is not called, so the counts and surfaces it would have set are
    // emptied here by hand.
    m_nColumns = m_nRows = 0;
    m_nFirstRendered = m_nRenderedCount = m_nLastRendered = 0;
    m_Display.FillAll(kDV_GridBackground);
    if (m_Compose.IsValid())
      m_Compose.FillAll(kDV_GridBackground);
  }
  Redraw();
  m_nMode = kDV_GridIdle;
  return true;
}

bool CDV_VrimControlMyLibraryThumbnailsUI::RefreshItems()
{
  Layout(true, false);
  Redraw();
  return true;
}

void CDV_VrimControlMyLibraryThumbnailsUI::SetZoom(double zoom)
{
  // Written as a negation so that NaN is refused along with zero and negative values.
  if (!(zoom > 0.0))
    return;
  m_dZoom = zoom;
  m_nScrollPos = 0;
  // Atlas pictures have a fixed size and are scaled while composing. A zoom step that leaves the
  // first item, columns and rows unchanged can therefore reuse the atlas as it is.
  Layout(true, false);
  Redraw();
}

void CDV_VrimControlMyLibraryThumbnailsUI::Update(uint32_t flags)
{
  if (flags & kDV_UpdateLayout)
    Layout((flags & kDV_UpdateReset) != 0, false);
  // The tint has to follow Layout, which refills m_Compose from the atlas and would paint over it.
  // The copy to m_Display below then carries both.
  if (flags & kDV_UpdateSelection)
    DrawSelection(m_Compose);
  if (flags & (kDV_UpdateLayout | kDV_UpdateSelection))
  {
    m_Compose.DrawInto(m_Display, 0, 0);
    Redraw();
  }
}

// Stores the position as given. GetScrollOffsetY treats a negative one as 0, and the atlas follows
// at the next layout.
void CDV_VrimControlMyLibraryThumbnailsUI::SetScrollPos(int64_t position) { m_nScrollPos = position; }

int64_t CDV_VrimControlMyLibraryThumbnailsUI::GetScrollOffsetY() { return std::max<int64_t>(0, m_nScrollPos); }

void CDV_VrimControlMyLibraryThumbnailsUI::ReportScrollRange(int64_t) {}

void CDV_VrimControlMyLibraryThumbnailsUI::Redraw() {}

CDV_CGImageRef CDV_VrimControlMyLibraryThumbnailsUI::GetVisibleImage()
{
  Layout(false, true);
  int64_t width = 0, height = 0;
  GetVisibleSize(width, height);
  const int64_t cell = static_cast<int64_t>(GetCellSize());
  const int64_t s = GetScrollOffsetY();
  m_Display.Flush();
  // The display begins with the first rendered row, not at the top of the content, so only the
  // part of the scroll within a row is cropped. With a cell of 100 and a scroll of 250, rows 0 and
  // 1 are not on it and the crop starts at 50.
  return CDV_CGImage::CopyFromSurfaceRect(m_Display.GetSurface(), 0, cell > 0 ? s % cell : 0, width, height);
}

// Works out columns, rows and content size from the view, the zoom and the item count, without
// drawing. Both layouts call it first, since surface sizes, composition and hit tests depend on
// its results.
void CDV_VrimControlMyLibraryThumbnailsUI::LayoutGeometry(bool reset, int64_t& width, int64_t& height)
{
  GetVisibleSize(width, height);
  const double cell = GetCellSize();
  int64_t columns = cell > 0.0 ? static_cast<int64_t>(static_cast<double>(width) / cell) : 0;
  const int64_t visibleRows = VisibleRowsFor(cell, height);
  // Taken before the column count may be replaced by the item count, so the grid size also covers
  // empty cells. FindEntry clamps and rejects points by it.
  m_nGridWidth = static_cast<int64_t>(static_cast<double>(columns) * cell);
  m_nGridHeight = static_cast<int64_t>(static_cast<double>(visibleRows) * cell);
  const int64_t count = GetPictureCount();
  int64_t neededRows = 0;
  double contentWidth = 0.0;
  // When all items fit in one row, or not even one column fits, there is a single row with as many
  // columns as items: 3 items in a view 8 cells wide give 3 columns. neededRows stays 0, and
  // visibleRows sets the height below.
  if (columns < 1 || columns >= count)
  {
    columns = count;
    contentWidth = static_cast<double>(count) * cell;
  }
  else
  {
    neededRows = CeilDiv(count, columns);
    contentWidth = static_cast<double>(columns) * cell;
  }
  m_nContentWidth = std::max(static_cast<int64_t>(contentWidth), width);
  m_nContentHeight =
      std::max(static_cast<int64_t>(static_cast<double>(std::max(neededRows, visibleRows)) * cell), height);
  m_nVisibleWidth = width;
  m_nVisibleRowsHeight = static_cast<int64_t>(static_cast<double>(visibleRows) * cell);
  m_nColumns = columns;
  m_nRows = columns < 1 ? 0 : CeilDiv(count, columns);
  if (reset)
  {
    // The furthest useful scroll is the height of the rows less the view, never below 0. For 20
    // items in 4 columns with a cell of 100 and a height of 250 it is 500 - 250 = 250.
    ReportScrollRange(std::max<int64_t>(0, static_cast<int64_t>(static_cast<double>(m_nRows) * cell) - height));
    m_nScrollPos = 0;
  }
}

// Paints atlas pictures into grid cells of m_Compose. firstPicture counts atlas slots from the
// first rendered item, not items of the folder. toRow is the grid row that lands at top, which
// lets LayoutExpanded put each row where it wants.
void CDV_VrimControlMyLibraryThumbnailsUI::ComposeRows(int64_t firstPicture, int64_t count, int64_t toRow, int64_t top,
                                                       int64_t columns)
{
  const double cell = GetCellSize();
  if (columns < 1 || cell <= 0.0)
    return;
  int64_t k = firstPicture;
  const int64_t end = firstPicture + count;
  while (k < end)
  {
    const int64_t column = k % columns;
    const int64_t row = k / columns - toRow;
    const int64_t slot = k % m_nAtlasRowLimit;
    // A run must be unbroken both in the grid row and in the atlas row, so it stops at whichever
    // ends first. With 4 columns and 10 pictures per atlas row, slots 8 to 11 take two runs: 8 and
    // 9 end an atlas row, 10 and 11 start the next in grid column 2.
    const int64_t run = std::min({columns - column, m_nAtlasRowLimit - slot, end - k});
    PaintScaled(m_Atlas, static_cast<double>(slot * kDV_PictureSide),
                static_cast<double>((k / m_nAtlasRowLimit) * kDV_PictureSide),
                static_cast<double>(run * kDV_PictureSide), static_cast<double>(kDV_PictureSide), m_Compose,
                2.0 + static_cast<double>(column) * cell, static_cast<double>(top) + static_cast<double>(row) * cell,
                static_cast<double>(run) * cell, cell);
    k += run;
  }
}

// Rebuilds the picture in a fixed order: geometry, surface sizes, atlas, then m_Compose, then a
// copy to m_Display. m_Compose thus keeps a clean copy, from which DrawHover can restore the
// display. reset scrolls back to the top, and forceRender redraws the atlas even if the same items
// are in view.
void CDV_VrimControlMyLibraryThumbnailsUI::Layout(bool reset, bool forceRender)
{
  if (m_nMode == kDV_GridExpanded)
  {
    LayoutExpanded(reset, forceRender);
    return;
  }
  int64_t width = 0, height = 0;
  if (!m_pCurrentFolder)
  {
    GetVisibleSize(width, height);
    const double cell = GetCellSize();
    const int64_t columns = cell > 0.0 ? static_cast<int64_t>(static_cast<double>(width) / cell) : 0;
    m_nGridWidth = static_cast<int64_t>(static_cast<double>(columns) * cell);
    m_nGridHeight = static_cast<int64_t>(static_cast<double>(VisibleRowsFor(cell, height)) * cell);
    m_nColumns = m_nRows = 0;
    if (!m_Display.IsValid())
      m_Display.Create(600, 600, 1);
    // With no folder the display keeps its size, and m_Compose is matched to it so that the copy
    // covers it fully.
    if (m_Compose.GetWidth() != m_Display.GetWidth() || m_Compose.GetHeight() != m_Display.GetHeight())
      m_Compose.Create(m_Display.GetWidth(), m_Display.GetHeight(), 1);
    m_Compose.FillAll(kDV_GridBackground);
    m_Compose.DrawInto(m_Display, 0, 0);
    return;
  }
  LayoutGeometry(reset, width, height);
  // Both surfaces get 80 pixels beyond the visible cells in each direction.
  SizeSurfaces(width + 80, m_nVisibleRowsHeight + 80, 0);
  if (IsFontFolder())
    RenderGlyphAtlas(forceRender);
  else
    RenderAtlas(forceRender);
  m_Compose.FillAll(kDV_GridBackground);
  const int64_t visibleRows = VisibleRowsFor(GetCellSize(), height);
  // Must come after the atlas is rendered, which sets m_nRenderedCount. The limit keeps rows past
  // the visible ones from being composed.
  const int64_t shown = m_nColumns > 0 ? std::min(m_nRenderedCount, m_nColumns * visibleRows) : 0;
  ComposeRows(0, shown, 0, 2, m_nColumns);
  m_Compose.DrawInto(m_Display, 0, 0);
}

void CDV_VrimControlMyLibraryThumbnailsUI::PrepareAtlas(int64_t n)
{
  // An empty folder still gets an atlas of one slot, so the surface never has a zero size. With a
  // row limit of 10, 23 pictures make 10 columns and 3 rows.
  const int64_t m = std::max<int64_t>(n, 1);
  const int64_t columns = std::min(m, m_nAtlasRowLimit);
  const int64_t rows = CeilDiv(m, m_nAtlasRowLimit);
  if (m_Atlas.GetWidth() != columns * kDV_PictureSide || m_Atlas.GetHeight() != rows * kDV_PictureSide ||
      !m_Atlas.IsValid())
    m_Atlas.Create(columns * kDV_PictureSide, rows * kDV_PictureSide, 1);
  m_Atlas.FillAll(kDV_GridBackground);
}

void CDV_VrimControlMyLibraryThumbnailsUI::GetPicturePlace(int64_t& drawnSide, int64_t& inset, int64_t& placedSide) const
{
  // The item is drawn at the full side and then shrunk to leave 10 pixels free on each edge, where
  // the frame shows.
  drawnSide = kDV_PictureSide;
  inset = 10;
  placedSide = kDV_PictureSide - 2 * inset;
}

void CDV_VrimControlMyLibraryThumbnailsUI::PutScratchIntoAtlas(int64_t x, int64_t y, bool marker, int64_t inset,
                                                              int64_t drawnSide, int64_t placedSide)
{
  // A negative side means the picture is centred: it takes what the inset leaves on both edges.
  if (placedSide < 0)
    placedSide = kDV_PictureSide - 2 * inset;
  // The order makes the layers: frame, then picture, then marker, each over the one before.
  m_Frame.BlitTo(m_Atlas, static_cast<double>(x + 2), static_cast<double>(y + 2), 0, 0, kFrameSide, kFrameSide);
  m_Scratch.Flush();
  PaintScaled(m_Scratch, 0, 0, static_cast<double>(drawnSide), static_cast<double>(drawnSide), m_Atlas,
              static_cast<double>(x + inset), static_cast<double>(y + inset), static_cast<double>(placedSide),
              static_cast<double>(placedSide));
  if (marker)
    m_Atlas.DrawIcon(m_MarkerIcon, x + 2, y + 2, kFrameSide, kFrameSide);
}

bool CDV_VrimControlMyLibraryThumbnailsUI::DrawPictureIntoScratch(int64_t index)
{
  CDV_VrimFileEntry* item = GetItem(index);
  if (!item)
    return false;
  // An entry draws only what it has loaded (a design reads its object from its file): the item's
  // picture is read when it first comes into view.
  if (!item->IsPreviewLoaded())
    item->LoadPreview();
  // The scratch is shared by all pictures, so it is wiped and its pen set again for each one.
  // Otherwise parts of the previous item would show through.
  m_Scratch.FillAll(kWhite);
  m_Scratch.SetColor(kBlack);
  m_Scratch.SetLineWidth(2.0);
  return item->DrawThumbnail(m_Scratch, DV_RECT{0, 0, kDV_PictureSide, kDV_PictureSide}, 0);
}

// Finds the first item and number of cells in view, and tells whether the atlas must change. Both
// results are set even when it returns false. It overwrites m_nRenderedColumns and m_nRenderedRows
// but not m_nFirstRendered, which SetRenderedRange updates once the drawing is done.
bool CDV_VrimControlMyLibraryThumbnailsUI::BeginRender(bool force, int64_t& first, int64_t& pictures)
{
  int64_t width = 0, height = 0;
  GetVisibleSize(width, height);
  const double cell = GetCellSize();
  const int64_t cellPoints = static_cast<int64_t>(cell);
  const int64_t s = GetScrollOffsetY();
  const int64_t columns = cell > 0.0 ? static_cast<int64_t>(static_cast<double>(width) / cell) : 0;
  const int64_t visibleRows = VisibleRowsFor(cell, height);
  // Rendering starts at a whole row: 4 columns, a cell of 100 and a scroll of 250 give 4 * 2 = 8.
  // GetVisibleImage crops the remaining 50.
  first = cellPoints > 0 ? columns * (s / cellPoints) : 0;
  pictures = columns * visibleRows;
  if (!force && first == m_nFirstRendered && columns == m_nRenderedColumns && visibleRows == m_nRenderedRows)
    return false;
  m_nRenderedColumns = columns;
  m_nRenderedRows = visibleRows;
  return true;
}

void CDV_VrimControlMyLibraryThumbnailsUI::SetRenderedRange(int64_t first, int64_t count)
{
  m_nFirstRendered = first;
  m_nRenderedCount = count;
  m_nLastRendered = first + count < 2 ? 0 : first + count - 1;
}

// Moves the pictures still in view to their new slots inside the atlas, without a second surface.
// Returns false, with no pixel moved, when the pixels cannot be reached or do not have the four
// bytes each that the offsets assume. The caller then renders everything.
bool CDV_VrimControlMyLibraryThumbnailsUI::ShiftAtlas(int64_t delta, int64_t oldCount, int64_t n)
{
  // Drawing must be finished before the pixels are touched directly, and MarkDirty at the end
  // tells cairo that they changed.
  m_Atlas.Flush();
  DV_SURFACEPIXELS pixels;
  if (!m_Atlas.GetSurfacePixels(pixels) || pixels.format == kDV_PixelsA8)
    return false;
  // Slot i takes the picture of old slot i + delta; moving in the direction of the shift reads
  // every old slot before it is written.
  const int64_t begin = std::max<int64_t>(0, -delta);
  // Only slots whose source lies among the old ones are filled. For 12 old and 12 new pictures, a
  // delta of 4 fills slots 0 to 7 from 4 to 11, and a delta of -4 fills slots 4 to 11 from 0 to 7.
  const int64_t end = std::min(n, oldCount - delta);
  auto copyRun = [&](int64_t i, int64_t run) {
    const int64_t from = i + delta;
    uint8_t* target = pixels.data + (i / m_nAtlasRowLimit) * kDV_PictureSide * pixels.stride +
                      (i % m_nAtlasRowLimit) * kDV_PictureSide * 4;
    const uint8_t* source = pixels.data + (from / m_nAtlasRowLimit) * kDV_PictureSide * pixels.stride +
                            (from % m_nAtlasRowLimit) * kDV_PictureSide * 4;
    // A slot is a block in a wider surface, so the run is copied one pixel line at a time. Source
    // and target may overlap within a line, which memmove allows and memcpy does not.
    for (int64_t row = 0; row < kDV_PictureSide; ++row)
      std::memmove(target + row * pixels.stride, source + row * pixels.stride,
                   static_cast<size_t>(run * kDV_PictureSide * 4));
  };
  auto runAt = [&](int64_t i, int64_t limit) {
    // A run ends where the target or the source reaches the end of its atlas row. With a limit of
    // 10 and a delta of 4, slot 4 reads from slot 8, so the run is 2 long.
    return std::min({m_nAtlasRowLimit - i % m_nAtlasRowLimit, m_nAtlasRowLimit - (i + delta) % m_nAtlasRowLimit,
                     limit});
  };
  if (delta > 0)
  {
    for (int64_t i = begin; i < end;)
    {
      const int64_t run = runAt(i, end - i);
      copyRun(i, run);
      i += run;
    }
  }
  else if (delta < 0)
  {
    // Backwards, run by run, each run ending at the highest slot left.
    for (int64_t last = end - 1; last >= begin;)
    {
      // The run goes back to the latest of three starts: the target's atlas row, the source's
      // atlas row and begin. With a limit of 10, a delta of -4 and last = 11, it starts at 10; the
      // next run covers 4 to 9.
      const int64_t rowStart = std::max({last - last % m_nAtlasRowLimit, begin,
                                         last - ((last + delta) % m_nAtlasRowLimit)});
      const int64_t run = last - rowStart + 1;
      // Within one row a backward move overlaps only forward; memmove copes with it.
      copyRun(rowStart, run);
      last = rowStart - 1;
    }
  }
  m_Atlas.MarkDirty();
  return true;
}

void CDV_VrimControlMyLibraryThumbnailsUI::RenderAtlas(bool force)
{
  // Saved before BeginRender overwrites the columns and rows, because the reuse test compares the
  // old layout with the new one.
  const int64_t oldFirst = m_nFirstRendered, oldCount = m_nRenderedCount;
  const int64_t oldColumns = m_nRenderedColumns, oldRows = m_nRenderedRows;
  const bool atlasHeld = m_pRenderedFolder != nullptr && m_pRenderedFolder == m_pCurrentFolder;
  int64_t first = 0, pictures = 0;
  if (!BeginRender(force, first, pictures))
    return;
  if (!m_pCurrentFolder)
    return;
  const int64_t count = GetPictureCount();
  // Fewer items than cells may be left: 10 items with the first at 8 and 16 cells give 2, and a
  // scroll past the end gives 0.
  const int64_t n = first >= count ? 0 : std::min(count - first, pictures);
  // A scroll by whole rows keeps the pictures still visible: they move to their new slots and
  // only the rows that came into view are rendered.
  const int64_t delta = first - oldFirst;
  // The same size PrepareAtlas would make for n pictures. A shift needs the existing atlas to
  // match it, or slots would lie elsewhere.
  const int64_t m = std::max<int64_t>(n, 1);
  const bool sameAtlas = m_Atlas.IsValid() && m_Atlas.GetWidth() == std::min(m, m_nAtlasRowLimit) * kDV_PictureSide &&
                         m_Atlas.GetHeight() == CeilDiv(m, m_nAtlasRowLimit) * kDV_PictureSide;
  // A shift needs the same folder, atlas size, columns and rows, and at least one picture common
  // to both views. ShiftAtlas stands last because it changes the atlas: it may run only once every
  // other condition holds.
  const bool reuse = !force && atlasHeld && sameAtlas && oldColumns == m_nRenderedColumns &&
                     oldRows == m_nRenderedRows && delta != 0 && std::llabs(delta) < oldCount &&
                     ShiftAtlas(delta, oldCount, n);
  if (!reuse)
    PrepareAtlas(n);
  int64_t drawnSide = kDV_PictureSide, inset = 0, placedSide = kDV_PictureSide;
  GetPicturePlace(drawnSide, inset, placedSide);
  m_pRenderedFolder = m_pCurrentFolder;
  for (int64_t i = 0; i < n; ++i)
  {
    // These slots were filled by the shift. With a delta of 4 and 12 old pictures, slots 0 to 7
    // are skipped and 8 to 11 are drawn.
    if (reuse && i + delta >= 0 && i + delta < oldCount)
      continue;
    const int64_t x = (i % m_nAtlasRowLimit) * kDV_PictureSide;
    const int64_t y = (i / m_nAtlasRowLimit) * kDV_PictureSide;
    CDV_VrimFileEntry* item = GetItem(first + i);
    if (!item)
      break;
    // A shifted atlas was not cleared as a whole, so a slot that came into view still holds an old
    // picture and is wiped first.
    if (reuse)
      m_Atlas.FillRect(DV_RECT{x, y, x + kDV_PictureSide, y + kDV_PictureSide}, kDV_GridBackground);
    // An item that cannot be drawn gets the bare frame, so its cell still shows in the grid.
    if (DrawPictureIntoScratch(first + i))
      PutScratchIntoAtlas(x, y, item->HasContents(), inset, drawnSide, placedSide);
    else
      m_Frame.BlitTo(m_Atlas, static_cast<double>(x + 2), static_cast<double>(y + 2), 0, 0, kFrameSide, kFrameSide);
  }
  SetRenderedRange(first, n);
}

void CDV_VrimControlMyLibraryThumbnailsUI::RenderGlyphAtlas(bool) {}

// Takes a slot counted from the first rendered item and gives its cell in the composed picture.
// With 4 columns and a cell of 100, slot 6 lies at left 200, top 100. At least one column is
// assumed, so an empty grid does not divide by zero.
DV_RECT CDV_VrimControlMyLibraryThumbnailsUI::SlotRect(int64_t k) const
{
  const double cell = GetCellSize();
  const int64_t columns = std::max<int64_t>(m_nColumns, 1);
  const int64_t left = static_cast<int64_t>(static_cast<double>(k % columns) * cell);
  const int64_t top = static_cast<int64_t>(static_cast<double>(k / columns) * cell);
  const int64_t side = static_cast<int64_t>(cell);
  return DV_RECT{left, top, left + side, top + side};
}

void CDV_VrimControlMyLibraryThumbnailsUI::DrawSelection(CDV_DrawContext& surface)
{
  if (!m_pSelection)
    return;
  for (const auto& [index, entry] : m_pSelection->m_Entries)
  {
    const int64_t k = index - m_nFirstRendered;
    // The selection may hold items scrolled out of view. They have no cell on the surface and are
    // left out.
    if (k < 0 || k >= m_nRenderedCount)
      continue;
    surface.FillRectAlpha(SlotRect(k), kDV_GridTint, kDV_GridTintAlpha);
  }
}

void CDV_VrimControlMyLibraryThumbnailsUI::DrawSelectionImage(CDV_DrawContext& surface, DV_REALRECT& bounds)
{
  if (!m_pSelection)
  {
    // With no selection object nothing is drawn, and the caller still gets bounds of non-zero
    // size.
    bounds = DV_REALRECT{0.0, 0.0, 1.0, 1.0};
    return;
  }
  bool first = true;
  for (const auto& [index, entry] : m_pSelection->m_Entries)
  {
    const int64_t k = index - m_nFirstRendered;
    if (k < 0 || k >= m_nRenderedCount)
      continue;
    const DV_RECT rect = SlotRect(k);
    // Each cell keeps its place from the grid, so the drag image shows the items in the
    // arrangement they have on screen. The pixels come from m_Compose, which carries no hover
    // picture.
    m_Compose.BlitTo(surface, static_cast<double>(rect.left), static_cast<double>(rect.top),
                     static_cast<double>(rect.left), static_cast<double>(rect.top), static_cast<double>(rect.Width()),
                     static_cast<double>(rect.Height()));
    const DV_REALRECT real{static_cast<double>(rect.left), static_cast<double>(rect.top),
                           static_cast<double>(rect.right), static_cast<double>(rect.bottom)};
    // The first visible cell replaces the bounds and later ones widen them, so the value passed in
    // does not become part of the union.
    if (first)
      bounds = real;
    else
      bounds = DV_REALRECT{std::min(bounds.left, real.left), std::min(bounds.top, real.top),
                           std::max(bounds.right, real.right), std::max(bounds.bottom, real.bottom)};
    first = false;
  }
}

// Returns an item index, or -1 for a miss. In expanded mode, when m_bHitInStrip is set, the result
// is instead a design number counted through all records, so callers must read that flag before
// using it. x and y are view points, while cellLeft and cellTop are in content coordinates, with
// the scroll included.
int64_t CDV_VrimControlMyLibraryThumbnailsUI::FindEntry(int64_t x, int64_t y, uint32_t flags, int64_t* cellLeft,
                                                       int64_t* cellTop)
{
  if (flags & (kDV_FindWithBorders | kDV_FindClamped))
  {
    // A point outside the grid is pulled to its nearest edge cell. The inner max keeps the upper
    // bound from falling below the lower one in a tiny grid, which std::clamp does not allow.
    x = std::clamp<int64_t>(x, 6, std::max<int64_t>(6, m_nGridWidth - 6));
    y = std::clamp<int64_t>(y, 6, std::max<int64_t>(6, m_nGridHeight - 6));
  }
  const double cell = GetCellSize();
  const int64_t s = GetScrollOffsetY();
  // Cleared before any return, so a miss does not keep the answer of an earlier call.
  m_bHitInStrip = 0;
  if (cell <= 0.0)
    return -1;
  const int64_t column = static_cast<int64_t>(static_cast<double>(x) / cell);
  const int64_t row = static_cast<int64_t>(static_cast<double>(y + s) / cell);
  const int64_t left = static_cast<int64_t>(static_cast<double>(column) * cell);
  const int64_t top = static_cast<int64_t>(static_cast<double>(row) * cell);
  const int64_t side = static_cast<int64_t>(cell);
  if (cellLeft)
    *cellLeft = left;
  if (cellTop)
    *cellTop = top;
  if (m_nMode == kDV_GridExpanded)
  {
    // Only the expanded entry and the designs of its strip answer.
    const int64_t index = column + row * m_nColumns;
    if (x >= 4 && y >= 4 && x <= m_nGridWidth && index == m_nExpandedIndex)
      return index;
    const int64_t c = std::max<int64_t>(m_nRenderedColumns, 1);
    // The strip begins under the row of the expanded entry, in content coordinates. With 4
    // columns, a cell of 100 and entry 5 that is (1 + 1) * 100 = 200, and the first designs start
    // at 216, below the name band.
    int64_t recordTop = (m_nExpandedIndex / c + 1) * side;
    int64_t before = 0;
    for (const StripRecord& record : RecordsOf(m_pExpandedEntry))
    {
      const int64_t designsTop = recordTop + kBandHeight;
      const int64_t rows = CeilDiv(record.designs, c);
      if (y + s >= designsTop && side > 0)
      {
        // Continuing that example, a point at column 1 and content height 330 gives r = (330 -
        // 216) / 100 = 1 and k = 1 + 4 = 5, a hit if the record has more than 5 designs.
        const int64_t r = (y + s - designsTop) / side;
        const int64_t k = column + r * m_nColumns;
        // The column test matters because a point right of the last column would otherwise count
        // as a design of the next row.
        if (r < rows && k >= 0 && k < record.designs && column < c)
        {
          m_bHitInStrip = 1;
          if (cellTop)
            *cellTop = designsTop + r * side;
          return before + k;
        }
      }
      // Designs of the records passed so far. Adding them gives the number under which
      // RenderBundleStrip stored the picture.
      before += record.designs;
      recordTop = designsTop + rows * side;
    }
    return -1;
  }
  if (x < 4 || y < 4 || x > m_nGridWidth)
    return -1;
  const int64_t index = column + row * m_nColumns;
  // Kept in view coordinates, shifted by the 2 pixels at which rows are composed. It is set even
  // if the border test below turns the point down.
  m_LastHitCell = DV_RECT{left, top - s + 2, left + side, top - s + 2 + side};
  if (!(flags & kDV_FindWithBorders))
  {
    const int64_t ys = y + s;
    // The outer 4 points of a cell count as a gap. In column 1 with a side of 100, x hits from 104
    // to 196.
    if (x < left + 4 || x > left + side - 4 || ys < top + 4 || ys > top + side - 4)
      return -1;
  }
  return index;
}

// Draws the picture at its atlas size over the display, or takes it away again. m_Compose is not
// touched, so erasing is a copy back from it at the same place.
void CDV_VrimControlMyLibraryThumbnailsUI::DrawHover(int64_t index, int64_t x, int64_t y, uint32_t flags)
{
  const int64_t cell = static_cast<int64_t>(GetCellSize());
  const int64_t s = GetScrollOffsetY();
  // Turns a content height into one on the display, which begins at the first rendered row. With a
  // cell of 100, a scroll of 250 and y = 330 this is 50 + 80 = 130.
  const int64_t yy = (cell > 0 ? s % cell : 0) + (y - s);
  const double left = static_cast<double>(x - 10);
  const double top = static_cast<double>(yy - 10);
  if (flags & kDV_HoverErase)
  {
    m_Compose.BlitTo(m_Display, left, top, left, top, kFrameSide, kFrameSide);
    return;
  }
  if (flags & kDV_HoverStrip)
  {
    // In the strip, index is a design number as FindEntry returns it, and the pictures lie in one
    // row. The offset of 2 skips to the frame inside the slot.
    m_Strip.BlitTo(m_Display, left, top, static_cast<double>(kDV_PictureSide * index + 2), 2.0, kFrameSide,
                   kFrameSide);
  }
  else
  {
    const int64_t k = index - m_nFirstRendered;
    if (k < 0 || k >= m_nRenderedCount)
      return;
    m_Atlas.BlitTo(m_Display, left, top, static_cast<double>((k % m_nAtlasRowLimit) * kDV_PictureSide + 2),
                   static_cast<double>((k / m_nAtlasRowLimit) * kDV_PictureSide + 2), kFrameSide, kFrameSide);
    // The copy comes from the atlas, which has no selection tint, so a selected item has to be
    // tinted again here.
    if (m_pSelection && m_pSelection->GetEntry(index))
      m_Display.FillRectAlpha(DV_RECT{x - 10, yy - 10, x + 86, yy + 86}, kDV_GridTint, kDV_GridTintAlpha);
  }
  m_Display.MarkDirtyRect(DV_RECT{x - 10, yy - 10, x + 86, yy + 86});
}

void CDV_VrimControlMyLibraryThumbnailsUI::BlitScaled(CDV_DrawContext& source, const DV_RECT& sourceRect,
                                                     CDV_DrawContext& dest, const DV_RECT& destRect)
{
  dest.Flush();
  PaintScaled(source, static_cast<double>(sourceRect.left), static_cast<double>(sourceRect.top),
              static_cast<double>(sourceRect.Width()), static_cast<double>(sourceRect.Height()), dest,
              static_cast<double>(destRect.left), static_cast<double>(destRect.top),
              static_cast<double>(destRect.Width()), static_cast<double>(destRect.Height()));
  dest.MarkDirty();
}

// Changes only the state, and a null entry ends the expanded mode. The strip and the dimming
// appear or vanish at the next Layout. The entry is kept as a plain pointer, so it has to stay
// alive while expanded.
void CDV_VrimControlMyLibraryThumbnailsUI::SetExpandedEntry(CDV_VrimFileEntry* entry, int64_t index)
{
  m_pExpandedEntry = entry;
  m_nExpandedIndex = entry ? index : -1;
  m_nMode = entry ? kDV_GridExpanded : kDV_GridIdle;
}

void CDV_VrimControlMyLibraryThumbnailsUI::RenderBundleStrip()
{
  const std::vector<StripRecord> records = RecordsOf(m_pExpandedEntry);
  int64_t designs = 0;
  for (const StripRecord& record : records)
    designs += record.designs;
  // One slot is kept even with no designs, so the surface has a valid width.
  const int64_t width = std::max<int64_t>(designs, 1) * kDV_PictureSide;
  if (m_Strip.GetWidth() != width || m_Strip.GetHeight() != kDV_PictureSide || !m_Strip.IsValid())
    m_Strip.Create(width, kDV_PictureSide, 1);
  m_Strip.FillAll(kBlack);
  int64_t number = 0;
  // number runs on across the records, so all designs share one row and one numbering. The loop
  // body runs only if there are records, which implies that m_pExpandedEntry is not null.
  for (const StripRecord& record : records)
  {
    for (int64_t i = 0; i < record.designs; ++i, ++number)
    {
      const int64_t x = number * kDV_PictureSide;
      m_Scratch.FillAll(kWhite);
      m_Scratch.SetColor(kBlack);
      m_Scratch.SetLineWidth(2.0);
      CDV_VrimDigiFile_TagContents* item = record.extra->GetItem(i);
      // Takes ownership of the loaded image. A missing item or a failed load leaves the scratch
      // white, and the design still gets its framed slot, so later numbers do not move.
      std::unique_ptr<CDV_Image> image(item ? item->LoadThumbnail(m_pExpandedEntry->m_Path) : nullptr);
      if (image && image->GetWidth() > 0 && image->GetHeight() > 0 && m_Scratch.GetCGContext())
      {
        // The smaller ratio fits the whole image without distortion: one twice as wide as high
        // fills the width and half the height.
        const double scale = std::min(static_cast<double>(kDV_PictureSide) / static_cast<double>(image->GetWidth()),
                                      static_cast<double>(kDV_PictureSide) / static_cast<double>(image->GetHeight()));
        if (CDV_CGImageRef picture = CDV_CGImage::CreateFromImage(*image))
          m_Scratch.GetCGContext()->DrawImage(*picture, 0.0, 0.0, static_cast<double>(image->GetWidth()) * scale,
                                              static_cast<double>(image->GetHeight()) * scale);
      }
      m_Frame.BlitTo(m_Strip, static_cast<double>(x + 2), 2.0, 0, 0, kFrameSide, kFrameSide);
      m_Scratch.Flush();
      PaintScaled(m_Scratch, 0, 0, kDV_PictureSide, kDV_PictureSide, m_Strip, static_cast<double>(x + 10), 10.0,
                  80.0, 80.0);
    }
  }
}

// Returns the height of the strip and, unless only measuring, paints it into m_Compose from
// m_Strip. Both uses share one loop so that the measured height matches the painted one. It needs
// m_nColumns from LayoutGeometry, and painting needs RenderBundleStrip to have run.
int64_t CDV_VrimControlMyLibraryThumbnailsUI::DrawBundleStrip(int64_t left, int64_t top, bool measureOnly)
{
  const double cell = GetCellSize();
  const int64_t side = static_cast<int64_t>(cell);
  const int64_t columns = std::max<int64_t>(m_nColumns, 1);
  int64_t visibleRows = 0, width = 0, height = 0;
  GetVisibleSize(width, height);
  visibleRows = VisibleRowsFor(cell, height);
  int64_t total = 0;
  int64_t number = 0;
  CDV_FontInfo font;
  font.SetSize(12);
  for (const StripRecord& record : RecordsOf(m_pExpandedEntry))
  {
    // 7 designs in 4 columns take 2 rows, so with a side of 100 the record is 16 + 200 = 216 high.
    // A long record is cut to the number of visible rows.
    const int64_t rows = std::min(CeilDiv(record.designs, columns), visibleRows);
    if (!measureOnly)
    {
      const int64_t y = top + total;
      m_Compose.FillRect(DV_RECT{left, y, left + width, y + kBandHeight}, kBlack);
      m_Compose.SetFont(font);
      m_Compose.SetColor(kWhite);
      m_Compose.DrawText(record.extra->m_strName, left + 4, y + kBandHeight - 4);
      for (int64_t r = 0; r < rows; ++r)
      {
        const int64_t rowTop = y + kBandHeight + r * side;
        m_Compose.FillRect(DV_RECT{left, rowTop, left + width, rowTop + side}, kBlack);
        const int64_t firstDesign = r * columns;
        // The last row may be short: of 7 designs in 4 columns it shows 3. m_Strip is a single
        // row, so one paint per row is enough.
        const int64_t run = std::min(columns, record.designs - firstDesign);
        if (run > 0)
          PaintScaled(m_Strip, static_cast<double>((number + firstDesign) * kDV_PictureSide), 0,
                      static_cast<double>(run * kDV_PictureSide), kDV_PictureSide, m_Compose,
                      static_cast<double>(left + 2), static_cast<double>(rowTop), static_cast<double>(run) * cell,
                      cell);
      }
    }
    // Counts all designs, including those in rows that were cut, so the next record starts at its
    // own pictures in m_Strip.
    number += record.designs;
    total += kBandHeight + rows * side;
  }
  return total;
}

// Lays out the grid with the strip opened under the expanded entry and everything else dimmed.
void CDV_VrimControlMyLibraryThumbnailsUI::LayoutExpanded(bool reset, bool forceRender)
{
  (void)forceRender;
  int64_t width = 0, height = 0;
  LayoutGeometry(reset, width, height);
  // Measured between the two calls around it: it needs the new column count, and m_Compose needs
  // the height before anything is painted.
  m_nStripHeight = DrawBundleStrip(0, 0, true);
  SizeSurfaces(width + 80, m_nVisibleRowsHeight + 80, m_nStripHeight);
  RenderAtlas(true);
  // Runs after RenderAtlas because both draw their pictures through the same scratch.
  RenderBundleStrip();
  m_Compose.FillAll(kDV_GridBackground);
  const double cell = GetCellSize();
  const int64_t side = static_cast<int64_t>(cell);
  const int64_t visibleRows = VisibleRowsFor(cell, height);
  const int64_t columns = m_nColumns;
  if (columns < 1)
  {
    m_Compose.DrawInto(m_Display, 0, 0);
    return;
  }
  const int64_t expandedSlot = m_nExpandedIndex - m_nFirstRendered;
  // An entry scrolled above the first rendered row gives -1. No row then matches it, so no strip
  // is drawn and no row is moved down.
  const int64_t expandedRow = expandedSlot >= 0 ? expandedSlot / columns : -1;
  for (int64_t row = 0; row < visibleRows; ++row)
  {
    const int64_t firstPicture = row * columns;
    if (firstPicture >= m_nRenderedCount)
      break;
    // Rows below the expanded one move down by the strip. With a side of 100, expanded row 1 and a
    // strip of 216, the rows start at 2, 102 and 418, and the strip fills 200 to 416.
    const int64_t top = 2 + row * side + (expandedRow >= 0 && row > expandedRow ? m_nStripHeight : 0);
    const int64_t count = std::min(columns, m_nRenderedCount - firstPicture);
    ComposeRows(firstPicture, count, row, top, columns);
    m_Compose.FillRectAlpha(DV_RECT{0, top - 2, width, top - 2 + side}, kBlack, 0.5);
    if (row == expandedRow)
    {
      // The expanded entry's own cell again, undimmed.
      ComposeRows(expandedSlot, 1, row, top, columns);
      const int64_t stripTop = top - 2 + side;
      // Both rectangles are in the coordinates of m_Compose and are updated only when the expanded
      // row is among those drawn.
      m_StripRect = DV_RECT{0, stripTop, width, stripTop + m_nStripHeight};
      m_BelowStripRect = DV_RECT{0, stripTop + m_nStripHeight, width, m_Compose.GetHeight()};
      DrawBundleStrip(0, stripTop, false);
    }
  }
  m_Compose.DrawInto(m_Display, 0, 0);
}

bool CDV_VrimControlMyLibraryThumbnailsUI::DrawItemPreview(int64_t index, CDV_DrawContext& surface)
{
  CDV_VrimFileEntry* item = GetItem(index);
  if (!item || !surface.IsValid())
    return false;
  // A failed load ends here with the surface untouched, unlike in the grid, where drawing is
  // attempted anyway.
  if (!item->IsPreviewLoaded() && !item->LoadPreview())
    return false;
  const int64_t width = surface.GetWidth(), height = surface.GetHeight();
  // The white field leaves a border of 4 pixels as it was, and the picture keeps another 4 inside
  // it.
  surface.FillRect(DV_RECT{4, 4, width - 4, height - 4}, kWhite);
  surface.SetColor(kBlack);
  item->DrawThumbnail(surface, DV_RECT{8, 8, width - 8, height - 8}, 0);
  return true;
}

bool CDV_VrimControlMyLibraryThumbnailsUI::ActivateAt(int64_t, int64_t) { return false; }

// An estimate at four bytes per pixel, leaving out row padding and the two icons. Surfaces not yet
// created count as nothing.
int64_t CDV_VrimControlMyLibraryThumbnailsUI::GetSurfaceBytes() const
{
  int64_t bytes = 0;
  for (const CDV_DrawContext* surface : {&m_Display, &m_Atlas, &m_Strip, &m_Compose, &m_Spare1, &m_Spare2,
                                         &m_Scratch, &m_Frame})
    if (surface->IsValid())
      bytes += surface->GetWidth() * surface->GetHeight() * 4;
  return bytes;
}
