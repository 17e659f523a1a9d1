/*
 * Prints one page with its registration marks: the page is rendered to a PNG, placed in a one-page
 * PDF and handed to the session's printer system. PrintWithMarksCheck asks first: it builds the
 * marks, keeps those placed around the design on the paper, tests marks and design against the
 * printable area and then calls PrintPages. The geometry helpers turn printer rectangles into page
 * inches, ordered left, top, right, bottom. Marks must be built before they are measured, and
 * rebuilt after the design moves. A refused question returns kDV_PrintErrCancelled before anything
 * is sent.
 */
#include "printcut/print/CDV_PagePrinting.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "cutters/regmarks/CDV_VrimRegMarksBase.h"
#include "document/CDV_VrimDocument.h"
#include "export/CDV_VrimRenderExport.h"
#include "document/CDV_VrimPage.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/selection/CDV_VrimSelection.h"
#include "foundation/CDV_Path.h"
#include "printcut/print/CDV_VrimPrintDialog.h"
#include "printcut/regmarks/CDV_VrimRegMarksOutBoundsDialog.h"
#include "ui/CDV_MessageBox.h"
#include "ui/CDV_UiTypes.h"

uint32_t GetPrintFlags(const CDV_VrimPrintDialogSettings& options, bool haveMarkSet)
{
  // The outline choice swaps the two low bits by subtraction: 2 without outlines, 2 - 1 = 1 with
  // them. A selection adds 16, giving 18 or 17.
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
  // Device units per inch, from the same paper measured in adjusted units and in points. A width
  // of 612 in both gives 72; a paper.left of -18 and a page 576 wide then put the area from 18 /
  // 72 = 0.25 to 0.25 + 8 = 8.25 inches.
  const double resolutionX = paper.Width() / (unadjusted.Width() / kDV_PointsPerInch);
  const double resolutionY = paper.Height() / (unadjusted.Height() / kDV_PointsPerInch);
  area[0] = -paper.left / resolutionX;
  area[1] = -paper.top / resolutionY;
  area[2] = area[0] + page.Width() / resolutionX;
  area[3] = area[1] + page.Height() / resolutionY;
  return true;
}

void PaperAreaOnPage(const double area[4], const CDV_VrimDocument& document, double out[4])
{
  if (document.m_nOrientation == kVrimOrientationVertical)
  {
    out[0] = std::min(area[0], area[2]);
    out[1] = std::min(area[1], area[3]);
    out[2] = std::max(area[0], area[2]);
    out[3] = std::max(area[1], area[3]);
    return;
  }
  // The render turns a horizontal page a quarter onto the paper: paper (x, y) shows the page's
  // point (y, mat height - x) (CDV_VrimRenderExport::ApplyTransform).
  double matFirst = 0.0, matSecond = 0.0;
  document.GetMatSize(&matFirst, &matSecond);
  // With a mat height of 8.5, a paper area of 0.5 to 8.25 across and 0.25 to 10.75 down becomes
  // 0.25 to 10.75 across the page and 8.5 - 8.25 = 0.25 to 8.5 - 0.5 = 8 down it.
  const double x0 = area[1], x1 = area[3];
  const double y0 = matSecond - area[2], y1 = matSecond - area[0];
  out[0] = std::min(x0, x1);
  out[1] = std::min(y0, y1);
  out[2] = std::max(x0, x1);
  out[3] = std::max(y0, y1);
}

bool PrintableAreaOnPage(const CDV_PrintPageFormat& format, const CDV_VrimDocument& document, const double* margins,
                         double out[4])
{
  double area[4];
  if (!ComputePrintableArea(format, area))
    return false;
  if (margins != nullptr)
  {
    // The margins are paper inches from the left, top, right and bottom edges, so they are applied
    // before the area is turned onto the page. The tighter limit wins: a printer edge at 0.25 and
    // a margin of 0.5 give 0.5.
    double width = 0.0, height = 0.0;
    format.GetOrientedPaper(width, height);
    width /= kDV_PointsPerInch;
    height /= kDV_PointsPerInch;
    area[0] = std::max(area[0], margins[0]);
    area[1] = std::max(area[1], margins[1]);
    area[2] = std::min(area[2], width - margins[2]);
    area[3] = std::min(area[3], height - margins[3]);
  }
  PaperAreaOnPage(area, document, out);
  return true;
}

