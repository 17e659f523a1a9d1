#include "import/pdf/internal/CDV_PdfFontOutlines.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <cstdlib>
#include <string>

#include "import/pdf/CDV_PDFParser_Font.h"

namespace {

// The glyph of the character in the face's charmap of that platform and encoding (0 without one).
FT_UInt InCharmap(FT_Face face, int platform, int encoding, FT_ULong character)
{
  for (int i = 0; i < face->num_charmaps; ++i)
  {
    FT_CharMap map = face->charmaps[i];
    if (map->platform_id != platform || map->encoding_id != encoding)
      continue;
    if (FT_Set_Charmap(face, map) != 0)
      return 0;
    return FT_Get_Char_Index(face, character);
  }
  return 0;
}

FT_UInt InEncoding(FT_Face face, FT_Encoding encoding, FT_ULong character)
{
  return FT_Select_Charmap(face, encoding) == 0 ? FT_Get_Char_Index(face, character) : 0;
}

FT_UInt ByName(FT_Face face, const std::string& name)
{
  if (name.empty() || !FT_HAS_GLYPH_NAMES(face))
    return 0;
  return FT_Get_Name_Index(face, const_cast<FT_String*>(name.c_str()));
}

// The Unicode character a glyph name stands for, for the names of the standard Latin set that
// a base encoding gives ("A", "uni0041", "space" ...); 0 when the name is not one of them.
uint32_t NameUnicode(const std::string& name)
{
  if (name.size() == 1 && static_cast<unsigned char>(name[0]) < 0x80)
    return static_cast<unsigned char>(name[0]);
  if (name.size() == 7 && name.compare(0, 3, "uni") == 0)
    return static_cast<uint32_t>(std::strtoul(name.c_str() + 3, nullptr, 16));
  return 0;
}

}  // namespace

uint32_t PdfWinAnsiUnicode(uint32_t code)
{
  static const uint16_t kHigh[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                     0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                     0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                     0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
  if (code >= 0x80 && code < 0xA0)
    return kHigh[code - 0x80];
  return code < 0x100 ? code : 0;
}

CDV_PdfFontProgram::CDV_PdfFontProgram() = default;

CDV_PdfFontProgram::~CDV_PdfFontProgram()
{
  if (m_pFace)
    FT_Done_Face(static_cast<FT_Face>(m_pFace));
  if (m_pLibrary)
    FT_Done_FreeType(static_cast<FT_Library>(m_pLibrary));
}

bool CDV_PdfFontProgram::Open(const uint8_t* data, size_t length)
{
  if (!data || length == 0 || m_pFace)
    return false;
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0)
    return false;
  m_pLibrary = library;
  // FreeType reads the face from these bytes for as long as it is open.
  m_strBytes.assign(reinterpret_cast<const char*>(data), length);
  FT_Face face = nullptr;
  if (FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(m_strBytes.data()),
                         static_cast<FT_Long>(m_strBytes.size()), 0, &face) != 0)
    return false;
  m_pFace = face;
  return true;
}

uint32_t CDV_PdfFontProgram::GlyphOfCode(const CDV_PDFParser_Font& font, uint32_t code)
{
  auto face = static_cast<FT_Face>(m_pFace);
  if (!face)
    return 0;
  if (font.m_nFontKind == 1)
  {
    // The code is the CID: a TrueType descendant maps it through CIDToGIDMap, a CFF one is read
    // by CID (FreeType takes a CID-keyed font's CIDs as its glyph numbers).
    if (font.m_nDescendantKind == 7 && !font.m_vecCidToGid.empty())
      return code < font.m_vecCidToGid.size() ? font.m_vecCidToGid[code] : 0;
    return code < static_cast<uint32_t>(face->num_glyphs) ? code : 0;
  }
  auto named = font.m_mapDifferenceNames.find(code);
  const std::string name = named == font.m_mapDifferenceNames.end() ? std::string() : named->second;
  const std::string encoding = font.m_strEncoding.GetBuffer() ? font.m_strEncoding.GetBuffer() : "";
  const bool symbolic = font.m_pDescriptor && (font.m_pDescriptor->m_nFlags & 4) != 0;
  // The character a base encoding gives the code (WinAnsi for the Latin encodings; the codes
  // below 0x80 agree in all of them).
  uint32_t unicode = name.empty() ? 0 : NameUnicode(name);
  if (unicode == 0 && name.empty() && (!encoding.empty() || !symbolic))
    unicode = PdfWinAnsiUnicode(code);
  FT_UInt glyph = 0;
  if (FT_IS_SFNT(face))
  {
    if (unicode != 0 && !symbolic)
      glyph = InCharmap(face, 3, 1, unicode);
    for (FT_ULong base : {0x0000ul, 0xF000ul, 0xF100ul, 0xF200ul})
      if (glyph == 0)
        glyph = InCharmap(face, 3, 0, base + code);
    if (glyph == 0)
      glyph = InCharmap(face, 1, 0, code);
    if (glyph == 0 && unicode != 0)
      glyph = InCharmap(face, 3, 1, unicode);
    if (glyph == 0)
      glyph = ByName(face, name);
    return glyph;
  }
  // Type 1 and CFF: by the glyph name, else the base encoding's character, else the program's
  // own encoding.
  glyph = ByName(face, name);
  if (glyph == 0 && name.empty() && !encoding.empty() && unicode != 0)
    glyph = InEncoding(face, FT_ENCODING_UNICODE, unicode);
  for (FT_Encoding own :
       {FT_ENCODING_ADOBE_CUSTOM, FT_ENCODING_ADOBE_STANDARD, FT_ENCODING_ADOBE_EXPERT, FT_ENCODING_ADOBE_LATIN_1})
    if (glyph == 0 && name.empty())
      glyph = InEncoding(face, own, code);
  if (glyph == 0 && unicode != 0)
    glyph = InEncoding(face, FT_ENCODING_UNICODE, unicode);
  return glyph;
}

bool CDV_PdfFontProgram::Outline(uint32_t glyph, std::vector<SDV_PdfGlyphSegment>& outline, double& advance)
{
  return ReadImportGlyphOutline(static_cast<FT_Face>(m_pFace), glyph, outline, advance);
}
