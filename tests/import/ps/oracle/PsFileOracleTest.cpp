// PostScript and EPS files made by the generator below, each a set of the constructs programs
// carry: paths of lines, curves and arcs under nested transforms, holes by both fill rules,
// clips, text in the standard fonts shown by show, ashow, widthshow and xshow and in a Type 3
// font, shadings (shfill in a clip, a shading pattern), pictures (image, colorimage,
// imagemask), a program that starts with "%!" alone and paints its page background, and programs
// of the kind Ghostscript's examples are (pages laid out from the clip path's box, generator-drawn
// curves, matrices built in arrays, a waterfall of text sized by the font's box, a program without
// a signature line). Each file is
// imported and held against Ghostscript's pictures of it at the same scale: the filled areas (the
// file whose strokes are dropped) to an intersection over union of 0.98, the cut lines (the file
// whose every path and glyph is stroked as a hairline, pictures left out) within two pixels both
// ways, the size to half a percent.
//
// The painting operators of the content are procedures a prologue defines three ways: for the
// file to import (the operators themselves), for the filled areas and for the cut lines; only the
// file is imported, the other two are drawn by Ghostscript alone.
#include <gtest/gtest.h>

#include <cairo-ps.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "document/objects/CDV_VrimObject.h"
#include "foundation/CDV_Path.h"
#include "import/ps/CDV_VrimObjectImporterPs.h"
#include "import/ps/CairoEpsFiles.h"
#include "import/ps/internal/CDV_PsHostFonts.h"
#include "support/TestSupport.h"
#include "support/PsPageFiles.h"
#include "support/Type42GlyphDirectoryEps.h"
#include "support/oracle/OracleImportCompare.h"
#include "support/oracle/OracleRenderers.h"

