// The DXF writer: the prepared outlines of one page as LINE entities of an ASCII drawing in
// millimetres, with the walk, coordinates and curve flattening of the G-code writer. No export
// command offers it yet.
#pragma once

#include "export/internal/CDV_VrimExportMillimetreSink.h"
#include "export/internal/CDV_VrimPlotterExporter.h"

class CDV_DxfWriter;

class CDV_VrimObjectExporterDxf : public CDV_VrimPlotterExporter, private CDV_VrimExportMillimetreSink
{
public:
  // False for a null page and when the file cannot be written.
  bool Export(CDV_VrimDocument* document, CDV_VrimPage* page, const CDV_Path& path,
              CDV_VrimExportOptions* options) override;

private:
  void StartAt(double x, double y) override;
  void LineTo(double x, double y) override;

  CDV_DxfWriter* m_pWriter = nullptr;  // during Export
};
