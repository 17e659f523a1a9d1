// The entity records of a DXF drawing. Every entity carries the common attributes (layer,
// colour number, line type, extrusion direction); the drawing's defaults are layer "0", colour
// 256 (by layer), line type "ByLayer" and the extrusion (0, 0, 1). The reader also hands over the
// records of the header, the dimension styles and the block definitions declared at the end.
#pragma once

#include <cstdint>
#include <map>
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
  Circle,
  Ellipse,
  LwPolyline,
  Polyline,
  Insert,
  Text,
  MText,
  Leader,
  XLine,
  Hatch,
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
  CDV_DxfCoord m_Extrusion{0.0, 0.0, 1.0};  // the normal of the entity's plane (group 210)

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

// Angles in degrees, counter-clockwise from the x axis (clockwise when m_bCounterClockwise is
// false, which only an extrusion that mirrors the plane produces).
class CDV_DxfArc : public CDV_DxfEntity
{
public:
  CDV_DxfArc() : CDV_DxfEntity(CDV_DxfEntityKind::Arc) {}
  CDV_DxfCoord m_Center;
  double m_dRadius = 0.0;
  double m_dStartAngle = 0.0;
  double m_dEndAngle = 360.0;
  bool m_bCounterClockwise = true;
};

// A non-rational B-spline by its control points and knot vector, or (with no control points)
// by the points it passes through (fit points, groups 11 to 31) and optionally the tangents at
// its ends (groups 12 to 32 and 13 to 33).
class CDV_DxfSpline : public CDV_DxfEntity
{
public:
  CDV_DxfSpline() : CDV_DxfEntity(CDV_DxfEntityKind::Spline) {}
  int m_nDegree = 3;
  int m_nFlags = 8;  // planar
  std::vector<double> m_vKnots;
  std::vector<CDV_DxfCoord> m_vControlPoints;
  std::vector<CDV_DxfCoord> m_vFitPoints;
  bool m_bHasStartTangent = false;
  bool m_bHasEndTangent = false;
  CDV_DxfCoord m_StartTangent;
  CDV_DxfCoord m_EndTangent;
};

class CDV_DxfCircle : public CDV_DxfEntity
{
public:
  CDV_DxfCircle() : CDV_DxfEntity(CDV_DxfEntityKind::Circle) {}
  CDV_DxfCoord m_Center;
  double m_dRadius = 0.0;
};

// An ellipse by its centre, the vector from the centre to the end of the major axis, the ratio
// of the minor to the major axis and the start and end parameters (radians; 0 and 2π for a full
// ellipse).
class CDV_DxfEllipse : public CDV_DxfEntity
{
public:
  CDV_DxfEllipse() : CDV_DxfEntity(CDV_DxfEntityKind::Ellipse) {}
  CDV_DxfCoord m_Center;
  CDV_DxfCoord m_MajorAxis{1.0, 0.0, 0.0};
  double m_dRatio = 1.0;
  double m_dStartParam = 0.0;
  double m_dEndParam = 6.283185307179586;

  // The arc as a polyline of `parts` straight parts (parts + 1 vertices from the start to the end
  // parameter, counter-clockwise); empty for a degenerate ellipse or fewer than one part.
  std::vector<CDV_DxfCoord> ToPolyline(int parts) const;
  // The first and last vertex that ToPolyline gives, without the vertices between; false for a
  // degenerate ellipse.
  bool ArcEnds(CDV_DxfCoord& start, CDV_DxfCoord& end) const;
};

// A polyline vertex with the bulge of the segment that starts at it (the tangent of a quarter
// of the segment's included angle, negative for a clockwise arc).
struct CDV_DxfVertex
{
  double x = 0.0;
  double y = 0.0;
  double z = 0.0;
  double bulge = 0.0;
  int flags = 0;
};

// Bit 0 of a polyline's flags: closed.
inline constexpr int kDxfPolylineClosed = 1;

class CDV_DxfLwPolyline : public CDV_DxfEntity
{
public:
  CDV_DxfLwPolyline() : CDV_DxfEntity(CDV_DxfEntityKind::LwPolyline) {}
  int m_nFlags = 0;
  double m_dElevation = 0.0;
  std::vector<CDV_DxfVertex> m_vVertices;
};

// A POLYLINE with its VERTEX records (up to the SEQEND).
class CDV_DxfPolyline : public CDV_DxfEntity
{
public:
  CDV_DxfPolyline() : CDV_DxfEntity(CDV_DxfEntityKind::Polyline) {}
  int m_nFlags = 0;
  double m_dElevation = 0.0;
  std::vector<CDV_DxfVertex> m_vVertices;
};