namespace ps_file_oracle_test {

using namespace vrimoracle;

namespace {

constexpr double kPixelsPerInch = 100.0;
// Ghostscript draws on a page this much larger on every side, so that nothing at the file's
// edges is cut off.
constexpr int kMargin = 20;
constexpr int kPageWidth = 432, kPageHeight = 288;

using EDV_FileVariant = vrimtest::EDV_PsProgramVariant;

std::string Prologue(EDV_FileVariant variant)
{
  return vrimtest::PsPaintingPrologue(variant);
}

std::string Eps(const std::string& content, EDV_FileVariant variant, int width = kPageWidth, int height = kPageHeight)
{
  return "%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 0 0 " + std::to_string(width) + " " + std::to_string(height) +
         "\n%%EndComments\n" + Prologue(variant) + content + "showpage\n%%EOF\n";
}

// The page of the waterfall of text: large enough for glyphs whose outlines, not their edges'
// pixels, are what is compared.
constexpr int kTallPageHeight = 720;

std::string Shapes(EDV_FileVariant v)
{
  return Eps("gsave 1 0 0 setrgbcolor 36 36 moveto 144 0 rlineto 0 72 rlineto -144 0 rlineto closepath F grestore\n"
             "gsave 0 0 1 setrgbcolor 4 W 36 144 moveto 108 252 lineto 180 144 lineto closepath S grestore\n"
             "gsave 252 72 translate 45 rotate\n"
             "  0 0.6 0 setrgbcolor 0 0 moveto 72 0 lineto 72 72 72 72 0 72 curveto closepath F\n"
             "  gsave 36 -36 translate 0.5 0.5 scale 0 0 0.2 0 setcmykcolor 0 0 moveto 60 40 lineto 120 0 lineto\n"
             "    60 80 120 80 120 80 curveto closepath B grestore\n"
             "grestore\n"
             "gsave 0.2 setgray 300 180 moveto 340 260 380 140 420 220 curveto 420 180 lineto\n"
             "  380 200 340 160 300 240 curveto closepath F grestore\n"
             "gsave 0.5 setgray 216 216 36 0 270 arc closepath F 360 252 moveto 360 252 24 90 -90 arcn closepath S grestore\n"
             "gsave 300 36 translate 1 0.5 scale 0 0 1 setrgbcolor 30 30 30 0 360 arc F grestore\n",
             v);
}

std::string Holes(EDV_FileVariant v)
{
  return Eps("36 36 moveto 180 36 lineto 180 252 lineto 36 252 lineto closepath\n"
             "72 72 moveto 144 72 lineto 144 216 lineto 72 216 lineto closepath E\n"
             "216 36 moveto 396 36 lineto 396 252 lineto 216 252 lineto closepath\n"
             "252 72 moveto 252 216 lineto 360 216 lineto 360 72 lineto closepath F\n",
             v);
}

std::string Clips(EDV_FileVariant v)
{
  return Eps("gsave 72 72 moveto 216 36 lineto 360 144 lineto 216 252 lineto closepath C\n"
             "  0 0 1 setrgbcolor 36 108 360 72 RF 1 0 0 setrgbcolor 180 36 72 216 RF\n"
             "  gsave 200 100 120 120 rectclip 0 0.5 0 setrgbcolor 150 60 moveto 400 60 lineto 400 260 lineto closepath F grestore\n"
             "grestore\n"
             "0 setgray 36 36 36 36 RF\n"
             "gsave 400 250 moveto 430 250 lineto 430 280 lineto 400 280 lineto closepath\n"
             "  405 255 moveto 425 255 lineto 425 275 lineto 405 275 lineto closepath EC\n"
             "  0.6 0 0.6 setrgbcolor 380 230 60 60 RF grestore\n",
             v);
}

std::string Text(EDV_FileVariant v)
{
  // Large letters: their outlines, not their antialiased edges, are what is compared.
  return Eps("/Helvetica findfont 96 scalefont setfont 18 180 moveto (Cut Me) T\n"
             "/Times-Bold 60 selectfont 0 0 0.6 setrgbcolor 18 100 moveto 6 0 (Spaced) TA\n"
             "/Helvetica-Oblique 48 selectfont 0.6 0 0 setrgbcolor 18 30 moveto 20 0 32 (a b c) TW\n"
             "/Courier-Bold 40 selectfont 0 0.5 0 setrgbcolor 290 40 moveto (XYZ) [40 30 0] TX\n"
             "gsave 340 120 translate 30 rotate /Helvetica-Bold 36 selectfont 0 0 moveto (Tilt) T grestore\n",
             v);
}

std::string TypeThree(EDV_FileVariant v)
{
  // A font of two glyphs drawn by its procedure: a square with a square hole and a triangle.
  return Eps("/Sq 8 dict begin /FontType 3 def /FontMatrix [0.01 0 0 0.01 0 0] def /FontBBox [0 0 100 100] def\n"
             "/Encoding 256 array def 0 1 255 { Encoding exch /.notdef put } for\n"
             "Encoding 65 /box put Encoding 66 /tri put\n"
             "/BuildGlyph { exch pop dup /box eq\n"
             "  { pop 120 0 0 0 100 100 setcachedevice 0 0 moveto 100 0 lineto 100 100 lineto 0 100 lineto closepath\n"
             "    25 25 moveto 25 75 lineto 75 75 lineto 75 25 lineto closepath fill }\n"
             "  { pop 110 0 0 0 100 100 setcachedevice 0 0 moveto 100 0 lineto 50 90 lineto closepath fill } ifelse\n"
             "} def currentdict end /Sq exch definefont pop\n"
             "/Sq findfont 100 scalefont setfont 36 100 moveto (ABA) T\n"
             "/Sq findfont [60 0 20 60 0 0] makefont setfont 0 0 1 setrgbcolor 36 20 moveto (BAB) T\n",
             v);
}

std::string TypeThreeCharpath(EDV_FileVariant v)
{
  // The same font's glyphs as paths (charpath), filled: each glyph's procedure adds what it fills.
  return Eps(
      "/Sq 8 dict begin /FontType 3 def /FontMatrix [0.01 0 0 0.01 0 0] def /FontBBox [0 0 100 100] def\n"
      "/Encoding 256 array def 0 1 255 { Encoding exch /.notdef put } for\n"
      "Encoding 65 /box put Encoding 66 /tri put\n"
      "/BuildGlyph { exch pop dup /box eq\n"
      "  { pop 120 0 0 0 100 100 setcachedevice 0 0 moveto 100 0 lineto 100 100 lineto 0 100 lineto closepath\n"
      "    25 25 moveto 25 75 lineto 75 75 lineto 75 25 lineto closepath fill }\n"
      "  { pop 110 0 0 0 100 100 setcachedevice 0 0 moveto 100 0 lineto 50 90 lineto closepath fill } ifelse\n"
      "} def currentdict end /Sq exch definefont pop\n"
      "/Sq findfont 100 scalefont setfont 36 100 moveto (ABA) true charpath F\n"
      "/Sq findfont [60 0 20 60 0 0] makefont setfont 0 0 1 setrgbcolor 36 20 moveto (BAB) false charpath F\n",
      v);
}

std::string Shadings(EDV_FileVariant v)
{
  return Eps("gsave 36 36 moveto 180 0 rlineto 0 216 rlineto -180 0 rlineto closepath CS\n"
             "  << /ShadingType 2 /ColorSpace /DeviceRGB /Coords [36 0 216 0] /Extend [true true]\n"
             "     /Function << /FunctionType 2 /Domain [0 1] /C0 [1 0 0] /C1 [0 0 1] /N 1 >> >> SH\n"
             "grestore\n"
             "gsave << /PatternType 2 /Shading << /ShadingType 3 /ColorSpace /DeviceRGB /Coords [324 144 0 324 144 80]\n"
             "     /Extend [true true] /Function << /FunctionType 2 /Domain [0 1] /C0 [1 1 0] /C1 [0 0.5 0] /N 1 >> >>\n"
             "  >> matrix makepattern setpattern 324 144 72 0 360 arc closepath F grestore\n",
             v);
}

std::string TilingPatterns(EDV_FileVariant v)
{
  // A coloured pattern of red squares a quarter of its cell, and an uncoloured one of bars half
  // its cell painted in the green setpattern gives; the cut is each filled shape's outline.
  return Eps(
      "gsave << /PatternType 1 /PaintType 1 /TilingType 1 /BBox [0 0 72 72] /XStep 72 /YStep 72\n"
      "     /PaintProc { pop 1 0 0 setrgbcolor 0 0 36 36 rectfill } >> matrix makepattern setpattern\n"
      "  60 60 moveto 120 0 rlineto 0 150 rlineto -120 0 rlineto closepath F grestore\n"
      "gsave /DeviceRGB setcolorspace 0 0.5 0 << /PatternType 1 /PaintType 2 /TilingType 1 /BBox [0 0 36 36]\n"
      "     /XStep 36 /YStep 36 /PaintProc { pop 0 0 18 36 rectfill } >> matrix makepattern setpattern\n"
      "  310 144 80 0 360 arc closepath F grestore\n",
      v);
}

std::string Hex(const std::string& bytes)
{
  static const char* const kDigits = "0123456789abcdef";
  std::string hex = "<";
  for (size_t i = 0; i < bytes.size(); ++i)
  {
    hex += kDigits[static_cast<unsigned char>(bytes[i]) >> 4];
    hex += kDigits[static_cast<unsigned char>(bytes[i]) & 15];
    if (i % 64 == 63)
      hex += '\n';
  }
  return hex + ">";
}

std::string Pictures(EDV_FileVariant v)
{
  // Each sample one device pixel at the comparison's scale (the program draws a picture
  // smoothed half a sample past its edges).
  std::string gray, rgb, mask;
  for (int y = 0; y < 150; ++y)
    for (int x = 0; x < 300; ++x)
    {
      gray += static_cast<char>((x * 255 / 299 + y) % 256);
      rgb += static_cast<char>(x * 255 / 299);
      rgb += static_cast<char>(y * 255 / 149);
      rgb += static_cast<char>((x + y) % 2 ? 200 : 40);
    }
  // A disc of set bits in a 225 x 150 mask (rows padded to whole bytes).
  for (int y = 0; y < 150; ++y)
    for (int byte = 0; byte < 29; ++byte)
    {
      int bits = 0;
      for (int b = 0; b < 8; ++b)
      {
        const int x = byte * 8 + b;
        const double dx = x + 0.5 - 112.5, dy = y + 0.5 - 75;
        bits = bits * 2 + (x < 225 && dx * dx + dy * dy < 70 * 70 ? 1 : 0);
      }
      mask += static_cast<char>(bits);
    }
  return Eps("/gray " + Hex(gray) + " def\n/rgb " + Hex(rgb) + " def\n/disc " + Hex(mask) + " def\n" +
                 "{ gsave 18 162 translate 216 108 scale 300 150 8 [300 0 0 -150 0 150] { gray } image grestore } PIC\n"
                 "{ gsave 18 18 translate 216 108 scale 300 150 8 [300 0 0 -150 0 150] { rgb } false 3 colorimage"
                 " grestore } PIC\n"
                 "{ gsave 0.8 0 0.4 setrgbcolor 252 90 translate 162 108 scale 225 150 true [225 0 0 -150 0 150]"
                 " { disc } imagemask grestore } PIC\n"
                 "0 setgray 252 18 144 36 RF\n",
             v);
}

// Colours in spot colour spaces: a Separation and a DeviceN space (two colorants) over
// alternate spaces their tint transforms map into; shapes in RGB after them.
std::string SpotColours(EDV_FileVariant v)
{
  return Eps(
      "[/Separation /Spot /DeviceCMYK { dup 0.2 mul exch 0.9 mul 0 exch 0 } ] setcolorspace\n"
      "1 setcolor 36 36 144 72 RF 0.4 setcolor 36 144 moveto 108 252 lineto 180 144 lineto closepath F\n"
      "[/DeviceN [/Cyan /Gold] /DeviceRGB { 0 exch 3 1 roll 0 } ] setcolorspace\n"
      "0.3 0.8 setcolor 216 36 72 216 RF\n"
      "0 0 1 setrgbcolor 324 180 36 0 360 arc F 0.5 setgray 300 36 108 72 RF\n",
      v);
}

// Masked pictures (ImageType 3), 100 by 50 samples of RGB each, clear outside a disc (where the
// mask decodes to 1; a mask without Decode paints its samples of 1): the mask interleaved with
// the samples (InterleaveType 1, a mask sample of 8 bits before each pixel's, Decode [0 1]), in
// rows of its own twice as many as the picture's between them, the data in the program after the
// operator (2, as cairo writes them), and from a data source of its own (3).
std::string MaskedImages(EDV_FileVariant v)
{
  constexpr int kW = 100, kH = 50;
  const auto inDisc = [](double x, double y, double w, double h) {
    const double dx = (x + 0.5) / w - 0.5, dy = (y + 0.5) / h - 0.5;
    return dx * dx + dy * dy < 0.2;
  };
  const auto colour = [](int x, int y, int c) {
    return static_cast<char>(c == 0 ? x * 255 / 99 : c == 1 ? y * 255 / 49 : (x / 10 + y / 10) % 2 ? 220 : 30);
  };
  // A 1-bit mask of w by h (rows padded to whole bytes): set where it shows (Decode [0 1]).
  const auto maskRows = [&](int w, int h) {
    std::string rows;
    for (int y = 0; y < h; ++y)
      for (int byte = 0; byte < (w + 7) / 8; ++byte)
      {
        int bits = 0;
        for (int b = 0; b < 8; ++b)
        {
          const int x = byte * 8 + b;
          bits = bits * 2 + (x < w && inDisc(x, y, w, h) ? 1 : 0);
        }
        rows += static_cast<char>(bits);
      }
    return rows;
  };
  std::string interleaved, rgb, blocks;
  const std::string tall = maskRows(2 * kW, 2 * kH);
  for (int y = 0; y < kH; ++y)
  {
    blocks += tall.substr(static_cast<size_t>(2 * y * ((2 * kW + 7) / 8)), static_cast<size_t>(2 * ((2 * kW + 7) / 8)));
    for (int x = 0; x < kW; ++x)
    {
      interleaved += static_cast<char>(inDisc(x, y, kW, kH) ? 0 : 255);
      for (int c = 0; c < 3; ++c)
      {
        interleaved += colour(x, y, c);
        rgb += colour(x, y, c);
        blocks += colour(x, y, c);
      }
    }
  }
  const auto dict = [&](int interleave, const std::string& data, const std::string& maskWidth,
                        const std::string& maskHeight, const std::string& maskSource) {
    return "<< /ImageType 3 /InterleaveType " + std::to_string(interleave) +
           " /DataDict << /ImageType 1 /Width 100 /Height 50 /BitsPerComponent 8 /Decode [0 1 0 1 0 1]"
           " /ImageMatrix [100 0 0 -50 0 50] /DataSource " +
           data + " >> /MaskDict << /ImageType 1 /Width " + maskWidth + " /Height " + maskHeight +
           " /BitsPerComponent " + (interleave == 1 ? "8 /Decode [0 1]" : "1") + " /ImageMatrix [100 0 0 -50 0 50]" +
           maskSource + " >> >> image";
  };
  // The picture whose data follows the operator: the cut lines' file reads the data past.
  std::string inline2 = "gsave /DeviceRGB setcolorspace 216 162 translate 200 100 scale\n";
  inline2 += v == EDV_FileVariant::kCut ? std::string("currentfile /ASCIIHexDecode filter flushfile")
                                        : dict(2, "currentfile /ASCIIHexDecode filter", "200", "100", "");
  inline2 += "\n" + Hex(blocks).substr(1) + "\ngrestore\n";
  return Eps("/interleaved " + Hex(interleaved) + " def /rgb " + Hex(rgb) + " def /disc " + Hex(maskRows(kW, kH)) +
                 " def\n"
                 "{ gsave /DeviceRGB setcolorspace 18 162 translate 180 90 scale " +
                 dict(1, "{ interleaved }", "100", "50", "") + " grestore } PIC\n" +
                 "{ gsave /DeviceRGB setcolorspace 18 18 translate 180 90 scale " +
                 dict(3, "{ rgb }", "100", "50", " /DataSource disc") + " grestore } PIC\n" + inline2 +
                 "0 0 0.6 setrgbcolor 252 18 144 72 RF\n",
             v);
}

// A program of two pages: the first is the design, the second (shapes over the first's) is left
// out. Ghostscript's pictures are of the first page alone.
std::string TwoPages(EDV_FileVariant v)
{
  const std::string first = "1 0 0 setrgbcolor 36 36 144 144 RF 0 0 1 setrgbcolor 300 144 72 0 360 arc F\n";
  const std::string second = "0 0.6 0 setrgbcolor 120 100 240 150 RF\n";
  return Eps(first + (v == EDV_FileVariant::kFile ? "showpage\n" + second : std::string()), v);
}

// A program without a bounding box that lays its drawing out from the page's box (the clip
// path's): a frame 18 points inside the page and a disc at its middle, on the system's paper.
std::string PagedFromPaper(EDV_FileVariant v)
{
  return "%!PS\n" + Prologue(v) +
         "clippath pathbbox newpath /top exch def /right exch def /bottom exch def /left exch def\n"
         "0 0 0.6 setrgbcolor left 18 add bottom 18 add moveto right 18 sub bottom 18 add lineto\n"
         "right 18 sub top 18 sub lineto left 18 add top 18 sub lineto closepath\n"
         "left 36 add bottom 36 add moveto left 36 add top 36 sub lineto right 36 sub top 36 sub lineto\n"
         "right 36 sub bottom 36 add lineto closepath F\n"
         "0.8 0 0 setrgbcolor left right add 2 div bottom top add 2 div 120 0 360 arc F\nshowpage\n";
}

std::string Program(EDV_FileVariant v)
{
  // No document conventions: "%!" alone, and a page background in a colour.
  std::string eps = Eps("0.9 0.9 0.6 setrgbcolor 0 0 432 288 RF\n"
                        "0 0 1 setrgbcolor 72 72 moveto 288 0 rlineto 0 144 rlineto closepath F\n"
                        "1 0 0 setrgbcolor 100 200 moveto 100 250 lineto 150 250 lineto closepath 3 W S\n",
                        v);
  return "%!\n" + eps.substr(eps.find("%%EndComments\n") + 14);
}

// Programs of the kind Ghostscript's examples are: they lay their page out from its clip path
// (clippath pathbbox), so Ghostscript draws them on the page the importer gives them: the
// bounding box (or US Letter without one), without the margin of the other cases.

std::string Flakes(EDV_FileVariant v)
{
  // Cells of the page as its box divides (.max keeps at least one), each a background square
  // and six arms of curves drawn from a seeded generator, filled, even-odd filled and stroked
  // from one path; the whole under save and restore, the dictionaries cleared at the end.
  return Eps(
      "/flakes save def\n"
      "/serial 3 def /reseed { serial srand } def /next { /serial serial 1 add def } def\n"
      "/hue { rand 97 mod 100 div } def\n"
      "/dx { rand 44 mod abs } def /dy { rand 52 mod abs 4 add } def\n"
      "/arm { 0 0 moveto 2 { dx dy dx dy dx dy curveto } repeat closepath } def\n"
      "/flake { reseed hue 0.6 0.9 sethsbcolor 8 8 moveto size 16 sub 0 rlineto 0 size 16 sub rlineto\n"
      "  size 16 sub neg 0 rlineto closepath F\n"
      "  size 2 div dup translate reseed 6 { arm 60 rotate } repeat\n"
      "  gsave hue 1 0.7 sethsbcolor F grestore gsave 0.1 0.2 0.9 setrgbcolor E grestore 0 setgray S next } def\n"
      "clippath pathbbox newpath /top exch def /right exch def /bottom exch def /left exch def\n"
      "/across right left sub 150 div ceiling 1 .max cvi def /down top bottom sub 150 div ceiling 1 .max cvi def\n"
      "/size right left sub across div top bottom sub down div .min def\n"
      "left bottom translate\n"
      "down { across { gsave flake grestore size 0 translate } repeat size across mul neg size translate } repeat\n"
      "clear cleardictstack flakes restore\n",
      v);
}

std::string Tilted(EDV_FileVariant v)
{
  // Circles under matrices built in literal arrays from procedures picked out of an array by the
  // generator, the matrix kept with currentmatrix into an array and set back; the page's box held
  // to a span with min, the clip reset with initclip before the background.
  return Eps(
      "/tilted save def 11 srand\n"
      "/shapes [ { sin abs } { cos } { sin dup mul } { cos abs sqrt } { sin } ] def\n"
      "/pick { shapes rand shapes length mod get } def\n"
      "/f1 pick def /f2 pick def /f3 pick def\n"
      "/spread { /hi exch def /lo exch def 1 add 2 div hi lo sub mul lo add } def\n"
      "clippath pathbbox /top exch def /right exch def /bottom exch def /left exch def\n"
      "/w right left sub 24 sub 36 72 mul min def /h top bottom sub 24 sub 6 72 mul min def\n"
      "/cols 9 def /rows 6 def /cw w cols div def /ch h rows div def\n"
      "initclip newpath left 12 add bottom 12 add translate\n"
      "0.55 0.5 0.9 sethsbcolor 0 0 moveto w 0 rlineto 0 h rlineto w neg 0 rlineto closepath F\n"
      "0 1 cols 1 sub { /i exch def 0 1 rows 1 sub { /j exch def\n"
      "  gsave i cw mul cw 2 div add j ch mul ch 2 div add translate\n"
      "  /keep [0 0 0 0 0 0] currentmatrix def\n"
      "  [ 1 i 40 mul f1 j 30 mul f2 add 2 div -0.3 0.3 spread j 50 mul f3 -0.25 0.25 spread 1 0 0 ] concat\n"
      "  i j add 17 mul rotate\n"
      "  i j add 3 mod 3 div 0.8 0.8 sethsbcolor 0 0 moveto currentpoint ch 0.35 mul 0 360 arc closepath F\n"
      "  keep setmatrix 0 0 moveto 2 0 rlineto 0 2 rlineto closepath F grestore } for } for\n"
      "clear cleardictstack tilted restore\n",
      v);
}

std::string Waterfall(EDV_FileVariant v)
{
  // Lines of text in falling sizes, each line moved down by the font's own box (FontBBox through
  // FontMatrix with dtransform); names and numbers shown through =string cvs; what a quiet run
  // skips (QUIET, print, flush, =only); every font's lines under a save that the matrix outlives.
  return Eps(
      "/fall save def\n"
      "/Fonts [/Helvetica /Times-Bold] def /Sizes [96 72] def\n"
      "/eol { currentfont /FontBBox get aload pop exch pop exch sub exch pop 0 exch neg\n"
      "  currentfont /FontMatrix get dtransform translate 0 0 moveto } def\n"
      "clippath pathbbox newpath /top exch def pop pop /left exch def left 12 add top 12 sub translate\n"
      "gsave initmatrix 0 72 dtransform abs exch abs exch .max grestore round cvi /dpi exch def\n"
      "QUIET not { (at ) print dpi =only ( dpi) print flush } if\n"
      "0 setgray\n"
      "Fonts { save exch findfont /base exch def base 64 scalefont setfont eol\n"
      "  base /FontName get =string cvs T\n"
      "  Sizes { dup /size exch def base exch scalefont setfont eol size =string cvs T ( Cut!) T } forall\n"
      "  matrix currentmatrix aload pop 7 -1 roll restore 6 array astore setmatrix } forall\n"
      "clear cleardictstack fall restore\n",
      v, kPageWidth, kTallPageHeight);
}

std::string Unsigned(EDV_FileVariant v)
{
  // No signature line: the program begins with a comment, as a program for Ghostscript may.
  // Spot functions are set and read back (setscreen, currentscreen), then grays are painted.
  return "% Grays under spot functions\n" + Prologue(v) +
         "/dot { dup mul exch dup mul add 1 exch sub } def\n"
         "/line { pop } def\n"
         "60 45 { dot } setscreen currentscreen /spot exch def /angle exch def /frequency exch def\n"
         "0 1 4 { /k exch def k 2 mod 0 eq { 50 0 /dot load } { 40 90 /line load } ifelse setscreen\n"
         "  k 5 div setgray 72 k 96 mul add 500 72 144 RF } for\n"
         "frequency 60 eq { 0.3 setgray 72 300 moveto 480 0 rlineto 0 120 rlineto -480 0 rlineto closepath F } if\n"
         "/Helvetica 48 selectfont 0 setgray 72 200 moveto (Spots) T\n"
         "showpage\n";
}

std::string Alphabet(EDV_FileVariant v)
{
  // Lines of letters, each line moved down by a line position the program keeps in userdict (put
  // there by name, read back by name) and a moveto; the second font's lines the same way.
  return Eps(
      "/Helvetica-Bold findfont 44 scalefont setfont\n"
      "/y 240 def /nl { userdict /y y 56 sub put 18 y moveto } def\n"
      "18 y moveto (ABCDEFGHI) T nl (JKLMNOPQR) T nl\n"
      "/Times-Bold findfont 44 scalefont setfont (STUVWXYZ) T nl (0123456789) T\n",
      v);
}

enum class EDV_PsPage
{
  kMargined,  // a larger page, the file's box moved in by the margin
  kBox,       // the page is the file's bounding box
  kLetter,    // US Letter, the page of a program without a box
  kA4,        // the system's paper, A4 (PAPERSIZE for Ghostscript and the import alike)
};

struct SDV_PsCase
{
  std::string name;
  std::string (*make)(EDV_FileVariant variant);
  const char* extension;
  EDV_PsPage page = EDV_PsPage::kMargined;
  int pageHeight = kPageHeight;  // of the file's box (kBox)
};

std::vector<SDV_PsCase> MakePsCases()
{
  std::vector<SDV_PsCase> cases{
      {"shapes", &Shapes, "eps"},
      {"holes", &Holes, "eps"},
      {"clips", &Clips, "eps"},
      {"text", &Text, "eps"},
      {"type3", &TypeThree, "eps"},
      {"type3_charpath", &TypeThreeCharpath, "eps"},
      {"shadings", &Shadings, "eps"},
      {"tiling_patterns", &TilingPatterns, "eps"},
      {"pictures", &Pictures, "eps"},
      {"program", &Program, "ps"},
      {"flakes", &Flakes, "ps", EDV_PsPage::kBox},
      {"tilted", &Tilted, "ps", EDV_PsPage::kBox},
      {"waterfall", &Waterfall, "ps", EDV_PsPage::kBox, kTallPageHeight},
      {"unsigned", &Unsigned, "ps", EDV_PsPage::kLetter},
      {"alphabet", &Alphabet, "ps"},
      {"spot_colours", &SpotColours, "eps"},
      {"masked_images", &MaskedImages, "eps"},
      {"two_pages", &TwoPages, "eps"},
      {"paper_a4", &PagedFromPaper, "ps", EDV_PsPage::kA4},
  };
  // Pages whose content runs past them (the end-to-end cut table holds them too).
  for (const vrimtest::SDV_PsPageFile& file : vrimtest::PsPageFiles())
    cases.push_back({file.name, file.make, "ps", EDV_PsPage::kLetter});
  return cases;
}

// Ghostscript's picture on the page with its margin. It is drawn at four times the resolution and
// scaled down: Ghostscript paints every subpixel a shape touches, which at the comparison's
// resolution would fatten each edge by up to a quarter of a pixel.
constexpr int kDownScale = 4;

EDV_OracleRun Render(const std::string& file, const std::string& png, EDV_PsPage page, int pageHeight)
{
  const int margin = page == EDV_PsPage::kMargined ? kMargin : 0;
  const int width = page == EDV_PsPage::kLetter ? 612 : page == EDV_PsPage::kA4 ? 595 : kPageWidth + 2 * margin;
  const int height = page == EDV_PsPage::kLetter ? 792 : page == EDV_PsPage::kA4 ? 842 : pageHeight + 2 * margin;
  const std::string translate =
      "<< /Install { " + std::to_string(margin) + " " + std::to_string(margin) + " translate } >> setpagedevice";
  return RenderPostScriptToPng(
      file, png, kPixelsPerInch * kDownScale, false,
      {"-dDownScaleFactor=" + std::to_string(kDownScale), "-dDEVICEWIDTHPOINTS=" + std::to_string(width),
       "-dDEVICEHEIGHTPOINTS=" + std::to_string(height), "-dFIXEDMEDIA", "-c", translate, "-f"});
}

class PsFileOracle : public ::testing::TestWithParam<SDV_PsCase>
{
};

TEST_P(PsFileOracle, FillsCutLinesAndSizeMatchGhostscript)
{
  const SDV_PsCase& c = GetParam();
  // The system's paper, for the programs without a box: A4 where the case says so, US Letter
  // for the others (as the renderer's page is).
  const vrimtest::ScopedEnv paper("PAPERSIZE", c.page == EDV_PsPage::kA4 ? "a4" : "letter");
  vrimtest::TempDir dir;
  const std::string file = dir.File(c.name + "." + c.extension);
  ASSERT_TRUE(vrimtest::WriteBytes(file, c.make(EDV_FileVariant::kFile)));
  ASSERT_TRUE(vrimtest::WriteBytes(dir.File("fill.ps"), c.make(EDV_FileVariant::kFill)));
  ASSERT_TRUE(vrimtest::WriteBytes(dir.File("cut.ps"), c.make(EDV_FileVariant::kCut)));
  VRIM_ORACLE_REQUIRE(Render(dir.File("fill.ps"), dir.File("fill.png"), c.page, c.pageHeight), "gs");
  VRIM_ORACLE_REQUIRE(Render(dir.File("cut.ps"), dir.File("cut.png"), c.page, c.pageHeight), "gs");
  SDV_OracleRaster fill, cut;
  ASSERT_TRUE(LoadPngCoverage(dir.File("fill.png"), EDV_OracleCoverage::kAlpha, fill));
  ASSERT_TRUE(LoadPngCoverage(dir.File("cut.png"), EDV_OracleCoverage::kAlpha, cut));

  CDV_VrimObjectImporterPs importer;
  std::unique_ptr<CDV_VrimObject> design(importer.ImportFile(CDV_Path(file.c_str()), 0));
  ASSERT_NE(design, nullptr) << importer.m_nError;
  EXPECT_EQ(importer.m_nError, 0);
  const SDV_OracleImportComparison result =
      CompareImportWithRenderer(design.get(), fill, cut, kPixelsPerInch, "ps-" + c.name);
  RecordProperty("scores", result.scores.Describe());
  EXPECT_TRUE(result.scores.Passes()) << result.scores.Describe();
}

INSTANTIATE_TEST_SUITE_P(Generated, PsFileOracle, ::testing::ValuesIn(MakePsCases()),
                         [](const ::testing::TestParamInfo<SDV_PsCase>& info) { return info.param.name; });

// Text cairo writes to EPS in TrueType fonts: each font a Type 42 font, its glyphs in the
// TrueType program of its sfnts strings, shown through cairo's own text procedures. The import
// holds the glyphs' outlines against Ghostscript's picture of the same file (its cut lines are
// the outlines of that picture) and leaves nothing out.
void DrawCairoText(cairo_t* cr)
{
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, 80);
  cairo_move_to(cr, 16, 96);
  cairo_show_text(cr, "Cut Me");
  cairo_set_source_rgb(cr, 0, 0, 0.6);
  cairo_select_font_face(cr, "Liberation Serif", CAIRO_FONT_SLANT_ITALIC, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, 72);
  cairo_move_to(cr, 16, 190);
  cairo_show_text(cr, "Ag&Wy");
  cairo_save(cr);
  cairo_translate(cr, 300, 250);
  cairo_rotate(cr, -0.5);
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, 56);
  cairo_move_to(cr, 0, 0);
  cairo_show_text(cr, "Tilt");
  cairo_restore(cr);
}

