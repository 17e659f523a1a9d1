// The order of a line's runs of mixed direction: the embedding levels of the Unicode
// bidirectional algorithm (in a paragraph that reads left to right, as the renderers lay text
// out) and the visual order they give.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text/internal/CDV_VrimTextShaper.h"

namespace text_bidi_test {

namespace {

// The levels of a text written with stand-ins: upper-case Latin letters stand for Hebrew ones
// (A is alef, B bet, ...), the rest stands for itself.
std::vector<int> Levels(const std::string& text)
{
  std::u16string units;
  for (char c : text)
    units.push_back(c >= 'A' && c <= 'Z' ? static_cast<char16_t>(0x05D0 + (c - 'A')) : static_cast<char16_t>(c));
  std::vector<int> out;
  for (uint8_t level : VrimBidiLevels(units.data(), units.size()))
    out.push_back(level);
  return out;
}

// The text in its visual order, character by character.
std::string Visual(const std::string& text)
{
  std::vector<uint8_t> levels;
  for (int level : Levels(text))
    levels.push_back(static_cast<uint8_t>(level));
  std::string out;
  for (size_t i : VrimVisualOrder(levels))
    out += text[i];
  return out;
}

}  // namespace

TEST(TextBidi, RightToLeftWordsTurnRoundInALeftToRightLine)
{
  const struct
  {
    const char* logical;
    const char* visual;
  } cases[] = {
      {"cut it", "cut it"},
      // A sentence of right-to-left words: the spaces between them go with them, the full stop
      // after them takes the paragraph's direction.
      {"ABC DE FG.", "GF ED CBA."},
      // Right-to-left words inside left-to-right text, numbers among them keep their own order.
      {"go ABC 123 DE now", "go ED 123 CBA now"},
      {" AB CD.", " DC BA."},
      {"(AB) x", "(BA) x"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Visual(c.logical), c.visual) << c.logical;
  EXPECT_EQ(Levels("ab CD."), (std::vector<int>{0, 0, 0, 1, 1, 0}));
  EXPECT_EQ(Levels("A 12 B"), (std::vector<int>{1, 1, 2, 2, 1, 1}));
}

}  // namespace text_bidi_test
