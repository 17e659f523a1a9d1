// Pages as other programs write them, imported and held against pdftocairo's pictures at the
// same scale (PdfViewerOracle.h): text in fonts the file does not embed (Ghostscript's pdfwrite
// without embedded fonts, and font dictionaries as office programs write them), forms that
// reach past their box, scanned pictures in JBIG2, CCITT fax and JPEG 2000, annotations by their
// appearance streams, and text fields that have none.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "../PdfTestFiles.h"
#include "foundation/CDV_NumberText.h"
#include "../PdfTestPictures.h"
#include "PdfViewerOracle.h"
#include "support/RunCommand.h"
#include "support/TestSupport.h"
#include "support/oracle/OracleRenderers.h"

namespace pdf_viewer_oracle_test {

using namespace pdfviewer;

namespace {

struct SDV_ViewerCase
{
  std::string name;
  // Writes the file to import as `file`; false when its generator failed.
  std::function<bool(const std::string& file)> make;
  EDV_FillFile fill = EDV_FillFile::kTextAsClip;
  // Only the filled areas and the size are compared: pictures have no cut lines, and a clip
  // group's cut lines are its shapes' own outlines within the clip, not the clip's edge.
  bool fillsOnly = false;
};

// The standard fonts by their PostScript names, not embedded: Ghostscript writes them without
// widths (the standard metrics hold), Symbol and ZapfDingbats with their own encodings.
bool StandardFontsByGhostscript(const std::string& file)
{
  // Large letters: their outlines, not their antialiased edges, are what is compared.
  const std::string program =
      "%!PS\n"
      "/Helvetica findfont 240 scalefont setfont 36 1000 moveto (Hey,) show\n"
      "/Helvetica-BoldOblique findfont 220 scalefont setfont 700 1000 moveto (AVW) show\n"
      "/Times-Roman findfont 240 scalefont setfont 36 720 moveto (Tifm) show\n"
      "/Times-BoldItalic findfont 220 scalefont setfont 700 720 moveto (Jqk) show\n"
      "/Courier findfont 220 scalefont setfont 36 450 moveto (Co2) show\n"
      "/Symbol findfont 240 scalefont setfont 700 450 moveto (abgW) show\n"
      "/ZapfDingbats findfont 240 scalefont setfont 36 180 moveto (356nH) show\n"
      "showpage\n";
  return RunPs2Pdf(program, file,
                   {"-dEmbedAllFonts=false", "-dDEVICEWIDTHPOINTS=1300", "-dDEVICEHEIGHTPOINTS=1240", "-dFIXEDMEDIA"});
}

// Fonts as an office program writes them when it does not embed: a TrueType Arial in bold by
// its style suffix with WinAnsi widths, Times New Roman by its PostScript name, a Courier New
// whose widths the file gives wider than the font's own (the line keeps the file's length), and
// a family that is not installed, italic by its descriptor's flags.
bool OfficeFonts(const std::string& file)
{
  const std::string content =
      "BT /F1 180 Tf 36 880 Td (Arial B) Tj ET\n"
      "BT /F2 200 Tf 36 620 Td (Times) Tj ET\n"
      "BT /F3 160 Tf 640 620 Td (Wide) Tj ET\n"
      "BT /F4 160 Tf 36 360 Td (Unknown) Tj ET\n"
      "BT /F1 200 Tf 36 100 Td [(W) 120 (A) -200 (V)] TJ ET\n";
  pdftest::Writer w =
      pdftest::OnePage(content, "<< /Font << /F1 5 0 R /F2 6 0 R /F3 7 0 R /F4 8 0 R >> >>", "[0 0 1260 1100]");
  // Arial Bold's advances (thousandths) for the codes 32 to 126.
  const std::string arialBold =
      "[278 333 474 556 556 889 722 238 333 333 389 584 278 333 278 278 556 556 556 556 556 556 556 556 556 556 333 "
      "333 584 584 584 611 975 722 722 722 722 667 611 778 722 278 556 722 611 833 722 778 667 778 722 667 611 722 "
      "667 944 667 667 611 333 278 333 584 556 333 556 611 556 611 556 333 611 611 278 278 556 278 889 611 611 611 "
      "611 389 556 333 611 556 778 556 556 500 389 280 389 584]";
  // Times Roman's.
  const std::string times =
      "[250 333 408 500 500 833 778 180 333 333 500 564 250 333 250 278 500 500 500 500 500 500 500 500 500 500 278 "
      "278 564 564 564 444 921 722 667 667 722 611 556 722 722 333 389 722 611 889 722 722 556 722 667 556 611 722 "
      "722 944 722 722 611 333 278 333 469 500 333 444 500 444 500 444 333 500 500 278 278 500 278 778 500 500 500 "
      "500 333 389 278 500 500 722 500 500 444 480 200 480 541]";
  // A TrueType font of WinAnsi codes 32 to 126 that is not embedded, with its descriptor.
  const auto font = [&](int n, int descriptor, const std::string& name, const std::string& widths,
                        const std::string& metrics) {
    w.Object(n, "<< /Type /Font /Subtype /TrueType /BaseFont /" + name + " /FirstChar 32 /LastChar 126 /Widths " +
                    widths + " /Encoding /WinAnsiEncoding /FontDescriptor " + std::to_string(descriptor) + " 0 R >>");
    w.Object(descriptor, "<< /Type /FontDescriptor /FontName /" + name + " " + metrics + " >>");
  };
  const auto even = [](const char* width) {
    std::string out = "[";
    for (int c = 32; c <= 126; ++c)
      out += std::string(width) + " ";
    return out + "]";
  };
  font(5, 9, "Arial,Bold", arialBold,
       "/Flags 32 /FontBBox [-628 -376 2000 1010] /ItalicAngle 0 /Ascent 905 /Descent -212 /CapHeight 716 "
       "/StemV 153 /FontWeight 700");
  font(6, 10, "TimesNewRomanPSMT", times,
       "/Flags 34 /FontBBox [-568 -216 2046 891] /ItalicAngle 0 /Ascent 891 /Descent -216 /CapHeight 662 /StemV 82");
  font(7, 11, "CourierNewPSMT", even("720"),
       "/Flags 35 /FontBBox [-21 -680 638 1021] /ItalicAngle 0 /Ascent 833 /Descent -300 /CapHeight 571 /StemV 109");
  font(8, 12, "VrimNoSuchFamily", even("600"),
       "/Flags 96 /FontBBox [0 -200 1000 900] /ItalicAngle -12 /Ascent 900 /Descent -200 /CapHeight 700 /StemV 80");
  return vrimtest::WriteBytes(file, w.Build());
}

// Forms whose content reaches far past their BBox, which clips it: one that fills a strip a
// hundred times the page's width (the import must be no wider than what shows), one turned by
// its matrix, and one that paints a shading with sh (a shading fills the clip, here the BBox).
// No two fills overlap, so that the outline of the filled picture is every fill's outline.
bool FormBoxes(const std::string& file)
{
  pdftest::Writer w = pdftest::OnePage(
      "q 1 0 0 1 36 36 cm /Strip Do Q q 1 0 0 1 300 40 cm /Turned Do Q\n"
      "q 1 0 0 1 36 200 cm /Shaded Do Q\n",
      "<< /XObject << /Strip 5 0 R /Turned 6 0 R /Shaded 7 0 R >> >>", "[0 0 480 360]");
  w.Stream(5, "<< /Type /XObject /Subtype /Form /BBox [0 0 200 120]",
           "0 0 1 rg 80 20 48000 30 re f 1 0 0 rg 20 -5000 40 10000 re f 0 g 100 60 m 150 110 l 250 60 l h f");
  w.Stream(6, "<< /Type /XObject /Subtype /Form /BBox [0 0 120 80] /Matrix [0.866 0.5 -0.5 0.866 60 0]",
           "0.2 0.6 0.2 rg -500 10 520 20 re f 1 1 0 rg 30 30 m 90 30 l 60 200 l h f");
  w.Stream(7, "<< /Type /XObject /Subtype /Form /BBox [0 0 160 120] /Resources << /Shading << /Sh 8 0 R >> >>",
           "/Sh sh");
  w.Object(8,
           "<< /ShadingType 2 /ColorSpace /DeviceRGB /Coords [0 0 160 0] /Extend [true true] "
           "/Function << /FunctionType 2 /Domain [0 1] /C0 [1 0 0] /C1 [0 0 1] /N 1 >> >>");
  return vrimtest::WriteBytes(file, w.Build());
}

// Scanned pages: the same bitmap as a JBIG2 stencil painted in a colour (the filter gives black
// as 0, which a stencil paints), and as a CCITT group 4 stencil whose BlackIs1 and Decode
// [1 0] paint the black too. Stencils are compared by the shapes they paint.
bool ScannedPictures(const std::string& file)
{
  constexpr int kW = 240, kH = 160;
  const std::string bits = pdftest::ScanBitmap(kW, kH);
  const std::string g4 = pdftest::Group4(bits, kW, kH, file + ".tif");
  if (g4.empty())
    return false;
  const std::string jbig2 = pdftest::Jbig2Page(g4, kW, kH);
  // The square at the top left lays the pictures on each other (pictures have no cut lines).
  pdftest::Writer w = pdftest::OnePage(
      "0 g 10 380 10 10 re f q 0.8 0 0.2 rg 240 0 0 160 36 200 cm /Stencil Do Q\n"
      "q 240 0 0 160 300 200 cm /Fax Do Q\n",
      "<< /XObject << /Stencil 5 0 R /Fax 6 0 R >> >>", "[0 0 600 400]");
  const std::string dims = " /Width " + std::to_string(kW) + " /Height " + std::to_string(kH);
  w.Stream(5, "<< /Type /XObject /Subtype /Image" + dims + " /ImageMask true /BitsPerComponent 1 /Filter /JBIG2Decode",
           jbig2);
  w.Stream(6,
           "<< /Type /XObject /Subtype /Image" + dims +
               " /ImageMask true /BitsPerComponent 1 "
               "/Filter /CCITTFaxDecode /DecodeParms << /K -1 /Columns " +
               std::to_string(kW) + " /Rows " + std::to_string(kH) + " /BlackIs1 true >> /Decode [1 0]",
           g4);
  return vrimtest::WriteBytes(file, w.Build());
}

// A JPEG 2000 picture with an alpha channel, written by openjpeg's opj_compress: the dictionary
// names no colour space, and no SMaskInData, so the alpha channel is not used (as poppler and
// the PDF reference have it; with SMaskInData 1 poppler draws garbage: the unit tests hold the
// alpha channel then).
bool Jpeg2000Picture(const std::string& file)
{
  constexpr int kW = 200, kH = 120;
  const std::string jp2 = pdftest::Jpeg2000(pdftest::ScanRgba(kW, kH), kW, kH, file);
  if (jp2.empty())
    return false;
  pdftest::Writer w = pdftest::OnePage("0 g 10 240 10 10 re f q 300 0 0 180 36 36 cm /Jpx Do Q\n",
                                       "<< /XObject << /Jpx 5 0 R >> >>", "[0 0 400 260]");
  w.Stream(5,
           "<< /Type /XObject /Subtype /Image /Width " + std::to_string(kW) + " /Height " + std::to_string(kH) +
               " /Filter /JPXDecode",
           jp2);
  return vrimtest::WriteBytes(file, w.Build());
}

// Annotations as programs write them: appearance streams without Type or Subtype, a Highlight
// that multiplies its colour onto the page, a Stamp whose appearance paints a picture, a check
// box whose AS picks its state, and a hidden and a NoView one that draw nothing.
bool AnnotationAppearances(const std::string& file)
{
  pdftest::Writer w = pdftest::OnePage("0 0 1 rg 36 36 72 72 re f 0 g 10 390 10 10 re f\n", "<< >>", "[0 0 500 400]",
                                       "/Annots [5 0 R 6 0 R 7 0 R 8 0 R 9 0 R 10 0 R]");
  w.Object(5, "<< /Type /Annot /Subtype /FreeText /Rect [140 40 300 100] /DA (/Helv 12 Tf 0 g) /AP << /N 11 0 R >> >>");
  w.Object(6,
           "<< /Type /Annot /Subtype /Highlight /Rect [30 90 200 130] /C [1 1 0] "
           "/QuadPoints [30 130 200 130 30 90 200 90] /AP << /N 12 0 R >> >>");
  w.Object(7, "<< /Type /Annot /Subtype /Stamp /Rect [320 40 460 140] /AP << /N 13 0 R >> >>");
  w.Object(8,
           "<< /Type /Annot /Subtype /Widget /FT /Btn /Rect [40 200 100 260] /AS /Yes "
           "/AP << /N << /Yes 15 0 R /Off 16 0 R >> >> >>");
  w.Object(9, "<< /Type /Annot /Subtype /Square /F 2 /Rect [200 200 260 260] /AP << /N 16 0 R >> >>");
  w.Object(10, "<< /Type /Annot /Subtype /Square /F 32 /Rect [300 200 360 260] /AP << /N 16 0 R >> >>");
  w.Stream(11, "<< /BBox [0 0 160 60]", "0.9 0.5 0.1 rg 0 0 160 60 re f 1 g 10 10 140 40 re f 0 g 20 20 60 20 re f");
  w.Stream(12, "<< /BBox [30 90 200 130] /Resources << /ExtGState << /G0 << /BM /Multiply >> >> >>",
           "/G0 gs 1 1 0 rg 30 90 m 200 90 l 200 130 l 30 130 l h f");
  std::string pixels;
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 28; ++x)
    {
      pixels += static_cast<char>(x * 9);
      pixels += static_cast<char>(y * 12);
      pixels += static_cast<char>(128);
    }
  w.Stream(13, "<< /Type /XObject /BBox [0 0 140 100] /Resources << /XObject << /Im 14 0 R >> >>",
           "q 120 0 0 80 10 10 cm /Im Do Q");
  w.Stream(14, "<< /Type /XObject /Subtype /Image /Width 28 /Height 20 /ColorSpace /DeviceRGB /BitsPerComponent 8",
           pixels, true);
  w.Stream(15, "<< /BBox [0 0 60 60]", "0 0.5 0 rg 5 30 m 25 5 l 55 55 l 25 15 l h f");
  w.Stream(16, "<< /BBox [0 0 60 60]", "1 0 0 rg 0 0 60 60 re f");
  return vrimtest::WriteBytes(file, w.Build());
}

// Form fields as a form program leaves them when it asks the viewer to draw them: text fields
// with values and no appearance streams, their font Helvetica (not embedded) from the form's
// default resources, one with its size in its DA, one whose DA size 0 fits the field, one
// inheriting its type, value and DA from its parent field; parentheses in a value are escaped in
// the look's content. Large letters: their shapes, not a
// rasteriser's hinting, are compared.
bool TextFieldsWithoutAppearances(const std::string& file)
{
  pdftest::Writer w =
      pdftest::OnePage("0 g 10 1090 10 10 re f\n", "<< >>", "[0 0 1300 1100]", "/Annots [5 0 R 6 0 R 8 0 R]");
  w.Object(1,
           "<< /Type /Catalog /Pages 2 0 R /AcroForm << /Fields [5 0 R 6 0 R 7 0 R] /NeedAppearances true "
           "/DR << /Font << /Helv 9 0 R >> >> /DA (/Helv 0 Tf 0 g) >> >>");
  w.Object(5,
           "<< /Type /Annot /Subtype /Widget /FT /Tx /T (name) /V (Hi \\(AV\\)) /DA (/Helv 240 Tf 0 0 1 rg) "
           "/Rect [30 760 1270 1060] /P 3 0 R >>");
  w.Object(6, "<< /Type /Annot /Subtype /Widget /FT /Tx /T (fit) /V (Fit) /Rect [30 420 1000 700] /P 3 0 R >>");
  w.Object(7, "<< /FT /Tx /T (parent) /V (Kq) /DA (/Helv 240 Tf 0.6 0 0 rg) /Kids [8 0 R] >>");
  w.Object(8, "<< /Type /Annot /Subtype /Widget /Parent 7 0 R /Rect [30 40 1000 360] /P 3 0 R >>");
  w.Object(9, "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>");
  return vrimtest::WriteBytes(file, w.Build());
}

// A Type 3 font whose glyph procedures paint forms from the font's own resources, shown inside a
// form XObject (whose resources lack those forms), beside glyphs that fill paths themselves.
bool Type3InAForm(const std::string& file)
{
  pdftest::Writer w = pdftest::OnePage("0 g 10 390 10 10 re f q 1 0 0 1 40 40 cm /Fm Do Q\n",
                                       "<< /XObject << /Fm 5 0 R >> >>", "[0 0 600 400]");
  w.Stream(5, "<< /Type /XObject /Subtype /Form /BBox [0 0 540 320] /Resources << /Font << /T3 6 0 R >> >>",
           "0.1 0.3 0.8 rg BT /T3 150 Tf 10 40 Td (abca) Tj ET");
  w.Object(6,
           "<< /Type /Font /Subtype /Type3 /FontBBox [0 0 1000 1000] /FontMatrix [0.001 0 0 0.001 0 0] "
           "/CharProcs << /square 7 0 R /ring 8 0 R /tri 9 0 R >> /Encoding << /Type /Encoding "
           "/Differences [97 /square /ring /tri] >> /FirstChar 97 /LastChar 99 /Widths [900 1000 800] "
           "/Resources << /XObject << /Sq 10 0 R /Ring 11 0 R >> >> >>");
  w.Stream(7, "<<", "900 0 0 0 800 800 d1 /Sq Do");
  w.Stream(8, "<<", "1000 0 0 0 900 900 d1 q 1 0 0 1 50 50 cm /Ring Do Q");
  w.Stream(9, "<<", "800 0 0 0 700 900 d1 0 0 m 700 0 l 350 900 l h f");
  w.Stream(10, "<< /Type /XObject /Subtype /Form /BBox [0 0 800 800]", "0 0 800 800 re f");
  w.Stream(11, "<< /Type /XObject /Subtype /Form /BBox [0 0 800 800]",
           "400 0 m 620 0 800 180 800 400 c 800 620 620 800 400 800 c 180 800 0 620 0 400 c 0 180 180 0 400 0 c h "
           "400 200 m 290 200 200 290 200 400 c 200 510 290 600 400 600 c 510 600 600 510 600 400 c 600 290 510 200 "
           "400 200 c h f*");
  return vrimtest::WriteBytes(file, w.Build());
}

// Text as a clip: Helvetica (not embedded) in mode 7 clips the stripes drawn after it, in mode 4
// it is filled and clips too; the clip holds until the state is restored, so the last square is
// whole. (Strokes are left out: the filled pictures are compared.)
bool TextAsClipModes(const std::string& file)
{
  std::string stripes;
  for (int i = 0; i < 12; ++i)
    stripes += std::to_string(i * 100) + " 0 50 1000 re ";
  pdftest::Writer w = pdftest::OnePage(
      "0 g 10 990 10 10 re f\n"
      "q BT /F1 300 Tf 7 Tr 40 600 Td (AVO) Tj ET 0.8 0 0 rg " +
          stripes +
          "f Q\n"
          "q 0 0 1 rg BT /F1 300 Tf 4 Tr 40 200 Td (Wk) Tj ET 0 0.6 0 rg 0 150 1200 120 re f Q\n"
          "0.5 g 900 600 200 200 re f\n",
      "<< /Font << /F1 5 0 R >> >>", "[0 0 1200 1000]");
  w.Object(5, "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>");
  return vrimtest::WriteBytes(file, w.Build());
}

// Text in fonts Ghostscript embeds (Type 1C subsets of the URW designs), drawn inside a form
// that a PostScript form dictionary makes (pdfwrite writes it as a Form XObject).
bool EmbeddedFontsInAFormByGhostscript(const std::string& file)
{
  const std::string program =
      "%!PS\n"
      "/F << /FormType 1 /BBox [0 0 1200 700] /Matrix [1 0 0 1 0 0] /PaintProc { pop\n"
      "  /Helvetica-Bold findfont 180 scalefont setfont 36 240 moveto (Form) show\n"
      "  /Times-Italic findfont 180 scalefont setfont 36 40 moveto (Aqw) show } >> def\n"
      "F execform 0 480 translate F execform\n"
      "showpage\n";
  return RunPs2Pdf(program, file,
                   {"-dEmbedAllFonts=true", "-dSubsetFonts=true", "-dDEVICEWIDTHPOINTS=1200",
                    "-dDEVICEHEIGHTPOINTS=1000", "-dFIXEDMEDIA"});
}

// A page of fills, damaged as files come damaged, each way viewers still show: PoDoFo refuses
// them, qpdf's repair in memory reads them.
std::string PageToDamage()
{
  return pdftest::OnePage(
             "0 g 10 390 10 10 re f 1 0 0 rg 40 40 200 120 re f 0 0 1 rg 300 60 m 560 60 l 430 340 l h f "
             "0 0.6 0 rg 60 200 m 60 330 200 330 200 200 c h f",
             "<< >>", "[0 0 600 400]")
      .Build();
}

// Its cross-reference table removed (the trailer and startxref stay, pointing at nothing).
bool DamagedWithoutXref(const std::string& file)
{
  std::string pdf = PageToDamage();
  const size_t xref = pdf.find("xref\n"), trailer = pdf.find("trailer");
  if (xref == std::string::npos || trailer == std::string::npos)
    return false;
  pdf.erase(xref, trailer - xref);
  return vrimtest::WriteBytes(file, pdf);
}

// A comment put in after the header: every offset of the table is wrong by its length.
bool DamagedOffsets(const std::string& file)
{
  std::string pdf = PageToDamage();
  const size_t line = pdf.find('\n');
  if (line == std::string::npos)
    return false;
  pdf.insert(line + 1, "% " + std::string(300, 'x') + "\n");
  return vrimtest::WriteBytes(file, pdf);
}

// A file encrypted for its attachments alone (AuthEvent EFOpen, Identity stream and string
// filters, a user password the page does not need): poppler shows it without asking.
bool EncryptedForAttachments(const std::string& file)
{
  pdftest::Writer w =
      pdftest::OnePage("0 g 10 390 10 10 re f 0.8 0.2 0 rg 60 60 300 200 re f", "<< >>", "[0 0 600 400]");
  w.Object(9,
           "<< /Filter /Standard /V 4 /R 4 /Length 128 /CF << /StdCF << /AuthEvent /EFOpen /CFM /AESV2 "
           "/Length 16 >> >> /StmF /Identity /StrF /Identity /EFF /StdCF /O <" +
               std::string(64, 'A') + "> /U <" + std::string(64, 'B') + "> /P -4 >>");
  w.Trailer("/Encrypt 9 0 R /ID [<0123456789ABCDEF0123456789ABCDEF> <0123456789ABCDEF0123456789ABCDEF>]");
  return vrimtest::WriteBytes(file, w.Build());
}

// Numbers written with an exponent, which PDF has not: viewers read the number up to the letter
// and the rest as an operator they do not know, which drops the operands gathered so far; the
// operator after it that then lacks operands ends the content stream. Here "1e1" leaves the
// colour to the next three numbers, and "2.0e0" takes the green rectangle's operands and ends
// the page before the gray fill.
bool ExponentOperands(const std::string& file)
{
  return vrimtest::WriteBytes(
      file, pdftest::OnePage("0 g 10 390 10 10 re f 1 0 0 rg 40 40 200 120 re f 1e1 0 0 1 rg 300 60 m 560 60 l "
                             "430 340 l h f 0 0.6 0 rg 60 200 140 130 2.0e0 re f 0.5 g 300 200 250 150 re f",
                             "<< >>", "[0 0 600 400]")
                .Build());
}

// The fills of the damaged pages, placed so that a page or a form put in a wrong place shows.
const char* const kDamagedFills =
    "0 g 10 390 10 10 re f 1 0 0 rg 40 40 200 120 re f 0 0 1 rg 300 60 m 560 60 l 430 340 l h f "
    "0 0.6 0 rg 60 200 m 60 330 200 330 200 200 c h f";

// A MediaBox with exponents: to viewers it holds six elements, not four numbers, and the page
// takes their default size, US Letter (612 by 792 points).
bool ExponentMediaBox(const std::string& file)
{
  return vrimtest::WriteBytes(file, pdftest::OnePage(kDamagedFills, "<< >>", "[0 0 6.0e2 4e2]").Build());
}

// A form whose Matrix has exponents: viewers read its first six elements, "150" and the keyword
// "e0" the last two, and move the form by 150 points along x alone (a reader of exponents would
// move it along y too, a reader of exactly six numbers not at all).
bool ExponentFormMatrix(const std::string& file)
{
  pdftest::Writer w = pdftest::OnePage("0 g 10 590 10 10 re f q 1 0 0 1 20 100 cm /Fm Do Q",
                                       "<< /XObject << /Fm 5 0 R >> >>", "[0 0 800 600]");
  w.Stream(5, "<< /Type /XObject /Subtype /Form /BBox [0 0 600 400] /Matrix [1 0 0 1 150e0 50e0]", kDamagedFills);
  return vrimtest::WriteBytes(file, w.Build());
}

// The content stream's object written by hand, its dictionary `head` (the stream follows it).
bool DamagedStream(const std::string& file, const std::string& head)
{
  pdftest::Writer w = pdftest::OnePage("", "<< >>", "[0 0 600 400]");
  w.Object(4, head + "\nstream\n" + kDamagedFills + "\nendstream");
  return vrimtest::WriteBytes(file, w.Build());
}

const size_t kDamagedFillsLength = std::string(kDamagedFills).size();

// A Length viewers cannot use (an exponent, none at all) or one that is wrong by 40 bytes: the
// stream runs to its "endstream" (a Length too long takes the bytes after it too, which draw
// nothing).
bool ExponentLength(const std::string& file)
{
  return DamagedStream(file, "<< /Length 1.5e2 >>");
}
bool MissingLength(const std::string& file)
{
  return DamagedStream(file, "<< >>");
}
bool LengthTooLong(const std::string& file)
{
  return DamagedStream(file, "<< /Length " + std::to_string(kDamagedFillsLength + 40) + " >>");
}
bool LengthTooShort(const std::string& file)
{
  return DamagedStream(file, "<< /Length " + std::to_string(kDamagedFillsLength - 40) + " >>");
}

// The offsets of the cross-reference table written with exponents ("   0.015e3"): viewers
// rebuild the table from the objects.
bool ExponentXrefOffsets(const std::string& file)
{
  std::string pdf = PageToDamage();
  const size_t table = pdf.find("xref\n0 ");
  if (table == std::string::npos)
    return false;
  for (size_t at = pdf.find(" 00000 n", table); at != std::string::npos; at = pdf.find(" 00000 n", at + 1))
  {
    char entry[16];
    std::snprintf(entry, sizeof entry, "%10s",
                  FormatCLocale("%.3fe3", std::atoi(pdf.c_str() + at - 10) / 1000.0).c_str());
    pdf.replace(at - 10, 10, entry);
  }
  return vrimtest::WriteBytes(file, pdf);
}

// Widths written with exponents: viewers read "6.67e2" as 6.67 and a keyword, an element of the
// array that gives its code no width, so the letters after it move up by one width each. (The
// text clips a fill of the page in the file itself: qpdf's copy would read the widths otherwise.)
bool ExponentWidths(const std::string& file)
{
  pdftest::Writer w =
      pdftest::OnePage("0 g 10 390 10 10 re f q BT /F1 200 Tf 7 Tr 36 100 Td (ABCDE) Tj ET 0 0 1000 400 re f Q",
                       "<< /Font << /F1 5 0 R >> >>", "[0 0 1000 400]");
  w.Object(5,
           "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /FirstChar 65 /LastChar 69 "
           "/Widths [722 6.67e2 722 722 667] /Encoding /WinAnsiEncoding >>");
  return vrimtest::WriteBytes(file, w.Build());
}

// A file whose last object, its page's content stream, is cut off in its data, the table and
// trailer standing before it: viewers draw the data up to the end of the file (the curve, cut
// off after its first point, draws nothing).
bool StreamCutOffAtTheEnd(const std::string& file)
{
  std::string head = "%PDF-1.4\n";
  const char* const bodies[] = {"<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
                                "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 600 400] /Contents 4 0 R >>"};
  size_t offsets[4] = {0, 0, 0, 0};
  for (int n = 1; n <= 3; ++n)
  {
    offsets[n - 1] = head.size();
    head += std::to_string(n) + " 0 obj\n" + bodies[n - 1] + "\nendobj\n";
  }
  const size_t xref = head.size();
  // The table's and trailer's own length is known before the offset of object 4 is.
  const std::string trailer = "trailer\n<< /Size 5 /Root 1 0 R >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
  offsets[3] = xref + std::string("xref\n0 5\n").size() + 5 * 20 + trailer.size();
  std::string table = "xref\n0 5\n0000000000 65535 f \n";
  for (const size_t offset : offsets)
    table += FormatCLocale("%010zu 00000 n \n", offset);
  const std::string content = kDamagedFills;
  const std::string stream = "4 0 obj\n<< /Length " + std::to_string(content.size()) + " >>\nstream\n" + content;
  return vrimtest::WriteBytes(file, head + table + trailer + stream.substr(0, stream.find("60 330")));
}

std::vector<SDV_ViewerCase> MakeViewerCases()
{
  return {
      {"standard_fonts_gs", &StandardFontsByGhostscript},
      {"office_fonts", &OfficeFonts},
      {"form_boxes", &FormBoxes, EDV_FillFile::kAsIs},
      {"scanned_pictures", &ScannedPictures, EDV_FillFile::kAsIs, true},
      {"jpeg2000_picture", &Jpeg2000Picture, EDV_FillFile::kAsIs, true},
      {"annotation_appearances", &AnnotationAppearances, EDV_FillFile::kAsIs, true},
      {"text_fields", &TextFieldsWithoutAppearances, EDV_FillFile::kAsIs},
      {"type3_in_a_form", &Type3InAForm, EDV_FillFile::kAsIs},
      {"text_as_clip", &TextAsClipModes, EDV_FillFile::kAsIs, true},
      {"embedded_fonts_in_a_form_gs", &EmbeddedFontsInAFormByGhostscript},
      {"damaged_without_xref", &DamagedWithoutXref, EDV_FillFile::kAsIs},
      {"damaged_offsets", &DamagedOffsets, EDV_FillFile::kAsIs},
      {"encrypted_for_attachments", &EncryptedForAttachments, EDV_FillFile::kAsIs},
      {"exponent_operands", &ExponentOperands, EDV_FillFile::kAsIs},
      {"exponent_media_box", &ExponentMediaBox, EDV_FillFile::kAsIs},
      {"exponent_form_matrix", &ExponentFormMatrix, EDV_FillFile::kAsIs},
      {"exponent_length", &ExponentLength, EDV_FillFile::kAsIs},
      {"missing_length", &MissingLength, EDV_FillFile::kAsIs},
      {"length_too_long", &LengthTooLong, EDV_FillFile::kAsIs},
      {"length_too_short", &LengthTooShort, EDV_FillFile::kAsIs},
      {"exponent_xref_offsets", &ExponentXrefOffsets, EDV_FillFile::kAsIs},
      {"stream_cut_off_at_the_end", &StreamCutOffAtTheEnd, EDV_FillFile::kAsIs},
      {"exponent_widths", &ExponentWidths, EDV_FillFile::kAsIs, true},
  };
}

class PdfViewerOracle : public ::testing::TestWithParam<SDV_ViewerCase>
{
};

TEST_P(PdfViewerOracle, ImportsAsPdftocairoDrawsIt)
{
  const SDV_ViewerCase& c = GetParam();
  vrimtest::TempDir dir;
  const std::string file = dir.File(c.name + ".pdf");
  ASSERT_TRUE(c.make(file)) << "the generator failed";
  std::string fill = file;
  if (c.fill == EDV_FillFile::kTextAsClip)
  {
    fill = dir.File(c.name + "-fill.pdf");
    std::string error;
    ASSERT_TRUE(WriteTextAsClipCopy(file, fill, error)) << error;
  }
  const SDV_ViewerResult result = CompareWithPdftocairo(file, fill, "pdf-viewer-" + c.name);
  if (result.missing)
    GTEST_SKIP() << "pdftocairo is not installed";
  ASSERT_TRUE(result.error.empty()) << result.error;
  EXPECT_TRUE(result.Passes(c.fillsOnly)) << result.scores.Describe();
}

INSTANTIATE_TEST_SUITE_P(Generated, PdfViewerOracle, ::testing::ValuesIn(MakeViewerCases()),
                         [](const ::testing::TestParamInfo<SDV_ViewerCase>& info) { return info.param.name; });

}  // namespace

}  // namespace pdf_viewer_oracle_test