// The file imports without an error, leaving nothing out, and its outlines match Ghostscript's
// picture `png` (its cut lines the outlines of that picture); the scores are recorded under
// `property`. With `pictures` the file draws pictures, which are no cut lines: its filled areas
// (the pictures where they are opaque) and its size are what is held against the picture.
void ExpectImportMatches(const std::string& file, const std::string& png, const std::string& property,
                         const std::string& name, bool pictures = false)
{
  SDV_OracleRaster theirs;
  ASSERT_TRUE(LoadPngCoverage(png, EDV_OracleCoverage::kAlpha, theirs));
  CDV_VrimObjectImporterPs importer;
  std::unique_ptr<CDV_VrimObject> design(importer.ImportFile(CDV_Path(file.c_str()), 0));
  ASSERT_NE(design, nullptr) << importer.m_nError;
  EXPECT_EQ(importer.m_nError, 0);
  EXPECT_TRUE(importer.m_vLeftOut.empty());
  const SDV_OracleImportComparison result =
      CompareImportWithRenderer(design.get(), theirs, OutlineOfFill(theirs), kPixelsPerInch, name);
  ::testing::Test::RecordProperty(property, result.scores.Describe());
  if (pictures)
  {
    EXPECT_GE(result.scores.fillIoU, 0.98) << result.scores.Describe();
    EXPECT_TRUE(result.scores.sizeRight) << result.scores.Describe();
  }
  else
    EXPECT_TRUE(result.scores.Passes()) << result.scores.Describe();
}

