// The HP-GL plot file writer (".plt") for pen plotters and cutters: the prepared outlines of one
// page as pen-up moves to the start of every subpath and pen-down lines along it, curves
// flattened into short lines, in plotter units, mirrored for the chosen origin corner. The file
// is one run of commands without line breaks.
#pragma once

#include <cstdint>
#include <string>

#include "export/internal/CDV_VrimExportOutlineWalker.h"
#include "export/internal/CDV_VrimPlotterExporter.h"

class CDV_VrimObject;

class CDV_VrimObjectExporterPlt : public CDV_VrimPlotterExporter, private CDV_VrimExportOutlineSink
{
public:
  // False for a null page or a file that cannot be written (the old file, if any, is kept).
  bool Export(CDV_VrimDocument* document, CDV_VrimPage* page, const CDV_Path& path,
              CDV_VrimExportOptions* options) override;

  // The curve divisor of a quality: 40 low, 30 normal, 10 high, 40 for anything else.
  static int CurveDivisor(int64_t quality);

private:
  void StartSubpath(const CDV_VrimPathPoint& anchor) override;
  void LineToAnchor(const CDV_VrimPathPoint& anchor) override;
  void CurveToAnchor(const CDV_VrimPathPoint& control1, const CDV_VrimPathPoint& control2,
                     const CDV_VrimPathPoint& end) override;
  void CloseSubpath(const CDV_VrimPathPoint& start) override;

  // "PU" or "PD" with the coordinates mapped to the origin corner.
  void Command(const char* pen, int64_t x, int64_t y);
  int64_t ToPlotter(double designValue) const;

  int64_t m_nExtentX = 0;  // plot extent in plotter units, for the origin corners
  int64_t m_nExtentY = 0;
  double m_dScale = 0.0;   // plotter units per design unit
  int64_t m_nCurrentX = 0;  // the last point written (before the origin mapping)
  int64_t m_nCurrentY = 0;
  std::string m_text;      // the commands written so far
};
