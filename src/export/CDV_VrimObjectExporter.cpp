#include "export/CDV_VrimObjectExporter.h"

#include "export/CDV_VrimExportOptions.h"

CDV_VrimObjectExporter::~CDV_VrimObjectExporter() = default;

bool CDV_VrimObjectExporter::Export(CDV_VrimDocument*, CDV_VrimPage*, const CDV_Path&,
                                    CDV_VrimExportOptions*)
{
  return false;
}

void InitExporterOptions(CDV_VrimExportOptions* options)
{
  if (options != nullptr)
    *options = CDV_VrimExportOptions();
}
