// The glyph grid of the fonts collection: the glyphs of one font folder (folder kind 14) drawn
// from the folder's glyph table (a font-backed LibraryShapeFile, built lazily by the table), in
// the same atlas and rows as every library grid. A press places the glyph under the mouse on
// the page through the pane; moving the mouse enlarges the glyph under it (no timer: the
// picture stays until another glyph is hovered). Glyphs are not selected or dragged; double
// clicks and releases do nothing.
#pragma once

#include "library/CDV_VrimControlMyLibraryThumbnails.h"

class CDV_VrimObject;
class LibraryShapeFile;

// The fill and line colour of the glyph pictures (#646464).
constexpr uint32_t kDV_GlyphColour = 0x646464;

class CDV_Color;
class CDV_DrawContext;
struct DV_RECT;

// Draws a glyph into a cell at its font's scale: the font's line (or its em, when that is wider)
// fills the cell, the glyph's advance is centred across it and the line from ascent to descent
// down it, so that a full stop stays small and low and a hyphen short. Any other object is
// fitted to the cell.
void DrawGlyphInCell(CDV_VrimObject* object, CDV_DrawContext& context, const DV_RECT& cell, uint32_t flags,
                     const CDV_Color* colour);

class CDV_VrimControlMyLibraryThumbnails_Fonts : public CDV_VrimControlMyLibraryThumbnails
{
public:
  explicit CDV_VrimControlMyLibraryThumbnails_Fonts(CDV_VrimMyLibraryThumbView* ownerPane = nullptr);

  // "Down": the glyph under the point (or null) goes to the pane's PlaceObject; 0.
  int64_t OnMouseDown(int64_t x, int64_t y, uint64_t flags) override;
  // Return and Enter go on to the window (a press places a glyph here).
  bool OnOpenKey() override { return false; }
  bool OnDoubleClick(int64_t x, int64_t y, uint64_t flags) override;
  int64_t OnMouseUp(int64_t x, int64_t y, uint64_t flags) override;
  // "Move": the glyph under the point is enlarged.
  bool OnMouseMove(int64_t x, int64_t y) override;
  // The glyph count of the folder's table (0 without one).
  int64_t GetPictureCount() override;
  // The atlas of glyphs from the first visible display index on.
  void RenderGlyphAtlas(bool force) override;
  // Forgets the hovered glyph with the folder.
  bool SetFolder(CDV_VrimFileEntry* folder) override;

  // The current folder's glyph table, loaded on first use; null without one.
  LibraryShapeFile* GetGlyphTable();
  // The glyph shown at the display index, or null.
  CDV_VrimObject* GetGlyphAt(int64_t index);
  CDV_VrimObject* GetHoveredGlyph() const { return m_pHoveredGlyph; }
  // The glyph at the index drawn into the surface inset by 8 points on white; false without
  // a table or glyph.
  bool DrawGlyphPreview(int64_t index, CDV_DrawContext& surface);

protected:
  bool DrawPictureIntoScratch(int64_t index) override;

  CDV_VrimObject* m_pHoveredGlyph = nullptr;  // not owned
};
