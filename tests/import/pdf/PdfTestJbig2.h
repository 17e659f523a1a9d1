// A JBIG2 writer for the tests of scanned text: a shared symbol dictionary (the globals stream a
// PDF names in /JBIG2Globals) and a page whose text region places those symbols, both coded with
// the standard Huffman tables, as encoders of scanned pages write them. The symbols of the
// dictionary are one height class stored as an uncompressed collective bitmap, all exported; the
// text region's symbol codes are given by their lengths, sent through the run-length code table.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "PdfTestPictures.h"

namespace pdftest {

// Bits written from the most significant bit of each byte on.
class Jbig2Bits
{
public:
  void Put(uint32_t value, int count)
  {
    for (int i = count - 1; i >= 0; --i)
    {
      if (m_nUsed % 8 == 0)
        m_strBytes += '\0';
      if ((value >> i) & 1)
        m_strBytes.back() = static_cast<char>(m_strBytes.back() | (0x80 >> (m_nUsed % 8)));
      ++m_nUsed;
    }
  }
  // Pads the last byte with zero bits.
  void Align() { m_nUsed = static_cast<int>(m_strBytes.size()) * 8; }
  void Bytes(const std::string& bytes)
  {
    Align();
    m_strBytes += bytes;
    m_nUsed = static_cast<int>(m_strBytes.size()) * 8;
  }
  const std::string& Data() const { return m_strBytes; }

private:
  std::string m_strBytes;
  int m_nUsed = 0;
};

// One line of a Huffman table: the length of its prefix, the bits of the offset that follow it and
// the lowest value it codes; the lower range line codes downward from its value, the out-of-band
// line codes no value.
struct Jbig2HuffmanLine
{
  enum Kind
  {
    Range,
    Lower,
    Upper,
    OutOfBand
  };
  int m_nPrefixLength = 0;
  int m_nRangeLength = 0;
  int32_t m_nLow = 0;
  Kind m_eKind = Range;
};

// A Huffman table whose prefixes are assigned from their lengths in the order of its lines, the
// canonical assignment every JBIG2 table (standard, user or symbol ID) uses.
class Jbig2Huffman
{
public:
  explicit Jbig2Huffman(std::vector<Jbig2HuffmanLine> lines) : m_vecLines(std::move(lines))
  {
    int longest = 0;
    for (const auto& l : m_vecLines)
      longest = std::max(longest, l.m_nPrefixLength);
    std::vector<uint32_t> count(static_cast<size_t>(longest) + 1, 0);
    for (const auto& l : m_vecLines)
      if (l.m_nPrefixLength > 0)
        ++count[static_cast<size_t>(l.m_nPrefixLength)];
    m_vecCodes.assign(m_vecLines.size(), 0);
    uint32_t first = 0;
    for (int length = 1; length <= longest; ++length)
    {
      first = (first + count[static_cast<size_t>(length) - 1]) * 2;
      uint32_t code = first;
      for (size_t i = 0; i < m_vecLines.size(); ++i)
        if (m_vecLines[i].m_nPrefixLength == length)
          m_vecCodes[i] = code++;
    }
  }