// A block reference: the block's base point lands on the insertion point after scaling and
// rotating (degrees); columns and rows repeat it at the given spacings.
class CDV_DxfInsert : public CDV_DxfEntity
{
public:
  CDV_DxfInsert() : CDV_DxfEntity(CDV_DxfEntityKind::Insert) {}
  std::string m_strBlockName;
  CDV_DxfCoord m_InsertionPoint;
  double m_dScaleX = 1.0;
  double m_dScaleY = 1.0;
  double m_dScaleZ = 1.0;
  double m_dRotation = 0.0;
  int m_nColumns = 1;
  int m_nRows = 1;
  double m_dColumnSpacing = 0.0;
  double m_dRowSpacing = 0.0;
};

// TEXT and MTEXT: the text is UTF-8 (converted from the drawing's code page, "\U+XXXX" escapes
// decoded); the rotation is in degrees.
class CDV_DxfText : public CDV_DxfEntity
{
public:
  CDV_DxfText() : CDV_DxfEntity(CDV_DxfEntityKind::Text) {}
  explicit CDV_DxfText(CDV_DxfEntityKind kind) : CDV_DxfEntity(kind) {}
  CDV_DxfCoord m_InsertionPoint;
  double m_dHeight = 1.0;
  double m_dRotation = 0.0;
  std::string m_strStyle = "STANDARD";
  std::string m_strText;
};

class CDV_DxfMText : public CDV_DxfText
{
public:
  CDV_DxfMText() : CDV_DxfText(CDV_DxfEntityKind::MText) {}
};

class CDV_DxfLeader : public CDV_DxfEntity
{
public:
  CDV_DxfLeader() : CDV_DxfEntity(CDV_DxfEntityKind::Leader) {}
  std::string m_strStyleName = "Standard";
  bool m_bArrow = true;  // group 71
  std::vector<CDV_DxfCoord> m_vVertices;
};

// A construction line through a base point along a unit direction.
class CDV_DxfXLine : public CDV_DxfEntity
{
public:
  CDV_DxfXLine() : CDV_DxfEntity(CDV_DxfEntityKind::XLine) {}
  CDV_DxfCoord m_BasePoint;
  CDV_DxfCoord m_Direction{1.0, 0.0, 0.0};
};

// One edge of a hatch boundary given by edges, in the hatch's own plane (see CDV_DxfHatch).
struct CDV_DxfHatchEdge
{
  int m_nType = 1;             // 1 line, 2 circular arc, 3 elliptic arc, 4 spline
  CDV_DxfCoord m_Point;        // a line's start; an arc's or ellipse's centre
  CDV_DxfCoord m_Other;        // a line's end; an ellipse's major axis end, from the centre
  double m_dValue = 0.0;       // an arc's radius; an ellipse's minor to major axis ratio
  double m_dStartAngle = 0.0;  // degrees, as the file stores them (see m_bCounterClockwise)
  double m_dEndAngle = 360.0;
  // Group 73: a clockwise arc or ellipse stores 360 minus the angles of its start and end.
  bool m_bCounterClockwise = true;
  CDV_DxfSpline m_Spline;  // a spline edge
};

// Bit 1 of a boundary path's flags: the path is a polyline (vertices with bulges), not edges.
inline constexpr int kDxfHatchPathPolyline = 2;

// One boundary path (loop) of a hatch.
struct CDV_DxfHatchPath
{
  int m_nFlags = 0;  // group 92
  std::vector<CDV_DxfVertex> m_vVertices;  // a polyline path
  bool m_bClosed = true;                   // a polyline path's group 73
  std::vector<CDV_DxfHatchEdge> m_vEdges;  // an edge path
  // The handles of the entities the path was made from (an associative hatch).
  std::vector<std::string> m_vSourceHandles;
};

// A HATCH by its boundary paths. The paths' coordinates are those of the hatch's plane; x and y
// of the drawing are m_ToWorld[0] x + m_ToWorld[1] y + m_ToWorld[2] and m_ToWorld[3] x +
// m_ToWorld[4] y + m_ToWorld[5] (the identity unless the reader applies the extrusion).
class CDV_DxfHatch : public CDV_DxfEntity
{
public:
  CDV_DxfHatch() : CDV_DxfEntity(CDV_DxfEntityKind::Hatch) {}
  std::string m_strPattern;  // group 2
  bool m_bSolid = false;     // group 70
  double m_dElevation = 0.0;
  double m_ToWorld[6] = {1, 0, 0, 0, 1, 0};
  std::vector<CDV_DxfHatchPath> m_vPaths;
};

// The header variables, each kept as the text of its (last) value; points keep their x.
class CDV_DxfHeader
{
public:
  std::map<std::string, std::string> m_Variables;
  // The variable's value read as an integer; false when it is missing or not a number.
  bool GetInt(const std::string& name, int& value) const;
};

// A dimension style: its name and arrow size (DIMASZ, 0.18 unless the style sets it).
class CDV_DxfDimStyle
{
public:
  std::string m_strName = "Standard";
  double m_dArrowSize = 0.18;
};

// A block definition as its BLOCK record announces it.
class CDV_DxfBlock
{
public:
  std::string m_strName;
  CDV_DxfCoord m_BasePoint;
  int m_nFlags = 0;
};
