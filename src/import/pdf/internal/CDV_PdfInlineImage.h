// Inline images of the PDF interpreter (BI, the key and value pairs, ID, the data, EI): the
// dictionary read from the operands with its abbreviations written out, the end of the data
// found as viewers find it, and the picture drawn as an image XObject of that dictionary and
// data would be (every filter, stencil masks in the fill colour). The glyphs of bitmap fonts
// (Type 3 fonts whose procedures paint inline stencils) come in so.
#pragma once

#include <cstddef>

#include "import/pdf/CDV_PDFParser.h"

namespace PoDoFo {
class PdfDictionary;
}  // namespace PoDoFo

// The image's dictionary from the operands between BI and ID (key and value pairs; a pair whose
// key is no name is passed over), its short keys and names written out in full (W Width,
// BPC BitsPerComponent, CS ColorSpace, G DeviceGray, I Indexed, F Filter, Fl FlateDecode, ...).
PoDoFo::PdfDictionary ReadPdfInlineImageDictionary(const PdfOperandStack& operands);

// How many of `bytes` (the data after "ID" and all that follows it) the image's data takes: its
// size from the dictionary when it has no filter (or the Length it gives); for filtered data up
// to the first "EI" after white space from where the data decodes to the picture's size (a JPEG
// to its end marker), else up to the first "EI" of all.
size_t MeasurePdfInlineImage(PdfPageInterpreter& in, const PoDoFo::PdfDictionary& dictionary, const char* bytes,
                             size_t length);

// Draws the inline image of the dictionary and its `length` bytes of data through OnImage, as
// an image XObject of them is drawn. False when no picture results (a damaged or unknown format).
bool DrawPdfInlineImage(PdfPageInterpreter& in, const PoDoFo::PdfDictionary& dictionary, const char* data,
                        size_t length);
