// The glyphs of a font program a PDF embeds (TrueType, Type 1, CFF, OpenType), read with
// FreeType from memory: which glyph a character code of the PDF font selects, its outline in
// ems (y upward) and its own advance. The text of such a font comes in as these outlines, laid
// out by the PDF font's widths, as viewers draw it.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "import/CDV_ImportGlyphOutline.h"

class CDV_PDFParser_Font;

// The outline steps (ems) of the shared walk.
using SDV_PdfGlyphSegment = SDV_ImportGlyphSegment;

class CDV_PdfFontProgram
{
public:
  CDV_PdfFontProgram();
  ~CDV_PdfFontProgram();
  CDV_PdfFontProgram(const CDV_PdfFontProgram&) = delete;
  CDV_PdfFontProgram& operator=(const CDV_PdfFontProgram&) = delete;

  // Opens the program (the bytes are copied and kept); false when FreeType cannot read it.
  bool Open(const uint8_t* data, size_t length);
  // Opens an installed font file that stands in for a font the document does not embed: its
  // glyphs are chosen by the PDF font's glyph names and encoding, as viewers choose them.
  bool OpenSubstitute(const std::string& file, int index);
  // The glyph the character code selects in the PDF font (for a Type 0 font the code is the
  // CID); 0 (the missing glyph) when none does.
  uint32_t GlyphOfCode(const CDV_PDFParser_Font& font, uint32_t code);
  // The glyph's outline and advance, both in ems; false for a glyph the program cannot load.
  // Each glyph is read once.
  bool Outline(uint32_t glyph, std::vector<SDV_PdfGlyphSegment>& outline, double& advance);
  bool IsSubstitute() const { return m_bSubstitute; }

private:
  struct SDV_Glyph
  {
    bool loaded = false;
    double advance = 0.0;
    std::vector<SDV_PdfGlyphSegment> outline;
  };
  uint32_t SubstituteGlyph(const CDV_PDFParser_Font& font, uint32_t code);

  std::map<uint32_t, SDV_Glyph> m_mapGlyphs;
  bool m_bSubstitute = false;
  std::string m_strBytes;
  void* m_pLibrary = nullptr;  // FT_Library
  void* m_pFace = nullptr;     // FT_Face
};

// The Unicode character of a code in WinAnsiEncoding (0 for an unused code).
uint32_t PdfWinAnsiUnicode(uint32_t code);
// The Unicode character of a code in the named base encoding ("WinAnsiEncoding",
// "MacRomanEncoding", "StandardEncoding"; any other name reads as WinAnsiEncoding).
uint32_t PdfEncodingUnicode(const std::string& encoding, uint32_t code);
