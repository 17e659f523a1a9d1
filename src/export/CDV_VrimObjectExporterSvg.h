// The SVG exporter: writes a page of a document, the children of one group, or one file per tile
// of a page as SVG 1.1 text through the svgtk element model and `CDV_SvgWriter`.
//
// Two forms: the normal one (object names as ids, gradients, pictures, clip and mask groups) and
// the simplified machine form (`m_bMachineSvg` of the options) that one cutter family reads as
// its job file: no ids, dashes as pieces, no pictures, flat groups, unfilled objects white.
//
// The document is never changed by an export: a selection-only export writes its objects through
// an offset instead of moving them.
#pragma once

#include <cstdint>
#include <string>

#include "export/CDV_VrimObjectExporter.h"
#include "foundation/CDV_Color.h"

class CDV_SvgWriter;
class CDV_VrimObject;
struct CDV_VrimTile;

namespace svgtk {
class CDV_SvgHeader;
class CDV_SvgObj;
}  // namespace svgtk

class CDV_VrimObjectExporterSvg : public CDV_VrimObjectExporter
{
public:
  // What is handed down while objects are written: set while the shape of a clip path or a mask
  // is written (its content is then written flat).
  struct WriteContext
  {
    bool m_bInClip = false;
  };

  CDV_VrimObjectExporterSvg();
  ~CDV_VrimObjectExporterSvg() override;

  // The page (or, with tiling on and two or more tiles, its tiles). False without a page or
  // when the file cannot be made.
  bool Export(CDV_VrimDocument* document, CDV_VrimPage* page, const CDV_Path& path,
              CDV_VrimExportOptions* options) override;
  // The children of `group`, in order, as the top-level elements of one file; the page size is
  // the document's mat. False without a group.
  virtual bool ExportObjects(CDV_VrimDocument* document, CDV_VrimPage* page,
                             CDV_VrimObject* group, const CDV_Path& path,
                             CDV_VrimExportOptions* options);
  // One file per tile: tile 0 to `path`, tile i to "<path>_T<i+1, two digits>.svg". True when
  // tiling applies, whatever the single files answer.
  virtual bool ExportTiles(CDV_VrimDocument* document, CDV_VrimPage* page, const CDV_Path& path,
                           CDV_VrimExportOptions* options);
  // The tile of `index` into `path`. False for an index outside the tile list.
  virtual bool ExportTile(int64_t index, CDV_VrimDocument* document, CDV_VrimPage* page,
                          const CDV_Path& path, CDV_VrimExportOptions* options);

  // Writes one object: into `parent` when given, else straight into `writer`. `marks` is set
  // for registration-mark objects (written even in a selection-only export).
  void WriteObject(CDV_VrimObject* object, const WriteContext& context, svgtk::CDV_SvgObj* parent,
                   CDV_SvgWriter* writer, bool marks);

  // The private namespace declared with the prefix "vrim".
  static const char* const kNamespaceUri;
  // The product name written as the file's comment.
  static const char* const kProductName;

  CDV_VrimDocument* m_pDocument = nullptr;
  CDV_VrimPage* m_pPage = nullptr;
  CDV_VrimExportOptions* m_pOptions = nullptr;
  uint8_t m_bWriteIds = 1;
  uint8_t m_bDashesAsPaths = 0;
  uint8_t m_bSkipImages = 0;
  uint8_t m_bPatternsAsColor = 0;
  uint8_t m_bGradientsAsColor = 0;
  uint8_t m_bFlattenClipping = 0;
  uint8_t m_bDefaultFill = 0;
  CDV_Color m_DefaultFillColor;
  double m_dScale = 1.0;
  double m_dOffsetX = 0.0;
  double m_dOffsetY = 0.0;
  CDV_VrimTile* m_pTile = nullptr;
};
