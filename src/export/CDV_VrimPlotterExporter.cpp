/*
 * Starts an export by filling the output list for a page. The old list is cleared even when a null
 * page or missing required options end the call.
 */
#include "export/internal/CDV_VrimPlotterExporter.h"

#include "export/internal/CDV_VrimExportOutlineWalker.h"

bool CDV_VrimPlotterExporter::BeginExport(CDV_VrimDocument* document, CDV_VrimPage* page,
                                          CDV_VrimExportOptions* options, bool needOptions)
{
  m_vOutput.clear();
  if (page == nullptr || (needOptions && options == nullptr))
    return false;
  m_pDocument = document;
  m_pPage = page;
  m_pOptions = options;
  PrepareCuttableOutput(document, page, options, m_Processor, m_vOutput);
  return true;
}