TEST(PsFileOracleCairo, TrueTypeTextComesInAsItsOutlines)
{
  vrimtest::TempDir dir;
  const std::string file = dir.File("cairo-text.eps");
  ASSERT_TRUE(vrimtest::WriteEpsThroughCairo(file, kPageWidth, kPageHeight, DrawCairoText));
  const std::string bytes = vrimtest::ReadBytes(file);
  // The fonts are TrueType fonts, as cairo writes them.
  ASSERT_NE(bytes.find("/FontType 42 def"), std::string::npos);
  ASSERT_NE(bytes.find("/sfnts ["), std::string::npos);
  VRIM_ORACLE_REQUIRE(Render(file, dir.File("gs.png"), EDV_PsPage::kMargined, kPageHeight), "gs");
  ExpectImportMatches(file, dir.File("gs.png"), "scores", "ps-cairo-text");
}

// Pictures with a transparency of their own, as cairo writes them to EPS: masked images
// (ImageType 3, the mask's rows between the picture's in the program after the operator), one
// turned and scaled, with shapes after them in a frame. The import holds them against Ghostscript's
// picture of the same file (its cut lines the outlines of that picture).
void DrawCairoMaskedPictures(cairo_t* cr)
{
  cairo_surface_t* picture = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 60, 40);
  cairo_t* pc = cairo_create(picture);
  cairo_set_antialias(pc, CAIRO_ANTIALIAS_NONE);
  cairo_set_source_rgb(pc, 0.8, 0.2, 0.1);
  cairo_arc(pc, 30, 20, 18, 0, 2 * M_PI);
  cairo_fill(pc);
  cairo_set_source_rgb(pc, 0.1, 0.3, 0.9);
  cairo_rectangle(pc, 4, 4, 14, 10);
  cairo_fill(pc);
  cairo_destroy(pc);
  for (int i = 0; i < 2; ++i)
  {
    cairo_save(cr);
    cairo_translate(cr, 20 + 220 * i, 30);
    if (i == 1)
      cairo_rotate(cr, 0.3);
    cairo_scale(cr, 3, 3);
    cairo_set_source_surface(cr, picture, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_paint(cr);
    cairo_restore(cr);
  }
  cairo_surface_destroy(picture);
  cairo_set_source_rgb(cr, 0, 0, 0.5);
  cairo_rectangle(cr, 30, 200, 360, 50);
  cairo_fill(cr);
  // A filled frame around all of it: the cut lines (of outlines, never of pictures) have the
  // drawing's extent on both sides.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_rectangle(cr, 8, 8, 416, 272);
  cairo_rectangle(cr, 12, 12, 408, 264);
  cairo_fill(cr);
}

