#include "CDV_SvgAttributes.h"

#include "foundation/CDV_NumberText.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

namespace {

bool IsSvgSpace(char c)
{
  return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r';
}

const char* SkipSpaces(const char* p)
{
  while (IsSvgSpace(*p))
    ++p;
  return p;
}

const char* SkipCommasAndSpaces(const char* p)
{
  while (*p == ',' || IsSvgSpace(*p))
    ++p;
  return p;
}

// A letter that no number starts with: strtod reads only "inf", "infinity" and "nan" of the
// letters. The command letters of path data end their groups of numbers so, without strtod.
bool IsLetterOfNoNumber(char c)
{
  const char lower = static_cast<char>(c | 0x20);
  return lower >= 'a' && lower <= 'z' && lower != 'i' && lower != 'n';
}

constexpr double kDegrees = 3.141592653589793 / 180.0;

}  // namespace

// ---------------------------------------------------------------- numbers and lengths

bool ReadSvgNumber(const char* text, double& value, const char** end)
{
  const char* stop = text;
  const double read = CStringToDouble(text, &stop);
  if (end)
    *end = stop;
  if (!text || stop == text)
    return false;
  if (!std::isfinite(read))
  {
    NoteRefusedNumber();
    return false;
  }
  value = read;
  return true;
}

int ReadSvgNumberList(const char*& cursor, int count, double* values)
{
  for (int i = 0; i < count; ++i)
  {
    cursor = SkipCommasAndSpaces(cursor);
    if (!*cursor || IsLetterOfNoNumber(*cursor))
      return kDV_SvgNoMoreNumbers;
    const char* end = cursor;
    double v = 0;
    // Plain decimals ("12.345", "-.5", "1e-3") are read here at once; what ReadSvgNumber reads
    // of them is the same number.
    if (!ReadShortDecimalPrefix(cursor, nullptr, v, end) && !ReadSvgNumber(cursor, v, &end))
      return end != cursor ? kDV_SvgMalformed : kDV_SvgNoMoreNumbers;
    values[i] = v;
    cursor = end;
  }
  return kDV_SvgOk;
}

int CDV_SvgLength::Parse(const char* text, int defaultUnit)
{
  if (!text)
    return kDV_SvgMalformed;
  double v = 0;
  const char* end = text;
  if (!ReadSvgNumber(text, v, &end))
    return kDV_SvgMalformed;
  static const char* const kSuffixes[] = {"cm", "em", "ex", "in", "mm", "pc", "%", "pt", "px"};
  // The CSS units of later versions that renderers do not read: a length in one is no length.
  static const char* const kUnread[] = {"Q",  "rem", "ch", "vw", "vh", "vmin", "vmax",
                                        "lh", "rlh", "ic", "vi", "vb", "cap"};
  // The suffix is what follows the number up to trailing white space.
  const char* last = end + std::strlen(end);
  while (last > end && IsSvgSpace(last[-1]))
    --last;
  const size_t n = static_cast<size_t>(last - end);
  const auto is = [end, n](const char* suffix) {
    return std::strlen(suffix) == n && std::strncmp(end, suffix, n) == 0;
  };
  if (n > 0 && std::any_of(std::begin(kUnread), std::end(kUnread), is))
    return kDV_SvgMalformed;
  int unit = defaultUnit;
  if (n == 0)
    unit = kDV_SvgUnitPx;
  else
    for (int i = 0; i < static_cast<int>(std::size(kSuffixes)); ++i)
      if (is(kSuffixes[i]))
        unit = i;
  m_dValue = v;
  m_nUnit = unit;
  return kDV_SvgOk;
}

// ---------------------------------------------------------------- transforms

void CDV_SvgMatrix::Multiply(const CDV_SvgMatrix& m)
{
  CDV_SvgMatrix r;
  r.a = a * m.a + c * m.b;
  r.b = b * m.a + d * m.b;
  r.c = a * m.c + c * m.d;
  r.d = b * m.c + d * m.d;
  r.e = a * m.e + c * m.f + e;
  r.f = b * m.e + d * m.f + f;
  *this = r;
}

