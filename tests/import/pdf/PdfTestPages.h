// Pages of the constructs viewers draw in their own way, written byte by byte, that both the
// importer's table against pdftocairo and the table of File > Import through Cut > Save to File
// hold against pdftocairo's pictures. Each page has a mark at its top left (a square of 8 points)
// that lays the pictures on each other.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "PdfTestFiles.h"

namespace pdftest {

// Content under soft masks, as drawings with transparency carry them, on a page of 600 by 400
// points:
// - a shading through the Luminosity mask of an ExtGState's SMask object, whose group paints a
//   grey-to-white shading clipped to a 100 by 60 rectangle: the shading shows there;
// - a square through an SMask written into its ExtGState, whose group paints its left half white;
// - a square through an Alpha mask of an ExtGState written into the resources, whose group paints
//   its lower 40 points;
// - a form of a square through a mask whose group paints a disc inside it: the disc shows.
inline std::string SoftMaskedPage()
{
  Writer w = OnePage(
      "0 g 2 390 8 8 re f\n"
      "q /Ref gs /Sh sh Q\n"
      "q /Inline gs 0 0 1 rg 300 40 100 60 re f Q\n"
      "q /Direct gs 0 0.6 0 rg 300 200 100 100 re f Q\n"
      "q /Disc gs /Fm Do Q\n",
      "<< /ExtGState << /Ref 5 0 R /Inline 6 0 R /Direct << /SMask << /S /Alpha /G 10 0 R >> >> /Disc 14 0 R >> "
      "/Shading << /Sh 7 0 R >> /XObject << /Fm 13 0 R >> >>",
      "[0 0 600 400]");
  const std::string group = "<< /Type /XObject /Subtype /Form /BBox [0 0 600 400] /Group << /S /Transparency";
  w.Object(5, "<< /Type /ExtGState /SMask 8 0 R >>");
  w.Object(6, "<< /Type /ExtGState /SMask << /Type /Mask /S /Luminosity /G 9 0 R >> >>");
  w.Object(7,
           "<< /ShadingType 2 /ColorSpace /DeviceRGB /Coords [0 0 600 0] /Function << /FunctionType 2 /Domain [0 1] "
           "/C0 [1 0 0] /C1 [0 0 1] /N 1 >> >>");
  w.Object(8, "<< /Type /Mask /S /Luminosity /G 11 0 R >>");
  w.Stream(9, group + " >>", "1 g 300 40 50 60 re f");
  w.Stream(10, group + " >>", "0 g 300 200 100 40 re f");
  w.Stream(11, group + " /CS /DeviceGray >> /Resources << /Shading << /Grey 12 0 R >> >>",
           "q 40 40 100 60 re W n /Grey sh Q");
  w.Object(12,
           "<< /ShadingType 2 /ColorSpace /DeviceGray /Coords [40 0 140 0] /Function << /FunctionType 2 /Domain [0 1] "
           "/C0 [0.6] /C1 [1] /N 1 >> >>");
  w.Stream(13, "<< /Type /XObject /Subtype /Form /BBox [0 0 600 400]", "0.8 0 0.8 rg 40 200 120 120 re f");
  w.Object(14, "<< /Type /ExtGState /SMask << /S /Luminosity /G 15 0 R >> >>");
  // A disc of radius 50 about (100, 260), of four curves.
  w.Stream(15, group + " >>",
           "1 g 150 260 m 150 287.6 127.6 310 100 310 c 72.4 310 50 287.6 50 260 c 50 232.4 72.4 210 100 210 c "
           "127.6 210 150 232.4 150 260 c f");
  return w.Build();
}

// A square of 216 by 144 points (3 by 2 inches) masked by luminosity: the mask paints the page
// white, then a black bar and a black disc over it, which hide what they cover.
inline std::string DarkOverLightMaskPage()
{
  Writer w = OnePage("q /Mk gs 0 0 1 rg 18 18 180 108 re f Q", "<< /ExtGState << /Mk 5 0 R >> >>", "[0 0 216 144]");
  w.Object(5, "<< /Type /ExtGState /SMask << /Type /Mask /S /Luminosity /G 6 0 R >> >>");
  w.Stream(
      6, "<< /Type /XObject /Subtype /Form /BBox [0 0 216 144] /Group << /S /Transparency >>",
      "1 g 0 0 216 144 re f 0 g 50 0 30 144 re f 0.1 g 150 72 m 150 99.6 127.6 122 100 122 c 72.4 122 50 99.6 50 72 "
      "c 50 44.4 72.4 22 100 22 c 127.6 22 150 44.4 150 72 c f");
  return w.Build();
}

// Which file a page with patterns is written as.
enum class EDV_PatternPage
{
  kAsDrawn,         // the file to import
  kWithoutStrokes,  // the same with its strokes left out: the areas it fills
  kFilledOutline,   // its pattern-filled shapes filled plain, without strokes: what is cut
};

// Fills of uncoloured tiling patterns (PaintType 2), whose fill operator gives the colour, on a
// page of 600 by 400 points: a rectangle of red squares 10 points a side every 20, a triangle
// of grey bars that the pattern's matrix turns by 30 degrees and moves, filled and stroked with
// B, and a disc drawn under a scaling cm filled with green squares (pattern space is the page's,
// which the cm does not scale).
inline std::string UncolouredPatternPage(EDV_PatternPage page)
{
  const bool plain = page == EDV_PatternPage::kFilledOutline;
  const std::string stroke = page == EDV_PatternPage::kAsDrawn ? "B" : "f";
  Writer w = OnePage(
      "0 g 2 390 8 8 re f\n" + std::string(plain ? "0.8 0 0 rg" : "/Rgb cs 0.8 0 0 /Dots scn") +
          " 40 40 200 120 re f\n"
          "0 G 4 w " +
          (plain ? "0.4 g" : "/Grey cs 0.4 /Bars scn") + " 300 40 m 500 40 l 400 200 l h " + stroke +
          "\n"
          "q 0.5 0 0 0.5 430 220 cm " +
          (plain ? "0 0.5 0 rg" : "/Rgb cs 0 0.5 0 /Dots scn") +
          " 260 100 m 260 188.4 188.4 260 100 260 c 11.6 260 -60 188.4 -60 100 c -60 11.6 11.6 -60 100 -60 c "
          "188.4 -60 260 11.6 260 100 c f Q\n",
      "<< /ColorSpace << /Rgb [/Pattern /DeviceRGB] /Grey [/Pattern /DeviceGray] >> /Pattern << /Dots 5 0 R /Bars 6 0 "
      "R >> >>",
      "[0 0 600 400]");
  w.Stream(5, "<< /PatternType 1 /PaintType 2 /TilingType 1 /BBox [0 0 20 20] /XStep 20 /YStep 20 /Resources << >>",
           "0 0 10 10 re f");
  w.Stream(6,
           "<< /PatternType 1 /PaintType 2 /TilingType 1 /BBox [0 0 12 12] /XStep 12 /YStep 12 /Matrix [0.866025 0.5 "
           "-0.5 0.866025 3 5] "
           "/Resources << >>",
           "0 0 12 6 re f");
  return w.Build();
}

// A disc of four curves about (cx, cy), not painted.
inline std::string DiscPath(double cx, double cy, double r)
{
  const double k = 0.5523 * r;
  const auto n = [](double v) { return std::to_string(v); };
  return n(cx + r) + " " + n(cy) + " m " + n(cx + r) + " " + n(cy + k) + " " + n(cx + k) + " " + n(cy + r) + " " +
         n(cx) + " " + n(cy + r) + " c " + n(cx - k) + " " + n(cy + r) + " " + n(cx - r) + " " + n(cy + k) + " " +
         n(cx - r) + " " + n(cy) + " c " + n(cx - r) + " " + n(cy - k) + " " + n(cx - k) + " " + n(cy - r) + " " +
         n(cx) + " " + n(cy - r) + " c " + n(cx + k) + " " + n(cy - r) + " " + n(cx + r) + " " + n(cy - k) + " " +
         n(cx + r) + " " + n(cy) + " c ";
}

// Pattern fills set through the Pattern space named as it is, without an underlying space
// ("/Pattern cs /P0 scn"), on a page of 216 by 144 points (3 by 2 inches): a square and a disc
// in a tiling pattern of red squares a quarter of its cell; as `filledOutline`, the two filled
// plain (what is cut).
inline std::string PatternSpaceByNamePage(bool filledOutline)
{
  Writer w = OnePage("0 g 2 134 8 8 re f\n" + std::string(filledOutline ? "0 g" : "/Pattern cs /P0 scn") +
                         " 18 18 90 90 re f " + DiscPath(160, 72, 45) + "f\n",
                     "<< /Pattern << /P0 5 0 R >> >>", "[0 0 216 144]");
  w.Stream(5,
           "<< /Type /Pattern /PatternType 1 /PaintType 1 /TilingType 1 /BBox [0 0 30 30] /XStep 30 /YStep 30 "
           "/Resources << >>",
           "1 0 0 rg 0 0 15 15 re f");
  return w.Build();
}

// Shading patterns (PatternType 2) as fills, on a page of 600 by 400 points, after a tiling
// pattern of red squares a quarter of its cell has filled a square: a rectangle in an axial
// shading pattern of its own object, a disc in a radial one written into the page's Pattern
// resources; as `filledOutline`, the three filled plain (what is cut).
inline std::string ShadingPatternPage(bool filledOutline)
{
  Writer w =
      OnePage("0 g 2 390 8 8 re f\n" + std::string(filledOutline ? "0 g" : "/Pattern cs /P0 scn") +
                  " 60 60 60 60 re f\n" + std::string(filledOutline ? "" : "/Sh0 scn") + " 160 40 150 320 re f\n" +
                  std::string(filledOutline ? "" : "/Sh1 scn ") + DiscPath(450, 200, 110) + "f\n",
              "<< /Pattern << /P0 5 0 R /Sh0 6 0 R /Sh1 << /PatternType 2 /Shading << /ShadingType 3 "
              "/ColorSpace /DeviceRGB /Coords [450 200 0 450 200 110] /Function << /FunctionType 2 /Domain "
              "[0 1] /C0 [0 0.6 0] /C1 [1 1 0] /N 1 >> /Extend [true true] >> >> >> >>",
              "[0 0 600 400]");
  w.Stream(5,
           "<< /Type /Pattern /PatternType 1 /PaintType 1 /TilingType 1 /BBox [0 0 60 60] /XStep 60 /YStep 60 "
           "/Resources << >>",
           "1 0 0 rg 0 0 30 30 re f");
  w.Object(6,
           "<< /Type /Pattern /PatternType 2 /Matrix [1 0 0 1 0 0] /Shading << /ShadingType 2 /ColorSpace /DeviceRGB "
           "/Coords [160 0 310 0] /Function << /FunctionType 2 /Domain [0 1] /C0 [1 0 0] /C1 [0 0 1] /N 1 >> "
           "/Extend [true true] >> >>");
  return w.Build();
}

// Shadings painted with sh, on a page of 600 by 400 points: an axial shading written into the
// page's Shading resources (not as an object of its own) in a clip of 100 by 60 points, one
// written into a form's resources in a clip of a disc, and a free-form mesh of two vertices (no
// triangle) with no clip, which paints nothing.
inline std::string InlineShadingsPage()
{
  const std::string axial =
      "<< /ShadingType 2 /ColorSpace /DeviceRGB /Coords [0 0 600 0] /Function << /FunctionType 2 /Domain [0 1] "
      "/C0 [1 0 0] /C1 [0 0 1] /N 1 >> /Extend [true true] >>";
  Writer w = OnePage("0 g 2 390 8 8 re f\nq 40 40 100 60 re W n /Sh sh Q\n/Fm Do\n/Mesh sh\n",
                     "<< /Shading << /Sh " + axial + " /Mesh 6 0 R >> /XObject << /Fm 5 0 R >> >>", "[0 0 600 400]");
  w.Stream(5,
           "<< /Type /XObject /Subtype /Form /BBox [0 0 600 400] /Resources << /Shading << /Disc " + axial + " >> >>",
           "q 400 200 m 400 255.2 355.2 300 300 300 c 244.8 300 200 255.2 200 200 c 200 144.8 244.8 100 300 100 c "
           "355.2 100 400 144.8 400 200 c W n /Disc sh Q");
  w.Stream(6,
           "<< /ShadingType 4 /BitsPerFlag 8 /ColorSpace /DeviceRGB /BitsPerCoordinate 8 /BitsPerComponent 8 "
           "/Decode [0 600 0 400 0 1 0 1 0 1]",
           std::string("\0\x40\x40\xFF\0\0\0\x80\x40\0\xFF\0", 12));
  return w.Build();
}

// A text string in UTF-16 (big-endian, after its byte order mark) written as a hex string: the
// characters given as Unicode code points of the Basic Multilingual Plane.
inline std::string Utf16Hex(const std::vector<uint16_t>& characters)
{
  std::string out = "<FEFF";
  char hex[8];
  for (const uint16_t c : characters)
  {
    std::snprintf(hex, sizeof hex, "%04X", c);
    out += hex;
  }
  return out + ">";
}

// FreeText annotations without an appearance whose contents hold characters their DA's font
// (Helvetica Bold, whose wide strokes a rasteriser's edges change little) has no code for, on a
// page of 600 by 400 points: Latin words around an Arabic one, and Arabic alone. Viewers leave
// such characters out; the rest is laid out as if they were not there.
inline std::string FreeTextBeyondItsFontPage()
{
  const std::vector<uint16_t> salam = {0x0633, 0x0644, 0x0627, 0x0645};
  std::vector<uint16_t> mixed = {'C', 'u', 't', ' '};
  mixed.insert(mixed.end(), salam.begin(), salam.end());
  for (const char c : std::string(" me"))
    mixed.push_back(static_cast<uint16_t>(c));
  Writer w = OnePage("0 g 2 390 8 8 re f\n", "<< >>", "[0 0 600 400]", "/Annots [5 0 R 6 0 R]");
  w.Object(1, "<< /Type /Catalog /Pages 2 0 R /AcroForm << /Fields [] /DR << /Font << /Helv 7 0 R >> >> >> >>");
  w.Object(5,
           "<< /Type /Annot /Subtype /FreeText /Rect [10 170 590 380] /DA (/Helv 140 Tf 0 0 1 rg) /BS << /W 0 "
           ">> /Contents " +
               Utf16Hex(mixed) + " >>");
  w.Object(6,
           "<< /Type /Annot /Subtype /FreeText /Rect [10 10 590 160] /DA (/Helv 120 Tf 0 0 1 rg) /BS << /W 0 "
           ">> /Contents " +
               Utf16Hex(salam) + " >>");
  w.Object(7, "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica-Bold /Encoding /WinAnsiEncoding >>");
  return w.Build();
}

// Text whose font an ExtGState's Font entry sets (no Tf), on a page of 600 by 400 points: a word
// in Helvetica Bold at 190 points, and one in a form whose own ExtGState sets it at 140. With
// `asClip` each text object is a clip of a fill of the page (the filled picture of its glyphs'
// outlines, not a rasteriser's hinted glyphs).
inline std::string GraphicsStateFontPage(bool asClip)
{
  const auto text = [&](const std::string& inside) {
    return asClip ? "q BT 7 Tr " + inside + " ET 0 0 10000 10000 re f Q" : "BT " + inside + " ET";
  };
  Writer w = OnePage("0 g 2 390 8 8 re f\n/Big gs " + text("20 220 Td (Cut) Tj") + "\n/Fm Do\n",
                     "<< /ExtGState << /Big << /Font [5 0 R 190] >> >> /XObject << /Fm 6 0 R >> >>", "[0 0 600 400]");
  w.Object(5, "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica-Bold /Encoding /WinAnsiEncoding >>");
  w.Stream(6,
           "<< /Type /XObject /Subtype /Form /BBox [0 0 600 400] /Resources << /ExtGState << /Small 7 0 R >> "
           ">>",
           "/Small gs " + text("300 40 Td (me) Tj"));
  w.Object(7, "<< /Type /ExtGState /Font [5 0 R 140] >>");
  return w.Build();
}

// Square and Circle annotations without an appearance, whose looks viewers build, on a page of
// 600 by 400 points: with `lines` their outlines in their colours at a border of 1 point, else
// their insides filled in their interior colours with no border.
inline std::string SquareAndCircleLooksPage(bool lines)
{
  const std::string look = lines ? " /C [1 0 0] /BS << /W 1 >>" : " /IC [0 0 1] /BS << /W 0 >>";
  Writer w = OnePage("0 g 2 390 8 8 re f\n", "<< >>", "[0 0 600 400]", "/Annots [5 0 R 6 0 R 7 0 R]");
  w.Object(5, "<< /Type /Annot /Subtype /Square /Rect [40 40 240 140]" + look + " >>");
  w.Object(6, "<< /Type /Annot /Subtype /Circle /Rect [300 40 500 200]" + look + " >>");
  w.Object(7, "<< /Type /Annot /Subtype /Circle /Rect [40 220 560 370]" + look + " >>");
  return w.Build();
}

// Forms drawn inside forms, on a page of 600 by 400 points: a grey rectangle in a form that a form
// draws whose Resources name their XObject dictionary by reference, and one in a form that a form
// moved by its Matrix draws.
inline std::string FormsInFormsPage()
{
  Writer w = OnePage("0 g 2 390 8 8 re f\n/Outer Do /Moved Do\n", "<< /XObject << /Outer 5 0 R /Moved 8 0 R >> >>",
                     "[0 0 600 400]");
  const std::string form = "<< /Type /XObject /Subtype /Form /BBox [0 0 600 400]";
  w.Stream(5, form + " /Resources << /XObject 6 0 R >>", "/Inner Do");
  w.Object(6, "<< /Inner 7 0 R >>");
  w.Stream(7, form, "0.5 g 40 40 200 100 re f");
  w.Stream(8, form + " /Matrix [1 0 0 1 260 0] /Resources << /XObject 9 0 R >>", "/Grey Do");
  w.Object(9, "<< /Grey 10 0 R >>");
  w.Stream(10, form, "0.5 g 40 200 200 120 re f");
  return w.Build();
}

// Vertical Japanese text in a font that is not embedded (a Type0 font of the Adobe-Japan1
// collection, Identity-V, drawn in the installed stand-in), on a page of 600 by 400 points: two
// columns from the top down, the second with a TJ gap and character spacing, its last character
// placed by a W2 entry. With `asClip` each text object is a clip of a fill of the page.
inline std::string VerticalTextPage(bool asClip)
{
  const auto text = [&](const std::string& inside) {
    return asClip ? "q BT 7 Tr " + inside + " ET 0 0 10000 10000 re f Q" : "BT " + inside + " ET";
  };
  // CIDs 2686 and 2228 (cut, paper), 3284 and 3722 (sun, book) of Adobe-Japan1.
  Writer w = OnePage("0 g 2 390 8 8 re f\n" + text("/F1 120 Tf 200 360 Td <0A7E08B4> Tj") + "\n" +
                         text("/F1 80 Tf 10 Tc 420 360 Td [<0CD4> -150 <0E8A>] TJ") + "\n",
                     "<< /Font << /F1 5 0 R >> >>", "[0 0 600 400]");
  w.Object(5, "<< /Type /Font /Subtype /Type0 /BaseFont /MS-Mincho /Encoding /Identity-V /DescendantFonts [6 0 R] >>");
  w.Object(6,
           "<< /Type /Font /Subtype /CIDFontType0 /BaseFont /MS-Mincho /CIDSystemInfo << /Registry (Adobe) /Ordering "
           "(Japan1) /Supplement 2 >> /FontDescriptor 7 0 R /DW 1000 /W2 [3722 [-1100 500 900]] >>");
  w.Object(7,
           "<< /Type /FontDescriptor /FontName /MS-Mincho /Flags 6 /FontBBox [0 -141 1000 859] /ItalicAngle 0 "
           "/Ascent 859 /Descent -141 /CapHeight 700 /StemV 80 >>");
  return w.Build();
}

// Inline image data after ID and its end of line, as writers on several systems end it: the
// glyphs of a bitmap font (a Type 3 font whose glyph procedures paint inline stencils, which come
// in as the outlines of their pixels) whose stencils follow "ID\r\n", "ID\r" and "ID\n", on a
// page of 600 by 400 points. Viewers take the one byte after ID as its white space and the next
// as the data's first (after "\r\n" the "\n"): the glyphs differ where a reader starts a byte
// early or late.
inline std::string InlineDataAfterLineEndsPage()
{
  // Eight rows of eight pixels; its first row is the byte after the white space.
  const std::string bits("\xFF\x00\xFF\x00\xC3\xC3\xFF\x00", 8);
  const auto glyph = [&](const std::string& end) {
    return "1000 0 0 0 800 800 d1 q 800 0 0 800 0 0 cm BI /IM true /W 8 /H 8 /BPC 1 /D [1 0] ID" + end + bits +
           "\nEI Q";
  };
  Writer w = OnePage("0 g 2 390 8 8 re f\n0 0 1 rg BT /T3 180 Tf 20 120 Td (abc) Tj ET\n",
                     "<< /Font << /T3 5 0 R >> >>", "[0 0 600 400]");
  w.Object(5,
           "<< /Type /Font /Subtype /Type3 /FontBBox [0 0 800 800] /FontMatrix [0.001 0 0 0.001 0 0] /CharProcs << "
           "/crlf 6 0 R /cr 7 0 R /lf 8 0 R >> /Encoding << /Type /Encoding /Differences [97 /crlf /cr /lf] >> "
           "/FirstChar 97 /LastChar 99 /Widths [1000 1000 1000] /Resources << >> >>");
  w.Stream(6, "<<", glyph("\r\n"));
  w.Stream(7, "<<", glyph("\r"));
  w.Stream(8, "<<", glyph("\n"));
  return w.Build();
}

}  // namespace pdftest
