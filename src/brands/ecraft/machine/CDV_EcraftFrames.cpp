/*
 * Turns cut coordinates into frame text, two hex digits a byte, and that text into the bytes for
 * the wire. Point and arc frames scale their values to steps and share one builder that adds the
 * header, checksum and end byte.
 */
#include "brands/ecraft/internal/CDV_EcraftFrames.h"

#include <cmath>
#include <cstdio>

#include "foundation/CDV_String.h"

namespace {

void AppendByte(std::string& text, unsigned value)
{
  char hex[4];
  std::snprintf(hex, sizeof hex, "%02X", value & 0xFFu);
  text += ' ';
  text += hex;
}

}  // namespace

int64_t EcraftSteps(double value)
{
  // 96 units are one inch or 25.4 mm, so 96 gives 803.656 and is sent as 803; the fraction is cut
  // off towards zero.
  return static_cast<int64_t>(std::trunc(value * 2.54 / 96.0 * 10.0 * 31.64));
}

std::string EcraftValueText(int64_t steps)
{
  const uint32_t word = static_cast<uint32_t>(steps);
  std::string text;
  for (int i = 0; i < 4; ++i)
    AppendByte(text, (word >> (8 * i)) & 0xFFu);
  return text.substr(1);
}

std::string EcraftFrameText(int command, const std::vector<int64_t>& words)
{
  std::string text = "FE FE FE 68";
  unsigned sum = static_cast<unsigned>(command) & 0xFFu;
  AppendByte(text, sum);
  for (int64_t value : words)
  {
    const uint32_t word = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i)
    {
      const unsigned b = (word >> (8 * i)) & 0xFFu;
      sum += b;
      AppendByte(text, b);
    }
  }
  // The sum covers the command and data bytes, not the header: command 1 with the word 803 sends
  // 23 03 00 00 and the checksum 27 (hex).
  AppendByte(text, sum & 0xFFu);
  text += " 16";
  return text;
}

std::string EcraftPointFrame(int command, double x, double y)
{
  return EcraftFrameText(command, {EcraftSteps(x), EcraftSteps(y)});
}

std::string EcraftArcFrame(int command, double cx, double cy, double ex, double ey)
{
  return EcraftFrameText(command, {EcraftSteps(cx), EcraftSteps(cy), EcraftSteps(ex), EcraftSteps(ey)});
}

std::vector<uint8_t> EcraftFrameBytes(const std::string& text)
{
  std::vector<uint8_t> bytes;
  int high = -1;
  for (char c : text)
  {
    if (c == ' ')
      continue;
    const int digit = HexDigitValue(c);
    // A bad digit, like an odd digit count below, empties the whole result, which WriteFrame takes
    // as a failed write.
    if (digit < 0)
      return {};
    if (high < 0)
      high = digit;
    else
    {
      bytes.push_back(static_cast<uint8_t>(high * 16 + digit));
      high = -1;
    }
  }
  if (high >= 0)
    return {};
  return bytes;
}
