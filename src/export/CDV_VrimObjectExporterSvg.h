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
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "export/CDV_VrimObjectExporter.h"
#include "foundation/CDV_Color.h"

class CDV_SvgWriter;
class CDV_VrimGradient;
class CDV_VrimObject;
class CDV_VrimObjectImage;
class CDV_VrimPathList;
struct CDV_VrimTile;

namespace svgtk {
class CDV_SvgGradient;
class CDV_SvgImage;
class CDV_SvgObj;
class CDV_SvgPath;
class CDV_SvgStyle;
}  // namespace svgtk

class CDV_VrimObjectExporterSvg : public CDV_VrimObjectExporter
{
public:
  // What is handed down while objects are written: set while the shape of a clip path or a mask
  // is written (its content is then written flat), and which of the two it is.
  struct WriteContext
  {
    bool m_bInClip = false;
    bool m_bInMask = false;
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
  // The same file's text, into `text` instead of a file (the cutting machines' job files).
  bool ExportObjectsToText(CDV_VrimDocument* document, CDV_VrimPage* page, CDV_VrimObject* group,
                           CDV_VrimExportOptions* options, std::string& text);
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
  // Clip paths being written (their shapes clip by their own fill rule).
  int m_nClipDepth = 0;
  // Masks being written: the document masks by what its shapes cover, SVG by the luminance and
  // opacity of what they paint, so their shapes are written opaque white.
  int m_nMaskDepth = 0;
  uint8_t m_bDefaultFill = 0;
  CDV_Color m_DefaultFillColor;
  double m_dScale = 1.0;
  double m_dOffsetX = 0.0;
  double m_dOffsetY = 0.0;
  CDV_VrimTile* m_pTile = nullptr;

private:
  // The flags, the default fill and the units of one file (kind: page, objects or tile).
  void SetUp(CDV_VrimDocument* document, CDV_VrimPage* page, CDV_VrimExportOptions* options,
             int kind);
  // The mat size in inches as the page shows it.
  void GetMatPageSize(double* w, double* h) const;
  // Writes one file of w x h inches whose elements `body` writes; ".svgz" names get gzip.
  bool WriteFile(const CDV_Path& path, double w, double h, int kind,
                 const std::function<void(CDV_SvgWriter*)>& body);
  void WriteChildrenOf(CDV_VrimObject* parent, CDV_SvgWriter* writer);
  void WriteRegMarks(CDV_SvgWriter* writer);
  void WriteContainer(CDV_VrimObject* object, const WriteContext& context,
                      svgtk::CDV_SvgObj* parent, CDV_SvgWriter* writer, bool marks);
  void WriteImage(CDV_VrimObjectImage* image, svgtk::CDV_SvgObj* parent, CDV_SvgWriter* writer);
  void WriteShape(CDV_VrimObject* object, svgtk::CDV_SvgObj* parent, CDV_SvgWriter* writer);
  svgtk::CDV_SvgStyle* BuildStyle(CDV_VrimObject* object, CDV_SvgWriter* writer,
                                  svgtk::CDV_SvgImage** patternImage);
  svgtk::CDV_SvgGradient* WriteGradient(const CDV_VrimGradient* gradient, CDV_SvgWriter* writer);
  svgtk::CDV_SvgImage* MakePatternImage(CDV_VrimObject* object);
  void AddCommands(svgtk::CDV_SvgPath* path, CDV_VrimPathList* list, bool skipInner);
  // Into the parent when there is one, else straight into the file.
  static void Place(svgtk::CDV_SvgObj* element, svgtk::CDV_SvgObj* parent, CDV_SvgWriter* writer);
  // The tile grown by its overlaps (left, top, right, bottom; design units).
  static void GetTileCutRect(const CDV_VrimTile* tile, int64_t rect[4]);

  // What is subtracted from every design coordinate before scaling: the selection's or the
  // tile's top-left corner (design units).
  double m_dOriginX = 0.0;
  double m_dOriginY = 0.0;
  int32_t m_nUnitCode = 0;
  // Where the text goes instead of a file, while ExportObjectsToText runs.
  std::string* m_pText = nullptr;
  // Elements written ahead that others still refer to until the file is complete.
  std::vector<std::unique_ptr<svgtk::CDV_SvgObj>> m_KeptElements;
};
