// EPS files with a Type 42 font made from an installed TrueType font the way drivers that
// download glyphs as a document needs them write it: the sfnts strings hold the font's tables
// without glyf and loca (head, hhea, hmtx, maxp and the hinting tables, one string each), and the
// glyph descriptions of the characters shown are the strings of the font's GlyphDirectory, an
// array by glyph number or a dictionary keyed by it. The reader of the font's tables is here too,
// so that a test knows the glyph numbers, widths and left edges in the font's own units. Header
// only: the importer's tests and its comparison with Ghostscript write them.
#pragma once

#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "support/TestSupport.h"

namespace vrimtest {

// A TrueType font file's tables by tag, with the numbers the files below need.
class CDV_TrueTypeTables
{
public:
  // False when the file is not a TrueType font with the tables a Type 42 font needs.
  bool Read(const std::string& path)
  {
    m_Bytes = ReadBytes(path);
    m_Tables.clear();
    if (m_Bytes.size() < 12)
      return false;
    const uint32_t count = U16(m_Bytes, 4);
    for (uint32_t i = 0; i < count && 12 + 16 * (i + 1) <= m_Bytes.size(); ++i)
    {
      const size_t record = 12 + 16 * i;
      const uint32_t offset = U32(m_Bytes, record + 8), length = U32(m_Bytes, record + 12);
      if (uint64_t{offset} + length > m_Bytes.size())
        return false;
      m_Tables[m_Bytes.substr(record, 4)] = m_Bytes.substr(offset, length);
    }
    for (const char* tag : {"head", "hhea", "hmtx", "maxp", "cmap", "loca", "glyf"})
      if (m_Tables.count(tag) == 0)
        return false;
    return true;
  }

  const std::string& Table(const std::string& tag) const { return m_Tables.at(tag); }
  bool Has(const std::string& tag) const { return m_Tables.count(tag) != 0; }
  uint32_t UnitsPerEm() const { return U16(Table("head"), 18); }
  uint32_t GlyphCount() const { return U16(Table("maxp"), 4); }
  // The font's box in its units: xMin, yMin, xMax, yMax.
  int Box(int i) const { return S16(Table("head"), 36 + 2 * i); }

  // The glyph number of a character by the cmap's Windows Unicode subtable (format 4); 0 when
  // it has none.
  uint32_t GlyphOf(uint32_t character) const
  {
    const std::string& cmap = Table("cmap");
    for (uint32_t i = 0, n = U16(cmap, 2); i < n; ++i)
    {
      const size_t record = 4 + 8 * i;
      if (U16(cmap, record) != 3 || U16(cmap, record + 2) != 1)
        continue;
      const size_t sub = U32(cmap, record + 4);
      if (U16(cmap, sub) != 4)
        continue;
      const uint32_t segments = U16(cmap, sub + 6) / 2;
      const size_t ends = sub + 14, starts = ends + 2 * segments + 2, deltas = starts + 2 * segments,
                   ranges = deltas + 2 * segments;
      for (uint32_t s = 0; s < segments; ++s)
      {
        if (character > U16(cmap, ends + 2 * s) || character < U16(cmap, starts + 2 * s))
          continue;
        const uint32_t delta = U16(cmap, deltas + 2 * s), range = U16(cmap, ranges + 2 * s);
        if (range == 0)
          return (character + delta) & 0xFFFF;
        const uint32_t glyph = U16(cmap, ranges + 2 * s + range + 2 * (character - U16(cmap, starts + 2 * s)));
        return glyph == 0 ? 0 : (glyph + delta) & 0xFFFF;
      }
    }
    return 0;
  }

  // The glyph's description in the glyf table (empty for a glyph without contours).
  std::string GlyphData(uint32_t glyph) const
  {
    const std::string& loca = Table("loca");
    const bool longOffsets = S16(Table("head"), 50) == 1;
    const uint32_t from = longOffsets ? U32(loca, 4 * glyph) : 2 * U16(loca, 2 * glyph);
    const uint32_t to = longOffsets ? U32(loca, 4 * glyph + 4) : 2 * U16(loca, 2 * glyph + 2);
    return Table("glyf").substr(from, to - from);
  }
  // The advance width and the left edge (the description's xMin) of the glyph, in font units.
  uint32_t Advance(uint32_t glyph) const
  {
    const uint32_t metrics = U16(Table("hhea"), 34);
    return U16(Table("hmtx"), 4 * (glyph < metrics ? glyph : metrics - 1));
  }
  int LeftEdge(uint32_t glyph) const
  {
    const std::string data = GlyphData(glyph);
    return data.size() < 10 ? 0 : S16(data, 2);
  }
  // True when the glyph is drawn by contours of its own (not made of other glyphs).
  bool IsSimple(uint32_t glyph) const
  {
    const std::string data = GlyphData(glyph);
    return data.empty() || S16(data, 0) >= 0;
  }

