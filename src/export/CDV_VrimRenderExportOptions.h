// The options of one raster render of a page (CDV_VrimRenderExport) and of the vector exports it
// hands the page to. A plain record: the constructor sets every default.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/CDV_Color.h"

struct CDV_VrimTile;

struct CDV_VrimRenderExportOptions
{
  double m_dResolutionX = 96.0;      // dots per inch; callers set both to the same value
  double m_dResolutionY = 96.0;
  int64_t m_nUnits = 0;              // 0 pixels, 1 inches, 2 centimetres, 3 millimetres (SVG only)
  uint8_t m_bRegMarks = 0;           // the current cutter's marks; draw-only objects dropped
  uint8_t m_bMarkDirectionLines = 0; // with the marks, their direction lines too
  uint8_t m_bRegMarksBuilt = 0;      // the marks were built for this page already: written as they are
  uint8_t m_bSelectionOnly = 0;      // only the selected objects
  uint8_t m_bTransparentBackground = 0;
  uint8_t m_bDesignSpaceCompatible = 0;  // handed to the SVG exporter
  uint8_t m_bSpotColor = 0;          // handed to the PDF exporter
  uint8_t m_bFinalDrawing = 0;       // 1 for exports and previews
  uint8_t m_nSurfaceKind = 0;        // the surface is made with kind value + 1
  uint8_t m_bCropToDesign = 0;       // the image covers the drawn objects plus a border
  double m_dCropBorderX = 0.0;       // inches on each side when cropping
  double m_dCropBorderY = 0.0;
  CDV_Color m_BackgroundColor;       // white
  CDV_Color m_ShadowColor;           // black
  uint8_t m_bDropShadow = 0;
  uint8_t m_bShadowPerObject = 0;    // each object gets its own shadow, drawn just before it
  double m_dShadowOffsetX = 0.1;     // inches
  double m_dShadowOffsetY = 0.1;
  double m_dShadowOpacity = 0.5;     // 0 to 1
  double m_dShadowBlur = 5.0;        // Gaussian sigma in pixels
  double m_dAreaLeft = 0.0;          // inches; used with m_bUseArea
  double m_dAreaTop = 0.0;
  double m_dAreaRight = 0.0;
  double m_dAreaBottom = 0.0;
  uint8_t m_bUseArea = 0;            // the image covers this rectangle of the mat
  uint8_t m_bTiled = 0;              // handed to the SVG exporter (one file per tile)
  std::vector<CDV_VrimTile>* m_pTiles = nullptr;  // the page's tiles (not owned)

  CDV_VrimRenderExportOptions();
};
