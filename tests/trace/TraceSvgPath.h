// Reading back the path data the tracers write: every subpath as its absolute points.
#pragma once

#include <cctype>
#include <cstdlib>
#include <string>
#include <vector>

namespace tracetest
{
struct Point
{
  double x = 0;
  double y = 0;
};
// One subpath: its start and the end point of every segment; `letters` has a letter per
// segment ('c' or 'l').
struct Subpath
{
  std::vector<Point> points;
  std::string letters;
};

// The text of the d attribute of the first path element.
inline std::string PathData(const std::string& svg)
{
  const size_t start = svg.find("<path d=\"");
  if (start == std::string::npos)
    return "<none>";
  const size_t from = start + 9;
  return svg.substr(from, svg.find('"', from) - from);
}

// Parses M, m, c, l (with repeated arguments), z; relative commands add to the current point.
// Integers and decimals both read. `scale` multiplies every number.
inline std::vector<Subpath> ParsePathData(const std::string& d, double scale = 1.0)
{
  std::vector<Subpath> out;
  char letter = 0;
  double cx = 0, cy = 0;
  const char* p = d.c_str();
  auto number = [&]() {
    char* end = nullptr;
    const double v = std::strtod(p, &end);
    p = end;
    return v * scale;
  };
  while (*p)
  {
    while (*p == ' ' || *p == '\n' || *p == ',')
      ++p;
    if (!*p)
      break;
    if (std::isalpha(static_cast<unsigned char>(*p)))
    {
      letter = *p++;
      if (letter == 'z' || letter == 'Z')
        continue;
      while (*p == ' ')
        ++p;
    }
    if (letter == 'M' || letter == 'm')
    {
      const double x = number(), y = number();
      cx = letter == 'M' ? x : cx + x;
      cy = letter == 'M' ? y : cy + y;
      out.push_back({{{cx, cy}}, ""});
      letter = letter == 'M' ? 'L' : 'l';
    }
    else if (letter == 'c')
    {
      double v[6];
      for (double& n : v)
        n = number();
      cx += v[4];
      cy += v[5];
      out.back().points.push_back({cx, cy});
      out.back().letters += 'c';
    }
    else if (letter == 'l' || letter == 'L')
    {
      const double x = number(), y = number();
      cx = letter == 'L' ? x : cx + x;
      cy = letter == 'L' ? y : cy + y;
      out.back().points.push_back({cx, cy});
      out.back().letters += 'l';
    }
    else
      break;
  }
  return out;
}
}  // namespace tracetest
