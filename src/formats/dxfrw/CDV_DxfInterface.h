// The callback interface between the DXF library and a program. Reading calls the Add...
// operations with each record the file holds; writing asks the Write... operations for the
// program's content of each section, and the program answers by calling the file writer's
// entity operations. Every operation does nothing by default, so a program implements only
// what it uses; the header, tables and blocks the file needs are written by the library itself.
#pragma once

#include <string>

class CDV_DxfLine;
class CDV_DxfArc;
class CDV_DxfSpline;
class CDV_DxfCircle;
class CDV_DxfEllipse;
class CDV_DxfLwPolyline;
class CDV_DxfPolyline;
class CDV_DxfInsert;
class CDV_DxfText;
class CDV_DxfMText;
class CDV_DxfLeader;
class CDV_DxfXLine;
class CDV_DxfHeader;
class CDV_DxfDimStyle;
class CDV_DxfBlock;
class CDV_DxfHatch;

class CDV_DxfInterface
{
public:
  virtual ~CDV_DxfInterface() = default;

  // ---- reading
  virtual void AddHeaderVariable(const std::string& name, const std::string& value) { (void)name, (void)value; }
  virtual void AddLayer(const std::string& name) { (void)name; }
  // After AddLayer: whether the layer shows (false when it is off, a negative colour, or frozen,
  // flag 1, in the layer table).
  virtual void AddLayerState(const std::string& name, bool shown) { (void)name, (void)shown; }
  virtual void AddLine(const CDV_DxfLine& line) { (void)line; }
  virtual void AddArc(const CDV_DxfArc& arc) { (void)arc; }
  virtual void AddSpline(const CDV_DxfSpline& spline) { (void)spline; }
  // The whole header, after its variables were handed one by one.
  virtual void AddHeader(const CDV_DxfHeader& header) { (void)header; }
  virtual void AddDimStyle(const CDV_DxfDimStyle& style) { (void)style; }
  // Every entity between a block's begin and end belongs to that block.
  virtual void AddBlock(const CDV_DxfBlock& block) { (void)block; }
  virtual void EndBlock() {}
  virtual void AddCircle(const CDV_DxfCircle& circle) { (void)circle; }
  virtual void AddEllipse(const CDV_DxfEllipse& ellipse) { (void)ellipse; }
  virtual void AddLwPolyline(const CDV_DxfLwPolyline& polyline) { (void)polyline; }
  virtual void AddPolyline(const CDV_DxfPolyline& polyline) { (void)polyline; }
  virtual void AddInsert(const CDV_DxfInsert& insert) { (void)insert; }
  virtual void AddText(const CDV_DxfText& text) { (void)text; }
  virtual void AddMText(const CDV_DxfMText& text) { (void)text; }
  virtual void AddLeader(const CDV_DxfLeader& leader) { (void)leader; }
  virtual void AddXLine(const CDV_DxfXLine& line) { (void)line; }
  virtual void AddHatch(const CDV_DxfHatch& hatch) { (void)hatch; }

  // ---- writing, in the order of the file's sections
  virtual void WriteHeader() {}
  virtual void WriteLineTypes() {}
  virtual void WriteLayers() {}
  virtual void WriteTextStyles() {}
  virtual void WriteViewports() {}
  virtual void WriteDimensionStyles() {}
  virtual void WriteApplicationIds() {}
  virtual void WriteBlockRecords() {}
  virtual void WriteBlocks() {}
  virtual void WriteEntities() {}
  virtual void WriteObjects() {}
};
