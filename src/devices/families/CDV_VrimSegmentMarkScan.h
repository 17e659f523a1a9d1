// The segment mark scan: a print-and-cut frame read probe by probe with the machine's sensor.
//
// The machine answers each probe (a short line the head travels, "MK...;MS;") with the point
// where its sensor crossed a printed edge ("MROK<y>,<x>;"). Pairs of probes from both sides of an
// edge cancel the sensor's lag; a few such points per arm at each of the four corners give four
// edges, which are fitted by least squares and intersected into the four corners. The corners
// become the mark set's measured marks, and the mark set computes the cut correction.
//
// A device that reads its marks this way derives from this class beside its HP-GL base and
// hands itself to the constructor; the scan writes through the device's command text and port
// object. Every operation is virtual so that a family can replace a single step.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "cutters/regmarks/CDV_VrimCutCorrection.h"

class CDV_VrimDeviceHpgl;
class CDV_VrimRegMarksBase;

using CDV_VrimScanPointList = std::vector<CDV_VrimCutPoint>;

class CDV_VrimSegmentMarkScan
{
public:
  explicit CDV_VrimSegmentMarkScan(CDV_VrimDeviceHpgl& device);
  virtual ~CDV_VrimSegmentMarkScan();
  CDV_VrimSegmentMarkScan(const CDV_VrimSegmentMarkScan&) = delete;
  CDV_VrimSegmentMarkScan& operator=(const CDV_VrimSegmentMarkScan&) = delete;

  // The whole scan: true when all four corners were found and stored as measured marks.
  virtual bool ScanSegmentMarks(CDV_VrimRegMarksBase* marks);
  // The two arms of one corner; true when both traces gave points.
  virtual bool ScanCorner1(CDV_VrimRegMarksBase* marks, int64_t sensitivity);
  virtual bool ScanCorner2(CDV_VrimRegMarksBase* marks, int64_t sensitivity);
  virtual bool ScanCorner3(CDV_VrimRegMarksBase* marks, int64_t sensitivity);
  virtual bool ScanCorner4(CDV_VrimRegMarksBase* marks, int64_t sensitivity);
  // Points of an edge near y = at (along x) or x = at (along y), from `from` towards `to`,
  // appended to `out` relative to the reference point.
  virtual bool TraceHorizontalEdge(const CDV_VrimCutPoint& reference, int64_t from, int64_t to, int64_t at,
                                   int64_t sensitivity, CDV_VrimScanPointList& out);
  virtual bool TraceVerticalEdge(const CDV_VrimCutPoint& reference, int64_t from, int64_t to, int64_t at,
                                 int64_t sensitivity, CDV_VrimScanPointList& out);
  // One probe from (x1, y1) to (x2, y2); true with the crossing point.
  virtual bool ProbeLine(int64_t x1, int64_t y1, int64_t x2, int64_t y2, int64_t sensitivity, int64_t& x,
                         int64_t& y);
  // The answer of a probe: the two numbers after "MROK".
  virtual bool ReadProbeReply(int64_t& first, int64_t& second);

  // Parses a collected answer (without its ";"); false without "MROK" and four characters after
  // it.
  static bool ParseProbeReply(const char* reply, int64_t& first, int64_t& second);
  // Least-squares line through the points (y over x when `overX`, else x over y); each point is
  // moved onto the line at its own abscissa. With one abscissa only the points stay.
  static CDV_VrimScanPointList FitEdge(const CDV_VrimScanPointList& points, bool overX);

  // Reply collection limits.
  static constexpr uint64_t kReplyCapacity = 64;
  static constexpr int kEmptyReads = 5;        // tolerated; one more ends the answer
  static constexpr int kFailedReads = 12;      // failed reads that end the answer with false
  static constexpr double kReplyLimitMs = 10000.0;  // without a byte

  CDV_VrimScanPointList m_edgeH1, m_edgeH2, m_edgeV1, m_edgeV2;
  CDV_VrimScanPointList m_fitH1, m_fitH2, m_fitV1, m_fitV2;
  int64_t m_nMissingPoints = 0;
  double m_dLineWidth = 0.0;

protected:
  // The scan's reference point and the frame's size in machine terms, set by the driver.
  CDV_VrimCutPoint m_ptReference;
  double m_dFrameX = 0.0, m_dFrameY = 0.0;  // D1, D2
  int64_t m_nArm = 0;                       // mark arm in device units

private:
  // Both traces of one corner; the points go to the lists only when both succeed.
  bool ScanCorner(int64_t hFrom, int64_t hTo, int64_t hAt, CDV_VrimScanPointList& hList, int64_t vFrom,
                  int64_t vTo, int64_t vAt, CDV_VrimScanPointList& vList, int64_t sensitivity, size_t* found);
  // One trace; `alongX` exchanges the axes of the probes and tolerances.
  bool TraceEdge(const CDV_VrimCutPoint& reference, int64_t from, int64_t to, int64_t at, int64_t sensitivity,
                 CDV_VrimScanPointList& out, bool alongX);
  bool ProbeAcross(bool alongX, int64_t pos, int64_t centre, int64_t from, int64_t to, int64_t sensitivity,
                   CDV_VrimCutPoint& hit);

  CDV_VrimDeviceHpgl& m_Device;
};
