// The font list of the design library's fonts view: one row per font of one of the workspace's
// font lists, with the font's name in the first column and a picture of the font in the second.
// Each row owns a font folder entry (CDV_VrimFileEntryFolderFont) standing for its font; the
// glyph grid shows the glyphs of the chosen row's entry.
//
// Deleting the rows frees those entries. Whoever shows an entry (the glyph grid) is told first
// through the refill handler, so that it lets go of the entry before it is freed.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "text/CDV_VrimFontPreview.h"
#include "ui/CDV_ControlListView.h"
#include "ui/CDV_UiTypes.h"

class CDV_DrawContext;
class CDV_VrimFileEntryFolderFont;
class CDV_VrimFont;

class CDV_VrimControlMyLibraryListView_Fonts : public CDV_ControlListView
{
public:
  // `owner` is the fonts tree pane that binds the list (not owned; may be null).
  explicit CDV_VrimControlMyLibraryListView_Fonts(void* owner = nullptr);
  ~CDV_VrimControlMyLibraryListView_Fonts() override;

  // The name and picture columns; true.
  bool OnInit() override;
  // Makes the rows of the fonts (the fonts must outlive the rows): the old rows go first
  // (DeleteAllItems), then one entry and one row per font, named after it (at most 256 bytes).
  void SetFonts(const std::vector<CDV_VrimFont*>& fonts);
  // The font entry of the row; null for a negative or too large row.
  CDV_VrimFileEntryFolderFont* GetFontEntry(int64_t row) const;
  // Tells the refill handler, deletes the rows, then frees every font entry.
  void DeleteAllItems();
  // Called before the rows' entries are freed (the fonts view clears the glyph grid's folder).
  void SetRefillHandler(std::function<void()> handler) { m_fnBeforeRefill = std::move(handler); }
  // Draws the picture of row `row` into the rectangle (left, top, right, bottom) of the context:
  // the font's sample in black, clipped to the rectangle, at 0.6 of its height. False, with the
  // context untouched, when the row has no font.
  bool DrawRowPreview(int64_t row, CDV_DrawContext& context, const DV_RECT& rect);

  CDV_VrimFontPreviewList& GetPreviewList() { return m_Previews; }
  int64_t GetFontEntryCount() const { return static_cast<int64_t>(m_vFontEntries.size()); }

private:
  void* m_pReserved = nullptr;
  void* m_pOwner;
  int64_t m_nReserved = 0;
  std::vector<std::unique_ptr<CDV_VrimFileEntryFolderFont>> m_vFontEntries;
  CDV_VrimFontPreviewList m_Previews;
  std::function<void()> m_fnBeforeRefill;
};
