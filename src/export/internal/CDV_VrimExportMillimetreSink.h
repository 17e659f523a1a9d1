// The outline walk in millimetres that the G-code and the DXF writers share: coordinates from
// the bottom-left corner of the output's bounds with Y growing upward, 96 design units to the
// inch. Anchors are first truncated toward zero to whole design units; control points and the
// points computed on curves are not. A curve of length L design units becomes trunc(L) straight
// pieces, and 3 when that is below 4.
#pragma once

#include "export/internal/CDV_VrimExportOutlineWalker.h"
#include "geometry/CDV_Point.h"

#include <vector>

class CDV_VrimObject;

class CDV_VrimExportMillimetreSink : public CDV_VrimExportOutlineSink
{
public:
  // Walks the objects with the union of their cached bounds as the frame of the coordinates.
  void WalkInMillimetres(const std::vector<CDV_VrimObject*>& objects);

  // A subpath starts at (x, y) millimetres.
  virtual void StartAt(double x, double y) = 0;
  // A straight piece from the current point to (x, y) millimetres.
  virtual void LineTo(double x, double y) = 0;

  void StartSubpath(const CDV_VrimPathPoint& anchor) override;
  void LineToAnchor(const CDV_VrimPathPoint& anchor) override;
  void CurveToAnchor(const CDV_VrimPathPoint& control1, const CDV_VrimPathPoint& control2,
                     const CDV_VrimPathPoint& end) override;
  void CloseSubpath(const CDV_VrimPathPoint& start) override;

private:
  void Emit(bool start, double x, double y);

  CDV_Box2d m_Bounds;
  CDV_Point m_Current;  // design units
};
