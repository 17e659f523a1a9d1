// PDF functions from outside: the input as one PDF object made into a function and evaluated
// at 0, 0.5 and 1, and the raw input run as a calculator program.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <podofo/podofo.h>

#include "FuzzPdfObject.h"

#include "import/pdf/CDV_PDFParser_Function.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  const std::string text(reinterpret_cast<const char*>(data), size);
  CDV_PDFParser_FunctionPostscript calculator;
  calculator.LoadProgram(nullptr, nullptr, text.data(), text.size());
  try
  {
    PoDoFo::PdfVecObjects objects;
    PoDoFo::PdfTokenizer tokenizer(text.data(), text.size());
    PoDoFo::PdfObject* object = ReadFuzzPdfObject(tokenizer, objects);
    std::unique_ptr<CDV_PDFParser_Function> function(CDV_PDFParser_Function::Create(object, &objects, nullptr));
    if (function)
      for (double x : {0.0, 0.5, 1.0})
      {
        std::vector<double> out;
        function->Evaluate(&x, out);
      }
  }
  catch (const PoDoFo::PdfError&)
  {
  }
  return 0;
}
