// The G-code writer (".nc") for routers and drag-knife machines: millimetres, absolute
// coordinates from the bottom-left corner of the output's bounds with Y upward, one rapid move
// to the start of each subpath and linear moves along it, curves flattened into short moves.
#pragma once

#include <string>

#include "export/internal/CDV_VrimExportMillimetreSink.h"
#include "export/internal/CDV_VrimPlotterExporter.h"

class CDV_VrimObjectExporterGCode : public CDV_VrimPlotterExporter, private CDV_VrimExportMillimetreSink
{
public:
  // False for a null page or a file that cannot be written (the old file, if any, is kept).
  bool Export(CDV_VrimDocument* document, CDV_VrimPage* page, const CDV_Path& path,
              CDV_VrimExportOptions* options) override;

private:
  void StartAt(double x, double y) override;
  void LineTo(double x, double y) override;
  void AppendMove(const char* command, double x, double y);

  std::string m_text;
};
