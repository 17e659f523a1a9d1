// Entries of the firm's content library: pictures and PNG cut files, each shown through its
// companion thumbnail "<file name>.thumb" in the same folder (JPEG for pictures, PNG for cut
// files). The library folder itself is a setting, empty until the user chooses one.
#pragma once

#include <string>

#include "library/entries/CDV_VrimFileEntry.h"
#include "ui/CDV_DrawContext.h"

typedef struct _cairo_surface cairo_surface_t;

// The folder of the firm's content library ("" when none is set).
void SetPressleafLibraryFolder(const std::string& folder);
const std::string& GetPressleafLibraryFolder();

class CDV_VrimFileEntryPressleafImage : public CDV_VrimFileEntry
{
public:
  CDV_VrimFileEntryPressleafImage();
  ~CDV_VrimFileEntryPressleafImage() override;

  // False when the file or its thumbnail is missing, or (bit 1) the thumbnail cannot be read.
  bool SetFromFile(const CDV_Path& path, unsigned flags) override;
  bool UnloadPreview() override;
  bool DrawThumbnail(CDV_DrawContext& context, const DV_RECT& rect, unsigned flags) override;
  bool DrawPreview(CDV_DrawContext& context, const DV_RECT& rect) override;
  CDV_Icon* CreateIcon(int64_t size) override;
  bool LoadThumbnail();

  CDV_Path m_FilePath;
  CDV_Path m_ThumbnailPath;
  cairo_surface_t* m_pSurface = nullptr;  // belongs to m_Thumbnail
  CDV_DrawContext m_Thumbnail;
};

class CDV_VrimFileEntryPressleafPngCut : public CDV_VrimFileEntry
{
public:
  CDV_VrimFileEntryPressleafPngCut();
  ~CDV_VrimFileEntryPressleafPngCut() override;

  // False when the file or its thumbnail is missing; an unreadable thumbnail still passes.
  bool SetFromFile(const CDV_Path& path, unsigned flags) override;
  bool UnloadPreview() override;
  bool DrawThumbnail(CDV_DrawContext& context, const DV_RECT& rect, unsigned flags) override;
  bool DrawPreview(CDV_DrawContext& context, const DV_RECT& rect) override;
  CDV_Icon* CreateIcon(int64_t size) override;
  // True when the thumbnail file could be read; PNG data cairo cannot decode gives a surface
  // that draws nothing.
  bool LoadThumbnail();
  // The content group: 0 backgrounds, 1 stamps, 2 embellishments and punches.
  void SetStyle(int32_t style) { m_nStyle = style; }

  CDV_Path m_FilePath;
  CDV_Path m_ThumbnailPath;
  int64_t m_nDataLength = 0;
  const unsigned char* m_pData = nullptr;
  int64_t m_nReadPosition = 0;
  cairo_surface_t* m_pSurface = nullptr;  // owned
  int32_t m_nStyle = 0;
};
