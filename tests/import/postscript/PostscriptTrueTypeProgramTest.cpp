// The TrueType program of a Type 42 font made whole from its GlyphDirectory: glyf and loca
// tables of the descriptions, head and maxp told of them, the directory in tag order.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "import/postscript/internal/CDV_PostscriptVM_TrueTypeProgram.h"

namespace postscript_truetype_program_test {

uint32_t Number(const std::vector<uint8_t>& b, size_t at, int bytes)
{
  uint32_t value = 0;
  for (int i = 0; i < bytes; ++i)
    value = (value << 8) | b[at + i];
  return value;
}

// An sfnt of the tables given (tag, bytes), in that order, each at a 4-byte boundary.
std::vector<uint8_t> Sfnt(const std::vector<std::pair<std::string, std::vector<uint8_t>>>& tables)
{
  std::vector<uint8_t> out = {0, 1, 0, 0, 0, static_cast<uint8_t>(tables.size()), 0, 0, 0, 0, 0, 0};
  std::vector<uint8_t> data;
  const size_t start = 12 + 16 * tables.size();
  for (const auto& [tag, bytes] : tables)
  {
    const uint32_t offset = static_cast<uint32_t>(start + data.size()), length = static_cast<uint32_t>(bytes.size());
    out.insert(out.end(), tag.begin(), tag.end());
    for (uint32_t v : {0u, offset, length})
      for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<uint8_t>(v >> shift));
    data.insert(data.end(), bytes.begin(), bytes.end());
    data.resize((data.size() + 3) & ~size_t{3}, 0);
  }
  out.insert(out.end(), data.begin(), data.end());
  return out;
}

struct SDV_Entry
{
  std::string tag;
  uint32_t offset, length;
};

std::vector<SDV_Entry> Directory(const std::vector<uint8_t>& sfnt)
{
  std::vector<SDV_Entry> entries;
  for (uint32_t i = 0; i < Number(sfnt, 4, 2); ++i)
  {
    const size_t record = 12 + 16 * i;
    entries.push_back({std::string(sfnt.begin() + record, sfnt.begin() + record + 4), Number(sfnt, record + 8, 4),
                       Number(sfnt, record + 12, 4)});
  }
  return entries;
}

TEST(PostscriptTrueTypeProgram, GlyphDirectoryBecomesTheGlyfAndLocaTables)
{
  // head with short offsets (indexToLocFormat 0), maxp of two glyphs, an old loca and glyf that
  // go, and a table kept byte for byte.
  std::vector<uint8_t> head(54, 0x11), maxp = {0, 0, 0x50, 0, 0, 2};
  head[50] = head[51] = 0;
  const std::vector<uint8_t> program =
      Sfnt({{"maxp", maxp}, {"loca", {0, 0, 0, 1, 0, 2}}, {"head", head}, {"glyf", {9, 9, 9, 9}}, {"cvt ", {1, 2, 3}}});
  const std::map<uint32_t, std::vector<uint8_t>> glyphs = {{1, {0xA, 0xB}}, {4, {1, 2, 3, 4, 5}}};
  std::vector<uint8_t> out;
  ASSERT_TRUE(AssemblePostscriptTrueTypeGlyphs(program, glyphs, out));
  const std::vector<SDV_Entry> directory = Directory(out);
  ASSERT_EQ(directory.size(), 5u);
  // Tag order; searchRange, entrySelector and rangeShift for five tables.
  const char* const tags[] = {"cvt ", "glyf", "head", "loca", "maxp"};
  for (size_t i = 0; i < 5; ++i)
    EXPECT_EQ(directory[i].tag, tags[i]);
  EXPECT_EQ(Number(out, 6, 2), 64u);
  EXPECT_EQ(Number(out, 8, 2), 2u);
  EXPECT_EQ(Number(out, 10, 2), 16u);
  for (const SDV_Entry& entry : directory)
    EXPECT_EQ(entry.offset % 4, 0u) << entry.tag;
  auto table = [&](size_t i) {
    return std::vector<uint8_t>(out.begin() + directory[i].offset,
                                out.begin() + directory[i].offset + directory[i].length);
  };
  EXPECT_EQ(table(0), (std::vector<uint8_t>{1, 2, 3}));
  // Glyph 1 at 0 (padded to 4), glyph 4 at 4; 0, 2 and 3 are empty.
  EXPECT_EQ(table(1), (std::vector<uint8_t>{0xA, 0xB, 0, 0, 1, 2, 3, 4, 5, 0, 0, 0}));
  EXPECT_EQ(table(3), (std::vector<uint8_t>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4, 0, 0, 0, 4, 0, 0, 0, 4, 0, 0, 0, 12}));
  // Long offsets now; the rest of head as it was.
  std::vector<uint8_t> longHead = head;
  longHead[51] = 1;
  EXPECT_EQ(table(2), longHead);
  // Five glyphs: the largest number is 4.
  EXPECT_EQ(table(4), (std::vector<uint8_t>{0, 0, 0x50, 0, 0, 5}));
}

TEST(PostscriptTrueTypeProgram, ProgramsThatCannotBeMadeWholeAreRefused)
{
  const std::vector<uint8_t> head(54, 0), maxp = {0, 0, 0x50, 0, 0, 2};
  const struct
  {
    const char* name;
    std::vector<uint8_t> program;
    std::map<uint32_t, std::vector<uint8_t>> glyphs;
  } cases[] = {
      {"no maxp", Sfnt({{"head", head}}), {{0, {1}}}},
      {"no head", Sfnt({{"maxp", maxp}}), {{0, {1}}}},
      {"short head", Sfnt({{"head", std::vector<uint8_t>(52, 0)}, {"maxp", maxp}}), {{0, {1}}}},
      {"glyph number beyond 16 bits", Sfnt({{"head", head}, {"maxp", maxp}}), {{0xFFFF, {1}}}},
      {"cut short", std::vector<uint8_t>{0, 1, 0, 0, 0, 3, 0, 0}, {}},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    std::vector<uint8_t> out = {1};
    EXPECT_FALSE(AssemblePostscriptTrueTypeGlyphs(c.program, c.glyphs, out));
    EXPECT_TRUE(out.empty());
  }
  // A table that runs past the end of the program.
  std::vector<uint8_t> past = Sfnt({{"head", head}, {"maxp", maxp}});
  past[12 + 16 + 15] = 200;
  std::vector<uint8_t> out;
  EXPECT_FALSE(AssemblePostscriptTrueTypeGlyphs(past, {}, out));
}

}  // namespace postscript_truetype_program_test
