// The stroke objects of the freehand-style tools: the freehand pencil, the brush, the eraser
// and the selection lasso. A tool creates one when the mouse goes down, feeds it every pointer
// position with AddPoint, and turns it into an ordinary shape with BuildShape when the drag
// ends. Stroke objects never stand on a page.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "document/objects/CDV_VrimObject.h"
#include "geometry/CDV_Point.h"

class CDV_DrawContext;
class CDV_VrimObjectShape;
class CDV_VrimSubpath;

// The bitmap tracer that turns the brush's stamp raster into a shape (in raster pixels): set
// by the tracing library at start-up, by fakes in tests. Null answers "nothing traced".
using CDV_StampTracer = std::function<CDV_VrimObject*(CDV_DrawContext& bitmap, int64_t width, int64_t height)>;
CDV_StampTracer& GetStampTracer();

// The raster a brush outline is traced from: one pixel per internal unit with a margin of 10
// units on every side, reduced uniformly (scale below 1) when a side would exceed the drawing
// surfaces' 32,767 pixels or the area 64 million pixels, so a long stroke is never cut off.
struct CDV_StampRaster
{
  int64_t m_nWidth = 0;
  int64_t m_nHeight = 0;
  double m_dScale = 1.0;   // pixels per internal unit
};
bool ComputeStampRaster(const CDV_Box2d& stampBounds, CDV_StampRaster& out);

class CDV_VrimObjectShapeFreehand : public CDV_VrimObject
{
public:
  CDV_VrimObjectShapeFreehand();
  ~CDV_VrimObjectShapeFreehand() override;

  void ReleaseContent() override;
  CDV_VrimObject* NewInstance() override;

  // A new shape made from the stroke (the caller owns it); null when there is nothing to make.
  virtual CDV_VrimObjectShape* BuildShape();
  // Records a pointer position in document units.
  virtual void AddPoint(double x, double y);

  bool SetSmoothing(double value);
  const CDV_Point* GetLastStrokePoint() const;

  std::vector<CDV_Point> m_vecStrokePoints;   // internal units
  double m_dSmoothing = 20.0;
};

class CDV_VrimObjectShapeFreehandBrush : public CDV_VrimObjectShapeFreehand
{
public:
  CDV_VrimObjectShapeFreehandBrush();
  ~CDV_VrimObjectShapeFreehandBrush() override;

  CDV_VrimObject* NewInstance() override;
  CDV_VrimObjectShape* BuildShape() override;
  void AddPoint(double x, double y) override;

  // Shape 0 circular, any other square; size in document units. True.
  bool SetNib(int shape, double size);
  // Draws the pending stamps into the context, then counts them as drawn.
  void DrawPendingStamps(CDV_DrawContext& ctx);

  CDV_VrimSubpath* m_pNib = nullptr;
  int32_t m_nNibShape = 2;
  double m_dNibSize;
  std::vector<CDV_Box2d> m_vecPendingStamps;
  std::vector<CDV_Box2d> m_vecStamps;
  CDV_Box2d m_rcStampBounds;

protected:
  bool SetNibInternal(int shape, double sizeInternal);
  void AddStamp(double cx, double cy, bool widenBounds);
  void AddStampPaths(CDV_DrawContext& ctx, const std::vector<CDV_Box2d>& stamps);
  // Step between stamps as a share of the nib size (the lasso uses its own).
  double m_dStepShare = 0.05;
  bool m_bKeepBounds = true;
  bool m_bHaveBounds = false;
};

class CDV_VrimObjectShapeFreehandErase : public CDV_VrimObjectShapeFreehandBrush
{
public:
  CDV_VrimObjectShapeFreehandErase();
  CDV_VrimObject* NewInstance() override;
  void AddPoint(double x, double y) override;

  bool SetNib(int shape, int mode, double size);
  void DrawPendingStamps(CDV_DrawContext& ctx);

  int32_t m_nEraseMode = 0;
  CDV_Box2d m_rcRedraw;   // document units
};

class CDV_VrimObjectShapeFreehandLasso : public CDV_VrimObjectShapeFreehandBrush
{
public:
  CDV_VrimObjectShapeFreehandLasso();
  CDV_VrimObject* NewInstance() override;
  CDV_VrimObjectShape* BuildShape() override;
  void AddPoint(double x, double y) override;

  // As the brush's, with the size in internal units.
  bool SetNib(int shape, double size);
};

// Douglas-Peucker reduction of a polyline with the tolerance (units of the points).
std::vector<CDV_Point> SimplifyStrokePolyline(const std::vector<CDV_Point>& points, double tolerance);
