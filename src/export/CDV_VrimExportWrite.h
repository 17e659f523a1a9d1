// One confirmed export as a piece of work that owns what it writes from: the file, the render
// options and a copy of the page's tiles; the document and its page are only pointed at, and
// whoever runs the write keeps them from edits until it has ended.
//
// Prepare runs on the main thread, Write then on any thread. Prepare does the steps that share
// state with the mat's painting, which goes on while a background write runs: a raster file's
// picture is drawn there (drawing uses the objects' drawing caches, the pattern tiles and the
// global draw opacity and render resolution), and the registration marks are built there (the
// mat builds the same mark set when it draws; the exporters then write the marks as built).
// Write only encodes the picture, or runs the vector exporter over the document, and writes the
// file (to a temporary name renamed into place).
#pragma once

#include <cstdint>
#include <vector>

#include "document/CDV_VrimTileSet.h"
#include "export/CDV_VrimRenderExport.h"
#include "export/CDV_VrimRenderExportOptions.h"
#include "foundation/CDV_Path.h"

class CDV_VrimDocument;
class CDV_VrimPage;

class CDV_VrimExportWrite
{
public:
  // A write of the export target kind (kVrimExportTarget...) to `path`; `tiles` are used when
  // the options ask for a tiled SVG (their m_pTiles is pointed at the copy kept here).
  CDV_VrimExportWrite(CDV_VrimDocument* document, CDV_VrimPage* page, int64_t kind, const CDV_Path& path,
                      const CDV_VrimRenderExportOptions& options, std::vector<CDV_VrimTile> tiles = {});
  CDV_VrimExportWrite(const CDV_VrimExportWrite&) = delete;
  CDV_VrimExportWrite& operator=(const CDV_VrimExportWrite&) = delete;

  // The main thread's part; false when there is nothing to write (no document or page, a kind
  // that is not written here, a picture too large to draw).
  bool Prepare();
  // The file; false when Prepare failed or had not run, or the file could not be written.
  bool Write();

  int64_t GetKind() const { return m_nKind; }
  const CDV_Path& GetPath() const { return m_Path; }

private:
  bool IsRaster() const;

  CDV_VrimDocument* m_pDocument;
  CDV_VrimPage* m_pPage;
  int64_t m_nKind;
  CDV_Path m_Path;
  CDV_VrimRenderExportOptions m_Options;
  std::vector<CDV_VrimTile> m_vTiles;
  CDV_VrimRenderExport m_Render;
  bool m_bPrepared = false;
};
