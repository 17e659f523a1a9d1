#include "import/postscript/internal/CDV_PostscriptVM_ColorMath.h"

#include <algorithm>
#include <cmath>

void PostscriptCmykToRgb(double c, double m, double y, double k, double rgb[3])
{
  rgb[0] = 1.0 - (c * (1.0 - k) + k);
  rgb[1] = 1.0 - (m * (1.0 - k) + k);
  rgb[2] = 1.0 - (y * (1.0 - k) + k);
}

void PostscriptRgbToCmyk(const double rgb[3], double& c, double& m, double& y, double& k)
{
  const double r = rgb[0], g = rgb[1], b = rgb[2];
  if (r == 0.0 && g == 0.0 && b == 0.0)
  {
    c = m = y = 0.0;
    k = 1.0;
    return;
  }
  if (r == 1.0 && g == 1.0 && b == 1.0)
  {
    c = m = y = k = 0.0;
    return;
  }
  k = std::min({1.0 - r, 1.0 - g, 1.0 - b});
  // k reaches 1 only for black, handled above; a component above 1 can still bring it there.
  const double rest = 1.0 - k;
  if (rest == 0.0)
  {
    c = m = y = 0.0;
    return;
  }
  c = (1.0 - r - k) / rest;
  m = (1.0 - g - k) / rest;
  y = (1.0 - b - k) / rest;
}

void PostscriptHsbToRgb(double h, double s, double v, double rgb[3])
{
  if (s == 0.0)
  {
    rgb[0] = rgb[1] = rgb[2] = v;
    return;
  }
  const double degrees = h * 360.0;
  const double sector = degrees == 360.0 ? 0.0 : degrees / 60.0;
  const double whole = std::trunc(sector);
  const double f = sector - whole;
  const double p = v * (1.0 - s);
  const double q = v * (1.0 - s * f);
  const double t = v * (1.0 - s * (1.0 - f));
  // Any sector other than 0 to 4 (hues outside 0..1 included) takes the last case.
  const int i = (whole >= 0.0 && whole <= 4.0) ? static_cast<int>(whole) : 5;
  switch (i)
  {
  case 0: rgb[0] = v; rgb[1] = t; rgb[2] = p; break;
  case 1: rgb[0] = q; rgb[1] = v; rgb[2] = p; break;
  case 2: rgb[0] = p; rgb[1] = v; rgb[2] = t; break;
  case 3: rgb[0] = p; rgb[1] = q; rgb[2] = v; break;
  case 4: rgb[0] = t; rgb[1] = p; rgb[2] = v; break;
  default: rgb[0] = v; rgb[1] = p; rgb[2] = q; break;
  }
}

void PostscriptRgbToHsb(const double rgb[3], double& h, double& s, double& v)
{
  const double r = rgb[0], g = rgb[1], b = rgb[2];
  const double maxV = std::max({r, g, b});
  const double minV = std::min({r, g, b});
  v = maxV;
  s = maxV == 0.0 ? 0.0 : (maxV - minV) / maxV;
  if (maxV == minV)
  {
    h = 0.0;
    return;
  }
  double hue;
  if (maxV == r)
    hue = (g - b) / (maxV - minV);
  else if (maxV == g)
    hue = (b - r) / (maxV - minV) + 2.0;
  else
    hue = (r - g) / (maxV - minV) + 4.0;
  hue *= 60.0;
  if (hue < 0.0)
    hue += 360.0;
  h = hue / 360.0;
}
