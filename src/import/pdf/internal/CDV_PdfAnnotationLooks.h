// The looks viewers build for annotations that have no appearance stream, as content streams run
// through the interpreter: text fields (their value in the DA's font, size and colour, left,
// centred, right or in the cells of a comb field, over the MK background), FreeText (a box in
// its colour, framed in the text's, its lines of text), the text markups from their QuadPoints
// (Highlight, Underline, StrikeOut, Squiggly), Polygon from its Vertices and Text notes (the
// note icon).
#pragma once

namespace PoDoFo {
class PdfObject;
}  // namespace PoDoFo

struct PdfPageInterpreter;

// Draws the look of the annotation (of the page being run, `rect` its Rect ordered: smallest x,
// smallest y, largest x, largest y). False when it is of a kind viewers build no look for, or
// lacks what the look is made of.
bool RunPdfAnnotationLook(PdfPageInterpreter& in, PoDoFo::PdfObject* annotation, const double rect[4]);
