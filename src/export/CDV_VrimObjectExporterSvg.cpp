#include "export/CDV_VrimObjectExporterSvg.h"

const char* const CDV_VrimObjectExporterSvg::kNamespaceUri = "http://www.quorvane.com/vrim/svg";
const char* const CDV_VrimObjectExporterSvg::kProductName = "Quorvane";

CDV_VrimObjectExporterSvg::CDV_VrimObjectExporterSvg() = default;
CDV_VrimObjectExporterSvg::~CDV_VrimObjectExporterSvg() = default;

bool CDV_VrimObjectExporterSvg::Export(CDV_VrimDocument*, CDV_VrimPage*, const CDV_Path&,
                                       CDV_VrimExportOptions*)
{
  return false;
}

bool CDV_VrimObjectExporterSvg::ExportObjects(CDV_VrimDocument*, CDV_VrimPage*, CDV_VrimObject*,
                                              const CDV_Path&, CDV_VrimExportOptions*)
{
  return false;
}

bool CDV_VrimObjectExporterSvg::ExportTiles(CDV_VrimDocument*, CDV_VrimPage*, const CDV_Path&,
                                            CDV_VrimExportOptions*)
{
  return false;
}

bool CDV_VrimObjectExporterSvg::ExportTile(int64_t, CDV_VrimDocument*, CDV_VrimPage*,
                                           const CDV_Path&, CDV_VrimExportOptions*)
{
  return false;
}

void CDV_VrimObjectExporterSvg::WriteObject(CDV_VrimObject*, const WriteContext&,
                                            svgtk::CDV_SvgObj*, CDV_SvgWriter*, bool)
{
}
