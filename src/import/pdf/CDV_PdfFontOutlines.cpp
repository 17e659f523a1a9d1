#include "import/pdf/internal/CDV_PdfFontOutlines.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <cstdlib>
#include <fstream>
#include <iterator>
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

// StandardEncoding where it differs from ASCII: pairs of code and character.
constexpr uint16_t kStandardHigh[][2] = {
    {0x27, 0x2019}, {0x60, 0x2018}, {0xA1, 0x00A1}, {0xA2, 0x00A2}, {0xA3, 0x00A3}, {0xA4, 0x2044}, {0xA5, 0x00A5},
    {0xA6, 0x0192}, {0xA7, 0x00A7}, {0xA8, 0x00A4}, {0xA9, 0x0027}, {0xAA, 0x201C}, {0xAB, 0x00AB}, {0xAC, 0x2039},
    {0xAD, 0x203A}, {0xAE, 0xFB01}, {0xAF, 0xFB02}, {0xB1, 0x2013}, {0xB2, 0x2020}, {0xB3, 0x2021}, {0xB4, 0x00B7},
    {0xB6, 0x00B6}, {0xB7, 0x2022}, {0xB8, 0x201A}, {0xB9, 0x201E}, {0xBA, 0x201D}, {0xBB, 0x00BB}, {0xBC, 0x2026},
    {0xBD, 0x2030}, {0xBF, 0x00BF}, {0xC1, 0x0060}, {0xC2, 0x00B4}, {0xC3, 0x02C6}, {0xC4, 0x02DC}, {0xC5, 0x00AF},
    {0xC6, 0x02D8}, {0xC7, 0x02D9}, {0xC8, 0x00A8}, {0xCA, 0x02DA}, {0xCB, 0x00B8}, {0xCD, 0x02DD}, {0xCE, 0x02DB},
    {0xCF, 0x02C7}, {0xD0, 0x2014}, {0xE1, 0x00C6}, {0xE3, 0x00AA}, {0xE8, 0x0141}, {0xE9, 0x00D8}, {0xEA, 0x0152},
    {0xEB, 0x00BA}, {0xF1, 0x00E6}, {0xF5, 0x0131}, {0xF8, 0x0142}, {0xF9, 0x00F8}, {0xFA, 0x0153}, {0xFB, 0x00DF},
};

// MacRomanEncoding from 0x80 on.
constexpr uint16_t kMacRomanHigh[128] = {
    0x00C4, 0x00C5, 0x00C7, 0x00C9, 0x00D1, 0x00D6, 0x00DC, 0x00E1, 0x00E0, 0x00E2, 0x00E4, 0x00E3, 0x00E5,
    0x00E7, 0x00E9, 0x00E8, 0x00EA, 0x00EB, 0x00ED, 0x00EC, 0x00EE, 0x00EF, 0x00F1, 0x00F3, 0x00F2, 0x00F4,
    0x00F6, 0x00F5, 0x00FA, 0x00F9, 0x00FB, 0x00FC, 0x2020, 0x00B0, 0x00A2, 0x00A3, 0x00A7, 0x2022, 0x00B6,
    0x00DF, 0x00AE, 0x00A9, 0x2122, 0x00B4, 0x00A8, 0x2260, 0x00C6, 0x00D8, 0x221E, 0x00B1, 0x2264, 0x2265,
    0x00A5, 0x00B5, 0x2202, 0x2211, 0x220F, 0x03C0, 0x222B, 0x00AA, 0x00BA, 0x03A9, 0x00E6, 0x00F8, 0x00BF,
    0x00A1, 0x00AC, 0x221A, 0x0192, 0x2248, 0x2206, 0x00AB, 0x00BB, 0x2026, 0x00A0, 0x00C0, 0x00C3, 0x00D5,
    0x0152, 0x0153, 0x2013, 0x2014, 0x201C, 0x201D, 0x2018, 0x2019, 0x00F7, 0x25CA, 0x00FF, 0x0178, 0x2044,
    0x00A4, 0x2039, 0x203A, 0xFB01, 0xFB02, 0x2021, 0x00B7, 0x201A, 0x201E, 0x2030, 0x00C2, 0x00CA, 0x00C1,
    0x00CB, 0x00C8, 0x00CD, 0x00CE, 0x00CF, 0x00CC, 0x00D3, 0x00D4, 0x0000, 0x00D2, 0x00DA, 0x00DB, 0x00D9,
    0x0131, 0x02C6, 0x02DC, 0x00AF, 0x02D8, 0x02D9, 0x02DA, 0x00B8, 0x02DD, 0x02DB, 0x02C7,
};

}  // namespace