bool MarksFitPrintableArea(CDV_VrimRegMarksBase* marks, CDV_VrimDocument* document, const CDV_PrintPageFormat& format)
{
  // The area as the page lands on the paper: the reading the render makes (a horizontal page is
  // always turned onto the paper, so its area is read turned whatever the paper's orientation).
  double onPage[4];
  // Null margins mean that only the printer's own limits count here. Missing marks, a missing
  // document or an invalid format give false, the same answer as marks that do not fit.
  if (marks == nullptr || document == nullptr || !PrintableAreaOnPage(format, *document, nullptr, onPage))
    return false;
  return marks->FitsInRect(onPage[0], onPage[1], onPage[2], onPage[3]);
}

bool GetPrintedMarksBounds(CDV_VrimRegMarksBase* marks, double box[4])
{
  if (marks == nullptr)
    return false;
  std::vector<CDV_VrimObject*> objects;
  for (CDV_VrimObject* mark : {marks->m_pMarkTL, marks->m_pMarkTR, marks->m_pMarkBL, marks->m_pMarkBR,
                               marks->m_pLabelObject, marks->m_pExtraShape})
    if (mark != nullptr)
      objects.push_back(mark);
  for (const std::vector<CDV_VrimObject*>* list :
       {&marks->m_vSegmentMarksX1, &marks->m_vSegmentMarksX2, &marks->m_vSegmentMarksY1, &marks->m_vSegmentMarksY2,
        &marks->m_vExtraObjects})
    for (CDV_VrimObject* mark : *list)
      if (mark != nullptr)
        objects.push_back(mark);
  // Code objects count only while the barcode is in use; otherwise any still in the array would
  // enlarge the box.
  if (marks->m_bUseBarcode)
    for (CDV_VrimObject* code : marks->m_pCodeObjects)
      if (code != nullptr)
        objects.push_back(code);
  if (objects.empty())
    return false;
  CDV_Box2d bounds{0, 0, 0, 0};
  CDV_VrimObject::GetObjectsBounds(objects, bounds);  // inches
  // The lines are drawn centred on their paths.
  const double half = marks->m_dThick / 25.4 / 2.0;
  // The thickness is in millimetres and the box in inches: a 1 mm line adds 1 / 25.4 / 2, about
  // 0.0197 inch, on each side.
  box[0] = bounds.minX - half;
  box[1] = bounds.minY - half;
  box[2] = bounds.maxX + half;
  box[3] = bounds.maxY + half;
  return box[2] >= box[0] && box[3] >= box[1];
}

bool GetPrintedDesignBounds(CDV_VrimPage* page, bool selectionOnly, double box[4])
{
  if (page == nullptr || page->GetRoot() == nullptr)
    return false;
  // A clipped group prints what it shows, and measures so.
  std::vector<CDV_VrimObject*> objects;
  page->GetRoot()->CollectLeaves(objects, 1 | 4);
  if (selectionOnly)
    objects.erase(std::remove_if(objects.begin(), objects.end(),
                                 [](CDV_VrimObject* object) { return object == nullptr || !object->IsSelected(); }),
                  objects.end());
  if (objects.empty())
    return false;
  CDV_Box2d bounds{0, 0, 0, 0};
  CDV_VrimObject::GetObjectsBounds(objects, bounds);  // inches
  // The comparison is negated so that NaN bounds fail as well as inverted ones.
  if (!(bounds.maxX >= bounds.minX && bounds.maxY >= bounds.minY))
    return false;
  box[0] = bounds.minX;
  box[1] = bounds.minY;
  box[2] = bounds.maxX;
  box[3] = bounds.maxY;
  return true;
}

