// Seeded SVG drawings of many shapes, written two ways: plainly (absolute commands, every number
// separated from the next) and as SVG optimisers write them (relative commands, numbers cut to
// three decimals without their leading zeros, no separator where the path grammar needs none,
// arc flags run together with what follows them, repeated commands left implicit). Both hold the
// same shapes: circles and ellipses of arcs, rounded rectangles, stars, loops of smooth cubics
// and quadratic waves, rings with holes. Header only: the tests and the benchmarks write them.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace vrimtest {

// One absolute command of an outline with its numbers (as SVG orders them; an arc's flags as 0
// or 1).
struct SDV_SvgPathStep
{
  char command;  // M L H V C S Q T A Z
  std::vector<double> numbers;
};

// A number cut to three decimals as an optimiser writes it: no trailing zeros, no leading zero
// before the point ("0.5" is ".5", "-0.25" is "-.25").
inline std::string MinifiedSvgNumber(double value)
{
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.3f", value);
  std::string text = buffer;
  while (!text.empty() && text.back() == '0')
    text.pop_back();
  if (!text.empty() && text.back() == '.')
    text.pop_back();
  if (text == "-0" || text.empty())
    text = "0";
  if (text.compare(0, 2, "0.") == 0)
    text.erase(0, 1);
  else if (text.compare(0, 3, "-0.") == 0)
    text.erase(1, 1);
  return text;
}

inline std::string PlainSvgPathData(const std::vector<SDV_SvgPathStep>& steps)
{
  std::string d;
  char buffer[64];
  for (const SDV_SvgPathStep& step : steps)
  {
    if (!d.empty())
      d += ' ';
    d += step.command;
    for (size_t i = 0; i < step.numbers.size(); ++i)
    {
      // An arc's flags are the characters 0 and 1.
      const bool isFlag = step.command == 'A' && (i == 3 || i == 4);
      std::snprintf(buffer, sizeof buffer, isFlag ? " %.0f" : " %.3f", step.numbers[i]);
      d += buffer;
    }
  }
  return d;
}

// The same outline as an optimiser writes it. Relative numbers are taken from the rounded pen,
// so that the rounding does not add up along the outline.
inline std::string MinifiedSvgPathData(const std::vector<SDV_SvgPathStep>& steps)
{
  std::string d;
  char previous = 0;       // the last command written
  bool afterFlag = false;  // the last token was an arc flag
  bool afterLetter = false;
  std::string last;  // the last number written
  double penX = 0, penY = 0, startX = 0, startY = 0;
  auto put = [&](const std::string& number) {
    const bool glued =
        afterLetter || afterFlag || number[0] == '-' || (number[0] == '.' && last.find('.') != std::string::npos);
    if (!glued)
      d += ' ';
    d += number;
    last = number;
    afterFlag = afterLetter = false;
  };
  auto flag = [&](double value) {
    if (!afterLetter && !afterFlag)
      d += ' ';
    d += value != 0 ? '1' : '0';
    afterFlag = true;
    afterLetter = false;
  };
  auto command = [&](char c) {
    // After a move, further pairs are lines without a letter of their own.
    if (c == previous || (c == 'l' && previous == 'm'))
    {
      previous = c == 'l' && previous == 'm' ? 'm' : c;
      return;
    }
    d += c;
    previous = c;
    afterLetter = true;
    afterFlag = false;
    last.clear();
  };
  // A coordinate relative to the pen, rounded as it is written.
  auto relative = [&](double value, double pen, double& rounded) {
    const std::string text = MinifiedSvgNumber(value - pen);
    rounded = pen + std::stod(text);
    return text;
  };
  bool first = true;
  for (const SDV_SvgPathStep& step : steps)
  {
    const std::vector<double>& n = step.numbers;
    double x = penX, y = penY, unused = 0;
    switch (step.command)
    {
      case 'M':
        if (first)
        {
          command('M');
          put(MinifiedSvgNumber(n[0]));
          put(MinifiedSvgNumber(n[1]));
          x = std::stod(MinifiedSvgNumber(n[0]));
          y = std::stod(MinifiedSvgNumber(n[1]));
        }
        else
        {
          command('m');
          put(relative(n[0], penX, x));
          put(relative(n[1], penY, y));
        }
        startX = x;
        startY = y;
        break;
      case 'L':
        command('l');
        put(relative(n[0], penX, x));
        put(relative(n[1], penY, y));
        break;
      case 'H':
        command('h');
        put(relative(n[0], penX, x));
        break;
      case 'V':
        command('v');
        put(relative(n[0], penY, y));
        break;
      case 'C':
        command('c');
        put(relative(n[0], penX, unused));
        put(relative(n[1], penY, unused));
        put(relative(n[2], penX, unused));
        put(relative(n[3], penY, unused));
        put(relative(n[4], penX, x));
        put(relative(n[5], penY, y));
        break;
      case 'S':
      case 'Q':
        command(step.command == 'S' ? 's' : 'q');
        put(relative(n[0], penX, unused));
        put(relative(n[1], penY, unused));
        put(relative(n[2], penX, x));
        put(relative(n[3], penY, y));
        break;
      case 'T':
        command('t');
        put(relative(n[0], penX, x));
        put(relative(n[1], penY, y));
        break;
      case 'A':
        command('a');
        put(MinifiedSvgNumber(n[0]));
        put(MinifiedSvgNumber(n[1]));
        put(MinifiedSvgNumber(n[2]));
        flag(n[3]);
        flag(n[4]);
        put(relative(n[5], penX, x));
        put(relative(n[6], penY, y));
        break;
      default:
        command('z');
        x = startX;
        y = startY;
        break;
    }
    penX = x;
    penY = y;
    first = false;
  }
  return d;
}

