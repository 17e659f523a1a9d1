// The first PDF object of a fuzz input, made into an object of a fresh object list.
#pragma once

#include <podofo/podofo.h>

// Reads one value from the tokenizer and adds it to `objects` (which then deletes its objects);
// throws PoDoFo's error when the input holds none.
inline PoDoFo::PdfObject* ReadFuzzPdfObject(PoDoFo::PdfTokenizer& tokenizer, PoDoFo::PdfVecObjects& objects)
{
  objects.SetAutoDelete(true);
  PoDoFo::PdfVariant variant;
  tokenizer.GetNextVariant(variant, nullptr);
  return objects.CreateObject(variant);
}