TEST(PsFileOracleCairo, MaskedPicturesComeInAsGhostscriptDrawsThem)
{
  vrimtest::TempDir dir;
  const std::string file = dir.File("cairo-masked.eps");
  ASSERT_TRUE(vrimtest::WriteEpsThroughCairo(file, kPageWidth, kPageHeight, DrawCairoMaskedPictures));
  const std::string bytes = vrimtest::ReadBytes(file);
  ASSERT_NE(bytes.find("/ImageType 3"), std::string::npos);
  VRIM_ORACLE_REQUIRE(Render(file, dir.File("gs.png"), EDV_PsPage::kMargined, kPageHeight), "gs");
  ExpectImportMatches(file, dir.File("gs.png"), "scores", "ps-cairo-masked", true);
}

// Text in a Type 42 font whose glyphs are downloaded as the document needs them (DejaVu Sans:
// sfnts strings without glyf and loca, each glyph a string of the GlyphDirectory), in both forms
// of the directory, one of them with Metrics entries that widen a glyph so that the text after
// it moves right and move another by its side bearing, and one whose glyphs are put into the directory after the first text is shown.
// The import holds the outlines against Ghostscript's picture of the same file.
TEST(PsFileOracleType42, DownloadedGlyphsComeInAsGhostscriptDrawsThem)
{
  CDV_PsHostFonts fonts;
  const std::string path = fonts.GetFontFile(fonts.FindFont("DejaVuSans"));
  vrimtest::CDV_TrueTypeTables font;
  ASSERT_TRUE(font.Read(path)) << path;
  // The file shows the text; Ghostscript's picture fills its outlines (charpath), as the other
  // text cases do, so that its hinting of the glyphs is not what is compared.
  const std::string content =
      "/DownloadedSans findfont 72 scalefont setfont 16 170 moveto (Cut ) T DownloadGlyphs (Hob) T\n"
      "/DownloadedSans findfont 56 scalefont setfont 16 60 moveto (Hob Cut) T\n";
  const struct
  {
    const char* name;
    vrimtest::EDV_GlyphDirectoryForm form;
    const char* metrics;
    const char* later;  // the characters whose glyphs are downloaded after "Cut " is shown
  } cases[] = {
      {"array", vrimtest::EDV_GlyphDirectoryForm::kArray, "", ""},
      {"dictionary-metrics", vrimtest::EDV_GlyphDirectoryForm::kDictionary, "/c111 1.4 def /c98 [0.1 -0.05 0.8 0] def",
       ""},
      {"array-later", vrimtest::EDV_GlyphDirectoryForm::kArray, "", "Hob"},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    const vrimtest::SDV_Type42GlyphDirectoryFont how{
        .form = c.form, .characters = "Cut Hob", .later = c.later, .metrics = c.metrics};
    vrimtest::TempDir dir;
    const std::string file = dir.File(std::string(c.name) + ".eps"), fill = dir.File("fill.eps");
    const std::string eps =
        vrimtest::Type42GlyphDirectoryEps(font, how, "/T { show } def\n" + content, kPageWidth, kPageHeight);
    ASSERT_FALSE(eps.empty());
    ASSERT_TRUE(vrimtest::WriteBytes(file, eps));
    ASSERT_TRUE(vrimtest::WriteBytes(
        fill,
        vrimtest::Type42GlyphDirectoryEps(font, how, "/T { true charpath currentpoint fill moveto } def\n" + content,
                                          kPageWidth, kPageHeight)));
    VRIM_ORACLE_REQUIRE(Render(fill, dir.File("gs.png"), EDV_PsPage::kMargined, kPageHeight), "gs");
    ExpectImportMatches(file, dir.File("gs.png"), c.name, std::string("ps-type42-") + c.name);
  }
}