// The outline of one seeded shape of kind 0 to 6 around (cx, cy) with radius r.
inline std::vector<SDV_SvgPathStep> SeededSvgShape(std::mt19937& random, int kind, double cx, double cy, double r)
{
  constexpr double kPi = 3.141592653589793;
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  std::vector<SDV_SvgPathStep> steps;
  switch (kind)
  {
    case 0:  // a circle of two arcs
      steps = {{'M', {cx - r, cy}}, {'A', {r, r, 0, 1, 0, cx + r, cy}}, {'A', {r, r, 0, 1, 0, cx - r, cy}}, {'Z', {}}};
      break;
    case 1:  // a turned ellipse: a large arc and a small one, the sweeps either way
    {
      const double turn = unit(random) * 90, rx = r, ry = r * (0.4 + 0.5 * unit(random));
      const double a = turn * kPi / 180, ex = cx + rx * std::cos(a), ey = cy + rx * std::sin(a);
      const double sweep = unit(random) < 0.5 ? 1 : 0;
      steps = {{'M', {2 * cx - ex, 2 * cy - ey}},
               {'A', {rx, ry, turn, 1, sweep, ex, ey}},
               {'A', {rx, ry, turn, 0, sweep, 2 * cx - ex, 2 * cy - ey}},
               {'Z', {}}};
      break;
    }
    case 2:  // a rounded rectangle
    {
      const double w = r * 1.6, h = r * (0.8 + 0.6 * unit(random)), k = r * 0.25;
      const double x = cx - w / 2, y = cy - h / 2;
      steps = {{'M', {x + k, y}},
               {'H', {x + w - k}},
               {'A', {k, k, 0, 0, 1, x + w, y + k}},
               {'V', {y + h - k}},
               {'A', {k, k, 0, 0, 1, x + w - k, y + h}},
               {'H', {x + k}},
               {'A', {k, k, 0, 0, 1, x, y + h - k}},
               {'V', {y + k}},
               {'A', {k, k, 0, 0, 1, x + k, y}},
               {'Z', {}}};
      break;
    }
    case 3:  // a star of lines
    {
      const int points = 4 + static_cast<int>(unit(random) * 6);
      for (int i = 0; i < 2 * points; ++i)
      {
        const double a = i * kPi / points, rr = i % 2 ? r * 0.45 : r;
        steps.push_back({i ? 'L' : 'M', {cx + rr * std::cos(a), cy + rr * std::sin(a)}});
      }
      steps.push_back({'Z', {}});
      break;
    }
    case 4:  // a loop of a cubic and smooth cubics
    {
      const int curves = 3 + static_cast<int>(unit(random) * 4);
      steps.push_back({'M', {cx + r, cy}});
      for (int i = 1; i <= curves; ++i)
      {
        const double a0 = (i - 1) * 2 * kPi / curves, a1 = i * 2 * kPi / curves;
        const double t = 4.0 / 3 * std::tan((a1 - a0) / 4) * r;
        const double c2x = cx + r * std::cos(a1) + t * std::sin(a1), c2y = cy + r * std::sin(a1) - t * std::cos(a1);
        const double ex = cx + r * std::cos(a1), ey = cy + r * std::sin(a1);
        if (i == 1)
          steps.push_back(
              {'C',
               {cx + r * std::cos(a0) - t * std::sin(a0), cy + r * std::sin(a0) + t * std::cos(a0), c2x, c2y, ex, ey}});
        else
          steps.push_back({'S', {c2x, c2y, ex, ey}});
      }
      steps.push_back({'Z', {}});
      break;
    }
    case 5:  // a wave of quadratic curves closed below
    {
      const double w = 2 * r, x = cx - r, y = cy;
      steps = {{'M', {x, y}},
               {'Q', {x + w / 8, y - r * 0.6, x + w / 4, y}},
               {'T', {x + w / 2, y}},
               {'T', {x + 3 * w / 4, y}},
               {'T', {x + w, y}},
               {'V', {y + r * 0.7}},
               {'H', {x}},
               {'Z', {}}};
      break;
    }
    default:  // a square ring: an outer square and a hole, the second subpath a relative move
    {
      const double k = r * 0.5;
      steps = {{'M', {cx - r, cy - r}}, {'H', {cx + r}}, {'V', {cy + r}}, {'H', {cx - r}}, {'Z', {}},
               {'M', {cx - k, cy - k}}, {'V', {cy + k}}, {'H', {cx + k}}, {'V', {cy - k}}, {'Z', {}}};
      break;
    }
  }
  return steps;
}

