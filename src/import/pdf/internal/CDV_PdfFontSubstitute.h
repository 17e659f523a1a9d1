// The installed font that stands in for a PDF font whose program the document does not embed,
// chosen as viewers choose it: fontconfig's first TrueType, OpenType or Type 1 match for the
// family, weight, slant, width and pitch that the font's name, its descriptor and its widths
// give (its aliases bring the standard 14 names to the metric-compatible URW designs, Arial to
// Liberation Sans).
#pragma once

#include <cstdint>
#include <string>

class CDV_PDFParser_Font;

// The standard 14 name ("Helvetica-BoldOblique", "Times-Roman", "Symbol" ...) that a font name
// ("Arial,Bold", "TimesNewRomanPS-BoldMT", subset prefix and spaces ignored) stands for; empty
// for any other name.
std::string PdfStandardFontName(const std::string& name);

// The font file (and face index) that draws the font's text; false when fontconfig has none.
bool FindPdfSubstituteFont(const CDV_PDFParser_Font& font, std::string& file, int& index);
