// The colour picker's process-wide custom colours and their file "ColorPicker.dat".
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "foundation/CDV_FileReplacement.h"
#include "foundation/CDV_Path.h"
#include "ui/CDV_ColorPickerDialog.h"

namespace {

// The process-wide custom colours.
CDV_Color g_ColorPickerCustom[kDV_ColorPickerCustomCount] = {
    CDV_Color(1, 1, 1), CDV_Color(1, 1, 1), CDV_Color(1, 1, 1), CDV_Color(1, 1, 1),
    CDV_Color(1, 1, 1), CDV_Color(1, 1, 1), CDV_Color(1, 1, 1), CDV_Color(1, 1, 1),
    CDV_Color(1, 1, 1), CDV_Color(1, 1, 1), CDV_Color(1, 1, 1), CDV_Color(1, 1, 1),
    CDV_Color(1, 1, 1), CDV_Color(1, 1, 1), CDV_Color(1, 1, 1), CDV_Color(1, 1, 1)};

// Loading compares the first line with this text exactly, so changing it makes files saved earlier
// unreadable.
constexpr const char* kCustomColorsHeader = "ColorPicker 1";
// A file of the documented form is about 200 bytes; anything much larger is not one.
constexpr std::streamsize kCustomColorsMaxBytes = 4096;

// A decimal number 0 to 255 of one to three digits at `at`; moves past it.
bool ParsePickerByte(const std::string& text, size_t& at, int& value)
{
  // Up to four digits are taken so that a fourth can be seen and refused, which also keeps the
  // value below 10000. "255" passes, "256" fails on its value, "1000" on its length, and "007"
  // reads as 7.
  size_t digits = 0;
  value = 0;
  while (at < text.size() && text[at] >= '0' && text[at] <= '9' && digits < 4) {
    value = value * 10 + (text[at] - '0');
    ++at;
    ++digits;
  }
  return digits >= 1 && digits <= 3 && value <= 255;
}

// One line "R G B" (single spaces) into a colour.
bool ParsePickerColorLine(const std::string& line, CDV_Color& color)
{
  int rgb[3] = {0, 0, 0};
  size_t at = 0;
  for (int i = 0; i < 3; ++i) {
    if (i > 0) {
      if (at >= line.size() || line[at] != ' ')
        return false;
      ++at;
    }
    if (!ParsePickerByte(line, at, rgb[i]))
      return false;
  }
  // Nothing may follow the third number; a trailing space or carriage return fails the line.
  if (at != line.size())
    return false;
  color = ColorPickerColorFromBytes(rgb[0], rgb[1], rgb[2]);
  return true;
}

// An empty folder path gives an empty result, which saving and loading both take as failure. The
// slash is added only when missing.
std::string CustomColorsPath(const CDV_Path& folder)
{
  std::string path = folder.GetPathString();
  if (path.empty())
    return path;
  if (path.back() != '/')
    path += '/';
  return path + kDV_ColorPickerCustomColorsFile;
}

}  // namespace

// Red is in the lowest byte: a packed value of 0x00201008 gives 8, 16, 32.
// ColorPickerColorFromBytes packs in the same order, and the two must stay in step.
void ColorPickerBytes(const CDV_Color& color, int (&rgb)[3])
{
  CDV_Color copy(color);
  const uint32_t packed = copy.ToARGB();
  rgb[0] = static_cast<int>(packed & 0xFF);
  rgb[1] = static_cast<int>((packed >> 8) & 0xFF);
  rgb[2] = static_cast<int>((packed >> 16) & 0xFF);
}

// Each value must be 0 to 255, or its bits would spill into the next colour; ParsePickerByte
// ensures this for loaded files.
CDV_Color ColorPickerColorFromBytes(int red, int green, int blue)
{
  CDV_Color color;
  color.SetFromRgbValue(static_cast<uint32_t>(red) | (static_cast<uint32_t>(green) << 8) |
                        (static_cast<uint32_t>(blue) << 16));
  return color;
}

// ---- the process-wide custom colours

CDV_Color CDV_ColorPickerDialog::GetCustomColor(int index)
{
  // An index out of range gives a default colour here and is ignored by SetCustomColor.
  if (index < 0 || index >= kDV_ColorPickerCustomCount)
    return CDV_Color();
  return g_ColorPickerCustom[index];
}

void CDV_ColorPickerDialog::SetCustomColor(int index, const CDV_Color& color)
{
  if (index < 0 || index >= kDV_ColorPickerCustomCount)
    return;
  g_ColorPickerCustom[index].Assign(color);
}

void CDV_ColorPickerDialog::ResetCustomColors()
{
  for (CDV_Color& color : g_ColorPickerCustom)
    color = CDV_Color(1, 1, 1);
}

bool CDV_ColorPickerDialog::SaveCustomColors(const CDV_Path& folder)
{
  const std::string path = CustomColorsPath(folder);
  if (path.empty())
    return false;
  std::string text = std::string(kCustomColorsHeader) + "\n";
  for (const CDV_Color& color : g_ColorPickerCustom) {
    int rgb[3];
    ColorPickerBytes(color, rgb);
    // The longest line, "255 255 255" with its line feed and terminator, takes 13 bytes.
    char line[16];
    std::snprintf(line, sizeof line, "%d %d %d\n", rgb[0], rgb[1], rgb[2]);
    text += line;
  }
  CDV_FileReplacement file;
  // Commit is reached only after the whole text was written; a failure before that returns false.
  if (!file.Begin(path) || !file.Write(text.data(), text.size()))
    return false;
  return file.Commit(true);
}

bool CDV_ColorPickerDialog::LoadCustomColors(const CDV_Path& folder)
{
  const std::string path = CustomColorsPath(folder);
  if (path.empty())
    return false;
  std::ifstream in(path, std::ios::binary);
  if (!in)
    return false;
  // Asks for one byte more than allowed, so that a file of exactly 4096 bytes can be told from a
  // longer one. A shorter file ends the read early, which is normal; the count tells how much
  // arrived.
  std::string text(static_cast<size_t>(kCustomColorsMaxBytes) + 1, '\0');
  in.read(text.data(), kCustomColorsMaxBytes + 1);
  const std::streamsize got = in.gcount();
  if (got > kCustomColorsMaxBytes)
    return false;
  text.resize(static_cast<size_t>(got));

  // Exactly the header and 16 colour lines, each ended by a line feed.
  CDV_Color colors[kDV_ColorPickerCustomCount];
  size_t at = 0;
  for (int line = 0; line <= kDV_ColorPickerCustomCount; ++line) {
    const size_t end = text.find('\n', at);
    if (end == std::string::npos)
      return false;
    const std::string content = text.substr(at, end - at);
    at = end + 1;
    if (line == 0) {
      if (content != kCustomColorsHeader)
        return false;
    } else if (!ParsePickerColorLine(content, colors[line - 1])) {
      return false;
    }
  }
  // Text after the last colour line makes the file invalid.
  if (at != text.size())
    return false;
  // The shared colours are replaced only once the whole file has been accepted, so a bad file
  // leaves them as they were.
  std::copy(std::begin(colors), std::end(colors), std::begin(g_ColorPickerCustom));
  return true;
}
