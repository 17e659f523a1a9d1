// PostScript for the tests that hold imports against Ghostscript: the painting procedures a
// generated program's content is written with, in the three forms of its files (the file to
// import, the filled areas, the cut lines), and programs that draw on a page whose content runs
// past it, which the import's table and the end-to-end cut table share. Header only.
#pragma once

#include <string>
#include <vector>

namespace vrimtest {

enum class EDV_PsProgramVariant
{
  kFile,
  kFill,
  kCut,
};

// The painting procedures of the content: F fill, E eofill, S stroke, B fill and stroke,
// W (a width) setlinewidth, RF (x y w h) rectfill, C clip, EC eoclip, CS a clip whose outline is
// a cut line (a shading's), SH (a shading) shfill, PIC (a procedure) a picture, T (a string)
// show, TA (ax ay string) ashow, TW (cx cy char string) widthshow, TX (string advances) xshow.
inline std::string PsPaintingPrologue(EDV_PsProgramVariant variant)
{
  if (variant == EDV_PsProgramVariant::kFile)
    return "/F { fill } def /E { eofill } def /S { stroke } def /B { gsave fill grestore stroke } def\n"
           "/W { setlinewidth } def /C { clip newpath } def /EC { eoclip newpath } def /CS { clip newpath } def\n"
           "/SH { shfill } def /PIC { exec } def /T { show } def /TA { ashow } def /TW { widthshow } def\n"
           "/TX { xshow } def /RF { rectfill } def\n";
  // The renderer's pictures draw text as its outlines (charpath), one glyph at a time where the
  // operator spaces them: filled for the filled areas (the outlines, not a rasteriser's hinted
  // glyphs, are what is compared), as hairlines for the cut lines. TP paints a glyph's path.
  const std::string text =
      "/TC { true charpath currentpoint TP moveto } def\n"
      "/T { TC } def\n"
      "/TA { /s exch def /ay exch def /ax exch def s { 1 string dup 0 4 -1 roll put TC ax ay rmoveto }"
      " forall } def\n"
      "/TW { /s exch def /ch exch def /cy exch def /cx exch def\n"
      "  s { dup /c exch def 1 string dup 0 4 -1 roll put TC c ch eq { cx cy rmoveto } if } forall } def\n"
      "/TX { /a exch def /s exch def 0 1 s length 1 sub { /i exch def currentpoint /y exch def /x exch def\n"
      "  s i 1 getinterval TC x a i get add y moveto } for } def\n";
  if (variant == EDV_PsProgramVariant::kFill)
    return "/F { fill } def /E { eofill } def /S { newpath } def /B { fill } def\n"
           "/W { setlinewidth } def /C { clip newpath } def /EC { eoclip newpath } def /CS { clip newpath } def\n"
           "/SH { shfill } def /PIC { exec } def /RF { rectfill } def /TP { fill } def\n" +
           text;
  // Hairlines about a pixel and a half wide whatever the transform.
  return "/Hair { gsave matrix defaultmatrix setmatrix 1.44 setlinewidth 0 setgray [] 0 setdash 0 setlinejoin\n"
         "  stroke grestore newpath } def\n"
         "/F { Hair } def /E { Hair } def /S { Hair } def /B { Hair } def /W { pop } def\n"
         "/C { clip newpath } def /EC { eoclip newpath } def /CS { gsave Hair grestore clip newpath } def\n"
         "/SH { pop } def /PIC { pop } def /TP { Hair } def\n"
         "/RF { 4 2 roll moveto 1 index 0 rlineto 0 exch rlineto neg 0 rlineto closepath Hair } def\n" +
         text;
}

// Programs that draw on the system's paper (no bounding box of a figure) and run past it: what
// Ghostscript prints is what lies on the page.
struct SDV_PsPageFile
{
  const char* name;
  std::string (*make)(EDV_PsProgramVariant variant);
  std::string Program(EDV_PsProgramVariant variant) const { return make(variant); }
};

// Grey bars of a spot-function page, each 5,000 points long from far left of the page; above them
// a bar 5,000 points high and a rectangle past the page's top and right edges.
inline std::string PsPageBars(EDV_PsProgramVariant v)
{
  return "%!\n" + PsPaintingPrologue(v) +
         "0 1 9 { /i exch def i 10 div setgray -2000 i 70 mul 40 add 5000 30 RF } for\n"
         "0 setgray 100 730 20 5000 RF 0 0 1 setrgbcolor 400 720 moveto 2000 720 lineto 2000 900 lineto\n"
         "400 900 lineto closepath F showpage\n";
}

// The alphabet in lines of growing size from the foot of the page up, the largest running past
// its top and right edges, in a serif font and a bold sans-serif one; a square over the page's
// bottom-left corner.
inline std::string PsPageAlphabet(EDV_PsProgramVariant v)
{
  return "%!\n" + PsPaintingPrologue(v) +
         "/y 30 def [12 18 27 40 60 90 135 200 300] { /s exch def\n"
         "  s 50 gt { /Helvetica-Bold } { /Times-Roman } ifelse findfont s scalefont setfont\n"
         "  18 y moveto (ABCDEFGHIJKLMNOPQRSTUVWXYZ) T /y y s 1.05 mul add def } forall\n"
         "0.2 0.5 0.2 setrgbcolor -40 -40 moveto 10 -40 lineto 10 10 lineto -40 10 lineto closepath F\n"
         "showpage\n";
}

inline std::vector<SDV_PsPageFile> PsPageFiles()
{
  return {{"page_bars", &PsPageBars}, {"page_alphabet", &PsPageAlphabet}};
}

}  // namespace vrimtest