// Moves only the root's direct children, so an object inside a group is not listed beside its
// group. False for a page without objects; zero offsets move nothing but still return true.
bool MovePageObjectsBy(CDV_VrimPage* page, double dx, double dy)
{
  CDV_VrimObject* root = page ? page->GetRoot() : nullptr;
  if (root == nullptr || root->GetChildCount() == 0)
    return false;
  // A list of its own, not the page's selection: what the user selected stays selected.
  CDV_VrimSelection objects(nullptr);
  for (int64_t i = 0; i < root->GetChildCount(); ++i)
    if (CDV_VrimObject* child = root->GetChild(i))
      objects.AddToList(child, false);
  if (dx != 0.0)
    objects.MoveRightBy(dx);
  if (dy != 0.0)
    objects.MoveDownBy(dy);
  return true;
}

// Finds the smallest shift that brings the box inside the area, each axis on its own. A box larger
// than the area gives false and zero shifts. One that fits in size can stick out on only one side
// per axis, so the else branches suffice: in an area from 0.25 to 8.25, a box from 0.10 to 5 moves
// by 0.15 and one from 4 to 8.40 by -0.15.
bool MoveIntoArea(const double box[4], const double area[4], double& dx, double& dy)
{
  dx = dy = 0.0;
  // A hair of room for the rounding of the bounds.
  constexpr double kSlack = 1e-9;
  if (box[2] - box[0] > area[2] - area[0] + kSlack || box[3] - box[1] > area[3] - area[1] + kSlack)
    return false;
  if (box[0] < area[0])
    dx = area[0] - box[0];
  else if (box[2] > area[2])
    dx = area[2] - box[2];
  if (box[1] < area[1])
    dy = area[1] - box[1];
  else if (box[3] > area[3])
    dy = area[3] - box[3];
  return true;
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
  // The area is the whole sheet, not its printable part, so the picture starts at the paper's
  // corner and RenderPrintPdf can place it at 0, 0.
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
  // Without this flag no picture is made and the PDF holds one blank page.
  if (flags & kVrimPrintRenderDocument) {
    if (document == nullptr || page == nullptr)
      return kDV_PrintErrRender;
    std::string picture = RenderPagePicture(document, page, width / kDV_PointsPerInch, height / kDV_PointsPerInch,
                                            resolution, flags);
    if (picture.empty())
      return kDV_PrintErrRender;
    image = cairo_image_surface_create_from_png(picture.c_str());
    // cairo has read the picture into memory by now, so the file is removed before the status
    // test, on success and failure alike.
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
    // The picture has resolution pixels per inch and PDF user space has 72 points: at 300, 2550
    // pixels scaled by 0.24 cover 612 points.
    cairo_scale(cr, kDV_PointsPerInch / resolution, kDV_PointsPerInch / resolution);
    cairo_set_source_surface(cr, image, 0.0, 0.0);
    cairo_paint(cr);
    cairo_restore(cr);
  }
  cairo_show_page(cr);
  cairo_status_t status = cairo_status(cr);
  cairo_destroy(cr);
  // Finishing writes out the rest of the file, so a late write failure shows only in the surface
  // status read afterwards.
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
  // One page is printed whatever range was asked for, and the corrected range is written back to
  // the caller's settings.
  if (settings.m_nFirstPage < 1)
    settings.m_nFirstPage = 1;
  if (settings.m_nLastPage < 1 || settings.m_nLastPage > 1)
    settings.m_nLastPage = 1;
  if (session->GetError() != 0)
    return session->GetError();
  CDV_PrinterSystem* system = session->GetSystem();
  double resolutionX = 0.0, resolutionY = 0.0;
  // Only the horizontal value is used, for both directions of the picture. A failed query, zero or
  // NaN falls back to the default.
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
  // The file goes whether or not the job was accepted, so SubmitJob must have finished with it, or
  // had it spooled, when it returns.
  std::remove(pdfPath.c_str());
  session->SetError(error);
  return session->GetError();
}