  static uint32_t U16(const std::string& b, size_t at)
  {
    return at + 2 > b.size()
               ? 0
               : (static_cast<uint32_t>(static_cast<uint8_t>(b[at])) << 8) | static_cast<uint8_t>(b[at + 1]);
  }
  static uint32_t U32(const std::string& b, size_t at) { return (U16(b, at) << 16) | U16(b, at + 2); }
  static int S16(const std::string& b, size_t at) { return static_cast<int16_t>(U16(b, at)); }

private:
  std::string m_Bytes;
  std::map<std::string, std::string> m_Tables;
};

enum class EDV_GlyphDirectoryForm
{
  kArray,
  kDictionary,
};

// How the file below writes its font.
struct SDV_Type42GlyphDirectoryFont
{
  std::string name = "DownloadedSans";
  EDV_GlyphDirectoryForm form = EDV_GlyphDirectoryForm::kArray;
  // The characters whose glyphs the GlyphDirectory holds (glyph 0, the missing-glyph shape, is
  // always there).
  std::string characters;
  // Those of them whose glyphs are put into the GlyphDirectory only when the content runs
  // DownloadGlyphs, after the font is defined, as a driver downloads glyphs the text needs.
  std::string later;
  // The Metrics dictionary's entries as PostScript text ("/c111 0.9 def" gives the glyph of the
  // character o, whose glyph name is c111, a width of 0.9 em); none when empty.
  std::string metrics;
  // With 2 or 4, the font's MetricsCount: each glyph's string starts with that many 16-bit
  // numbers (its advance and left side bearing, then for 4 zeros for the vertical ones).
  int metricsCount = 0;
};

inline std::string PostscriptHex(const std::string& bytes)
{
  static const char* const kDigits = "0123456789ABCDEF";
  std::string hex = "<";
  for (size_t i = 0; i < bytes.size(); ++i)
  {
    hex += kDigits[static_cast<uint8_t>(bytes[i]) >> 4];
    hex += kDigits[static_cast<uint8_t>(bytes[i]) & 15];
    if (i % 40 == 39 && i + 1 < bytes.size())
      hex += '\n';
  }
  return hex + ">";
}

// The sfnt of the font's tables of `tags` (those it has), a table directory with offsets into
// the tables that follow it, as PostScript strings: the directory, then a string a table.
inline std::string SfntsWithout(const CDV_TrueTypeTables& font, const std::vector<std::string>& tags)
{
  std::vector<std::string> kept;
  for (const std::string& tag : tags)
    if (font.Has(tag))
      kept.push_back(tag);
  auto put16 = [](std::string& s, uint32_t v) {
    s += static_cast<char>(v >> 8);
    s += static_cast<char>(v & 0xFF);
  };
  auto put32 = [&](std::string& s, uint32_t v) {
    put16(s, v >> 16);
    put16(s, v & 0xFFFF);
  };
  std::string directory;
  put32(directory, 0x00010000);
  put16(directory, static_cast<uint32_t>(kept.size()));
  uint32_t power = 1, log2 = 0;
  while (power * 2 <= kept.size())
    power *= 2, ++log2;
  put16(directory, power * 16);
  put16(directory, log2);
  put16(directory, static_cast<uint32_t>(kept.size()) * 16 - power * 16);
  uint32_t offset = static_cast<uint32_t>(12 + 16 * kept.size());
  std::string strings;
  for (const std::string& tag : kept)
  {
    std::string table = font.Table(tag);
    directory += tag;
    put32(directory, 0);
    put32(directory, offset);
    put32(directory, static_cast<uint32_t>(table.size()));
    table.resize((table.size() + 3) & ~size_t{3}, '\0');
    offset += static_cast<uint32_t>(table.size());
    strings += PostscriptHex(table) + "\n";
  }
  return PostscriptHex(directory) + "\n" + strings;
}

// The definition of the font (em units: FontMatrix [1 0 0 1 0 0]), each character's glyph named
// c<code>; empty when a character's glyph is not in the font or is made of other glyphs.
inline std::string Type42GlyphDirectoryFont(const CDV_TrueTypeTables& font, const SDV_Type42GlyphDirectoryFont& how)
{
  std::map<uint32_t, std::string> glyphs{{0, font.GlyphData(0)}};
  std::string encoding, charStrings = "/.notdef 0 def\n";
  for (char c : how.characters)
  {
    const uint32_t code = static_cast<uint8_t>(c);
    const uint32_t glyph = font.GlyphOf(code);
    if (glyph == 0 || !font.IsSimple(glyph))
      return std::string();
    glyphs[glyph] = font.GlyphData(glyph);
    encoding += "Encoding " + std::to_string(code) + " /c" + std::to_string(code) + " put\n";
    charStrings += "/c" + std::to_string(code) + " " + std::to_string(glyph) + " def\n";
  }
  const double em = font.UnitsPerEm();
  char box[160];
  std::snprintf(box, sizeof box, "/FontBBox [%.4f %.4f %.4f %.4f] def\n", font.Box(0) / em, font.Box(1) / em,
                font.Box(2) / em, font.Box(3) / em);
  std::string text = "12 dict begin\n/FontType 42 def\n/FontName /" + how.name +
                     " def\n/FontMatrix [1 0 0 1 0 0] def\n/PaintType 0 def\n" + box +
                     "/Encoding 256 array def 0 1 255 { Encoding exch /.notdef put } for\n" + encoding +
                     "/CharStrings " + std::to_string(glyphs.size() + 1) + " dict def CharStrings begin\n" +
                     charStrings + "end\n/sfnts [\n" +
                     SfntsWithout(font, {"head", "hhea", "hmtx", "maxp", "cvt ", "fpgm", "prep"}) + "] def\n";
  if (how.form == EDV_GlyphDirectoryForm::kArray)
    text += "/GlyphDirectory " + std::to_string(font.GlyphCount()) + " array def\n";
  else
    text += "/GlyphDirectory " + std::to_string(glyphs.size()) + " dict def\n";
  std::map<uint32_t, bool> later;
  for (char c : how.later)
    later[font.GlyphOf(static_cast<uint8_t>(c))] = true;
  std::string download = "/DownloadGlyphs { /" + how.name + " findfont /GlyphDirectory get\n";
  if (how.metricsCount != 0)
    text += "/MetricsCount " + std::to_string(how.metricsCount) + " def\n";
  for (const auto& [glyph, data] : glyphs)
  {
    std::string metrics;
    for (int i = 0; i < how.metricsCount; ++i)
    {
      const int value = i == 0 ? static_cast<int>(font.Advance(glyph)) : i == 1 ? font.LeftEdge(glyph) : 0;
      metrics += static_cast<char>((value >> 8) & 0xFF);
      metrics += static_cast<char>(value & 0xFF);
    }
    const std::string put = std::to_string(glyph) + " " + PostscriptHex(metrics + data) + " put\n";
    if (later.count(glyph) != 0)
      download += "dup " + put;
    else
      text += "GlyphDirectory " + put;
  }
  if (!how.metrics.empty())
    text += "/Metrics 4 dict def Metrics begin " + how.metrics + " end\n";
  return text + "FontName currentdict end definefont pop\n" + download + "pop } def\n";
}

// An EPS of the page's size whose prologue defines the font; `content` shows text in it.
inline std::string Type42GlyphDirectoryEps(const CDV_TrueTypeTables& font, const SDV_Type42GlyphDirectoryFont& how,
                                           const std::string& content, int width, int height)
{
  const std::string definition = Type42GlyphDirectoryFont(font, how);
  if (definition.empty())
    return std::string();
  return "%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 0 0 " + std::to_string(width) + " " + std::to_string(height) +
         "\n%%EndComments\n" + definition + content + "showpage\n%%EOF\n";
}

}  // namespace vrimtest
