#include "export/CDV_VrimObjectExporterDxf.h"

#include <vector>

#include "export/CDV_DxfWriter.h"
#include "export/CDV_VrimExportOptions.h"
#include "export/CDV_VrimExportProcessor.h"

bool CDV_VrimObjectExporterDxf::Export(CDV_VrimDocument* document, CDV_VrimPage* page, const CDV_Path& path,
                                       CDV_VrimExportOptions* options)
{
  if (page == nullptr)
    return false;
  m_pDocument = document;
  m_pPage = page;
  m_pOptions = options;

  CDV_VrimExportProcessor processor;
  std::vector<CDV_VrimObject*> output;
  PrepareCuttableOutput(document, page, options, processor, output);
  CDV_DxfWriter writer;
  writer.Open(path);
  CDV_Box2d bounds;
  if (GetOutputBounds(output, bounds))
    SetBounds(bounds);
  m_pWriter = &writer;
  for (CDV_VrimObject* object : output)
    WalkExportOutlines(object, *this);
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
