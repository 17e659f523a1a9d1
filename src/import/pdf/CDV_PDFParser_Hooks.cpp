// The interpreter's hand-over points to the text, shading, ExtGState, form and pattern readers,
// in their plainest form: text operators are read and dropped, shadings, ExtGStates and forms
// are skipped.
#include <podofo/podofo.h>

#include "import/pdf/CDV_PDFParser.h"
#include "import/pdf/CDV_VrimObjectImporterPdf.h"

bool RunPdfTextOperator(PdfPageInterpreter&, const std::string&, PdfOperandStack&)
{
  return false;
}

bool TakePdfTextColor(PdfPageInterpreter&, int, double, double, double)
{
  return false;
}

void FreePdfTextRecords(PdfPageInterpreter& interpreter)
{
  interpreter.m_vecTextStates.clear();
  interpreter.m_vecFontEntries.clear();
}


