#include "export/CDV_VrimExportWrite.h"

#include <utility>

#include "cutters/regmarks/CDV_VrimRegMarksBase.h"
#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "export/CDV_VrimExportImageSettings.h"

CDV_VrimExportWrite::CDV_VrimExportWrite(CDV_VrimDocument* document, CDV_VrimPage* page, int64_t kind,
                                         const CDV_Path& path, const CDV_VrimRenderExportOptions& options,
                                         std::vector<CDV_VrimTile> tiles)
    : m_pDocument(document), m_pPage(page), m_nKind(kind), m_Path(path), m_Options(options), m_vTiles(std::move(tiles))
{
  m_Options.m_pTiles = m_Options.m_bTiled ? &m_vTiles : nullptr;
}

bool CDV_VrimExportWrite::IsRaster() const
{
  return m_nKind == kVrimExportTargetPng || m_nKind == kVrimExportTargetJpeg || m_nKind == kVrimExportTargetBmp ||
         m_nKind == kVrimExportTargetTiff;
}

bool CDV_VrimExportWrite::Prepare()
{
  m_bPrepared = false;
  if (m_pDocument == nullptr || m_pPage == nullptr)
    return false;
  const bool vector = m_nKind == kVrimExportTargetSvg || m_nKind == kVrimExportTargetPdf ||
                      m_nKind == kVrimExportTargetEps || m_nKind == kVrimExportTargetFcm;
  if (!vector && !IsRaster())
    return false;
  // The marks of the SVG and PDF files, built here once for the page.
  if (m_Options.m_bRegMarks && (m_nKind == kVrimExportTargetSvg || m_nKind == kVrimExportTargetPdf))
    if (CDV_VrimRegMarksBase* marks = GetCurrentRegMarkSettings())
    {
      marks->BuildMarks(m_pDocument, m_pPage);
      m_Options.m_bRegMarksBuilt = 1;
    }
  if (!m_Render.Setup(m_pDocument, m_pPage, m_Options))
    return false;
  if (IsRaster())
  {
    const bool drawn = m_Render.RenderDocumentForExport();
    // The picture is drawn: the mat draws at its own resolution again while the file is written.
    SetGlobalRenderResolution(96.0, 96.0);
    if (!drawn)
      return false;
  }
  m_bPrepared = true;
  return true;
}

bool CDV_VrimExportWrite::Write()
{
  if (!m_bPrepared)
    return false;
  switch (m_nKind)
  {
    case kVrimExportTargetPng: return m_Render.WriteRenderedPng(m_Path);
    case kVrimExportTargetJpeg: return m_Render.WriteRenderedJpeg(m_Path);
    case kVrimExportTargetBmp: return m_Render.WriteRenderedBmp(m_Path);
    case kVrimExportTargetTiff: return m_Render.WriteRenderedTiff(m_Path);
    case kVrimExportTargetSvg: return m_Render.WriteSvg(m_Path);
    case kVrimExportTargetPdf: return m_Render.WritePdf(m_Path);
    case kVrimExportTargetEps: return m_Render.WriteEps(m_Path);
    case kVrimExportTargetFcm: return m_Render.WriteFcm(m_Path);
    default: return false;
  }
}