bool CDV_SvgMatrix::IsFinite() const
{
  return std::isfinite(a) && std::isfinite(b) && std::isfinite(c) && std::isfinite(d) && std::isfinite(e) &&
         std::isfinite(f);
}

namespace {

int ApplyTransform(const char* keyword, const double* n, int count, CDV_SvgMatrix& matrix)
{
  CDV_SvgMatrix t;
  if (std::strcmp(keyword, "matrix") == 0)
  {
    if (count != 6)
      return kDV_SvgMalformed;
    t = {n[0], n[1], n[2], n[3], n[4], n[5]};
  }
  else if (std::strcmp(keyword, "translate") == 0)
  {
    if (count != 1 && count != 2)
      return kDV_SvgMalformed;
    t.e = n[0];
    t.f = count == 2 ? n[1] : 0.0;
  }
  else if (std::strcmp(keyword, "scale") == 0)
  {
    if (count != 1 && count != 2)
      return kDV_SvgMalformed;
    t.a = n[0];
    t.d = count == 2 ? n[1] : n[0];
  }
  else if (std::strcmp(keyword, "rotate") == 0)
  {
    if (count == 0)
      return kDV_SvgMalformed;
    const double angle = n[0] * kDegrees;
    CDV_SvgMatrix r{std::cos(angle), std::sin(angle), -std::sin(angle), std::cos(angle), 0, 0};
    if (count == 3)
    {
      t.e = n[1];
      t.f = n[2];
      t.Multiply(r);
      CDV_SvgMatrix back;
      back.e = -n[1];
      back.f = -n[2];
      t.Multiply(back);
    }
    else
      t = r;
  }
  else if (std::strcmp(keyword, "skewX") == 0)
  {
    if (count != 1)
      return kDV_SvgMalformed;
    t.c = std::tan(n[0] * kDegrees);
  }
  else if (std::strcmp(keyword, "skewY") == 0)
  {
    if (count != 1)
      return kDV_SvgMalformed;
    t.b = std::tan(n[0] * kDegrees);
  }
  else
    return kDV_SvgMalformed;
  CDV_SvgMatrix result = matrix;
  result.Multiply(t);
  if (!result.IsFinite())
  {
    NoteRefusedNumber();
    return kDV_SvgMalformed;
  }
  matrix = result;
  return kDV_SvgOk;
}

}  // namespace

int ParseSvgTransform(const char* text, CDV_SvgMatrix& matrix)
{
  matrix = CDV_SvgMatrix();
  if (!text)
    return kDV_SvgOk;
  const char* p = SkipCommasAndSpaces(text);
  while (*p)
  {
    char keyword[32];
    size_t k = 0;
    while (std::isalpha(static_cast<unsigned char>(*p)) || *p == '-')
    {
      if (k >= 31)
        return kDV_SvgMalformed;
      keyword[k++] = *p++;
    }
    keyword[k] = '\0';
    p = SkipSpaces(p);
    if (*p != '(')
      return kDV_SvgMalformed;
    ++p;
    double numbers[6];
    int count = 0;
    for (;;)
    {
      p = SkipSpaces(p);
      if (*p == ')')
      {
        ++p;
        break;
      }
      if (!(std::isdigit(static_cast<unsigned char>(*p)) || *p == '+' || *p == '-' || *p == '.'))
        return kDV_SvgMalformed;
      if (count == 6)
        return kDV_SvgMalformed;
      const char* end = p;
      if (!ReadSvgNumber(p, numbers[count], &end))
        return kDV_SvgMalformed;
      ++count;
      p = SkipSpaces(end);
      if (*p == ',')
        ++p;
    }
    const int result = ApplyTransform(keyword, numbers, count, matrix);
    if (result != kDV_SvgOk)
      return result;
    p = SkipCommasAndSpaces(p);
  }
  return kDV_SvgOk;
}