uint32_t PdfEncodingUnicode(const std::string& encoding, uint32_t code)
{
  if (encoding == "MacRomanEncoding")
    return code >= 0x80 && code < 0x100 ? kMacRomanHigh[code - 0x80] : code < 0x80 ? code : 0;
  if (encoding == "StandardEncoding")
  {
    for (const auto& pair : kStandardHigh)
      if (pair[0] == code)
        return pair[1];
    return code < 0x7F ? code : 0;
  }
  return PdfWinAnsiUnicode(code);
}

namespace {

// The glyph a character code selects in a face's own (built-in) encoding, 0 without one.
FT_UInt InBuiltInEncoding(FT_Face face, uint32_t code)
{
  FT_UInt glyph = 0;
  for (FT_Encoding own :
       {FT_ENCODING_ADOBE_CUSTOM, FT_ENCODING_ADOBE_STANDARD, FT_ENCODING_ADOBE_EXPERT, FT_ENCODING_ADOBE_LATIN_1})
    if (glyph == 0)
      glyph = InEncoding(face, own, code);
  return glyph;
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

bool CDV_PdfFontProgram::OpenSubstitute(const std::string& file, int index)
{
  std::ifstream in(file, std::ios::binary);
  if (!in || m_pFace)
    return false;
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (!Open(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()))
    return false;
  if (index > 0)
  {
    FT_Face face = nullptr;
    if (FT_New_Memory_Face(static_cast<FT_Library>(m_pLibrary), reinterpret_cast<const FT_Byte*>(m_strBytes.data()),
                           static_cast<FT_Long>(m_strBytes.size()), index, &face) != 0)
      return false;
    FT_Done_Face(static_cast<FT_Face>(m_pFace));
    m_pFace = face;
  }
  m_bSubstitute = true;
  return true;
}

uint32_t CDV_PdfFontProgram::SubstituteGlyph(const CDV_PDFParser_Font& font, uint32_t code)
{
  auto face = static_cast<FT_Face>(m_pFace);
  if (font.m_nFontKind == 1)
  {
    // A CID font drawn in another font: by the character the text stands for.
    const int64_t unicode = font.HasCMap() ? font.m_pCMap->Lookup(code) : -1;
    return unicode > 0 ? InEncoding(face, FT_ENCODING_UNICODE, static_cast<FT_ULong>(unicode)) : 0;
  }
  // By the glyph name the encoding gives the code (Differences), else by the character of the
  // base encoding, else by the font's own encoding.
  auto named = font.m_mapDifferenceNames.find(code);
  if (named != font.m_mapDifferenceNames.end())
  {
    if (FT_UInt glyph = ByName(face, named->second))
      return glyph;
    if (const uint32_t unicode = NameUnicode(named->second))
      if (FT_UInt glyph = InEncoding(face, FT_ENCODING_UNICODE, unicode))
        return glyph;
  }
  const std::string encoding = font.m_strEncoding.GetBuffer() ? font.m_strEncoding.GetBuffer() : "";
  if (!encoding.empty())
    if (const uint32_t unicode = PdfEncodingUnicode(encoding, code))
      if (FT_UInt glyph = InEncoding(face, FT_ENCODING_UNICODE, unicode))
        return glyph;
  if (FT_UInt glyph = InBuiltInEncoding(face, code))
    return glyph;
  if (const uint32_t unicode = PdfEncodingUnicode(encoding.empty() ? "StandardEncoding" : encoding, code))
    if (FT_UInt glyph = InEncoding(face, FT_ENCODING_UNICODE, unicode))
      return glyph;
  return InCharmap(face, 3, 0, 0xF000 + code);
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
  if (m_bSubstitute)
    return SubstituteGlyph(font, code);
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
  if (glyph == 0 && name.empty())
    glyph = InBuiltInEncoding(face, code);
  if (glyph == 0 && unicode != 0)
    glyph = InEncoding(face, FT_ENCODING_UNICODE, unicode);
  return glyph;
}

bool CDV_PdfFontProgram::Outline(uint32_t glyph, std::vector<SDV_PdfGlyphSegment>& outline, double& advance)
{
  SDV_Glyph& cached = m_mapGlyphs[glyph];
  if (!cached.loaded)
  {
    cached.loaded = ReadImportGlyphOutline(static_cast<FT_Face>(m_pFace), glyph, cached.outline, cached.advance);
    if (!cached.loaded)
    {
      m_mapGlyphs.erase(glyph);
      outline.clear();
      advance = 0.0;
      return false;
    }
  }
  outline = cached.outline;
  advance = cached.advance;
  return true;
}
