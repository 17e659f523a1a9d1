// Colour conversions of the PostScript graphics state: CMYK and HSB to and from red, green and
// blue, each component normally from 0 to 1.
#pragma once

void PostscriptCmykToRgb(double c, double m, double y, double k, double rgb[3]);
void PostscriptRgbToCmyk(const double rgb[3], double& c, double& m, double& y, double& k);
void PostscriptHsbToRgb(double h, double s, double v, double rgb[3]);
void PostscriptRgbToHsb(const double rgb[3], double& h, double& s, double& v);
