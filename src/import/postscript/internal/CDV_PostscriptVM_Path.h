// The current path of a PostScript graphics state: subpaths of device-space points in which
// Bezier control points are flagged, a serial number that changes whenever the path is cleared,
// and the compound counter of Illustrator compound paths. The record does no geometry of its own.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

struct CDV_PostscriptVM_PathPoint
{
  double x = 0.0;
  double y = 0.0;
  uint8_t control = 0;  // 1 for a Bezier control point
};

struct CDV_PostscriptVM_SubPath
{
  std::vector<CDV_PostscriptVM_PathPoint> points;
  uint8_t closed = 0;
};

class CDV_PostscriptVM_Path
{
public:
  CDV_PostscriptVM_Path();
  ~CDV_PostscriptVM_Path();
  CDV_PostscriptVM_Path(const CDV_PostscriptVM_Path&) = delete;
  CDV_PostscriptVM_Path& operator=(const CDV_PostscriptVM_Path&) = delete;

  // Opens a new subpath at (x, y) and makes it current.
  void MoveTo(double x, double y);
  // Both append to the current subpath and do nothing without one.
  void LineTo(double x, double y);
  void CurveTo(double x1, double y1, double x2, double y2, double x3, double y3);
  // Marks the current subpath closed; adds no point.
  void CloseSubPath();
  // The last point of the current subpath; false when there is none.
  bool GetLastPoint(double& x, double& y) const;

  void SetCompound() { m_nCompound = 1; }
  void ResetCompound() { m_nCompound = 0; }

  // Drops every subpath and draws a new serial; the compound counter stays.
  void Clear();
  // Replaces the destination's subpaths with deep copies of these and gives it this serial.
  // The destination has no current subpath afterwards; its compound counter is left.
  void CopyTo(CDV_PostscriptVM_Path& destination) const;

  const std::vector<std::unique_ptr<CDV_PostscriptVM_SubPath>>& GetSubPaths() const { return m_SubPaths; }
  CDV_PostscriptVM_SubPath* GetCurrentSubPath() const { return m_pCurrent; }
  int64_t GetSerial() const { return m_nSerial; }
  int64_t GetCompound() const { return m_nCompound; }
  void SetCompoundCounter(int64_t value) { m_nCompound = value; }
  // Number of points over all subpaths.
  int64_t GetPointCount() const { return m_nPoints; }
  // False when a coordinate is infinite or not a number (such a path is not handed on).
  bool IsFinite() const;

private:
  std::vector<std::unique_ptr<CDV_PostscriptVM_SubPath>> m_SubPaths;
  int64_t m_nCompound = 0;
  int64_t m_nSerial = 0;
  int64_t m_nPoints = 0;
  CDV_PostscriptVM_SubPath* m_pCurrent = nullptr;
};

// Draws the next number of the process-wide path serial counter (first 1).
int64_t NextPostscriptPathSerial();
