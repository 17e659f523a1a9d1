// Printing the current page of a document with its registration marks: the option bits of a
// print, the printable area of a page format and its place on the mat, the fit test of the
// marks with its warning, and the page itself drawn into a one-page PDF of the paper's size and
// handed to the queue.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "printcut/print/internal/CDV_PrintPageFormat.h"

class CDV_VrimDocument;
class CDV_VrimPage;
class CDV_VrimRegMarksBase;
struct CDV_VrimPrintDialogSettings;

// Option bits of a print.
constexpr uint32_t kVrimPrintOutlinesOn = 0x1;
constexpr uint32_t kVrimPrintOutlinesOff = 0x2;
constexpr uint32_t kVrimPrintRegMarks = 0x8;
constexpr uint32_t kVrimPrintSelectionOnly = 0x10;
constexpr uint32_t kVrimPrintMarkDirections = 0x20;
constexpr uint32_t kVrimPrintRenderDocument = 0x400;

// The printer's resolution when it reports none (dots per inch).
constexpr double kVrimDefaultPrintResolution = 300.0;

// 2 + 16 × selection only − outlines, plus 8 when marks are to be printed and a mark set exists.
uint32_t GetPrintFlags(const CDV_VrimPrintDialogSettings& options, bool haveMarkSet);

// The printable area of the page format in inches on the paper as oriented: left, top, right,
// bottom. False for an invalid format.
bool ComputePrintableArea(const CDV_PrintPageFormat& format, double area[4]);

// The area (left, top, right, bottom, inches) of the paper as oriented, on the page as
// RenderPrintPdf lays the page onto the paper: a vertical document as it lies, a horizontal one
// turned a quarter (the page's x along the paper's y, its y against the paper's x from the mat
// height). The result is normalised.
void PaperAreaOnPage(const double area[4], const CDV_VrimDocument& document, double out[4]);

// The printable area of the format on the page as it prints (PaperAreaOnPage of
// ComputePrintableArea); each paper edge at least `margins` (left, top, right, bottom, inches;
// null: none) in. False for an invalid format.
bool PrintableAreaOnPage(const CDV_PrintPageFormat& format, const CDV_VrimDocument& document, const double* margins,
                         double out[4]);

// Whether the built marks fit the printable area of the paper as the page prints on it.
bool MarksFitPrintableArea(CDV_VrimRegMarksBase* marks, CDV_VrimDocument* document, const CDV_PrintPageFormat& format);

// The box (inches) of everything the mark set prints: the corner marks with half their line
// width, the segment marks, the extra, label and job-code objects. False when nothing is built.
bool GetPrintedMarksBounds(CDV_VrimRegMarksBase* marks, double box[4]);

// The box (inches) of the objects a print of the page draws: every object of the page, or the
// selected ones with `selectionOnly`. False for a page without them.
bool GetPrintedDesignBounds(CDV_VrimPage* page, bool selectionOnly, double box[4]);

// Moves every top-level object of the page by (dx, dy) inches, locked ones too (the design keeps
// its layout); false without a page or objects.
bool MovePageObjectsBy(CDV_VrimPage* page, double dx, double dy);

// The move (inches) that brings `box` inside `area`: 0 on each axis where it lies inside. False
// when the box is wider or taller than the area.
bool MoveIntoArea(const double box[4], const double area[4], double& dx, double& dy);

// Draws the page into a one-page PDF of the paper's size (points) at `path`: with
// kVrimPrintRenderDocument the document's page is rendered at the resolution (marks with
// kVrimPrintRegMarks, the selection only with kVrimPrintSelectionOnly) into "print.png" in the
// program's temporary folder and placed at the paper's top-left corner. 0 or kDV_PrintErrRender.
int RenderPrintPdf(CDV_VrimDocument* document, CDV_VrimPage* page, const CDV_PrintPageFormat& format, double resolution,
                   uint32_t flags, const std::string& path);

// Prints page 1 only (the settings' last page is cut to 1 and written back): the PDF is drawn and
// handed to the settings' queue. The first error (kDV_PrintErr… or the print tool's exit status),
// 0 on success; the session keeps it.
int PrintPages(CDV_PrintSession* session, const CDV_PrintPageFormat& format, CDV_PrintSettings& settings,
               uint32_t flags, CDV_VrimDocument* document, CDV_VrimPage* page, const char* title);

// Asks whether to print although the marks do not fit (true: print).
using CDV_MarksOutOfBoundsQuestion = std::function<bool()>;

// What the print step asks and does besides printing, and the margins it keeps the marks in.
// Every empty function has its default: a window over `m_pParent` for the questions, a plain
// move of the page's objects for the move.
struct CDV_PrintFitChecks
{
  // The out-of-bounds warning (marks inside the printable area or the page edges, or at the page's own
  // positions, that leave the paper's printable area): true prints anyway.
  CDV_MarksOutOfBoundsQuestion marksOutOfBounds;
  // The marks around the design would leave the printable area: the design moved by (dx, dy)
  // inches brings them inside. True: move the design and print.
  std::function<bool(double dx, double dy)> moveDesignIn;
  // Moves the page's design by (dx, dy) inches (the workspace records it as an edit); true when
  // it moved.
  std::function<bool(CDV_VrimPage* page, double dx, double dy)> moveDesign;
  // The page cannot be printed whole: the title and the text of why. With `printAnyway` the
  // answer true prints what fits; otherwise nothing is printed whatever the answer.
  std::function<bool(const std::string& title, const std::string& text, bool printAnyway)> doesNotFit;
  // The least distance (inches) of the marks around the design from the paper's left, top,
  // right and bottom edges (Preferences > Print and Cut); the printer's own margins count too.
  double m_dMarkMargins[4] = {0.0, 0.0, 0.0, 0.0};
  void* m_pParent = nullptr;
};

// The print step after the print panel: the options become bits. With marks the set builds them
// for the page. Marks placed around the design are kept inside the printable area narrowed by
// the mark margins: when they would leave it and the design with its marks fits there, the
// design may be moved in (moveDesignIn, then moveDesign, and the marks are built again);
// otherwise doesNotFit says why and nothing is printed. Other marks that leave the printable
// area ask marksOutOfBounds. Then a design that reaches past the printable area asks doesNotFit
// (print anyway). Any answer that stops gives kDV_PrintErrCancelled; then PrintPages.
int PrintWithMarksCheck(CDV_VrimDocument* document, CDV_VrimPage* page, CDV_VrimPrintDialogSettings& options,
                        const CDV_PrintPageFormat& format, uint32_t flags, const char* title,
                        const CDV_PrintFitChecks& checks);
// The same with only the out-of-bounds warning given (the default warning window when empty).
int PrintWithMarksCheck(CDV_VrimDocument* document, CDV_VrimPage* page, CDV_VrimPrintDialogSettings& options,
                        const CDV_PrintPageFormat& format, uint32_t flags, const char* title,
                        const CDV_MarksOutOfBoundsQuestion& question = nullptr);