// Ghostscript's own example programs: a measurement outside the suite, since no Debian package
// installs them (run it with VRIM_GS_EXAMPLES naming a folder that holds them and
// --gtest_also_run_disabled_tests; the generated cases above carry their constructs into the
// suite). Each must import without an error, at its size, and match Ghostscript's picture by its
// fill or, where Ghostscript strokes what the fill picture leaves out (the waterfall's small
// text), by its cut lines: the outlines of Ghostscript's picture.
std::vector<std::string> GhostscriptExamples(const std::vector<std::string>& names)
{
  std::vector<std::string> folders;
  if (const char* named = std::getenv("VRIM_GS_EXAMPLES"))
    folders.push_back(named);
  std::error_code error;
  for (const char* root : {"/usr/share/ghostscript", "/usr/share/doc"})
    for (const auto& entry : std::filesystem::directory_iterator(root, error))
    {
      const std::string folder = entry.path().string();
      if (folder.find("ghostscript") != std::string::npos)
        folders.push_back(folder + "/examples");
    }
  std::vector<std::string> found;
  for (const std::string& name : names)
    for (const std::string& folder : folders)
      if (std::filesystem::is_regular_file(folder + "/" + name, error))
      {
        found.push_back(folder + "/" + name);
        break;
      }
  return found;
}