namespace {

constexpr const char* kFitTitle = "Print";

std::string Inches(double value)
{
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", value);
  return text;
}

std::string Size(const double box[4])
{
  return Inches(box[2] - box[0]) + " x " + Inches(box[3] - box[1]) + " in";
}

// Which way and how far, as the user reads it ("0.45 in right and 0.30 in down").
std::string MoveText(double dx, double dy)
{
  std::string text;
  if (dx != 0.0)
    text += Inches(std::fabs(dx)) + " in " + (dx > 0.0 ? "right" : "left");
  if (dy != 0.0)
    text += std::string(text.empty() ? "" : " and ") + Inches(std::fabs(dy)) + " in " + (dy > 0.0 ? "down" : "up");
  return text;
}

bool AskMoveDesignIn(void* parent, double dx, double dy)
{
  CDV_MessageBox box(parent, kDV_MessageBoxOKCancel | kDV_MessageBoxWarning, nullptr, nullptr);
  box.m_bCustomButton1 = 1;
  box.m_Button1Text = "Move and Print";
  box.Show("Registration Marks",
           "The registration marks around the design would fall outside the printable area of the paper (its "
           "margins of Preferences > Print and Cut included). Move the design %s, so that the marks print "
           "inside it?",
           MoveText(dx, dy).c_str());
  return box.m_nAnswer == kDV_EndOK;
}

bool TellDoesNotFit(void* parent, const std::string& title, const std::string& text, bool printAnyway)
{
  // Without printAnyway there is nothing to decide: the message is shown and the answer is false.
  if (!printAnyway)
  {
    ShowMessageBox(parent, title.c_str(), "%s", text.c_str());
    return false;
  }
  CDV_MessageBox box(parent, kDV_MessageBoxOKCancel | kDV_MessageBoxWarning, nullptr, nullptr);
  box.m_bCustomButton1 = 1;
  box.m_Button1Text = "Print Anyway";
  box.Show(title.c_str(), "%s", text.c_str());
  return box.m_nAnswer == kDV_EndOK;
}

bool Contains(const double area[4], const double box[4])
{
  // Wider than the 1e-9 of MoveIntoArea, so a box shifted flush against an edge counts as inside
  // despite rounding.
  constexpr double kSlack = 1e-6;
  return box[0] >= area[0] - kSlack && box[1] >= area[1] - kSlack && box[2] <= area[2] + kSlack &&
         box[3] <= area[3] + kSlack;
}

void Unite(double box[4], const double other[4])
{
  box[0] = std::min(box[0], other[0]);
  box[1] = std::min(box[1], other[1]);
  box[2] = std::max(box[2], other[2]);
  box[3] = std::max(box[3], other[3]);
}

// Marks around the design, kept inside the area: the design moved in when the user agrees.
// 0 to print, kDV_PrintErrCancelled to stop.
int KeepMarksAroundTheDesignInside(CDV_VrimRegMarksBase* marks, CDV_VrimDocument* document, CDV_VrimPage* page,
                                   const CDV_PrintPageFormat& format, uint32_t flags, const CDV_PrintFitChecks& checks)
{
  double area[4], box[4], design[4];
  // If the area or the marks cannot be measured, there is nothing to keep inside, and the caller
  // goes on to its other checks.
  if (!PrintableAreaOnPage(format, *document, checks.m_dMarkMargins, area) || !GetPrintedMarksBounds(marks, box))
    return 0;
  // Marks and design are joined into one box, since a shift worked out from the marks alone could
  // leave part of the design outside.
  if (GetPrintedDesignBounds(page, (flags & kVrimPrintSelectionOnly) != 0, design))
    Unite(box, design);
  if (Contains(area, box))
    return 0;
  double dx = 0.0, dy = 0.0;
  // The shift found here serves both the question and the move below. An area without extent is
  // refused first, as no position in it could take the box.
  if (area[2] <= area[0] || area[3] <= area[1] || !MoveIntoArea(box, area, dx, dy))
  {
    const std::string text =
        "The design with its registration marks around it takes " + Size(box) + " of the mat, but the paper prints " +
        (area[2] > area[0] && area[3] > area[1] ? "only " + Size(area) + " of it" : std::string("none of it")) +
        " inside its margins (those of Preferences > Print and Cut included): the marks would not print whole. "
        "Make the design smaller, choose larger paper or smaller margins, or print without registration marks. "
        "Nothing was printed.";
    if (checks.doesNotFit)
      checks.doesNotFit("Registration Marks", text, false);
    else
      TellDoesNotFit(checks.m_pParent, "Registration Marks", text, false);
    return kDV_PrintErrCancelled;
  }
  // Hooks set in checks replace the dialogs and the move; where one is empty, the built-in version
  // runs.
  const bool move = checks.moveDesignIn ? checks.moveDesignIn(dx, dy) : AskMoveDesignIn(checks.m_pParent, dx, dy);
  if (!move)
    return kDV_PrintErrCancelled;
  const bool moved = checks.moveDesign ? checks.moveDesign(page, dx, dy) : MovePageObjectsBy(page, dx, dy);
  if (!moved)
    return kDV_PrintErrCancelled;
  // The marks still surround the old position, so they are rebuilt before the caller measures them
  // with MarksFitPrintableArea.
  marks->BuildMarks(document, page);
  return 0;
}

}  // namespace

