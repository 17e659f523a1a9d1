// The two standard encodings of PostScript fonts, as glyph names by character code, and the
// Unicode characters of the glyph names they use.
#pragma once

#include <cstdint>
#include <string>

// The glyph name of the code in StandardEncoding (the default of text fonts) or in
// ISOLatin1Encoding; ".notdef" for a code either leaves empty.
const char* PostscriptStandardEncodingName(int code);
const char* PostscriptIsoLatin1EncodingName(int code);
// The Unicode character a glyph name of those encodings stands for ("uniXXXX" names too); 0
// for another name.
uint32_t PostscriptGlyphNameUnicode(const std::string& name);
