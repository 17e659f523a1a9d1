// The common part of the plotter-style exporters (plot file, G-code, DXF): the document, page
// and options of the call, and the page's prepared outlines, which stay owned by the run's
// processor until the exporter is destroyed or exports again.
#pragma once

#include <vector>

#include "export/CDV_VrimExportProcessor.h"
#include "export/CDV_VrimObjectExporter.h"

class CDV_VrimObject;

class CDV_VrimPlotterExporter : public CDV_VrimObjectExporter
{
protected:
  // Keeps the call's document, page and options and prepares the page's outlines into
  // m_vOutput (the options' page size becomes the mat size). False, with nothing prepared, for a
  // null page, or for null options when `needOptions` is set.
  bool BeginExport(CDV_VrimDocument* document, CDV_VrimPage* page, CDV_VrimExportOptions* options, bool needOptions);

  CDV_VrimDocument* m_pDocument = nullptr;
  CDV_VrimPage* m_pPage = nullptr;
  CDV_VrimExportOptions* m_pOptions = nullptr;
  CDV_VrimExportProcessor m_Processor;
  std::vector<CDV_VrimObject*> m_vOutput;  // owned by the document or by m_Processor
};
