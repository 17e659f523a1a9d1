// The PDF exporter: one page of a document as a one-page vector PDF the size of the mat.
#pragma once

#include "export/CDV_VrimObjectExporter.h"

class CDV_VrimObjectExporterPdf : public CDV_VrimObjectExporter
{
public:
  CDV_VrimObjectExporterPdf();
  ~CDV_VrimObjectExporterPdf() override;
  CDV_VrimObjectExporterPdf(const CDV_VrimObjectExporterPdf&) = delete;
  CDV_VrimObjectExporterPdf& operator=(const CDV_VrimObjectExporterPdf&) = delete;

  // False for a null page or a file that cannot be started; true otherwise.
  bool Export(CDV_VrimDocument* document, CDV_VrimPage* page, const CDV_Path& path,
              CDV_VrimExportOptions* options) override;
};
