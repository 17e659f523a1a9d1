// PDF colour spaces from outside: the input as a colour-space object followed by colour
// operands, parsed and then given to SetColor, SetColorN and SetComponent.
#include <cstddef>
#include <cstdint>
#include <string>

#include <podofo/podofo.h>

#include "FuzzPdfObject.h"

#include "import/pdf/CDV_PDFParser.h"
#include "import/pdf/CDV_PDFParser_ColorSpace.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  const std::string text(reinterpret_cast<const char*>(data), size);
  try
  {
    PoDoFo::PdfVecObjects objects;
    PoDoFo::PdfTokenizer tokenizer(text.data(), text.size());
    PoDoFo::PdfObject* object = ReadFuzzPdfObject(tokenizer, objects);
    PdfPageInterpreter interpreter;
    CDV_PDFParser_ColorSpace space(&interpreter, 2);
    space.Parse(object, &objects);
    PdfOperandStack operands;
    PoDoFo::PdfVariant operand;
    try
    {
      while (operands.size() < 8)
      {
        tokenizer.GetNextVariant(operand, nullptr);
        operands.push_back(operand);
      }
    }
    catch (const PoDoFo::PdfError&)
    {
      // The operands end with the input.
    }
    PdfOperandStack copy = operands;
    space.SetColor(copy);
    space.SetColorN(operands, &objects);
    for (int i = 0; i < 5; ++i)
      space.SetComponent(i, 0.5);
    CDV_PDFParser_ColorSpace other(&interpreter, 1);
    other.CopyFrom(space);
  }
  catch (const PoDoFo::PdfError&)
  {
  }
  return 0;
}
