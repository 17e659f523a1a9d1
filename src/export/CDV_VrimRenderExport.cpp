#include "export/CDV_VrimRenderExport.h"

#include "document/CDV_VrimObjectGlobals.h"
#include "export/CDV_VrimObjectExporter.h"
#include "ui/CDV_DrawContext.h"

CDV_VrimRenderExport::CDV_VrimRenderExport() : m_pContext(std::make_unique<CDV_DrawContext>()) {}

CDV_VrimRenderExport::~CDV_VrimRenderExport()
{
  SetGlobalRenderResolution(96.0, 96.0);
}

bool CDV_VrimRenderExport::Setup(CDV_VrimDocument* document, CDV_VrimPage* page, const CDV_VrimRenderExportOptions& options)
{
  m_pDocument = document;
  m_pPage = page;
  m_Options = options;
  if (page == nullptr)
    return false;
  SetGlobalRenderResolution(options.m_dResolutionX, options.m_dResolutionY);
  return true;
}

bool CDV_VrimRenderExport::RenderDocumentForExport() { return false; }
bool CDV_VrimRenderExport::WritePng(const CDV_Path&) { return false; }
bool CDV_VrimRenderExport::WriteBmp(const CDV_Path&) { return false; }
bool CDV_VrimRenderExport::WriteJpeg(const CDV_Path&) { return false; }
bool CDV_VrimRenderExport::WriteTiff(const CDV_Path&) { return false; }
bool CDV_VrimRenderExport::WriteSvg(const CDV_Path& path) { return WriteVector(EDV_VrimVectorExport::Svg, path); }
bool CDV_VrimRenderExport::WritePdf(const CDV_Path& path) { return WriteVector(EDV_VrimVectorExport::Pdf, path); }
bool CDV_VrimRenderExport::WriteFcm(const CDV_Path& path) { return WriteVector(EDV_VrimVectorExport::Fcm, path); }
bool CDV_VrimRenderExport::WriteEps(const CDV_Path& path) { return WriteVector(EDV_VrimVectorExport::Eps, path); }
bool CDV_VrimRenderExport::WriteVector(EDV_VrimVectorExport, const CDV_Path&) { return false; }
void CDV_VrimRenderExport::DrawObject(CDV_VrimObject*, CDV_DrawContext*, uint32_t, bool) {}
void CDV_VrimRenderExport::RenderShadowLayer(CDV_DrawContext*, const std::vector<CDV_VrimObject*>&) {}
void CDV_VrimRenderExport::BlurLayer(CDV_DrawContext*, double) {}
void CDV_VrimRenderExport::ApplyTransform(CDV_DrawContext*) {}
void CDV_VrimRenderExport::DrawMarks(CDV_DrawContext*) {}
void CDV_VrimRenderExport::SetExporterFactory(ExporterFactory) {}
void ComputeGaussBoxSizes(double, int n, int* widths)
{
  for (int i = 0; i < n; ++i)
    widths[i] = 1;
}
void BoxBlurPixels(uint8_t*, int64_t, int64_t, int64_t, double) {}
