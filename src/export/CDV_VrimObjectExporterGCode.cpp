#include "export/CDV_VrimObjectExporterGCode.h"

#include "export/CDV_VrimExportOptions.h"

bool CDV_VrimObjectExporterGCode::Export(CDV_VrimDocument*, CDV_VrimPage*, const CDV_Path&, CDV_VrimExportOptions*)
{
  return false;
}