// ---------------------------------------------------------------- paths

int SvgPathCommandArity(int command)
{
  switch (command)
  {
    case kDV_SvgPathMove:
    case kDV_SvgPathLine: return 2;
    case kDV_SvgPathCubic: return 6;
    case kDV_SvgPathQuad: return 4;
    case kDV_SvgPathArc: return 7;
    default: return 0;
  }
}

int SvgPathData::Append(int command, const double* numbers)
{
  m_commands.push_back(command);
  const int n = SvgPathCommandArity(command);
  m_numbers.insert(m_numbers.end(), numbers, numbers + n);
  m_nLastCommand = command;
  return kDV_SvgOk;
}

int CloseSvgPath(SvgPathData& path)
{
  path.Append(kDV_SvgPathClose, nullptr);
  path.m_currentX = path.m_startX;
  path.m_currentY = path.m_startY;
  return kDV_SvgOk;
}

namespace {

// A path command's letter in upper case (the commands are ASCII letters in every locale).
char UpperLetter(char letter)
{
  return letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
}

int GroupSize(char letter)
{
  switch (UpperLetter(letter))
  {
    case 'M':
    case 'L':
    case 'T': return 2;
    case 'H':
    case 'V': return 1;
    case 'C': return 6;
    case 'S':
    case 'Q': return 4;
    case 'A': return 7;
    case 'Z': return 0;
    default: return -1;
  }
}

void StoreGroup(SvgPathData& path, char letter, const double* g, bool firstOfLetter)
{
  const bool rel = std::islower(static_cast<unsigned char>(letter)) != 0;
  const double cx = rel ? path.m_currentX : 0.0;
  const double cy = rel ? path.m_currentY : 0.0;
  double out[7];
  double endX = path.m_currentX, endY = path.m_currentY;
  switch (UpperLetter(letter))
  {
    case 'M':
      endX = g[0] + cx;
      endY = g[1] + cy;
      out[0] = endX;
      out[1] = endY;
      if (firstOfLetter)
      {
        path.Append(kDV_SvgPathMove, out);
        path.m_startX = endX;
        path.m_startY = endY;
      }
      else
        path.Append(kDV_SvgPathLine, out);
      break;
    case 'L':
    case 'H':
    case 'V': {
      const char up = UpperLetter(letter);
      endX = up == 'V' ? path.m_currentX : g[0] + cx;
      endY = up == 'H' ? path.m_currentY : (up == 'V' ? g[0] + cy : g[1] + cy);
      out[0] = endX;
      out[1] = endY;
      path.Append(kDV_SvgPathLine, out);
      break;
    }
    case 'C':
    case 'S': {
      int i = 0;
      if (UpperLetter(letter) == 'C')
      {
        out[0] = g[0] + cx;
        out[1] = g[1] + cy;
        i = 2;
      }
      else if (path.m_nLastCommand == kDV_SvgPathCubic)
      {
        out[0] = path.m_cubicReflectX;
        out[1] = path.m_cubicReflectY;
      }
      else
      {
        out[0] = path.m_currentX;
        out[1] = path.m_currentY;
      }
      out[2] = g[i] + cx;
      out[3] = g[i + 1] + cy;
      out[4] = g[i + 2] + cx;
      out[5] = g[i + 3] + cy;
      endX = out[4];
      endY = out[5];
      path.Append(kDV_SvgPathCubic, out);
      path.m_cubicReflectX = 2 * endX - out[2];
      path.m_cubicReflectY = 2 * endY - out[3];
      break;
    }
    case 'Q':
    case 'T': {
      if (UpperLetter(letter) == 'Q')
      {
        out[0] = g[0] + cx;
        out[1] = g[1] + cy;
        out[2] = g[2] + cx;
        out[3] = g[3] + cy;
      }
      else
      {
        if (path.m_nLastCommand == kDV_SvgPathQuad)
        {
          out[0] = path.m_quadReflectX;
          out[1] = path.m_quadReflectY;
        }
        else
        {
          out[0] = path.m_currentX;
          out[1] = path.m_currentY;
        }
        out[2] = g[0] + cx;
        out[3] = g[1] + cy;
      }
      endX = out[2];
      endY = out[3];
      path.Append(kDV_SvgPathQuad, out);
      path.m_quadReflectX = 2 * endX - out[0];
      path.m_quadReflectY = 2 * endY - out[1];
      break;
    }
    case 'A':
      out[0] = g[0];
      out[1] = g[1];
      out[2] = g[2];
      out[3] = g[3];
      out[4] = g[4];
      endX = g[5] + cx;
      endY = g[6] + cy;
      out[5] = endX;
      out[6] = endY;
      path.Append(kDV_SvgPathArc, out);
      break;
    default: break;
  }
  path.m_currentX = endX;
  path.m_currentY = endY;
}

// Reads an arc's group from the cursor: rx ry rotation, the large-arc and sweep flags, x y. A
// flag is the one character 0 or 1 (optimisers write "a5 5 0 1010 0": the flags 1 and 0, x 10).
// Answers as ReadSvgNumberList, a command letter where a flag stands as the end of the numbers;
// any other character there is malformed.
int ReadArcGroup(const char*& cursor, double* group)
{
  const int r = ReadSvgNumberList(cursor, 3, group);
  if (r != kDV_SvgOk)
    return r;
  for (int i = 3; i < 5; ++i)
  {
    cursor = SkipCommasAndSpaces(cursor);
    if (*cursor != '0' && *cursor != '1')
      return !*cursor || std::isalpha(static_cast<unsigned char>(*cursor)) ? kDV_SvgNoMoreNumbers : kDV_SvgMalformed;
    group[i] = *cursor++ == '1' ? 1 : 0;
  }
  return ReadSvgNumberList(cursor, 2, group + 5);
}

// The body of ParseSvgPathData: the commands go to the path's lists as they are read.
int ReadPathData(SvgPathData& path, const char* text)
{
  const char* p = text;
  for (;;)
  {
    p = SkipSpaces(p);
    if (!*p)
      return kDV_SvgOk;
    const char letter = *p;
    const int size = GroupSize(letter);
    if (size < 0)
      return kDV_SvgMalformed;
    ++p;
    if (size == 0)
    {
      CloseSvgPath(path);
      continue;
    }
    bool first = true;
    for (;;)
    {
      double group[7];
      const int r = letter == 'A' || letter == 'a' ? ReadArcGroup(p, group) : ReadSvgNumberList(p, size, group);
      if (r == kDV_SvgMalformed)
        return r;
      if (r != kDV_SvgOk)
        break;
      // A drawing command right after a close path starts a new subpath at the closed
      // one's first point.
      if (path.m_nLastCommand == kDV_SvgPathClose && letter != 'M' && letter != 'm')
        path.Append(kDV_SvgPathMove, std::array<double, 2>{path.m_startX, path.m_startY}.data());
      StoreGroup(path, letter, group, first);
      first = false;
    }
  }
}

// Lists that keep their room from one path to the next; rooms larger than this are given back.
struct PathScratch
{
  std::vector<int> m_commands;
  std::vector<double> m_numbers;
  static constexpr size_t kKeptRoom = size_t{1} << 16;
};

}  // namespace

