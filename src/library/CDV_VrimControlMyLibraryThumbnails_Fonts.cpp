// The glyph grid of the fonts collection.

#include "library/CDV_VrimControlMyLibraryThumbnails_Fonts.h"

#include <algorithm>
#include <cstdint>

#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectDraw.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "foundation/CDV_Color.h"
#include "foundation/CDV_LogFile.h"
#include "library/internal/CDV_VrimMyLibraryThumbView.h"
#include "library/LibraryShapeFile.h"
#include "library/entries/CDV_VrimFileEntryFolder.h"
#include "text/CDV_VrimObjectGlyph.h"

namespace {
// Filled and stroked in the caller's colours (the caller-colour bits 8 and 16 with fill, stroke
// and children).
constexpr uint32_t kGlyphDrawFlags =
    kVrimDrawFill | kVrimDrawStroke | kVrimDrawChildren | kVrimDrawCallerFill | kVrimDrawCallerStroke;

unsigned long long AddressOf(const void* pointer)
{
  return static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(pointer));
}
}  // namespace

CDV_VrimControlMyLibraryThumbnails_Fonts::CDV_VrimControlMyLibraryThumbnails_Fonts(
    CDV_VrimMyLibraryThumbView* ownerPane)
    : CDV_VrimControlMyLibraryThumbnails(ownerPane)
{
}

bool CDV_VrimControlMyLibraryThumbnails_Fonts::SetFolder(CDV_VrimFileEntry* folder)
{
  m_pHoveredGlyph = nullptr;
  return CDV_VrimControlMyLibraryThumbnails::SetFolder(folder);
}

// A null or non-font current folder fails the cast and gives null, which the callers treat as an
// empty grid. The shapes are loaded on the first request, so callers need no separate loading
// step; m_bShapesLoaded keeps later calls from loading again.
LibraryShapeFile* CDV_VrimControlMyLibraryThumbnails_Fonts::GetGlyphTable()
{
  auto* font = dynamic_cast<CDV_VrimFileEntryFolderFont*>(m_pCurrentFolder);
  if (!font)
    return nullptr;
  if (!font->m_bShapesLoaded)
    font->LoadShapes(0, 0);
  // The cast is unchecked: it relies on a font folder's shape file being a LibraryShapeFile.
  return static_cast<LibraryShapeFile*>(font->GetShapeFile());
}

CDV_VrimObject* CDV_VrimControlMyLibraryThumbnails_Fonts::GetGlyphAt(int64_t index)
{
  LibraryShapeFile* table = GetGlyphTable();
  // FindEntry's index goes straight in here, so a negative one, for a point that hits nothing,
  // becomes null. The upper bound is left to GetGlyphToDraw.
  return table && index >= 0 ? table->GetGlyphToDraw(index) : nullptr;
}

int64_t CDV_VrimControlMyLibraryThumbnails_Fonts::GetPictureCount()
{
  LibraryShapeFile* table = GetGlyphTable();
  return table ? table->GetGlyphCount() : 0;
}

int64_t CDV_VrimControlMyLibraryThumbnails_Fonts::OnMouseDown(int64_t x, int64_t y, uint64_t)
{
  m_nMouseX = x;
  m_nMouseY = y;
  const int64_t index = FindEntry(x, y, 0);
  CDV_VrimObject* glyph = GetGlyphAt(index);
  WriteProgramLog(GetProgramLog(), "Down: %lld, %lld -> %lld -> %llx", static_cast<long long>(x),
                  static_cast<long long>(y), static_cast<long long>(index), AddressOf(glyph));
  // The call is made for a miss too: PlaceObject then receives null, so the pane hears of every
  // press.
  if (CDV_VrimMyLibraryThumbView* pane = GetOwnerPane())
    pane->PlaceObject(glyph);
  return 0;
}

bool CDV_VrimControlMyLibraryThumbnails_Fonts::OnDoubleClick(int64_t, int64_t, uint64_t) { return false; }

