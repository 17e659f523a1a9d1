#include "export/CDV_VrimObjectExporterPlt.h"

#include "export/CDV_VrimExportOptions.h"

bool CDV_VrimObjectExporterPlt::Export(CDV_VrimDocument*, CDV_VrimPage*, const CDV_Path&, CDV_VrimExportOptions*)
{
  return false;
}

int CDV_VrimObjectExporterPlt::CurveDivisor(int64_t quality)
{
  switch (quality) {
    case 1: return 30;
    case 2: return 10;
    default: return 40;
  }
}
