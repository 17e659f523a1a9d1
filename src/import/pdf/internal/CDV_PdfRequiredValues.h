// Numbers where a PDF dictionary requires them: a value of another type raises the PDF
// library's type error, which the interpreter turns into skipping the item being read.
#pragma once

#include <cstdint>

namespace PoDoFo {
class PdfVariant;
}  // namespace PoDoFo

double RequirePdfReal(const PoDoFo::PdfVariant& value);
int64_t RequirePdfWhole(const PoDoFo::PdfVariant& value);
