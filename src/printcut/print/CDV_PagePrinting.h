// Printing the current page of a document with its registration marks: the option bits of a
// print, the printable area of a page format and its place on the mat, the fit test of the
// marks with its warning, and the page itself drawn into a one-page PDF of the paper's size and
// handed to the queue.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "printcut/print/CDV_PrintPageFormat.h"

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

// The two ways the printable area is carried onto the mat.
enum class EDV_PrintAreaReading
{
  // Horizontal mat on portrait paper: (y, x + mat height − paper width); vertical mat on
  // landscape paper: (y, x); otherwise unchanged.
  ByMatAndPaper,
  // Vertical mat on landscape paper: unchanged; otherwise the axes swapped, and a horizontal mat
  // on portrait paper moved along the first axis by mat height − paper height.
  SwappedUnlessVerticalLandscape,
};

// The area (left, top, right, bottom, inches) in mat coordinates under one reading; the result
// is normalised (left ≤ right, top ≤ bottom).
void PrintableAreaOnMat(const double area[4], EDV_PrintAreaReading reading, int32_t matOrientation,
                        int systemOrientation, double matWidth, double matHeight, double paperWidth,
                        double paperHeight, double out[4]);

// Whether the built marks fit the printable area under both readings (a page printed when
// either says they do not fit would lose marks).
bool MarksFitPrintableArea(CDV_VrimRegMarksBase* marks, CDV_VrimDocument* document, const CDV_PrintPageFormat& format);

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

// The print step after the print panel: the options become bits; with marks the set builds them
// for the page and, when they do not fit, the question must answer yes or nothing is printed
// (kDV_PrintErrCancelled); then PrintPages. The default question is the warning window.
int PrintWithMarksCheck(CDV_VrimDocument* document, CDV_VrimPage* page, CDV_VrimPrintDialogSettings& options,
                        const CDV_PrintPageFormat& format, uint32_t flags, const char* title,
                        const CDV_MarksOutOfBoundsQuestion& question = nullptr);
