#include "export/CDV_VrimObjectExporterPdf.h"

CDV_VrimObjectExporterPdf::CDV_VrimObjectExporterPdf() = default;

CDV_VrimObjectExporterPdf::~CDV_VrimObjectExporterPdf() = default;

bool CDV_VrimObjectExporterPdf::Export(CDV_VrimDocument*, CDV_VrimPage*, const CDV_Path&,
                                       CDV_VrimExportOptions*)
{
  return false;
}
