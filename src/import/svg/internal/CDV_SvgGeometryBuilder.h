// The SVG importer's geometry builder: the segments of a path (arcs as curves) into the current
// shape's outline, with their points made in the run's blocks; the basic shapes; pictures placed
// in their boxes. A path's outline takes its style when it ends, a basic shape's when it is drawn.
#pragma once

#include "import/svg/internal/CDV_SvgImportContext.h"

#include <cstdint>

class CDV_SvgCallbacks;
class CDV_SvgStyleResolver;

class CDV_SvgGeometryBuilder
{
public:
  // `walk` receives the shape begun for segments that come without one.
  CDV_SvgGeometryBuilder(SDV_SvgImportContext& context, CDV_SvgStyleResolver& style, CDV_SvgCallbacks& walk);
  CDV_SvgGeometryBuilder(const CDV_SvgGeometryBuilder&) = delete;
  CDV_SvgGeometryBuilder& operator=(const CDV_SvgGeometryBuilder&) = delete;

  void MoveTo(double x, double y);
  // A move that starts a subpath with room for `points` points to come (0: none made ahead).
  void MoveToWithRoom(double x, double y, int64_t points);
  void LineTo(double x, double y);
  void CurveTo(double x1, double y1, double x2, double y2, double x, double y);
  void QuadTo(double x1, double y1, double x, double y);
  void ArcTo(int largeArc, int sweep, double rx, double ry, double rotation, double x, double y);
  void ClosePath();
  void EndPath();
  void Line(const CDV_SvgLength& x1, const CDV_SvgLength& y1, const CDV_SvgLength& x2, const CDV_SvgLength& y2);
  void Ellipse(const CDV_SvgLength& cx, const CDV_SvgLength& cy, const CDV_SvgLength& rx, const CDV_SvgLength& ry);
  void Rect(const CDV_SvgLength& x, const CDV_SvgLength& y, const CDV_SvgLength& width, const CDV_SvgLength& height,
            const CDV_SvgLength& rx, const CDV_SvgLength& ry);
  void Image(const uint8_t* pixels, uint32_t pixelWidth, uint32_t pixelHeight, const CDV_SvgLength& x,
             const CDV_SvgLength& y, const CDV_SvgLength& width, const CDV_SvgLength& height);

private:
  using Matrix = svgimport::Matrix;

  SDV_SvgImportContext& m_ctx;
  CDV_SvgStyleResolver& m_style;
  CDV_SvgCallbacks& m_walk;
};
