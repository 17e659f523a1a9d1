// The entity records of a DXF drawing. Every entity carries the common attributes (layer,
// colour number, line type); the drawing's defaults are layer "0", colour 256 (by layer) and
// line type "ByLayer".
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct CDV_DxfCoord
{
  double x = 0.0;
  double y = 0.0;
  double z = 0.0;
};

enum class CDV_DxfEntityKind
{
  Line,
  Arc,
  Spline,
};

inline constexpr int kDxfColorByLayer = 256;

class CDV_DxfEntity
{
public:
  explicit CDV_DxfEntity(CDV_DxfEntityKind kind) : m_Kind(kind) {}
  virtual ~CDV_DxfEntity() = default;

  CDV_DxfEntityKind GetKind() const { return m_Kind; }

  std::string m_strLayer = "0";
  int m_nColor = kDxfColorByLayer;
  std::string m_strLineType = "ByLayer";

private:
  CDV_DxfEntityKind m_Kind;
};

class CDV_DxfLine : public CDV_DxfEntity
{
public:
  CDV_DxfLine() : CDV_DxfEntity(CDV_DxfEntityKind::Line) {}
  CDV_DxfCoord m_Start;
  CDV_DxfCoord m_End;
};

// Angles in degrees, counter-clockwise from the x axis.
class CDV_DxfArc : public CDV_DxfEntity
{
public:
  CDV_DxfArc() : CDV_DxfEntity(CDV_DxfEntityKind::Arc) {}
  CDV_DxfCoord m_Center;
  double m_dRadius = 0.0;
  double m_dStartAngle = 0.0;
  double m_dEndAngle = 360.0;
};

// A non-rational B-spline by its control points and knot vector.
class CDV_DxfSpline : public CDV_DxfEntity
{
public:
  CDV_DxfSpline() : CDV_DxfEntity(CDV_DxfEntityKind::Spline) {}
  int m_nDegree = 3;
  int m_nFlags = 8;  // planar
  std::vector<double> m_vKnots;
  std::vector<CDV_DxfCoord> m_vControlPoints;
};
