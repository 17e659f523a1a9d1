/*
 * Reads PDF numbers strictly, raising InvalidDataType for any other type of value instead of
 * returning a fallback.
 */
#include "import/pdf/internal/CDV_PdfRequiredValues.h"

#include <podofo/podofo.h>

#include "import/pdf/internal/CDV_PdfStreams.h"

using namespace PoDoFo;

double RequirePdfReal(const PdfVariant& value)
{
  if (!IsPdfNumber(value))
    PODOFO_RAISE_ERROR(ePdfError_InvalidDataType);
  return PdfReal(value);
}

int64_t RequirePdfWhole(const PdfVariant& value)
{
  if (!IsPdfNumber(value))
    PODOFO_RAISE_ERROR(ePdfError_InvalidDataType);
  // Reals round down, not toward zero: -2.5 gives -3.
  return PdfWhole(value);
}
