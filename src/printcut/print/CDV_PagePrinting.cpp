#include "printcut/print/CDV_PagePrinting.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "cutters/regmarks/CDV_VrimRegMarksBase.h"
#include "document/CDV_VrimDocument.h"
#include "export/CDV_VrimRenderExport.h"
#include "foundation/CDV_Path.h"
#include "printcut/print/CDV_VrimPrintDialog.h"
#include "printcut/regmarks/CDV_VrimRegMarksOutBoundsDialog.h"

uint32_t GetPrintFlags(const CDV_VrimPrintDialogSettings& options, bool haveMarkSet)
{
  uint32_t bits = 2u + 16u * (options.m_bPrintSelection ? 1u : 0u) - (options.m_bPrintOutlines ? 1u : 0u);
  if (options.m_bPrintRegMarks && haveMarkSet)
    bits += kVrimPrintRegMarks;
  return bits;
}

bool ComputePrintableArea(const CDV_PrintPageFormat& format, double area[4])
{
  if (!format.IsValid())
    return false;
  TDV_PrintRect paper = format.GetAdjustedPaperRect();
  TDV_PrintRect page = format.GetAdjustedPageRect();
  TDV_PrintRect unadjusted = format.GetUnadjustedPaperRect();
  const double resolutionX = paper.Width() / (unadjusted.Width() / kDV_PointsPerInch);
  const double resolutionY = paper.Height() / (unadjusted.Height() / kDV_PointsPerInch);
  area[0] = -paper.left / resolutionX;
  area[1] = -paper.top / resolutionY;
  area[2] = area[0] + page.Width() / resolutionX;
  area[3] = area[1] + page.Height() / resolutionY;
  return true;
}

void PrintableAreaOnMat(const double area[4], EDV_PrintAreaReading reading, int32_t matOrientation,
                        int systemOrientation, double matWidth, double matHeight, double paperWidth,
                        double paperHeight, double out[4])
{
  (void)matWidth;
  const bool landscape = systemOrientation == kDV_PrintLandscape || systemOrientation == kDV_PrintReverseLandscape;
  const bool vertical = matOrientation == kVrimOrientationVertical;
  // The two corners (x, y) of the area.
  double x[2] = {area[0], area[2]};
  double y[2] = {area[1], area[3]};
  double mx[2] = {x[0], x[1]};
  double my[2] = {y[0], y[1]};
  for (int i = 0; i < 2; ++i) {
    if (reading == EDV_PrintAreaReading::ByMatAndPaper) {
      if (!vertical && !landscape) {
        mx[i] = y[i];
        my[i] = x[i] + matHeight - paperWidth;
      } else if (vertical && landscape) {
        mx[i] = y[i];
        my[i] = x[i];
      }
    } else if (!(vertical && landscape)) {
      mx[i] = y[i];
      my[i] = x[i];
      if (!vertical && !landscape)
        mx[i] += matHeight - paperHeight;
    }
  }
  out[0] = std::min(mx[0], mx[1]);
  out[1] = std::min(my[0], my[1]);
  out[2] = std::max(mx[0], mx[1]);
  out[3] = std::max(my[0], my[1]);
}

bool MarksFitPrintableArea(CDV_VrimRegMarksBase* marks, CDV_VrimDocument* document, const CDV_PrintPageFormat& format)
{
  double area[4];
  if (marks == nullptr || document == nullptr || !ComputePrintableArea(format, area))
    return false;
  double matWidth = 0.0, matHeight = 0.0, paperWidth = 0.0, paperHeight = 0.0;
  document->GetMatSize(&matWidth, &matHeight);
  format.GetOrientedPaper(paperWidth, paperHeight);
  paperWidth /= kDV_PointsPerInch;
  paperHeight /= kDV_PointsPerInch;
  // Printed on real page formats, the area lands on the mat as the mat and the paper's
  // orientation say: a horizontal document on landscape paper uses it as computed. (Reading it
  // with the axes swapped as well refused marks that print well inside the paper.)
  double onMat[4];
  PrintableAreaOnMat(area, EDV_PrintAreaReading::ByMatAndPaper, document->m_nOrientation, format.m_nOrientation,
                     matWidth, matHeight, paperWidth, paperHeight, onMat);
  return marks->FitsInRect(onMat[0], onMat[1], onMat[2], onMat[3]);
}

namespace {

// Renders the page into "print.png" of the program's temporary folder; its path, or empty.
std::string RenderPagePicture(CDV_VrimDocument* document, CDV_VrimPage* page, double paperWidth, double paperHeight,
                              double resolution, uint32_t flags)
{
  CDV_Path picture;
  if (!picture.SetInTempFolder("print.png", 1))
    return std::string();
  CDV_VrimRenderExportOptions options;
  options.m_dResolutionX = resolution;
  options.m_dResolutionY = resolution;
  options.m_bRegMarks = (flags & kVrimPrintRegMarks) ? 1 : 0;
  options.m_bSelectionOnly = (flags & kVrimPrintSelectionOnly) ? 1 : 0;
  options.m_bMarkDirectionLines = (flags & kVrimPrintMarkDirections) ? 1 : 0;
  options.m_bFinalDrawing = 1;
  options.m_bUseArea = 1;
  options.m_dAreaLeft = 0.0;
  options.m_dAreaTop = 0.0;
  options.m_dAreaRight = paperWidth;
  options.m_dAreaBottom = paperHeight;
  CDV_VrimRenderExport render;
  if (!render.Setup(document, page, options) || !render.WritePng(picture))
    return std::string();
  return picture.GetPathString();
}

}  // namespace