TEST(PsFileOracleExamples, DISABLED_GhostscriptExamplesImport)
{
  const std::vector<std::string> files = GhostscriptExamples({"snowflak.ps", "vasarely.ps", "waterfal.ps", "spots.ps"});
  ASSERT_FALSE(files.empty()) << "VRIM_GS_EXAMPLES names no folder of Ghostscript's examples";
  for (const std::string& file : files)
  {
    vrimtest::TempDir dir;
    // On the page the importer runs a program on: US Letter.
    VRIM_ORACLE_REQUIRE(
        RenderPostScriptToPng(file, dir.File("gs.png"), kPixelsPerInch, false, {"-sPAPERSIZE=letter", "-dFIXEDMEDIA"}),
        "gs");
    SDV_OracleRaster theirs;
    ASSERT_TRUE(LoadPngCoverage(dir.File("gs.png"), EDV_OracleCoverage::kAlpha, theirs));
    CDV_VrimObjectImporterPs importer;
    std::unique_ptr<CDV_VrimObject> design(importer.ImportFile(CDV_Path(file.c_str()), 0));
    const std::string name = std::filesystem::path(file).filename().string();
    if (!design)
    {
      std::cout << name << ": refused, error " << importer.m_nError << " at " << importer.GetFailedOperator()
                << " (first undefined name " << importer.GetFirstUndefinedName() << ")\n";
      ADD_FAILURE() << name << " is refused with error " << importer.m_nError;
      continue;
    }
    const SDV_OracleImportComparison result =
        CompareImportWithRenderer(design.get(), theirs, OutlineOfFill(theirs), kPixelsPerInch, "ps-example-" + name);
    std::cout << name << ": imported (error " << importer.m_nError << "), " << result.scores.Describe() << "\n";
    RecordProperty(name, result.scores.Describe());
    EXPECT_EQ(importer.m_nError, 0) << name;
    EXPECT_TRUE(result.scores.sizeRight) << name << ": " << result.scores.Describe();
    EXPECT_GE(std::max(result.scores.fillIoU, std::min(result.scores.oursNearTheirs, result.scores.theirsNearOurs)),
              0.95)
        << name << ": " << result.scores.Describe();
  }
}

}  // namespace

}  // namespace ps_file_oracle_test