int64_t CDV_VrimControlMyLibraryThumbnails_Fonts::OnMouseUp(int64_t, int64_t, uint64_t) { return 0; }

bool CDV_VrimControlMyLibraryThumbnails_Fonts::OnMouseMove(int64_t x, int64_t y)
{
  // The position is recorded even when the move is otherwise ignored below.
  m_nMouseX = x;
  m_nMouseY = y;
  if (m_nMode == kDV_GridExpanding || m_nMode == kDV_GridCollapsing || m_bHoverSuspended)
    return false;
  int64_t left = 0, top = 0;
  const int64_t index = FindEntry(x, y, 0, &left, &top);
  CDV_VrimObject* glyph = GetGlyphAt(index);
  WriteProgramLog(GetProgramLog(), "Move: %lld, %lld -> %lld -> %llx", static_cast<long long>(x),
                  static_cast<long long>(y), static_cast<long long>(index), AddressOf(glyph));
  const uint32_t flags = index >= 0 && m_nMode == kDV_GridExpanded && IsHitInStrip() ? kDV_HoverStrip : 0;
  // The old picture is erased at its remembered index and place, so this has to come before the
  // hover fields are overwritten. Moving within the same glyph erases nothing; moving onto an
  // empty spot erases and then leaves index -1.
  if (m_pHoveredGlyph && m_pHoveredGlyph != glyph)
    DrawHover(m_nHoveredIndex, m_nHoverX, m_nHoverY, kDV_HoverErase);
  m_pHoveredGlyph = glyph;
  m_nHoveredIndex = glyph ? index : -1;
  if (glyph)
  {
    // The picture starts 4 units inside the cell: a cell at 100, 50 gives 104, 54. The place is
    // kept because the later erase needs the same numbers.
    m_nHoverX = left + 4;
    m_nHoverY = top + 4;
    DrawHover(index, m_nHoverX, m_nHoverY, flags);
    if (m_nHoverCountdown <= 0)
      m_nHoverCountdown = 1;
  }
  Redraw();
  return true;
}

void DrawGlyphInCell(CDV_VrimObject* object, CDV_DrawContext& context, const DV_RECT& cell, uint32_t flags,
                     const CDV_Color* colour)
{
  auto* glyph = dynamic_cast<CDV_VrimObjectGlyph*>(object);
  // The glyph's line box in its own units: its advance across, ascent and descent down from the
  // top of the line (the baseline lies at the ascent).
  const double advance = glyph != nullptr ? glyph->m_dAdvanceWidth * g_dUnitsPerInch : 0.0;
  const double line = glyph != nullptr ? (glyph->m_dAscent + glyph->m_dDescent) * g_dUnitsPerInch : 0.0;
  const double em = glyph != nullptr ? glyph->m_dEmSize : 0.0;
  const double width = static_cast<double>(cell.right - cell.left);
  const double height = static_cast<double>(cell.bottom - cell.top);
  // Written as negated comparisons so that NaN metrics are caught along with zero and negative
  // ones; past this point the divisions by line and k have positive divisors. A glyph without
  // usable metrics is fitted like any other object, and a null object draws nothing.
  if (glyph == nullptr || !(line > 0.0) || !(em > 0.0) || !(width > 0.0) || !(height > 0.0)) {
    if (object != nullptr)
      object->DrawFittedToRect(&context, cell, flags, colour, colour);
    return;
  }
  // One scale for every glyph of the font: its line (or its em, when wider) fills the cell.
  const double k = std::min(height / line, width / std::max(em, line));
  // The factor is changed by hand below, so it is kept here and put back after Restore; the
  // caller's context ends with the value it came with.
  const double saved = context.m_fUserFactor;
  context.Save();
  context.Scale(k, k);
  context.m_fUserFactor = k;
  // The shift comes after the scale and so counts in glyph units, which is why the cell's measures
  // are divided by k. With a cell 100 wide at left 0, k = 2 and an advance of 30, it is (50 - 30)
  // / 2 = 10 units, or 20 in the cell.
  context.Translate(cell.left / k + (width / k - advance) / 2.0, cell.top / k + (height / k - line) / 2.0);
  // Dividing by k cancels the scale, so the outline is equally thin at any glyph size.
  context.SetLineWidth(1.0 / k);
  glyph->Draw(&context, flags, colour, colour);
  context.Restore();
  context.m_fUserFactor = saved;
}