int RenderPrintPdf(CDV_VrimDocument* document, CDV_VrimPage* page, const CDV_PrintPageFormat& format, double resolution,
                   uint32_t flags, const std::string& path)
{
  if (!format.IsValid() || !(resolution > 0.0) || !std::isfinite(resolution) || path.empty())
    return kDV_PrintErrRender;
  double width = 0.0, height = 0.0;
  format.GetOrientedPaper(width, height);
  cairo_surface_t* image = nullptr;
  if (flags & kVrimPrintRenderDocument) {
    if (document == nullptr || page == nullptr)
      return kDV_PrintErrRender;
    std::string picture = RenderPagePicture(document, page, width / kDV_PointsPerInch, height / kDV_PointsPerInch,
                                            resolution, flags);
    if (picture.empty())
      return kDV_PrintErrRender;
    image = cairo_image_surface_create_from_png(picture.c_str());
    std::remove(picture.c_str());
    if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS) {
      cairo_surface_destroy(image);
      return kDV_PrintErrRender;
    }
  }
  cairo_surface_t* pdf = cairo_pdf_surface_create(path.c_str(), width, height);
  cairo_t* cr = cairo_create(pdf);
  if (image) {
    cairo_save(cr);
    cairo_scale(cr, kDV_PointsPerInch / resolution, kDV_PointsPerInch / resolution);
    cairo_set_source_surface(cr, image, 0.0, 0.0);
    cairo_paint(cr);
    cairo_restore(cr);
  }
  cairo_show_page(cr);
  cairo_status_t status = cairo_status(cr);
  cairo_destroy(cr);
  cairo_surface_finish(pdf);
  if (status == CAIRO_STATUS_SUCCESS)
    status = cairo_surface_status(pdf);
  cairo_surface_destroy(pdf);
  if (image)
    cairo_surface_destroy(image);
  return status == CAIRO_STATUS_SUCCESS ? 0 : kDV_PrintErrRender;
}

int PrintPages(CDV_PrintSession* session, const CDV_PrintPageFormat& format, CDV_PrintSettings& settings,
               uint32_t flags, CDV_VrimDocument* document, CDV_VrimPage* page, const char* title)
{
  if (session == nullptr || session->GetSystem() == nullptr)
    return kDV_PrintErrNoPrinter;
  if (settings.m_nFirstPage < 1)
    settings.m_nFirstPage = 1;
  if (settings.m_nLastPage < 1 || settings.m_nLastPage > 1)
    settings.m_nLastPage = 1;
  if (session->GetError() != 0)
    return session->GetError();
  CDV_PrinterSystem* system = session->GetSystem();
  double resolutionX = 0.0, resolutionY = 0.0;
  if (!system->GetResolution(settings.m_strPrinter, resolutionX, resolutionY) || !(resolutionX > 0.0))
    resolutionX = kVrimDefaultPrintResolution;
  CDV_Path pdf;
  if (!pdf.SetInTempFolder("print.pdf", 1)) {
    session->SetError(kDV_PrintErrRender);
    return session->GetError();
  }
  const std::string pdfPath = pdf.GetPathString();
  int error = RenderPrintPdf(document, page, format, resolutionX, flags, pdfPath);
  if (error == 0) {
    TDV_PrintJobRequest request;
    request.m_strQueue = settings.m_strPrinter;
    request.m_strFile = pdfPath;
    request.m_strOutputFile = settings.m_strOutputFile;
    request.m_strTitle = title ? title : "";
    request.m_strMedia = format.m_Media.m_strName;
    request.m_nOrientation = format.m_nOrientation;
    request.m_nCopies = settings.m_nCopies;
    std::string requestId;
    error = system->SubmitJob(request, requestId);
  }
  std::remove(pdfPath.c_str());
  session->SetError(error);
  return session->GetError();
}

int PrintWithMarksCheck(CDV_VrimDocument* document, CDV_VrimPage* page, CDV_VrimPrintDialogSettings& options,
                        const CDV_PrintPageFormat& format, uint32_t flags, const char* title,
                        const CDV_MarksOutOfBoundsQuestion& question)
{
  if (options.m_pSession == nullptr || options.m_pSettings == nullptr)
    return kDV_PrintErrNoPrinter;
  CDV_VrimRegMarksBase* marks = GetCurrentRegMarkSettings();
  flags |= GetPrintFlags(options, marks != nullptr);
  if ((flags & kVrimPrintRegMarks) && marks && document && page) {
    marks->BuildMarks(document, page);
    if (!MarksFitPrintableArea(marks, document, format)) {
      bool print = question ? question() : ConfirmPrintWithMarksOutOfBounds(nullptr);
      if (!print)
        return kDV_PrintErrCancelled;
    }
  }
  return PrintPages(options.m_pSession, format, *options.m_pSettings, flags, document, page, title);
}
