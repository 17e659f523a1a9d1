// The first PDF object of a fuzz input, made into an object of a fresh object list.
#pragma once

#include <podofo/podofo.h>

// Reads one value from the tokenizer and adds it to `objects`; throws PoDoFo's error when the
// input holds none.
inline PoDoFo::PdfObject* ReadFuzzPdfObject(PoDoFo::PdfTokenizer& tokenizer, PoDoFo::PdfVecObjects& objects)
{
  PoDoFo::PdfVariant variant;
  tokenizer.GetNextVariant(variant, nullptr);
  return objects.CreateObject(variant);
}