// A drawing of n seeded shapes on a page of 20·sqrt(n) by 20·sqrt(n) units, each one path filled
// in one of six colours (the rings by the even-odd rule), some outlined as well; the shapes are
// the same for the same n and seed, minified or not.
inline std::string SeededSvgShapes(int n, bool minified, uint32_t seed = 7)
{
  std::mt19937 random(seed);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  const double side = 20.0 * std::sqrt(static_cast<double>(n));
  static const char* const kColours[] = {"#c33", "#3a3", "#33c", "#cc3", "#3cc", "#c3c"};
  char buffer[200];
  std::snprintf(buffer, sizeof buffer, "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%g\" height=\"%g\">\n", side,
                side);
  std::string svg = buffer;
  svg.reserve(static_cast<size_t>(n) * 160);
  for (int i = 0; i < n; ++i)
  {
    const double r = 3 + unit(random) * 6;
    const double cx = r + unit(random) * (side - 2 * r), cy = r + unit(random) * (side - 2 * r);
    const int kind = i % 7;
    const std::vector<SDV_SvgPathStep> steps = SeededSvgShape(random, kind, cx, cy, r);
    svg += "<path fill=\"";
    svg += kColours[i % 6];
    svg += "\"";
    if (kind == 6)
      svg += " fill-rule=\"evenodd\"";
    if (i % 5 == 0)
      svg += " stroke=\"#000\"";
    svg += " d=\"" + (minified ? MinifiedSvgPathData(steps) : PlainSvgPathData(steps)) + "\"/>\n";
  }
  return svg + "</svg>\n";
}

}  // namespace vrimtest