int ParseSvgPathData(SvgPathData& path, const char* text)
{
  if (!text)
    return kDV_SvgMalformed;
  if (!path.IsEmpty())
    return kDV_SvgOk;
  // The path is read into scratch lists and copied out at its final size: one allocation a list
  // instead of one for every time a list grows.
  thread_local PathScratch scratch;
  scratch.m_commands.clear();
  scratch.m_numbers.clear();
  path.m_commands.swap(scratch.m_commands);
  path.m_numbers.swap(scratch.m_numbers);
  const int result = ReadPathData(path, text);
  path.m_commands.swap(scratch.m_commands);
  path.m_numbers.swap(scratch.m_numbers);
  path.m_commands.assign(scratch.m_commands.begin(), scratch.m_commands.end());
  path.m_numbers.assign(scratch.m_numbers.begin(), scratch.m_numbers.end());
  if (scratch.m_numbers.capacity() > PathScratch::kKeptRoom)
    scratch = PathScratch();
  return result;
}

int ParseSvgPoints(SvgPathData& path, const char* text)
{
  if (!text)
    return kDV_SvgMalformed;
  const char* p = text;
  bool first = true;
  for (;;)
  {
    if (!*SkipSpaces(p))
      return kDV_SvgOk;
    double pair[2];
    if (ReadSvgNumberList(p, 2, pair) != kDV_SvgOk)
      return kDV_SvgMalformed;
    path.Append(first ? kDV_SvgPathMove : kDV_SvgPathLine, pair);
    if (first)
    {
      path.m_startX = pair[0];
      path.m_startY = pair[1];
    }
    path.m_currentX = pair[0];
    path.m_currentY = pair[1];
    first = false;
  }
}

