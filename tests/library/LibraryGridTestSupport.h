// Folders of painted entries and a pane that records what the grid asks of it, for the tests of
// the library thumbnail grid.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "library/CDV_VrimControlMyLibraryThumbnails.h"
#include "library/internal/CDV_VrimMyLibraryThumbView.h"
#include "library/entries/CDV_VrimFileEntry.h"
#include "library/entries/CDV_VrimFileEntryFolder.h"
#include "ui/CDV_DrawContext.h"

namespace gridtest {

// An entry whose picture is one colour (packed 0x00BBGGRR).
class ColourEntry : public CDV_VrimFileEntry
{
public:
  ColourEntry(uint32_t colour, int32_t kind, const std::string& path) : m_nColour(colour)
  {
    m_nKind = kind;
    m_Path = CDV_Path(path);
    m_strTitle.Assign(path.c_str());
  }
  bool DrawThumbnail(CDV_DrawContext& context, const DV_RECT& rect, unsigned) override
  {
    context.FillRect(rect, m_nColour);
    return true;
  }
  uint32_t m_nColour;
};

// The colour of item i: distinct for the first 65,536 items.
inline uint32_t ItemColour(int64_t i)
{
  return static_cast<uint32_t>(0x10 + (i & 0xFF)) | (static_cast<uint32_t>(0x10 + ((i >> 8) & 0x7F)) << 8) | 0x400000;
}

// A plain folder of `count` entries (owned by the folder).
inline std::unique_ptr<CDV_VrimFileEntryFolder> MakeFolder(int64_t count, int32_t kind = kDV_EntrySvg)
{
  auto folder = std::make_unique<CDV_VrimFileEntryFolder>("Designs");
  for (int64_t i = 0; i < count; ++i)
    folder->AddChild(new ColourEntry(ItemColour(i), kind, "/lib/item" + std::to_string(i) + ".svg"), 0);
  return folder;
}

// The pane of the grid under test: it records what the grid opened and showed.
class RecordingPane : public CDV_VrimMyLibraryThumbView
{
public:
  CDV_VrimControlMyLibraryThumbnails* GetThumbnailsControl() override { return m_pGrid; }
  void OpenItem(CDV_VrimFileEntry* entry) override
  {
    m_vOpened.push_back(entry);
    CDV_VrimMyLibraryThumbView::OpenItem(entry);
  }
  CDV_VrimControlMyLibraryThumbnails* m_pGrid = nullptr;
  std::vector<CDV_VrimFileEntry*> m_vOpened;
};

// The pixel (x, y) of a 32-bit surface as 0xRRGGBB.
inline uint32_t PixelAt(CDV_DrawContext& surface, int64_t x, int64_t y)
{
  surface.Flush();
  DV_SURFACEPIXELS pixels;
  if (!surface.GetSurfacePixels(pixels) || x < 0 || y < 0 || x >= pixels.width || y >= pixels.height)
    return 0xFFFFFFFFu;
  const uint8_t* p = pixels.data + y * pixels.stride + x * 4;
  return (uint32_t(p[2]) << 16) | (uint32_t(p[1]) << 8) | p[0];
}

// A packed 0x00BBGGRR colour as 0xRRGGBB.
inline uint32_t AsRgb(uint32_t packed)
{
  return ((packed & 0xFF) << 16) | (packed & 0xFF00) | ((packed >> 16) & 0xFF);
}

}  // namespace gridtest
