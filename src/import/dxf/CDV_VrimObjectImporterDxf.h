// The DXF importer: every drawn entity becomes an outline shape (black stroke, no fill), texts
// become text objects, leaders a line with an arrowhead; block definitions are kept aside and
// copied in, transformed, where they are inserted. Afterwards the drawing is scaled from its
// units to document units, open segments whose ends meet are joined, and the result is mirrored
// vertically (the drawing's y axis points up, the document's down).
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "document/objects/CDV_VrimObjectGroup.h"
#include "import/CDV_VrimObjectImporter.h"
#include "formats/dxfrw/CDV_DxfEntities.h"

class CDV_VrimObject;
class CDV_VrimObjectShape;
class CDV_DxfHeader;
class CDV_DxfBlock;
class CDV_DxfInsert;
class CDV_DxfEntity;
class CDV_DxfEllipse;
class CDV_DxfText;
class CDV_DxfMText;
class CDV_DxfLeader;

class CDV_VrimObjectImporterDxf : public CDV_VrimObjectImporter
{
public:
  CDV_VrimObjectImporterDxf();
  ~CDV_VrimObjectImporterDxf() override;

  // The drawing as a folder named after the file, or its only child; null (error
  // kDxfErrorUnreadable) when the file cannot be read as DXF or holds no entity. The flags are
  // not used. A ".dwg" file goes to ImportDwg.
  CDV_VrimObject* ImportFile(const CDV_Path& path, uint64_t flags) override;
  bool CanImportFile(const CDV_Path& path) override;
  // No DWG reader is built in: always null.
  virtual CDV_VrimObject* ImportDwg(const CDV_Path& path, uint64_t flags);

  // The reading callbacks.
  virtual void OnHeader(const CDV_DxfHeader& header);
  virtual void OnBeginBlock(const CDV_DxfBlock& block);
  virtual void OnEndBlock();
  virtual void OnInsert(const CDV_DxfInsert& insert);
  virtual void OnText(const CDV_DxfText& text);
  virtual void OnMText(const CDV_DxfMText& text);
  virtual void OnLeader(const CDV_DxfLeader& leader);
  virtual void OnDimStyle(const CDV_DxfDimStyle& style);
  virtual void OnBeginPolyline(const CDV_DxfEntity& entity);
  virtual void OnEndPolyline(int closed);
  // Closes the current subpath with a straight segment; the shape stays current (the loops of
  // a hatch are the subpaths of one shape).
  void OnCloseSubpath();
  virtual void OnMoveTo(double x, double y);
  virtual void OnLineTo(double x, double y);
  virtual void OnCurveTo(double x1, double y1, double x2, double y2, double x, double y);
  virtual void OnCircle(double cx, double cy, double r);
  virtual void OnEllipse(const CDV_DxfEllipse& ellipse);

  // The drawing's unit code ($INSUNITS); with `locked` the file's own code is ignored. The DXF
  // import window passes (1, true) for inches and (4, true) for millimetres.
  void SetUnits(int code, bool locked);
  // A new shape (no fill, black stroke); inside a block definition the first one creates the
  // block's group and makes it the container. The caller adds the shape to the container.
  CDV_VrimObjectShape* NewShape();
  // Inside a block definition: creates the block's group when it does not exist yet and makes it
  // the container (everything a block holds stays in the block).
  void EnterBlockGroup();
  // A circular arc (radians) as cubic segments of at most π/16; `finish` ends the shape after it.
  void AddArc(bool clockwise, bool finish, double cx, double cy, double r, double start, double end);
  // One cubic segment of the circle from angle a to b, starting the shape when there is none.
  void AddArcSegment(double cx, double cy, double r, double a, double b);
  // The stored dimension style of that name, else the default one (arrow size 0.18).
  const CDV_DxfDimStyle* FindDimStyle(const std::string& name) const;

  // Document units per drawing unit for a unit code, with `resolution` units to the inch;
  // unitless (0) and unknown codes count as inches.
  static double UnitFactor(int code, double resolution);

  // The error of a file that cannot be read as a drawing or holds no entity.
  static constexpr int64_t kDxfErrorUnreadable = 3096;
  // Caps of outside input: block nesting and the objects inserts may create.
  static constexpr int kMaxInsertDepth = 16;
  static constexpr int64_t kMaxClonedObjects = 1000 * 1000;

  CDV_VrimObject* m_pContainer = nullptr;
  CDV_VrimObjectShape* m_pCurrentShape = nullptr;
  CDV_VrimObjectGroup* m_pBlockGroup = nullptr;
  CDV_VrimObject* m_pSavedContainer = nullptr;
  std::unique_ptr<CDV_DxfBlock> m_pCurrentBlock;
  std::map<std::string, std::unique_ptr<CDV_VrimObjectGroup>> m_BlockGroups;
  std::vector<std::unique_ptr<CDV_VrimObjectGroup>> m_RetiredBlockGroups;  // replaced definitions
  std::map<std::string, std::unique_ptr<CDV_DxfDimStyle>> m_DimStyles;
  std::unique_ptr<CDV_DxfDimStyle> m_pDefaultDimStyle;
  bool m_bInPolyline = false;
  int64_t m_nMaxClonedObjects = kMaxClonedObjects;  // objects all inserts together may add
  int m_nUnits = 1;
  bool m_bUnitsLocked = false;

  // Scales the drawing from its units, mirrors it upright and joins touching open segments.
  void FinishDrawing(CDV_VrimObject* folder);

  // Objects held by each block's group (its descendants counted) and the depth of inserts it nests.
  struct BlockInfo
  {
    int64_t objects = 0;
    int depth = 0;
    CDV_DxfCoord base;
  };
  std::map<std::string, BlockInfo> m_BlockInfo;
  int64_t m_nClonedObjects = 0;
};

// Registers the DXF importer under the kind "dxf".
bool InstallDxfImporter();