// ---------------------------------------------------------------- viewBox

int ParseSvgViewBox(const char* text, double box[4], uint8_t& flags)
{
  flags = static_cast<uint8_t>((flags & 0xF0) | kDV_SvgAlignViewBoxOnly);
  const char* p = text ? text : "";
  for (int i = 0; i < 4; ++i)
  {
    p = SkipCommasAndSpaces(p);
    const char* end = p;
    if (!ReadSvgNumber(p, box[i], &end))
      return kDV_SvgMalformed;
    p = end;
  }
  return kDV_SvgOk;
}

void ParseSvgAspectRatio(const char* text, uint8_t& flags)
{
  if (!text || std::strlen(text) < 8)
    return;
  static const char* const kNames[] = {"xMinYMin", "xMidYMin", "xMaxYMin", "xMinYMid", "xMidYMid",
                                       "xMaxYMid", "xMinYMax", "xMidYMax", "xMaxYMax"};
  uint8_t code = 1;
  for (int i = 0; i < 9; ++i)
    if (std::strncmp(text, kNames[i], 8) == 0)
      code = static_cast<uint8_t>(i + 2);
  flags = static_cast<uint8_t>((flags & 0xF0) | code);
  const char* rest = SkipSpaces(text + 8);
  if (std::strcmp(rest, "meet") == 0)
    flags = static_cast<uint8_t>((flags & ~kDV_SvgAlignSlice) | kDV_SvgAlignMeet);
  else if (std::strcmp(rest, "slice") == 0)
    flags = static_cast<uint8_t>((flags & ~kDV_SvgAlignMeet) | kDV_SvgAlignSlice);
}

void ReadSvgAspectRatio(const char* text, uint8_t& flags)
{
  const uint8_t kept = flags & static_cast<uint8_t>(~(0x0F | kDV_SvgAlignMeet | kDV_SvgAlignSlice));
  const char* p = SkipSpaces(text ? text : "");
  if (std::strncmp(p, "defer", 5) == 0 && IsSvgSpace(p[5]))
    p = SkipSpaces(p + 5);
  if (std::strncmp(p, "none", 4) == 0 && !*SkipSpaces(p + 4))
  {
    flags = kept | kDV_SvgAlignViewBoxOnly;
    return;
  }
  uint8_t read = kept | kDV_SvgAlignViewBoxOnly;
  ParseSvgAspectRatio(p, read);
  flags = (read & 0x0F) >= 2 ? read : static_cast<uint8_t>(kept | 6);
}

