// The options of one file export. The record is passed by pointer and is both input and output:
// every exporter of a page writes the page size it used back into it, and the cutting machines'
// SVG form writes back the resolution it forced.
#pragma once

#include <cstdint>
#include <vector>

struct CDV_VrimTile;

struct CDV_VrimExportOptions
{
  double m_dDpi = 72.0;               // output resolution (SVG pixel units, "vrim:dpi")
  uint8_t m_bSelectionOnly = 0;       // only the selected objects, page sized to their bounds
  uint8_t m_bRegMarks = 0;            // the current cutter's registration marks too
  uint8_t m_bRegMarksBuilt = 0;       // the marks were built for this page already: written as they are
  // The simplified SVG the cutting machines read as a job. One byte under both names.
  union
  {
    uint8_t m_bMachineSvg;
    uint8_t m_bDesignSpaceCompatible;
  };
  uint8_t m_bSpotColor = 0;           // PDF: cut-only objects stroked in "CutContour"
  double m_dPageWidth = 1.0;          // output: the exported page's width in inches
  double m_dPageHeight = 1.0;         // output: its height in inches
  double m_dPenWidth = 0.35;          // PLT "PW%.3f,1;"
  int64_t m_nPenSpeed = 32;           // PLT "VS%d,1;"
  int64_t m_nUnitsPerInch = 1016;     // PLT and version-2 export
  int64_t m_nOrigin = 0;              // PLT: 0 top left, 1 top right, 2 bottom left, 3 bottom right
  int64_t m_nCurveQuality = 1;        // PLT: 0 low, 1 normal, 2 high
  int64_t m_nUnits = 0;               // SVG: 0 pixels, 1 inches, 2 centimetres, 3 millimetres
  int64_t m_nFeedRate = 1000;         // G-code "F%d"
  double m_dTravelZ = 2.0;            // G-code "G00 Z%.3f"
  double m_dCutZ = 2.0;               // G-code "G01 Z%.3f F%d"
  uint8_t m_bTiled = 0;               // SVG: one file per tile
  std::vector<CDV_VrimTile>* m_pTiles = nullptr;  // the page's tiles (not owned)

  CDV_VrimExportOptions() : m_bMachineSvg(0) {}
};

// Sets every field to its default.
void InitExporterOptions(CDV_VrimExportOptions* options);