bool CDV_VrimControlMyLibraryThumbnails_Fonts::DrawPictureIntoScratch(int64_t index)
{
  CDV_VrimObject* glyph = GetGlyphAt(index);
  WriteProgramLog(GetProgramLog(), "GlyphToDraw: %lld -> %llx", static_cast<long long>(index), AddressOf(glyph));
  if (!glyph)
    return false;
  // The one scratch surface serves each glyph in turn, so the previous picture has to be painted
  // over. A missing glyph returns before this and leaves the scratch untouched.
  m_Scratch.FillAll(0xFFFFFFu);
  m_Scratch.SetColor(0x000000u);
  m_Scratch.SetLineWidth(2.0);
  CDV_Color colour;
  colour.SetFromRgbValue(kDV_GlyphColour);
  DrawGlyphInCell(glyph, m_Scratch, DV_RECT{0, 0, kDV_PictureSide, kDV_PictureSide}, kGlyphDrawFlags, &colour);
  return true;
}

void CDV_VrimControlMyLibraryThumbnails_Fonts::RenderGlyphAtlas(bool force)
{
  LibraryShapeFile* table = GetGlyphTable();
  if (!table)
    return;
  int64_t first = 0, pictures = 0;
  if (!BeginRender(force, first, pictures))
    return;
  const int64_t count = table->GetGlyphCount();
  // The first visible index can lie beyond the end of a shorter table; the atlas is then emptied
  // and the rendered range reset, instead of n going negative below.
  if (count < first)
  {
    PrepareAtlas(0);
    SetRenderedRange(0, 0);
    return;
  }
  // The last screenful may be short: 100 glyphs from index 90 with room for 40 give n = 10.
  const int64_t n = std::min(count - first, pictures);
  PrepareAtlas(n);
  for (int64_t i = 0; i < n; ++i)
  {
    if (i % m_nAtlasRowLimit == 0)
      WriteProgramLog(GetProgramLog(), "Update table: %lld -> %lld", static_cast<long long>(first + i),
                      static_cast<long long>(n));
    if (!DrawPictureIntoScratch(first + i))
      break;
    // Pictures fill the atlas row by row: with a row limit of 8, i = 19 lands in column 3 of row
    // 2. The cell follows i, not the display index, so the first visible glyph sits at the atlas
    // origin.
    PutScratchIntoAtlas((i % m_nAtlasRowLimit) * kDV_PictureSide, (i / m_nAtlasRowLimit) * kDV_PictureSide, false, 12);
  }
  SetRenderedRange(first, n);
}

bool CDV_VrimControlMyLibraryThumbnails_Fonts::DrawGlyphPreview(int64_t index, CDV_DrawContext& surface)
{
  CDV_VrimObject* glyph = GetGlyphAt(index);
  if (!glyph || !surface.IsValid())
    return false;
  const int64_t width = surface.GetWidth(), height = surface.GetHeight();
  // A border of 4 stays as the caller left it, and the glyph gets another 4 of white around it: on
  // a surface 200 wide, white runs from 4 to 196 and the cell from 8 to 192.
  surface.FillRect(DV_RECT{4, 4, width - 4, height - 4}, 0xFFFFFFu);
  CDV_Color colour;
  colour.SetFromRgbValue(kDV_GlyphColour);
  DrawGlyphInCell(glyph, surface, DV_RECT{8, 8, width - 8, height - 8}, kGlyphDrawFlags, &colour);
  return true;
}
