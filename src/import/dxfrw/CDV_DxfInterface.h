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

class CDV_DxfInterface
{
public:
  virtual ~CDV_DxfInterface() = default;

  // ---- reading
  virtual void AddHeaderVariable(const std::string& name, const std::string& value) { (void)name, (void)value; }
  virtual void AddLayer(const std::string& name) { (void)name; }
  virtual void AddLine(const CDV_DxfLine& line) { (void)line; }
  virtual void AddArc(const CDV_DxfArc& arc) { (void)arc; }
  virtual void AddSpline(const CDV_DxfSpline& spline) { (void)spline; }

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
