// The readers between the DXF library and the DXF importer. A reader implements the library's
// callback interface and turns each entity record into a few drawing callbacks (move, line,
// cubic curve, arc, circle, ellipse, begin and end of a connected path, block, insert, text,
// leader, dimension style, header) that the importer supplies as plain function pointers with a
// user pointer; a null pointer means the call is not wanted. The reader does the entity-level
// geometry: polyline bulges become arcs drawn as cubic segments of at most 90 degrees each,
// splines are sampled into points, and the boundaries of a hatch become the closed subpaths of
// one connected path. Only x and y of every coordinate are used.
#pragma once

#include <cstdint>
#include <set>
#include <string>

#include "foundation/CDV_Path.h"
#include "formats/dxfrw/CDV_DxfInterface.h"

class CDV_DxfEntity;
class CDV_DxfHeader;
class CDV_DxfBlock;
class CDV_DxfInsert;
class CDV_DxfEllipse;
class CDV_DxfText;
class CDV_DxfMText;
class CDV_DxfLeader;
class CDV_DxfDimStyle;
class CDV_DxfSpline;

using FDV_DxfHeader = void (*)(const CDV_DxfHeader& header, void* user);
using FDV_DxfBeginBlock = void (*)(const CDV_DxfBlock& block, void* user);
using FDV_DxfEndBlock = void (*)(void* user);
using FDV_DxfInsert = void (*)(const CDV_DxfInsert& insert, void* user);
using FDV_DxfMoveTo = void (*)(void* user, double x, double y);
using FDV_DxfLineTo = void (*)(void* user, double x, double y);
using FDV_DxfCurveTo = void (*)(void* user, double x1, double y1, double x2, double y2, double x, double y);
// Angles in radians; finish 1 ends the shape after the arc.
using FDV_DxfArc = void (*)(int counterClockwise, int finish, void* user, double cx, double cy, double radius,
                            double startAngle, double endAngle);
using FDV_DxfCircle = void (*)(void* user, const CDV_DxfEntity& circle, double cx, double cy, double radius);
using FDV_DxfEllipse = void (*)(const CDV_DxfEllipse& ellipse, void* user);
using FDV_DxfBeginPolyline = void (*)(void* user, const CDV_DxfEntity& entity);
using FDV_DxfEndPolyline = void (*)(int closed, void* user);
// Closes the subpath being drawn with a straight segment; the connected path goes on.
using FDV_DxfCloseSubpath = void (*)(void* user);
using FDV_DxfText = void (*)(const CDV_DxfText& text, void* user);
using FDV_DxfMText = void (*)(const CDV_DxfMText& text, void* user);
using FDV_DxfLeader = void (*)(const CDV_DxfLeader& leader, void* user);
using FDV_DxfDimStyle = void (*)(const CDV_DxfDimStyle& style, void* user);

class CDV_DxfReader : public CDV_DxfInterface
{
public:
  CDV_DxfReader() = default;
  ~CDV_DxfReader() override = default;

  // Reads the DXF file (ASCII or binary) with extrusion directions applied, calling the
  // callbacks as the records arrive. False when the file cannot be opened or is no DXF drawing
  // (the callbacks made before a damaged part stay made).
  virtual bool Read(const CDV_Path& path);
  // The same for a drawing held in memory.
  bool ReadBytes(const char* data, size_t size);

  // The library's callbacks.
  void AddHeader(const CDV_DxfHeader& header) override;
  void AddDimStyle(const CDV_DxfDimStyle& style) override;
  // Entities on a layer that is off or frozen are left out, as drawing programs leave them out
  // (an insert on such a layer with all it holds).
  void AddLayerState(const std::string& name, bool shown) override;
  void AddBlock(const CDV_DxfBlock& block) override;
  void EndBlock() override;
  void AddLine(const CDV_DxfLine& line) override;
  void AddXLine(const CDV_DxfXLine& line) override;
  void AddArc(const CDV_DxfArc& arc) override;
  void AddCircle(const CDV_DxfCircle& circle) override;
  void AddEllipse(const CDV_DxfEllipse& ellipse) override;
  void AddLwPolyline(const CDV_DxfLwPolyline& polyline) override;
  void AddPolyline(const CDV_DxfPolyline& polyline) override;
  void AddSpline(const CDV_DxfSpline& spline) override;
  void AddInsert(const CDV_DxfInsert& insert) override;
  void AddText(const CDV_DxfText& text) override;
  void AddMText(const CDV_DxfMText& text) override;
  void AddLeader(const CDV_DxfLeader& leader) override;
  // A hatch is one connected path (begin, end closed) of one closed subpath per boundary loop:
  // the edges of a boundary path are joined end to end (an edge whose end meets the loop is
  // taken backwards; a gap after a closed loop starts another loop, any other gap is bridged by
  // a line), arcs and elliptic arcs become cubic segments of at most 90 degrees, splines their
  // sampled points.
  void AddHatch(const CDV_DxfHatch& hatch) override;

  // Draws the segment from P to Q with the bulge stored at P: a line for bulge 0 (or without an
  // arc-capable curve callback), otherwise the arc as cubic segments of at most 90 degrees.
  void EmitBulgeSegment(double px, double py, double qx, double qy, double bulge);

  // Entities after this many are skipped.
  static constexpr int64_t kMaxEntities = 20 * 1000 * 1000;

  void* m_pUser = nullptr;
  FDV_DxfHeader m_pfnHeader = nullptr;
  FDV_DxfBeginBlock m_pfnBeginBlock = nullptr;
  FDV_DxfEndBlock m_pfnEndBlock = nullptr;
  FDV_DxfInsert m_pfnInsert = nullptr;
  FDV_DxfMoveTo m_pfnMoveTo = nullptr;
  FDV_DxfLineTo m_pfnLineTo = nullptr;
  FDV_DxfCurveTo m_pfnCurveTo = nullptr;
  FDV_DxfArc m_pfnArc = nullptr;
  FDV_DxfCircle m_pfnCircle = nullptr;
  FDV_DxfEllipse m_pfnEllipse = nullptr;
  FDV_DxfBeginPolyline m_pfnBeginPolyline = nullptr;
  FDV_DxfEndPolyline m_pfnEndPolyline = nullptr;
  FDV_DxfCloseSubpath m_pfnCloseSubpath = nullptr;
  FDV_DxfText m_pfnText = nullptr;
  FDV_DxfMText m_pfnMText = nullptr;
  FDV_DxfLeader m_pfnLeader = nullptr;
  FDV_DxfDimStyle m_pfnDimStyle = nullptr;

  // How many entities reached the callbacks in the last read.
  int64_t m_nEntityCount = 0;

private:
  // Whether the entity's layer shows (layer names compare without case).
  bool Shows(const CDV_DxfEntity& entity) const;

  std::set<std::string> m_hiddenLayers;  // in upper case
};

// The DWG reader: no DWG library is built into this program, so it reads nothing.
class CDV_DwgReader : public CDV_DxfReader
{
public:
  // Always false; no callback is made.
  bool Read(const CDV_Path& path) override;
};

// The body of the DXF reader's spline operation: skips a spline of degree below 1 or without
// knots; otherwise begins a connected path, samples the spline at 30 steps per knot span and
// hands every point (the first included) to the line callback, and ends the path, closed when
// bit 0 of the flags is set.
void EmitDxfSpline(const CDV_DxfSpline& spline, CDV_DxfReader& reader);
