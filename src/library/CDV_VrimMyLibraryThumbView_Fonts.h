// The glyph pane of the fonts view: the glyphs of the chosen font in the glyph grid, the size
// slider and the info line with the font's name. Pressing a glyph places it on the current page.
#pragma once

#include <cstdint>
#include <functional>

#include "library/CDV_VrimControlMyLibraryThumbnails_Fonts.h"
#include "library/internal/CDV_VrimMyLibraryThumbView.h"

class CDV_VrimObject;

inline constexpr const char* kDV_GlyphPaneLayout = "CDVNS_VrimMyLibraryThumbView_Fonts_NSViewController";
constexpr int64_t kDV_GlyphPaneDialogId = 2183;

class CDV_VrimMyLibraryThumbView_Fonts : public CDV_VrimMyLibraryThumbView
{
public:
  // Places a copy of the glyph on the current page.
  using GlyphHandler = std::function<void(CDV_VrimObject* glyph)>;

  explicit CDV_VrimMyLibraryThumbView_Fonts(void* ownerView = nullptr);
  ~CDV_VrimMyLibraryThumbView_Fonts() override;

  CDV_VrimControlMyLibraryThumbnails* GetThumbnailsControl() override { return &m_Grid; }
  // The font shown before drops its loaded glyphs; the new one's glyphs show and its name goes
  // to the info line (null empties both).
  bool SetFolder(CDV_VrimFileEntry* folder) override;
  void ForgetFolder() override;
  // A pressed glyph goes onto the page.
  void PlaceObject(CDV_VrimObject* object) override;
  bool OnInitDialog() override;
  // The pane's keeps its own slider position.
  const char* ThumbSizeKey() const override { return "LibraryGlyphSize"; }

  void SetGlyphHandler(GlyphHandler handler) { m_fnGlyph = std::move(handler); }
  CDV_VrimControlMyLibraryThumbnails_Fonts& GetGlyphGrid() { return m_Grid; }

private:
  CDV_VrimControlMyLibraryThumbnails_Fonts m_Grid;
  GlyphHandler m_fnGlyph;
};
