// The basic shapes: rectangle, circle, ellipse, line (integer coordinates), polyline and
// polygon (points as numbers). Each writes its style attribute when it has one.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "formats/svgtk/internal/CDV_SvgObj.h"

namespace svgtk {

class CDV_SvgRect : public CDV_SvgBasicShape
{
public:
  void Write(CDV_SvgWriter* writer) override;
  int64_t m_nX = 0;
  int64_t m_nY = 0;
  int64_t m_nWidth = 50;
  int64_t m_nHeight = 50;
  // Corner radii; kept for producers, not written.
  int64_t m_nRx = 0;
  int64_t m_nRy = 0;
};

class CDV_SvgCircle : public CDV_SvgBasicShape
{
public:
  void Write(CDV_SvgWriter* writer) override;
  int64_t m_nCx = 50;
  int64_t m_nCy = 50;
  int64_t m_nR = 100;
};

class CDV_SvgEllipse : public CDV_SvgBasicShape
{
public:
  void Write(CDV_SvgWriter* writer) override;
  int64_t m_nCx = 50;
  int64_t m_nCy = 50;
  int64_t m_nRx = 100;
  int64_t m_nRy = 200;
};

class CDV_SvgLine : public CDV_SvgBasicShape
{
public:
  void Write(CDV_SvgWriter* writer) override;
  int64_t m_nX1 = 0;
  int64_t m_nY1 = 0;
  int64_t m_nX2 = 50;
  int64_t m_nY2 = 50;
};

// A point of a polyline or polygon.
struct CDV_SvgPoint
{
  double x;
  double y;
};

class CDV_SvgPolyline : public CDV_SvgBasicShape
{
public:
  void Write(CDV_SvgWriter* writer) override;
  void AddPoint(int64_t x, int64_t y)
  {
    m_Points.push_back({static_cast<double>(x), static_cast<double>(y)});
  }
  void AddPointRecord(const CDV_SvgPoint& point) { m_Points.push_back(point); }

  std::vector<CDV_SvgPoint> m_Points = {{50, 50}, {100, 50}, {150, 150}, {50, 350}};

protected:
  void WritePoints(CDV_SvgWriter* writer, const char* tag) const;
};

class CDV_SvgPolygon : public CDV_SvgPolyline
{
public:
  void Write(CDV_SvgWriter* writer) override;
};

}  // namespace svgtk