int PrintWithMarksCheck(CDV_VrimDocument* document, CDV_VrimPage* page, CDV_VrimPrintDialogSettings& options,
                        const CDV_PrintPageFormat& format, uint32_t flags, const char* title,
                        const CDV_PrintFitChecks& checks)
{
  if (options.m_pSession == nullptr || options.m_pSettings == nullptr)
    return kDV_PrintErrNoPrinter;
  CDV_VrimRegMarksBase* marks = GetCurrentRegMarkSettings();
  // The caller's flags are only added to: a bit already set stays set whatever the dialog options
  // say.
  flags |= GetPrintFlags(options, marks != nullptr);
  bool marksAroundDesign = false;
  if ((flags & kVrimPrintRegMarks) && marks && document && page) {
    // Building comes first because the checks below measure the built objects. A page whose
    // m_nRegMarkType is 2 skips the move but still goes through the fit test.
    const bool built = marks->BuildMarks(document, page);
    // Marks placed around the design go where the design lets them: they are kept on the paper.
    marksAroundDesign = built && marks->GetOffsetType() == kVrimMarksAroundDesign && page->m_nRegMarkType != 2;
    if (marksAroundDesign)
    {
      const int kept = KeepMarksAroundTheDesignInside(marks, document, page, format, flags, checks);
      if (kept != 0)
        return kept;
    }
    // This test uses the printer's limits alone, after any move and rebuild. The user may still
    // choose to print here, whereas marks too large for the stricter area above end the job.
    if (!MarksFitPrintableArea(marks, document, format)) {
      const bool print =
          checks.marksOutOfBounds ? checks.marksOutOfBounds() : ConfirmPrintWithMarksOutOfBounds(checks.m_pParent);
      if (!print)
        return kDV_PrintErrCancelled;
    }
  }
  // A design that reaches past the paper's printable area would lose its part outside.
  double area[4], design[4];
  // The design is tested with or without marks, and measured only now so that a move made above is
  // counted. When the area or the design cannot be measured, no question is asked.
  if (document && page && PrintableAreaOnPage(format, *document, nullptr, area) &&
      GetPrintedDesignBounds(page, (flags & kVrimPrintSelectionOnly) != 0, design) && !Contains(area, design))
  {
    const std::string text = "The design (" + Size(design) +
                             ") reaches past the printable area of the paper, which "
                             "takes " +
                             Size(area) + " of the mat: what lies outside it is not printed. Print anyway?";
    const bool print = checks.doesNotFit ? checks.doesNotFit(kFitTitle, text, true)
                                         : TellDoesNotFit(checks.m_pParent, kFitTitle, text, true);
    if (!print)
      return kDV_PrintErrCancelled;
  }
  return PrintPages(options.m_pSession, format, *options.m_pSettings, flags, document, page, title);
}

int PrintWithMarksCheck(CDV_VrimDocument* document, CDV_VrimPage* page, CDV_VrimPrintDialogSettings& options,
                        const CDV_PrintPageFormat& format, uint32_t flags, const char* title,
                        const CDV_MarksOutOfBoundsQuestion& question)
{
  CDV_PrintFitChecks checks;
  // Only the out-of-bounds question is replaced; the other hooks keep their defaults.
  checks.marksOutOfBounds = question;
  return PrintWithMarksCheck(document, page, options, format, flags, title, checks);
}
