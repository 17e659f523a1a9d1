// Page printing: a Letter page holding 5,000 small filled squares and the registration marks
// drawn at the printer's 300 dots per inch into the one-page PDF that goes to the queue.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "document/CDV_VrimDocument.h"
#include "document/CDV_VrimDocumentHooks.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPage.h"
#include "document/CDV_VrimPathList.h"
#include "foundation/CDV_Color.h"
#include "foundation/CDV_Path.h"
#include "printcut/print/CDV_PagePrinting.h"
#include "printcut/regmarks/CDV_VrimRegMarks.h"

namespace {

// Builds the page once outside the timed loop, so the measured time is that of RenderPrintPdf
// alone, which draws the objects and marks and writes the PDF.
void BM_PrintLetterPageWithMarks(benchmark::State& state)
{
  CDV_VrimDocument document(nullptr);
  CDV_VrimPage* page = new CDV_VrimPage(&document);
  document.AddPage(page);
  CDV_Color black;
  black.SetFromRgbValue(0);
  black.fAlpha = 1.0;
  // 50 columns x 100 rows of 0.1-inch squares inside 1 .. 7.5 x 1 .. 10 inches.
  for (int i = 0; i < 5000; ++i) {
    // Positions are in inches and become document units at 96 per inch. The last square, i = 4999,
    // falls in column 49 and row 99, so it starts at x = 7.37, y = 9.91 and ends at 7.43, 9.96.
    const double x = 1.0 + (i % 50) * 0.13;
    const double y = 1.0 + (i / 50) * 0.09;
    CDV_VrimObjectShape* shape = CDV_VrimObjectShape::Create();
    shape->GetOwnPathList().AddRectangle(CDV_Box2d{x * 96, y * 96, (x + 0.06) * 96, (y + 0.05) * 96});
    shape->RecomputeBoundsFromPaths();
    shape->SetFillType(1);
    shape->SetFillColor(black);
    page->AddObject(shape, 0, nullptr);
  }
  CDV_VrimRegMarks marks;
  CDV_VrimDocumentHooks& hooks = GetDocumentHooks();
  hooks.getCurrentCutter = [] { return reinterpret_cast<CDV_VrimCutter*>(0x40); };
  hooks.getRegMarkSettings = [&marks](CDV_VrimCutter*) -> CDV_VrimRegMarksBase* { return &marks; };
  TDV_PrintMedia letter;
  letter.m_strName = "Letter";
  // Points, 72 per inch: 612 x 792 is 8.5 x 11 inches, and the margins of 18 are a quarter inch.
  letter.m_dWidth = 612;
  letter.m_dHeight = 792;
  letter.m_dMarginLeft = letter.m_dMarginTop = letter.m_dMarginRight = letter.m_dMarginBottom = 18;
  CDV_PrintPageFormat format = CDV_PrintPageFormat::For("bench", letter);
  CDV_Path pdf;
  pdf.SetInTempFolder("bench_print.pdf", 1);
  const std::string path = pdf.GetPathString();
  for (auto _ : state) {
    int error = RenderPrintPdf(&document, page, format, kVrimDefaultPrintResolution,
                               kVrimPrintRenderDocument | kVrimPrintRegMarks, path);
    if (error != 0)
      state.SkipWithError("the page could not be drawn");
  }
  std::remove(path.c_str());
  // The hooks outlive this function and one captures the local marks by reference, so both are
  // cleared before marks is destroyed.
  hooks.getCurrentCutter = nullptr;
  hooks.getRegMarkSettings = nullptr;
}
BENCHMARK(BM_PrintLetterPageWithMarks)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