bool SvgViewBoxTransform(const double viewBox[4], uint8_t align, double width, double height, double& sx, double& sy,
                         double& tx, double& ty)
{
  if (!(viewBox[2] > 0) || !(viewBox[3] > 0) || !std::isfinite(viewBox[2]) || !std::isfinite(viewBox[3]))
    return false;
  sx = width / viewBox[2];
  sy = height / viewBox[3];
  // Alignment codes 2 to 10: x min, mid, max by (code - 2) % 3, y by (code - 2) / 3.
  int ax = 0, ay = 0;
  const int code = align & 0x0F;
  if (code != kDV_SvgAlignViewBoxOnly)
  {
    sx = sy = (align & kDV_SvgAlignSlice) ? std::max(sx, sy) : std::min(sx, sy);
    const int c = code >= 2 && code <= 10 ? code : 6;
    ax = (c - 2) % 3;
    ay = (c - 2) / 3;
  }
  tx = (width - viewBox[2] * sx) * ax / 2 - viewBox[0] * sx;
  ty = (height - viewBox[3] * sy) * ay / 2 - viewBox[1] * sy;
  return std::isfinite(sx) && std::isfinite(sy) && std::isfinite(tx) && std::isfinite(ty);
}

int ParseCssTransform(const char* text, CDV_SvgMatrix& matrix)
{
  constexpr double kDegreesPerRadian = 180.0 / 3.141592653589793;
  matrix = CDV_SvgMatrix();
  const char* p = SkipSpaces(text ? text : "");
  if (std::strncmp(p, "none", 4) == 0 && !*SkipSpaces(p + 4))
    return kDV_SvgOk;
  // The list again in the SVG form, numbers in the C locale.
  std::string list;
  while (*(p = SkipSpaces(p)))
  {
    const char* nameStart = p;
    while (std::isalpha(static_cast<unsigned char>(*p)))
      ++p;
    std::string name(nameStart, p);
    p = SkipSpaces(p);
    if (name.empty() || *p != '(')
      return kDV_SvgMalformed;
    ++p;
    std::vector<double> args;
    for (;;)
    {
      p = SkipCommasAndSpaces(p);
      if (*p == ')')
      {
        ++p;
        break;
      }
      double v = 0;
      const char* end = p;
      if (args.size() >= 6 || !ReadSvgNumber(p, v, &end))
        return kDV_SvgMalformed;
      p = end;
      const char* unitStart = p;
      while (std::isalpha(static_cast<unsigned char>(*p)))
        ++p;
      const std::string unit(unitStart, p);
      if (unit == "rad")
        v *= kDegreesPerRadian;
      else if (unit == "grad")
        v *= 0.9;
      else if (unit == "turn")
        v *= 360.0;
      else if (!unit.empty() && unit != "px" && unit != "deg")
        return kDV_SvgMalformed;
      args.push_back(v);
    }
    if (name == "translateX" || name == "translateY" || name == "scaleX" || name == "scaleY")
    {
      if (args.size() != 1)
        return kDV_SvgMalformed;
      const bool x = name.back() == 'X';
      const double other = name[0] == 's' ? 1.0 : 0.0;
      args = x ? std::vector<double>{args[0], other} : std::vector<double>{other, args[0]};
      name = name.substr(0, name.size() - 1);
    }
    else if (name == "skew")
    {
      if (args.empty() || args.size() > 2)
        return kDV_SvgMalformed;
      const double ax = std::tan(args[0] / kDegreesPerRadian);
      const double ay = args.size() == 2 ? std::tan(args[1] / kDegreesPerRadian) : 0.0;
      args = {1.0, ay, ax, 1.0, 0.0, 0.0};
      name = "matrix";
    }
    list += name + "(";
    for (size_t i = 0; i < args.size(); ++i)
      list += FormatCLocale(i ? " %.17g" : "%.17g", args[i]);
    list += ") ";
  }
  CDV_SvgMatrix read;
  if (ParseSvgTransform(list.c_str(), read) != kDV_SvgOk)
    return kDV_SvgMalformed;
  matrix = read;
  return kDV_SvgOk;
}
