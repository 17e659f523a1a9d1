#include "export/internal/CDV_VrimObjectExporterDxf.h"

#include <vector>

#include "export/internal/CDV_DxfWriter.h"
#include "export/CDV_VrimExportOptions.h"
#include "export/CDV_VrimExportProcessor.h"

bool CDV_VrimObjectExporterDxf::Export(CDV_VrimDocument* document, CDV_VrimPage* page, const CDV_Path& path,
                                       CDV_VrimExportOptions* options)
{
  if (!BeginExport(document, page, options, false))
    return false;
  CDV_DxfWriter writer;
  writer.Open(path);
  m_pWriter = &writer;
  WalkInMillimetres(m_vOutput);
  m_pWriter = nullptr;
  // A drawing that could not be written is reported, never taken for a written one.
  return writer.Write();
}

void CDV_VrimObjectExporterDxf::StartAt(double x, double y)
{
  m_pWriter->MoveTo(x, y);
}

void CDV_VrimObjectExporterDxf::LineTo(double x, double y)
{
  m_pWriter->LineTo(x, y);
}
