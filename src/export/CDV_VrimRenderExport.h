// The render export: draws one page of a document into a raster surface and writes it as PNG,
// BMP, JPEG or TIFF, or hands the page to the SVG, PDF, FCM and EPS exporters with options
// derived from its own.
//
// Made by the caller: Setup, then one writer (or RenderDocumentForExport for a preview), then
// destruction. Between a Setup with a page and the destruction the global render resolution is
// the export resolution; the destructor puts 96 x 96 back. Setup, the drawing and the destruction
// belong to the main thread; once they are done, the WriteRendered writers and the vector
// hand-offs may run on a background job's worker (CDV_VrimExportWrite).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "export/CDV_VrimRenderExportOptions.h"

class CDV_DrawContext;
class CDV_Path;
class CDV_VrimDocument;
class CDV_VrimObject;
class CDV_VrimObjectExporter;
class CDV_VrimPage;

// The most pixels one render surface may hold (each side is at most 32,767 pixels as well).
constexpr int64_t kVrimRenderMaxSide = 32767;

// The box widths of a three-pass box blur approximating a Gaussian of `sigma`.
void ComputeGaussBoxSizes(double sigma, int n, int* widths);

// Blurs premultiplied 32-bit pixels in place with three box passes per direction; the time is
// proportional to the pixel count whatever the sigma.
void BoxBlurPixels(uint8_t* pixels, int64_t width, int64_t height, int64_t stride, double sigma);

// The vector exporters the render export hands pages to.
enum class EDV_VrimVectorExport
{
  Svg,
  Pdf,
  Fcm,
  Eps,
};

class CDV_VrimRenderExport
{
public:
  // An empty drawing context and default options.
  CDV_VrimRenderExport();
  // Sets the global render resolution back to 96 x 96.
  virtual ~CDV_VrimRenderExport();
  CDV_VrimRenderExport(const CDV_VrimRenderExport&) = delete;
  CDV_VrimRenderExport& operator=(const CDV_VrimRenderExport&) = delete;

  // Keeps the document and page, copies the options and, with a page, makes the options'
  // resolution the global render resolution. False for a null page.
  bool Setup(CDV_VrimDocument* document, CDV_VrimPage* page, const CDV_VrimRenderExportOptions& options);

  // Draws the page into the drawing context. False without a document or page, and when the
  // picture would be wider or higher than kVrimRenderMaxSide pixels or larger than the surface
  // budget (nothing is clamped).
  bool RenderDocumentForExport();

  // Render, then write the surface's pixels. False when rendering or writing fails.
  bool WritePng(const CDV_Path& path);
  bool WriteBmp(const CDV_Path& path);
  bool WriteJpeg(const CDV_Path& path);
  bool WriteTiff(const CDV_Path& path);
  // Write the picture of the last render as it is, drawing nothing (so any thread may write a
  // picture the main thread drew). False without a picture or when writing fails.
  bool WriteRenderedPng(const CDV_Path& path);
  bool WriteRenderedBmp(const CDV_Path& path);
  bool WriteRenderedJpeg(const CDV_Path& path);
  bool WriteRenderedTiff(const CDV_Path& path);

  // Hand the page to the vector exporters; their answer.
  bool WriteSvg(const CDV_Path& path);
  bool WritePdf(const CDV_Path& path);
  bool WriteFcm(const CDV_Path& path);
  bool WriteEps(const CDV_Path& path);

  // Draws one object (and its children by their clip mode) with the flags; with `colorOverride`
  // in the shadow colour.
  void DrawObject(CDV_VrimObject* object, CDV_DrawContext* context, uint32_t flags, bool colorOverride);
  // Draws the objects' shadow into the layer context (cleared first), sets its opacity and
  // blurs it.
  void RenderShadowLayer(CDV_DrawContext* layer, const std::vector<CDV_VrimObject*>& objects);
  // Blurs the layer's pixels with the options' sigma.
  void BlurLayer(CDV_DrawContext* layer, double sigma);

  // The picture of the last render (valid after RenderDocumentForExport).
  CDV_DrawContext* GetDrawContext() const { return m_pContext.get(); }
  const CDV_VrimRenderExportOptions& GetOptions() const { return m_Options; }
  CDV_VrimDocument* GetDocument() const { return m_pDocument; }
  CDV_VrimPage* GetPage() const { return m_pPage; }
  // The last render's size in pixels and origin offset in design units.
  int64_t GetPixelWidth() const { return m_nPixelWidth; }
  int64_t GetPixelHeight() const { return m_nPixelHeight; }
  double GetOriginX() const { return m_dOriginX; }
  double GetOriginY() const { return m_dOriginY; }

  // Makes the exporter of a kind. Tests replace it; an empty function restores the built-in
  // exporters.
  using ExporterFactory = std::function<std::unique_ptr<CDV_VrimObjectExporter>(EDV_VrimVectorExport)>;
  static void SetExporterFactory(ExporterFactory factory);

private:
  bool WriteVector(EDV_VrimVectorExport kind, const CDV_Path& path);
  // The drawing transform of every pass.
  void ApplyTransform(CDV_DrawContext* context);
  void DrawMarks(CDV_DrawContext* context);

  std::vector<CDV_VrimObject*> m_Objects;  // not used by the operations (kept for callers)
  std::unique_ptr<CDV_DrawContext> m_pContext;
  CDV_VrimDocument* m_pDocument = nullptr;
  CDV_VrimPage* m_pPage = nullptr;
  double m_dScaleX = 1.0;
  double m_dScaleY = 1.0;
  double m_dBaseX = 0.0;
  double m_dBaseY = 0.0;
  double m_dExtentW = 0.0;  // inches
  double m_dExtentH = 0.0;
  double m_dOriginX = 0.0;  // design units
  double m_dOriginY = 0.0;
  int32_t m_nOrientation = 0;
  int64_t m_nPixelWidth = 0;
  int64_t m_nPixelHeight = 0;
  CDV_VrimRenderExportOptions m_Options;
};
