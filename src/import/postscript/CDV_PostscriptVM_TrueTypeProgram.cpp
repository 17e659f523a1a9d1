#include "import/postscript/internal/CDV_PostscriptVM_TrueTypeProgram.h"

#include <algorithm>
#include <array>
#include <string>

namespace {

// The sfnt's table directory: a 12-byte header, then a record of 16 bytes a table.
constexpr size_t kHeaderSize = 12;
constexpr size_t kRecordSize = 16;
// head.indexToLocFormat and maxp.numGlyphs.
constexpr size_t kHeadLocFormat = 50;
constexpr size_t kHeadMinSize = 54;
constexpr size_t kMaxpGlyphCount = 4;
constexpr size_t kMaxpMinSize = 6;

uint32_t Read16(const std::vector<uint8_t>& bytes, size_t at)
{
  return (static_cast<uint32_t>(bytes[at]) << 8) | bytes[at + 1];
}

uint32_t Read32(const std::vector<uint8_t>& bytes, size_t at)
{
  return (Read16(bytes, at) << 16) | Read16(bytes, at + 2);
}

void Put16(std::vector<uint8_t>& bytes, size_t at, uint32_t value)
{
  bytes[at] = static_cast<uint8_t>(value >> 8);
  bytes[at + 1] = static_cast<uint8_t>(value);
}

void Put32(std::vector<uint8_t>& bytes, size_t at, uint32_t value)
{
  Put16(bytes, at, value >> 16);
  Put16(bytes, at + 2, value & 0xFFFF);
}

void Append32(std::vector<uint8_t>& bytes, uint32_t value)
{
  bytes.resize(bytes.size() + 4);
  Put32(bytes, bytes.size() - 4, value);
}

// The sum of the table's big-endian 32-bit words, the last one padded with zeros.
uint32_t TableChecksum(const std::vector<uint8_t>& table)
{
  uint32_t sum = 0;
  for (size_t at = 0; at < table.size(); at += 4)
  {
    uint32_t word = 0;
    for (size_t k = 0; k < 4; ++k)
      word = (word << 8) | (at + k < table.size() ? table[at + k] : 0);
    sum += word;
  }
  return sum;
}

struct SDV_Table
{
  std::array<uint8_t, 4> tag{};
  std::vector<uint8_t> bytes;
};

std::string TagText(const std::array<uint8_t, 4>& tag)
{
  return std::string(tag.begin(), tag.end());
}

SDV_Table* FindTable(std::vector<SDV_Table>& tables, const char* tag)
{
  for (SDV_Table& table : tables)
    if (TagText(table.tag) == tag)
      return &table;
  return nullptr;
}

}  // namespace

bool AssemblePostscriptTrueTypeGlyphs(const std::vector<uint8_t>& program,
                                      const std::map<uint32_t, std::vector<uint8_t>>& glyphs, std::vector<uint8_t>& out)
{
  out.clear();
  if (program.size() < kHeaderSize)
    return false;
  const uint32_t count = Read16(program, 4);
  if (program.size() < kHeaderSize + count * kRecordSize)
    return false;
  std::vector<SDV_Table> tables;
  for (uint32_t i = 0; i < count; ++i)
  {
    const size_t record = kHeaderSize + i * kRecordSize;
    SDV_Table table;
    std::copy(program.begin() + static_cast<std::ptrdiff_t>(record),
              program.begin() + static_cast<std::ptrdiff_t>(record + 4), table.tag.begin());
    const uint64_t offset = Read32(program, record + 8), length = Read32(program, record + 12);
    if (offset + length > program.size())
      return false;
    const std::string tag = TagText(table.tag);
    if (tag == "glyf" || tag == "loca")
      continue;
    table.bytes.assign(program.begin() + static_cast<std::ptrdiff_t>(offset),
                       program.begin() + static_cast<std::ptrdiff_t>(offset + length));
    tables.push_back(std::move(table));
  }
  SDV_Table* head = FindTable(tables, "head");
  SDV_Table* maxp = FindTable(tables, "maxp");
  if (!head || !maxp || head->bytes.size() < kHeadMinSize || maxp->bytes.size() < kMaxpMinSize)
    return false;
  if (!glyphs.empty() && glyphs.rbegin()->first > kPostscriptMaxTrueTypeGlyph)
    return false;
  const uint32_t glyphCount =
      std::max(Read16(maxp->bytes, kMaxpGlyphCount), glyphs.empty() ? 0u : glyphs.rbegin()->first + 1);
  Put16(maxp->bytes, kMaxpGlyphCount, glyphCount);
  Put16(head->bytes, kHeadLocFormat, 1);
  // Each description starts on a 4-byte boundary of the glyf table.
  SDV_Table glyf{{'g', 'l', 'y', 'f'}, {}}, loca{{'l', 'o', 'c', 'a'}, {}};
  for (uint32_t glyph = 0; glyph < glyphCount; ++glyph)
  {
    Append32(loca.bytes, static_cast<uint32_t>(glyf.bytes.size()));
    auto it = glyphs.find(glyph);
    if (it == glyphs.end())
      continue;
    glyf.bytes.insert(glyf.bytes.end(), it->second.begin(), it->second.end());
    glyf.bytes.resize((glyf.bytes.size() + 3) & ~size_t{3}, 0);
  }
  Append32(loca.bytes, static_cast<uint32_t>(glyf.bytes.size()));
  tables.push_back(std::move(glyf));
  tables.push_back(std::move(loca));
  // The directory in the order of the tags, as readers search it.
  std::sort(tables.begin(), tables.end(), [](const SDV_Table& a, const SDV_Table& b) { return a.tag < b.tag; });
  const uint32_t n = static_cast<uint32_t>(tables.size());
  uint32_t power = 1, log2 = 0;
  while (power * 2 <= n)
    power *= 2, ++log2;
  out.assign(kHeaderSize + n * kRecordSize, 0);
  std::copy(program.begin(), program.begin() + 4, out.begin());
  Put16(out, 4, n);
  Put16(out, 6, power * 16);
  Put16(out, 8, log2);
  Put16(out, 10, n * 16 - power * 16);
  for (uint32_t i = 0; i < n; ++i)
  {
    const SDV_Table& table = tables[i];
    const size_t record = kHeaderSize + i * kRecordSize;
    std::copy(table.tag.begin(), table.tag.end(), out.begin() + static_cast<std::ptrdiff_t>(record));
    Put32(out, record + 4, TableChecksum(table.bytes));
    Put32(out, record + 8, static_cast<uint32_t>(out.size()));
    Put32(out, record + 12, static_cast<uint32_t>(table.bytes.size()));
    out.insert(out.end(), table.bytes.begin(), table.bytes.end());
    out.resize((out.size() + 3) & ~size_t{3}, 0);
  }
  return true;
}
