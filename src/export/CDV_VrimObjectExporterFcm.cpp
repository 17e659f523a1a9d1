#include "export/CDV_VrimObjectExporterFcm.h"

CDV_VrimObjectExporterFcm::~CDV_VrimObjectExporterFcm() = default;

bool CDV_VrimObjectExporterFcm::Export(CDV_VrimDocument*, CDV_VrimPage*, const CDV_Path&,
                                       CDV_VrimExportOptions*)
{
  return false;
}

bool CDV_VrimObjectExporterFcm::ExportGroup(CDV_VrimObject*, const CDV_Path&,
                                            CDV_VrimExportOptions*)
{
  return false;
}

bool CDV_VrimObjectExporterFcm::AddObjectPieces(CDV_VrimObject*, CDV_VrimFcmPiece*,
                                                CDV_VrimFcmDocument*)
{
  return false;
}

bool CDV_VrimObjectExporterFcm::WritePreview(const CDV_Path&)
{
  return false;
}