  // Writes `value` by the line whose range holds it; false when none does.
  bool Put(Jbig2Bits& bits, int64_t value) const
  {
    for (size_t i = 0; i < m_vecLines.size(); ++i)
    {
      const Jbig2HuffmanLine& l = m_vecLines[i];
      if (l.m_nPrefixLength == 0 || l.m_eKind == Jbig2HuffmanLine::OutOfBand)
        continue;
      int64_t offset = -1;
      if (l.m_eKind == Jbig2HuffmanLine::Lower)
        offset = value <= l.m_nLow ? l.m_nLow - value : -1;
      else if (l.m_eKind == Jbig2HuffmanLine::Upper)
        offset = value >= l.m_nLow ? value - l.m_nLow : -1;
      else if (value >= l.m_nLow && value - l.m_nLow < (int64_t{1} << l.m_nRangeLength))
        offset = value - l.m_nLow;
      if (offset < 0)
        continue;
      bits.Put(m_vecCodes[i], l.m_nPrefixLength);
      bits.Put(static_cast<uint32_t>(offset), l.m_nRangeLength);
      return true;
    }
    return false;
  }
  // Writes the out-of-band value; false when the table has none.
  bool PutOutOfBand(Jbig2Bits& bits) const
  {
    for (size_t i = 0; i < m_vecLines.size(); ++i)
      if (m_vecLines[i].m_eKind == Jbig2HuffmanLine::OutOfBand)
      {
        bits.Put(m_vecCodes[i], m_vecLines[i].m_nPrefixLength);
        return true;
      }
    return false;
  }

private:
  std::vector<Jbig2HuffmanLine> m_vecLines;
  std::vector<uint32_t> m_vecCodes;
};

// The standard tables the writer uses, line for line as the JBIG2 standard lists them.
namespace jbig2tables {

using L = Jbig2HuffmanLine;

// B.1: sizes and runs of the export flags.
inline Jbig2Huffman B1()
{
  return Jbig2Huffman({{1, 4, 0}, {2, 8, 16}, {3, 16, 272}, {3, 32, 65808, L::Upper}});
}
// B.2: differences of symbol widths, with out-of-band.
inline Jbig2Huffman B2()
{
  return Jbig2Huffman(
      {{1, 0, 0}, {2, 0, 1}, {3, 0, 2}, {4, 3, 3}, {5, 6, 11}, {6, 32, 75, L::Upper}, {6, 0, 0, L::OutOfBand}});
}
// B.4: differences of height class heights.
inline Jbig2Huffman B4()
{
  return Jbig2Huffman({{1, 0, 1}, {2, 0, 2}, {3, 0, 3}, {4, 3, 4}, {5, 6, 12}, {5, 32, 76, L::Upper}});
}
// B.6: the first S of a strip.
inline Jbig2Huffman B6()
{
  return Jbig2Huffman({{5, 10, -2048},
                       {4, 9, -1024},
                       {4, 8, -512},
                       {4, 7, -256},
                       {5, 6, -128},
                       {5, 5, -64},
                       {4, 5, -32},
                       {2, 7, 0},
                       {3, 7, 128},
                       {3, 8, 256},
                       {4, 9, 512},
                       {4, 10, 1024},
                       {6, 32, -2049, L::Lower},
                       {6, 32, 2048, L::Upper}});
}
// B.8: the S step between the symbols of a strip, out-of-band ending the strip.
inline Jbig2Huffman B8()
{
  return Jbig2Huffman({{8, 3, -15},
                       {9, 1, -7},
                       {8, 1, -5},
                       {9, 0, -3},
                       {7, 0, -2},
                       {4, 0, -1},
                       {2, 1, 0},
                       {5, 0, 2},
                       {6, 0, 3},
                       {3, 4, 4},
                       {6, 1, 20},
                       {4, 4, 22},
                       {4, 5, 38},
                       {5, 6, 70},
                       {5, 7, 134},
                       {6, 7, 262},
                       {7, 8, 390},
                       {6, 10, 646},
                       {9, 32, -16, L::Lower},
                       {9, 32, 1670, L::Upper},
                       {2, 0, 0, L::OutOfBand}});
}
// B.11: the T step from strip to strip.
inline Jbig2Huffman B11()
{
  return Jbig2Huffman({{1, 0, 1},
                       {2, 1, 2},
                       {4, 0, 4},
                       {4, 1, 5},
                       {5, 1, 7},
                       {5, 2, 9},
                       {6, 2, 13},
                       {7, 2, 17},
                       {7, 3, 21},
                       {7, 4, 29},
                       {7, 5, 45},
                       {7, 6, 77},
                       {7, 32, 141, L::Upper}});
}

}  // namespace jbig2tables

// A symbol: rows of '#' (black) and '.' (white), all of one length.
using Jbig2Symbol = std::vector<std::string>;

// A symbol dictionary segment's data: the symbols (of one height, in order of width, which never
// shrinks) coded with Huffman tables B.4, B.2 and B.1, stored as one uncompressed collective
// bitmap, every symbol exported. Empty when the symbols do not fit that form.
inline std::string Jbig2SymbolDictionary(const std::vector<Jbig2Symbol>& symbols)
{
  if (symbols.empty())
    return {};
  const size_t height = symbols[0].size();
  Jbig2Bits bits;
  if (!jbig2tables::B4().Put(bits, static_cast<int64_t>(height)))
    return {};
  const Jbig2Huffman widths = jbig2tables::B2();
  size_t last = 0;
  for (const Jbig2Symbol& s : symbols)
  {
    if (s.size() != height || s[0].size() < last || !widths.Put(bits, static_cast<int64_t>(s[0].size() - last)))
      return {};
    last = s[0].size();
  }
  widths.PutOutOfBand(bits);
  jbig2tables::B1().Put(bits, 0);  // the collective bitmap is not compressed
  std::string collective;
  for (size_t y = 0; y < height; ++y)
  {
    Jbig2Bits row;
    for (const Jbig2Symbol& s : symbols)
      for (char c : s[y])
        row.Put(c == '#' ? 1 : 0, 1);
    row.Align();
    collective += row.Data();
  }
  bits.Bytes(collective);
  // The export flags as runs, starting with a run of symbols not exported: none, then all.
  jbig2tables::B1().Put(bits, 0);
  jbig2tables::B1().Put(bits, static_cast<int64_t>(symbols.size()));
  bits.Align();
  // Flags: Huffman coding, standard tables B.4, B.2, B.1, B.1; no refinement or aggregation.
  return std::string("\x00\x01", 2) + Be32(static_cast<uint32_t>(symbols.size())) +
         Be32(static_cast<uint32_t>(symbols.size())) + bits.Data();
}

// A symbol placed on a text region: its index in the dictionary and its top left pixel.
struct Jbig2Placement
{
  int m_nSymbol = 0;
  int m_nX = 0;
  int m_nY = 0;
};

// A text region segment's data: `strips` of placements (each strip's symbols from left to right,
// all of one bottom row, strips from top to bottom) in a region of `width` by `height` at `x`, `y`
// of the page, coded with Huffman tables B.6, B.8 and B.11, one strip a row of symbols, reference
// corner bottom left. The symbol ID codes have the lengths `codeLengths` (one a symbol, a complete
// prefix code), sent through a run-length code table whose prefix lengths are `runLengths`
// (35 of them). Empty when a value falls outside its table.
inline std::string Jbig2TextRegion(int width, int height, int x, int y, const std::vector<Jbig2Symbol>& symbols,
                                   const std::vector<std::vector<Jbig2Placement>>& strips,
                                   const std::vector<int>& codeLengths, const std::vector<int>& runLengths)
{
  size_t instances = 0;
  for (const auto& strip : strips)
    instances += strip.size();
  std::string data = Be32(static_cast<uint32_t>(width)) + Be32(static_cast<uint32_t>(height)) +
                     Be32(static_cast<uint32_t>(x)) + Be32(static_cast<uint32_t>(y)) + '\0';
  // Flags: Huffman coding, one strip a row, reference corner bottom left, OR; standard tables.
  data += std::string("\x00\x01\x00\x00", 4) + Be32(static_cast<uint32_t>(instances));
  Jbig2Bits bits;
  // The symbol ID table: the run-length code table's prefix lengths, then each symbol's code
  // length as its run-length code (lengths 0 to 31 are sent as themselves).
  std::vector<Jbig2HuffmanLine> runLines;
  for (int length : runLengths)
  {
    bits.Put(static_cast<uint32_t>(length), 4);
    runLines.push_back({length, 0, static_cast<int32_t>(runLines.size())});
  }
  const Jbig2Huffman runCodes(runLines);
  std::vector<Jbig2HuffmanLine> idLines;
  for (int length : codeLengths)
  {
    if (!runCodes.Put(bits, length))
      return {};
    idLines.push_back({length, 0, static_cast<int32_t>(idLines.size())});
  }
  bits.Align();
  const Jbig2Huffman ids(idLines);
  const Jbig2Huffman firstS = jbig2tables::B6(), stepS = jbig2tables::B8(), stepT = jbig2tables::B11();
  // The strips' T values start at minus the first step, one row above the region's top.
  int stripT = -1;
  bool ok = stepT.Put(bits, 1);
  int firstX = 0;
  for (const auto& strip : strips)
  {
    if (strip.empty())
      return {};
    const Jbig2Placement& head = strip[0];
    const int bottom = head.m_nY + static_cast<int>(symbols[static_cast<size_t>(head.m_nSymbol)].size()) - 1;
    ok = ok && stepT.Put(bits, bottom - stripT) && firstS.Put(bits, head.m_nX - firstX);
    stripT = bottom;
    firstX = head.m_nX;
    int s = 0;
    for (size_t i = 0; i < strip.size() && ok; ++i)
    {
      const Jbig2Placement& p = strip[i];
      if (i > 0)
        ok = stepS.Put(bits, p.m_nX - s);
      ok = ok && ids.Put(bits, p.m_nSymbol);
      // The S value after a symbol is its rightmost column.
      s = p.m_nX + static_cast<int>(symbols[static_cast<size_t>(p.m_nSymbol)][0].size()) - 1;
    }
    ok = ok && stepS.PutOutOfBand(bits);
  }
  if (!ok)
    return {};
  bits.Align();
  return data + bits.Data();
}

// A scanned page of text as PDF embeds it: the globals stream of one symbol dictionary (segment
// 0) and the page stream of its information, one immediate text region referring to the
// dictionary, and, with `end`, the end of the page.
struct Jbig2TextStreams
{
  std::string m_strGlobals;
  std::string m_strPage;
};

inline Jbig2TextStreams Jbig2TextPage(int width, int height, const std::string& dictionary, const std::string& region,
                                      bool end)
{
  Jbig2TextStreams out;
  out.m_strGlobals = Jbig2Segment(0, 0, dictionary, {}, 0);
  out.m_strPage = Jbig2Segment(1, 48, Jbig2PageInfo(width, height)) + Jbig2Segment(2, 6, region, {0});
  if (end)
    out.m_strPage += Jbig2Segment(3, 49, "");
  return out;
}

}  // namespace pdftest
